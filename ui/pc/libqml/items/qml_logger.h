#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace Orq {
namespace Utils {
class SettingsValueBool;
}
} // namespace Orq

namespace QML {

// Levelled logging for QML. QML wraps a level and a text into one console line with encode(); the
// process's Qt message handler hands every message to logEncodedMessage(), which writes such lines
// under "QtLogger" at their own level. Also a level check and object dumps with URL secrets hashed.
class Logger : public QObject
{
    Q_OBJECT
public:
    enum Level { ETrace = 0, EDebug = 1, EInfo = 2, EWarning = 3, EError = 4, EFatal = 5, EUndefined = 6 };
    Q_ENUM(Level)

    // One decoded line.
    class Context
    {
    public:
        // An undefined level reads as EInfo, after a failed-assertion record.
        Level getLevel() const;
        void setLevel(Level level);
        QString getMessage() const { return m_Message; }
        void setMessage(const QString& message) { m_Message = message; }

    private:
        Level m_Level = EUndefined;
        QString m_Message;
    };

    explicit Logger(QObject* parent = nullptr);

    Q_INVOKABLE bool isEnabled(Level level) const;
    Q_INVOKABLE static QString encode(Level level, const QString& message);
    Q_INVOKABLE QString toJson(QObject* item, bool forLogger = true) const;
    Q_INVOKABLE static QVariant toLoggable(const QVariant& property);
    Q_INVOKABLE static QVariant toLoggable(QObject* item, const QString& propertyName);

    static bool canDecode(const QString& message);
    static Context decode(const QString& message);
    static QString enumToString(QObject* item, const QString& propertyName);
    // True when the message was an encoded line; it has then been written.
    static bool logEncodedMessage(const QString& message, const QMessageLogContext& context);
    // Whether the message is a line a web page wrote to its console.
    static bool isWebPageMessage(const QMessageLogContext& context);
    // Writes a web page's console line as the page's record (logger "WebPage") at the level, its text
    // as it is: a page cannot write records in the program's name. The page's address loses its
    // query, which may carry a login.
    static void logWebPageMessage(int level, const QString& message, const QMessageLogContext& context);
    // The text with the secrets of the web addresses in it hashed (see toLoggable).
    static QString withoutUrlSecrets(const QString& text);

private:
    Orq::Utils::SettingsValueBool* m_LoggingEnabled;
};

} // namespace QML
