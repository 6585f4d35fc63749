/*
 * Two scoped recorders turn QML engine warnings into strings that a test can check. Construction
 * starts the recording and destruction ends it. QmlWarnings fills a list of its own from the
 * engine's signal, while QmlMessages also replaces the process-wide Qt message handler, a plain
 * function pointer without an object, so its list and the replaced handler are statics.
 */
#pragma once

// Collects every warning a QML engine reports while this object lives.

#include <QQmlEngine>
#include <QStringList>
#include <QtGlobal>

namespace TestSupport {

struct QmlWarnings
{
    QStringList seen;
    QMetaObject::Connection connection;

    explicit QmlWarnings(QQmlEngine* engine)
    {
        // The lambda holds this and the connect call has no receiver object, so the destructor
        // must disconnect before seen goes away.
        connection = QObject::connect(engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings)
                seen << warning.toString();
        });
    }
    ~QmlWarnings() { QObject::disconnect(connection); }
    QmlWarnings(const QmlWarnings&) = delete;
    QmlWarnings& operator=(const QmlWarnings&) = delete;
};

// Warnings of the QML engine, and every message about QML, while it lives (one at a time).
class QmlMessages
{
public:
    explicit QmlMessages(QQmlEngine* engine)
    {
        // The static list outlives each instance and may still hold an earlier one's messages.
        seenList().clear();
        previous() = qInstallMessageHandler(&QmlMessages::handler);
        m_Connection = QObject::connect(engine, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings)
                seenList() << warning.toString();
        });
    }
    ~QmlMessages()
    {
        QObject::disconnect(m_Connection);
        qInstallMessageHandler(previous());
    }
    QmlMessages(const QmlMessages&) = delete;
    QmlMessages& operator=(const QmlMessages&) = delete;
    QStringList seen() const { return seenList(); }

private:
    static QStringList& seenList()
    {
        static QStringList list;
        return list;
    }
    // A second live instance would store handler itself here, and handler would then call itself
    // endlessly.
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        const QByteArray category(context.category ? context.category : "");
        // A message without a QML category still counts when its text names a file, such as
        // "qrc:/Main.qml:12".
        const bool aboutQml = category.startsWith("qml") || category.startsWith("js")
            || message.contains(QLatin1String("qrc:/")) || message.contains(QLatin1String(".qml"));
        // Types are excluded by name because QtMsgType's numeric order does not follow severity.
        if (type != QtDebugMsg && type != QtInfoMsg && aboutQml)
            seenList() << message;
        if (previous())
            previous()(type, context, message);
    }

    QMetaObject::Connection m_Connection;
};

} // namespace TestSupport
