#pragma once

#include <Orq/Configuration/ConfigId.h>
#include <Orq/MyRoom/MeetMeVekActionsHandler.h>
#include <Orq/Utils/ContactCardModes.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

class QMenu;

namespace Utils {
class MyRoomHelper;
}

namespace Orq {
namespace Actions {
class Provider;
}
namespace Contacts {
class IContact;
}
namespace Controllers {
class CommunicationSession;
class XmppChatController;
} // namespace Controllers
namespace Data {
class CommsSessionParticipant;
}
namespace Models {
class CommsSessionParticipants;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {
namespace Actions {

// What the user does to the participants of a conference or room: the pop-up menus of the
// participant list (one participant, several, the user's own row) and the slots those menus and
// the session window's menu bar reach. The slots read what they act on from the properties of
// the entry that triggered them ("participantids", "roomJid", "dismissAll", "webcollab",
// "contactCardMode").
class ParticipantMenuActions : public QObject
{
    Q_OBJECT
public:
    ParticipantMenuActions(
        Orq::Sessions::SessionManagerBase* sessionManager, Orq::Actions::Provider* actionsProvider, QObject* parent);

    void setParticipants(Orq::Models::CommsSessionParticipants* participants);
    Orq::MyRoom::MeetMeVekActionsHandler* meetMeVekActionsHandler() const { return m_VekActionsHandler; }

    // Fills the menu of the user's own row: conference lock, mute all and dismiss all, then the
    // invitations of the user's My Room and whether participants may share.
    void addOwnParticipantMenuActions(QMenu* menu, Orq::Controllers::CommunicationSession* session);
    // A new menu without parent for the participants, or null without a session. The caller owns it;
    // a menu for one participant also goes when that participant does.
    QMenu* createParticipantMenu(Orq::Controllers::CommunicationSession* session,
        const QList<Orq::Data::CommsSessionParticipant*>& participants);

    static void setParticipantIds(QObject* target, const QList<Orq::Data::CommsSessionParticipant*>& participants);
    // The session's web collaboration as an entry carries it: guarded, so that an entry outliving
    // the collaboration reads null instead of a dangling object.
    static QVariant webcollabProperty(QObject* webcollab);
    static QObject* webcollabFromProperty(const QVariant& value);

public slots:
    void setMeetMeVekActionsHandler(Orq::MyRoom::MeetMeVekActionsHandler* handler);
    void dismissAllTriggered(const QString& roomJid, QObject* webcollab);
    void muteParticipant(const QVariant& participant);
    void muteAllTriggered();
    void unmuteAllTriggered();
    void participantMuteChanged();
    void muteTriggered();
    void dismissTriggered();
    void promoteTriggered();
    void demoteTriggered();
    void privateGroupChatTriggered();
    void participantProfileTriggered();
    void copyMyRoomInfoTriggered();
    void copyInvitationTriggered();
    void emailInvitationTriggered();
    void lockConferenceTriggered();
    void unlockConferenceTriggered();

signals:
    // The session's UI object shows the participant's contact in the mode.
    void showParticipantProfile(QVariant participant, Orq::Utils::ContactCardModes::Mode mode);

private:
    bool configValue(Orq::Configuration::ConfigId::Id id) const;
    QList<Orq::Data::CommsSessionParticipant*> participantsFromIds(const QVariant& ids) const;
    QList<Orq::Data::CommsSessionParticipant*> allParticipants() const;
    void dismissParticipants(
        const QList<Orq::Data::CommsSessionParticipant*>& participants, const QString& roomJid, QObject* webcollab);
    void addDismissAction(Orq::Controllers::CommunicationSession* session, QMenu* menu, bool dismissAll);
    void addMuteAction(QMenu* menu, Orq::Data::CommsSessionParticipant* participant);
    void addMuteAllActions(QMenu* menu, const QList<Orq::Data::CommsSessionParticipant*>& participants);
    void addPrivateChatAction(QMenu* menu, Orq::Contacts::IContact* contact, bool inMyRoom);
    void addProfileActions(QMenu* menu, Orq::Contacts::IContact* contact);
    void addProviderAction(int id, QMenu* menu, const QString& text, bool separatorBefore);
    void addMyRoomActions(QMenu* menu);
    void addParticipantShareAction(QMenu* menu, Orq::Controllers::CommunicationSession* session);
    void handlePromoteAndDemote(QObject* sender, bool promote);
    void setActionSource(Orq::Contacts::IContact* contact);
    MyRoomHelper* myRoomHelper();

    Orq::Sessions::SessionManagerBase* m_SessionManager;
    QPointer<Orq::Models::CommsSessionParticipants> m_Participants;
    QPointer<Orq::MyRoom::MeetMeVekActionsHandler> m_VekActionsHandler;
    QPointer<Orq::Actions::Provider> m_ActionsProvider;
    QPointer<Orq::Controllers::XmppChatController> m_ChatController;
    QPointer<MyRoomHelper> m_MyRoomHelper;
};

} // namespace Actions
} // namespace Utils
