#pragma once

#include <QObject>
#include <QString>

namespace Orq {
namespace Services {
namespace Xmpp {

// Guests of the user's room: the guest join link and whether the features built on it work now.
class XmppGuestHandler : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Empty until the service generated an invitation.
    QString invitation() const { return m_Invitation; }
    bool areFeatureActionsEnabled() const { return m_FeatureActionsEnabled; }

    // Drivers of the simulated service.
    void generateInvitation(const QString& room, const QString& invitation);
    void setFeatureActionsEnabled(bool enabled);

signals:
    void invitationGenerated(QString room, QString invitation);
    void enableFeatureActions(bool enabled);

private:
    QString m_Invitation;
    bool m_FeatureActionsEnabled = false;
};

} // namespace Xmpp
} // namespace Services
} // namespace Orq
