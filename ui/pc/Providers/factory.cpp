#include "factory.h"

#include "Dialogs/message_window.h"
#include "Providers/config_xml.h"
#include "Providers/media_volume_helper.h"
#include "Providers/profile_picture_helper.h"
#include "Utils/aggregation_enabler.h"
#include "Utils/app_logging.h"
#include "Utils/communication_session_ui_helper.h"
#include "Utils/communications_window_manager.h"
#include "Utils/functor.h"
#include "Utils/presence_helper.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/ActionData.h>
#include <Orq/Actions/Enabler.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Actions/Source.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/IPresenceController.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/SubSession.h>
#include <Orq/Settings.h>

namespace Providers {

namespace {

const int KPresenceConfig = 10;

bool configFlag(const Orq::Sessions::SessionManagerBase* session, int id)
{
    const Orq::Configuration::Config* config = session ? session->configuration() : nullptr;
    return config && config->value(id).toBool();
}

} // namespace

Factory::Factory(Orq::Sessions::SessionManagerBase* session,
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts, Utils::CommunicationsWindowManager* commsWindowMgr)
    : Orq::Actions::ActionsProviderFactory(session, nullptr)
    , m_Contacts(contacts)
    , m_CommsWindowMgr(commsWindowMgr)
{
    m_ConfigXML = new ConfigXML(session, this);
    m_ProfilePictureHelper = new ProfilePictureHelper(session, this);
    m_UiHelper = new Utils::CommunicationSessionUiHelper(session, getCallServicesEnabler(), this);

    // The session has no media engine call controller, hence no audio handler for a volume
    // object, and no call-settings handler whose services could enable the call-settings entries.
    m_CallSettingsEnabler = new Utils::AggregationEnabler(this, true);
    // Without a vote the enabler reads enabled: the entries must wait for the services.
    m_CallSettingsEnabler->setEnabledBySender(false, this);

    if (configFlag(session, KPresenceConfig)) {
        Orq::Contacts::IContact* own = m_Contacts ? m_Contacts->getContact(0) : nullptr;
        if (Orq::Presence::PresenceData* presence = own ? own->presence() : nullptr) {
            m_PresenceHelper = new Utils::PresenceHelper(session, presence, this);
            CHECKED_CONNECT(
                presence, SIGNAL(initialPresenceReceivedChanged()), this, SLOT(updateAvailabilityMenuEnabled()));
        }
        if (Orq::Controllers::IPresenceController* presenceCtrl = session ? session->presenceController() : nullptr)
            CHECKED_CONNECT(presenceCtrl, SIGNAL(offlineModeChanged()), this, SLOT(updateAvailabilityMenuEnabled()));
        if (Orq::Sessions::XmppSession* xmppSession = session ? session->xmppSession() : nullptr) {
            CHECKED_CONNECT(xmppSession, SIGNAL(stateChanged(Orq::Sessions::SubSession::State)), this,
                SLOT(updateAvailabilityMenuEnabled()));
            updateAvailabilityMenuEnabled();
        }
    }

    if (Orq::Controllers::CommsSessionController* comms = session ? session->commsSessionController() : nullptr)
        CHECKED_CONNECT(comms, SIGNAL(groupCommunicationError(int, bool)), this,
            SLOT(cbGroupCommunicationError(int, bool)), Qt::QueuedConnection);

    // The e-mail enabler keeps the state the base gave it until the system's default mail program
    // can be probed.
}

Factory::~Factory() = default;

Orq::Actions::Provider* Factory::createActionsProvider(QObject* parent, bool flag) const
{
    Orq::Actions::Provider* p = Orq::Actions::ActionsProviderFactory::createActionsProvider(parent, flag);
    APP_ASSERT_RETURN(p, nullptr);
    CHECKED_CONNECT(p, SIGNAL(actionTriggered(Orq::Actions::ActionData&, Orq::Actions::Source&)), this,
        SLOT(onActionTriggered(Orq::Actions::ActionData&, Orq::Actions::Source&)));
    CHECKED_CONNECT(p, SIGNAL(actionConfirmationRequired(Orq::Actions::Action&, Orq::Actions::ActionData&)), this,
        SLOT(onActionConfirmationRequired(Orq::Actions::Action&, Orq::Actions::ActionData&)));
    return p;
}

Utils::CommunicationsWindowManager* Factory::getCommunicationsWindowManager() const
{
    return m_CommsWindowMgr;
}

bool Factory::isWindowAlwaysOnTop() const
{
    APP_ASSERT_RETURN(m_CommsWindowMgr, false);
    return m_CommsWindowMgr->isAnyWindowAlwaysOnTop();
}

void Factory::setWindowAlwaysOnTop(bool onTop)
{
    if (m_PresenceHelper)
        m_PresenceHelper->setAlwaysOnTop(onTop);
}

void Factory::cbGroupCommunicationError(int max, bool existingSession)
{
    const QString title = tr("Error",
        "ERROR TITLE for GENERIC ERROR when adding participants to group communication and exceeding maximum limit.");
    const char* const disambiguation = "ERROR DESCRIPTION GENERIC ERROR when adding participants to group "
                                       "communication and exceeding maximum limit.";
    QString text;
    if (!existingSession) {
        text = tr("Initiating group communication failed. You cannot select more than %1 contacts to start a group "
                  "communication with. Check your selection and try again.",
            disambiguation)
                   .arg(max);
    } else if (max < 1) {
        text = tr("Failed to add contacts to the communication. You cannot add any more contacts to your group "
                  "communication.",
            disambiguation);
    } else {
        text = tr("Failed to add contacts to the communication. You cannot add more than %1 contacts to your group "
                  "communication. Check your selection and try again.",
            disambiguation)
                   .arg(max);
    }
    Dialogs::MessageWindow::asynch_information(title, text, isWindowAlwaysOnTop(), 0, QDialogButtonBox::Ok);
}

void Factory::showProfilePhotosTriggered(bool show)
{
    m_ProfilePictureHelper->setShowProfilePictures(show);
}

void Factory::onActionTriggered(Orq::Actions::ActionData& data, Orq::Actions::Source& /*source*/)
{
    // Contact, favourite, group and link actions are performed here once they are built; the
    // platform library performs the communication actions itself.
    APP_LOG(1) << "Action " << data.id << " is not performed by the user interface";
}

void Factory::onActionConfirmationRequired(Orq::Actions::Action& a, Orq::Actions::ActionData& data)
{
    // The platform library may delete the action while the question is open.
    const QPointer<Orq::Actions::Action> action(&a);
    const int id = a.getId();

    Dialogs::MessageWindow* dialog = nullptr;
    if (id == Orq::Actions::Action::ShareDesktop) {
        dialog = Dialogs::MessageWindow::asynch_question(tr("Confirm Share"),
            tr("You have selected to start multiple shares. By selecting Yes you will stream your desktop in multiple "
               "communications. Note that ending one sharing session will not end all sharing session. Each session "
               "needs to be closed individually."),
            isWindowAlwaysOnTop(), QDialogButtonBox::Yes | QDialogButtonBox::No, false, false);
    } else if (id == Orq::Actions::Action::StartSession || id == Orq::Actions::Action::Call
        || id == Orq::Actions::Action::VideoCall) {
        const Orq::Sessions::SessionManagerBase* session = getSession();
        const Orq::Settings settings(Orq::Settings::UserSettings, session ? session->userLocalData() : nullptr);
        if (!settings.value(QStringLiteral("settings/confirmations/holdCall"), true).toBool()) {
            a.trigger(Orq::Actions::ActionData(data));
            return;
        }
        dialog = Dialogs::MessageWindow::asynch_question(tr("Confirm Call"),
            tr("Starting a call will put ongoing call on hold. Continue?"), isWindowAlwaysOnTop(),
            QDialogButtonBox::Yes | QDialogButtonBox::No, false, true);
    } else {
        return;
    }

    if (!action) {
        APP_LOG(4) << "action was deleted while message window opened";
        dialog->close();
        return;
    }
    // A child of the action, so that it goes with the action; it runs once, on Yes.
    const Orq::Actions::ActionData request(data);
    auto* functor = new Utils::Functor(
        [action, request] {
            if (action)
                action->trigger(request);
        },
        action.data());
    if (!QObject::connect(dialog, SIGNAL(messageAccepted(bool)), functor, SLOT(exec())))
        APP_LOG(4) << "QObject::connect( dialog, \"2\"\"messageAccepted( bool )\", functor, \"1\"\"exec()\" ) failed";
    if (!QObject::connect(dialog, SIGNAL(destroyed()), functor, SLOT(deleteLater())))
        APP_LOG(4) << "QObject::connect( dialog, \"2\"\"destroyed()\", functor, \"1\"\"deleteLater()\" ) failed";
}

void Factory::updateAvailabilityMenuEnabled()
{
    const Orq::Sessions::SessionManagerBase* session = getSession();
    Orq::Controllers::IPresenceController* presenceCtrl = session ? session->presenceController() : nullptr;
    if (!presenceCtrl)
        return;
    const Orq::Sessions::XmppSession* xmpp = session->xmppSession();
    const bool connected = xmpp && xmpp->getState() == Orq::Sessions::SubSession::Connected;
    const bool offline = presenceCtrl->getOfflineMode();
    const Orq::Presence::PresenceData* own = presenceCtrl->getOwnPresence();
    const bool received = own && own->initialPresenceReceived();
    if (m_PresenceHelper)
        m_PresenceHelper->setAvailabilityMenuEnabled((connected && received) || offline);
}

} // namespace Providers
