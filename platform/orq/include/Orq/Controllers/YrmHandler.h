#pragma once

#include <QObject>

namespace Orq {
namespace Webcollab {
class WebcollabNew;
}
namespace Controllers {

// The screen-share side of a session's share: starting the user's share, and whether the
// participants, not only the owner, may share their screens. Belongs to the share it is made with.
class YrmHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isParticipantShareEnabled READ isEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool isSessionOwner READ isSessionOwner CONSTANT)
    // A share is being negotiated with the service.
    Q_PROPERTY(bool isActive READ isActive NOTIFY activeChanged)
public:
    YrmHandler(bool sessionOwner, Webcollab::WebcollabNew* share);

    bool isEnabled() const { return m_Enabled; }
    bool isSessionOwner() const { return m_SessionOwner; }
    bool isActive() const;

public slots:
    // Only the owner decides; the participants' handlers ignore it.
    void setEnabled(bool enabled);
    // The owner's share starts at once.
    void startShare();
    // A participant asks the owner for the right to share; granted, the share starts.
    void requestSharePass();
    // Starts or resumes the user's share on its current target, as the user's role allows.
    void start();

signals:
    void enabledChanged(bool enabled);
    void activeChanged();
    void stoppedOnError();

private:
    Webcollab::WebcollabNew* m_Share;
    bool m_SessionOwner;
    bool m_Enabled = true;
};

} // namespace Controllers
} // namespace Orq
