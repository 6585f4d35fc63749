#pragma once

// Collects every warning a QML engine reports while this object lives.

#include <QQmlEngine>
#include <QStringList>

namespace TestSupport {

struct QmlWarnings
{
    QStringList seen;
    QMetaObject::Connection connection;

    explicit QmlWarnings(QQmlEngine* engine)
    {
        connection = QObject::connect(engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings)
                seen << warning.toString();
        });
    }
    ~QmlWarnings() { QObject::disconnect(connection); }
    QmlWarnings(const QmlWarnings&) = delete;
    QmlWarnings& operator=(const QmlWarnings&) = delete;
};

} // namespace TestSupport
