#pragma once

#include <QObject>

namespace Orq {
namespace Presence {

// The presence of one contact: a state code (12 available, 7 away, 19 busy, 2 offline, 0 unknown)
// and a status text.
class PresenceData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int state READ state NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText WRITE setStatusText NOTIFY changed)
public:
    explicit PresenceData(QObject* parent = nullptr);

    int state() const { return m_State; }
    // Signed in with a known state other than offline.
    bool online() const { return m_State != 0 && m_State != 2; }
    QString statusText() const { return m_StatusText; }
    // The state as the service keeps it; 0 while nothing is known of the contact.
    int internalPresence() const { return m_State; }
    bool initialPresenceReceived() const { return m_InitialReceived; }
    void setInitialPresenceReceived(bool received);

public slots:
    void publishInternalPresence(int state);
    void setStatusText(const QString& text);
    // Publishes the picture file others see for the contact; an empty path clears it.
    void setAvatarPath(const QString& path);
    // Driver of the simulated service.
    void setState(int state, const QString& text);

signals:
    void changed();
    void initialPresenceReceivedChanged();

private:
    void apply(int state, const QString& text);

    int m_State = 0;
    QString m_StatusText;
    bool m_InitialReceived = false;
};

} // namespace Presence
} // namespace Orq
