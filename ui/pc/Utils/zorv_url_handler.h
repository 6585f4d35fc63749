#pragma once

#include <QObject>
#include <QTimer>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {

// A link of the program's URL scheme, held until the signed-in session can serve it.
class ZorvUrlHandler : public QObject
{
    Q_OBJECT
public:
    explicit ZorvUrlHandler(const QString& payload);

    const QString& payload() const { return m_Payload; }
    const QString& call() const { return m_Call; }
    const QString& webcollab() const { return m_Webcollab; }
    const QString& contactJid() const { return m_ContactJid; }
    const QString& chat() const { return m_Chat; }

    // Decodes the payload for the session; does nothing without one.
    void initialize(Orq::Sessions::SessionManagerBase* session);

    // The attribute text behind a payload: lenient Base64, read as UTF-8.
    static QString decodePayload(const QString& payload);
    // The value of name="value" in text; empty when absent or unterminated.
    static QString getAttribute(const QString& text, const QString& name);

signals:
    void createMyRoomSession(QString call, QString chat, QString webcollab);

private slots:
    void onTimeout();

private:
    QString m_Payload;
    QString m_Call;
    QString m_Webcollab;
    QString m_ContactJid;
    QString m_Chat;
    QTimer m_Timer;
};

} // namespace Utils
