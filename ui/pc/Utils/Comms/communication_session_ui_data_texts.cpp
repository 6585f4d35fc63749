#include "Utils/Comms/communication_session_ui_data.h"

#include <Orq/Models/FTModel.h>

#include "Dialogs/message_window.h"
#include "Models/Chat/message_model.h"
#include "Models/Chat/sorted_message_model.h"
#include "Providers/config_xml.h"
#include "Providers/factory.h"
#include "Providers/media_volume_helper.h"
#include "Providers/profile_picture_helper.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/qobject_language_change.h"
#include "Utils/Base/string_helper.h"
#include "Utils/Chat/text_selection_helper.h"
#include "Utils/Comms/communication_session_ui_helper.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_bar_layout_filter.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Menu/textfield_actions_handler.h"
#include "application.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Models/SearchFilter.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/SubSession.h>
#include <Orq/Settings.h>

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QQmlEngine>
#include <QTimer>
#include <QWindow>

using Orq::Controllers::CommunicationSession;

namespace Utils {

void CommunicationSessionUiData::contactChanged()
{
    if (!m_Session)
        return;
    if (Orq::Contacts::IContact* contact = m_Session->getContact())
        connect(contact, &Orq::Contacts::IContact::changed, this, &CommunicationSessionUiData::contactNameChanged,
            Qt::UniqueConnection);
    if (!(m_Session->getState() & CommunicationSession::Group))
        contactNameChanged();
}

void CommunicationSessionUiData::contactNameChanged()
{
    if (!m_Session) {
        APP_LOG(4) << "No session!";
        return;
    }
    CommunicationSessionUiHelper* helper
        = m_ProvidersFactory ? m_ProvidersFactory->getCommunicationSessionUiHelper() : nullptr;
    // A call's tab, header, row, hub and toaster name its other party alike; a conference has none.
    QString name = helper ? helper->callPartyName(m_Session) : QString();
    setPeerName(name);
    const Orq::Controllers::ChatInterface* chat = m_Session->getChat();
    if (m_Session->isMyRoomSession() || m_Session->isGroup() || (chat && chat->isBroadcast())) {
        setRoomTitle();
        return;
    }
    if (m_Session->getState() & CommunicationSession::Group)
        return;
    const Orq::MediaEngine::CallBasePtr call = m_Session->getCall();
    if (name.isEmpty()) {
        if (Orq::Contacts::IContact* contact = m_Session->getContact())
            // A caller known only by number reads as numbers do everywhere else.
            name = StringHelper::phoneNumberText(contact->name());
        else
            // A number or address that belongs to no contact still names the other party.
            name = StringHelper::phoneNumberText(m_Session->address());
    }
    if (name.isEmpty())
        return;
    // The person's own initials: the title may carry a prefix or a rewritten caller text.
    const Orq::Contacts::IContact* contact = m_Session->getContact();
    setInitials(contact ? contact->initials() : Orq::Contacts::IContact::initialsOf(QString(), QString(), name));
    setAvatarId(contact && contact->presence() ? contact->avatar() : QString());
    if (call && call->isExecutiveCall() && helper)
        helper->formExecutiveCallName(name, call);
    const QString title = m_Session->getHasAssociatedFirstCall() ? tr("%1: %2").arg(tr("Transfer Call"), name) : name;
    APP_LOG(1) << objectToString(m_Session);
    setTitle(title);
}

void CommunicationSessionUiData::setRoomTitle()
{
    APP_LOG(1) << objectToString(m_Session);
    // A room is no one person: its avatar has no initials, its row goes by its people.
    setInitials(QString());
    setPeerName(QString());
    setAvatarId(QString());
    if (!m_ProvidersFactory)
        return;
    if (CommunicationSessionUiHelper* helper = m_ProvidersFactory->getCommunicationSessionUiHelper())
        setTitle(helper->formCommunicationTitle(m_Session));
}

void CommunicationSessionUiData::onContactDisplayNameChanged()
{
    setRoomTitle();
}

void CommunicationSessionUiData::setPeerName(const QString& name)
{
    if (name == m_PeerName)
        return;
    m_PeerName = name;
    emit peerNameChanged();
    // The hub names the same person.
    if (!m_HubJsonRoot.isEmpty())
        onHubJsonModified();
}

void CommunicationSessionUiData::setTitle(const QString& title)
{
    // Whatever named the session (its contact, the caller, the service's directory, a room's
    // subject), every view of it reads the title from here.
    const QString shown = displayablePeerText(title);
    if (shown == m_Title)
        return;
    m_Title = shown;
    emit titleChanged(shown);
}

} // namespace Utils
