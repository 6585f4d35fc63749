/*
 * Holds a description of one window, fixed at construction and readable as constant properties, so
 * a later change of title does not show here.
 */
#pragma once

#include <QObject>
#include <QString>

namespace YRMClient {

// One window of an application, as offered for sharing.
class WindowInformationObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qlonglong windowId READ getWindowIdValue CONSTANT)
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QString applicationName READ getApplicationName CONSTANT)
public:
    WindowInformationObject(qint64 windowId, const QString& name, const QString& applicationName, QObject* parent);

    qint64 getWindowId() const { return m_WindowId; }
    QString getName() const { return m_Name; }
    QString getApplicationName() const { return m_ApplicationName; }

private:
    // Serves the windowId property; the code moc generates belongs to the class, so it may call a
    // private getter.
    qlonglong getWindowIdValue() const { return m_WindowId; }

    qint64 m_WindowId;
    QString m_Name;
    QString m_ApplicationName;
};

} // namespace YRMClient
