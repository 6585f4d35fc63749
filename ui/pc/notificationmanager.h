#pragma once

#include <Orq/Contacts/IContact.h>

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class QTimeLine;

namespace Orq {
namespace Controllers {
class CommunicationSession;
}
} // namespace Orq

namespace Providers {
class Factory;
}

namespace QML {
class CommunicationNotification;
}

namespace Utils {
class CommunicationSessionUiData;
}

// Creates the toasters and stacks them upwards from the bottom-right corner of the application's
// screen, call toasters lowest. When one closes, those above it slide down into the gap. Toasters
// that the screen has no room for wait hidden until it has.
class NotificationManager : public QObject
{
    Q_OBJECT
public:
    NotificationManager();
    ~NotificationManager() override;

    void setActionsProviderFactory(Providers::Factory* factory);

    // Null, with nothing shown, when the session already has a toaster of that type (guests aside).
    QML::CommunicationNotification* showNotification(Utils::CommunicationSessionUiData* uiData, int type);
    QObject* findNotification(Orq::Controllers::CommunicationSession* session, int type) const;
    void closeCallNotification(Orq::Controllers::CommunicationSession* session);
    void closeGuestNotification(
        Orq::Controllers::CommunicationSession* session, const Orq::Contacts::ContactPtr& contact);

public slots:
    void removeNotifications();
    void closed(QObject* window);
    void moveNotifications(int frame);
    void repositionNotifications();

private:
    bool isFromContact(const Orq::Controllers::CommunicationSession* session) const;
    int firstWaitingStranger() const;

    // Index 0 is the lowest on the screen. The toasters delete themselves.
    QList<QML::CommunicationNotification*> m_Toasters;
    int m_ClosedIndex = 0;
    QTimeLine* m_TimeLine;
    int m_LastFrame = 0;
    // The session's factory; gone with the session.
    QPointer<Providers::Factory> m_ProvidersFactory;
    // Kept while the toasters live: a toaster that is being destroyed can no longer be asked.
    QHash<QObject*, int> m_Heights;
};
