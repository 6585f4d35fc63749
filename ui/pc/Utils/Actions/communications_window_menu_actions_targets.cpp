// The targets of a session's transfer and conference: the user's other sessions, or an executive's
// team for an executive call, as QActions that ask the platform to carry the action out.
#include "Utils/Actions/communications_window_menu_actions.h"

#include "Utils/Base/app_logging.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/Roles.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QMenu>

using Orq::Controllers::CommsSessionController;
using Orq::Controllers::CommunicationSession;

namespace Utils {
namespace Actions {

namespace {

// The contacts model of the executives the user assists.
const int KExecutivesModel = 32768;

// What an action between two sessions asks of the session controller.
const int KActionConferenceWith = CommsSessionController::ConferenceWith;
const int KActionTransferTo = CommsSessionController::TransferTo;

// Picks the first label that applies: the contact's display name, then a generic text for a group,
// then the jid and finally the URI. A group session that has a contact therefore shows the
// contact's name.
QString targetText(const CommunicationSession* target)
{
    if (const Orq::Contacts::IContact* contact = target->getContact())
        return contact->displayName();
    if (target->isGroup())
        return CommunicationsWindowMenuActions::tr("Group Communications");
    return target->jid().isEmpty() ? target->uri() : target->jid();
}

} // namespace

// Filters the controller's session list by what the originating session permits for each target.
// Without a controller, a session or an active call the list is empty. The actions are children of
// parent, so they go when the menu they were made for goes.
QList<QAction*> CommunicationsWindowMenuActions::getSessionActions(
    CommunicationSession* session, ActionType type, QObject* parent)
{
    QList<QAction*> actions;
    CommsSessionController* controller = m_CommsSessionController;
    if (!controller || !session || !session->callActive())
        return actions;

    const Orq::MediaEngine::CallBasePtr call = session->getCall();
    // Only a transfer is diverted to the executive's team; a conference for the same executive
    // call still goes through the session list below.
    if (type == ActionTransferCall && call && call->isExecutiveCall())
        return getExecutiveTransferActions(session, call->getExecutiveUri(), parent);

    const QString identity = callerIdentity();
    // The keys are dynamic property names supplied by the controller. The byte arrays stay in
    // scope for the whole loop because setProperty() gets bare pointers into them.
    const QByteArray originatorKey = controller->getOriginatorKey().toLatin1();
    const QByteArray destinationKey = controller->getDestinationKey().toLatin1();
    for (CommunicationSession* target : controller->commsList()) {
        bool qualifies = true;
        if (type == ActionAddParticipants)
            qualifies = session->getConferencingOptions(target, identity) != 0;
        else if (type == ActionTransferCall)
            qualifies = session->canTransferWith(target, identity);
        if (!qualifies)
            continue;
        auto* action = new QAction(targetText(target), parent);
        action->setData(type == ActionAddParticipants ? KActionConferenceWith : KActionTransferTo);
        action->setProperty(originatorKey.constData(), session->uri());
        action->setProperty(destinationKey.constData(), target->uri());
        // connect() returns a handle that converts to false on failure. An action that would do
        // nothing when picked is deleted instead of offered, which also takes it out of its
        // parent's children.
        if (QObject::connect(
                action, &QAction::triggered, controller, &CommsSessionController::handleCommsCustomActions)) {
            actions << action;
        } else {
            APP_LOG(4) << "QObject::connect( action, &QAction::triggered, controller, "
                          "&CommsSessionController::handleCommsCustomActions ) failed";
            delete action;
        }
    }
    return actions;
}

// Collects the team from the contacts model, moves the executive to the front and wires each entry
// according to who it stands for. An entry is kept only when a connection was made, so a missing
// call or an address that resolves to no contact yields an empty list.
QList<QAction*> CommunicationsWindowMenuActions::getExecutiveTransferActions(
    CommunicationSession* session, const ZQ::Sip::UriPtr& executiveAddress, QObject* parent)
{
    QList<QAction*> actions;
    QAbstractItemModel* model = m_ContactsManager ? m_ContactsManager->getModel(KExecutivesModel) : nullptr;
    if (!model || !session)
        return actions;

    QList<Orq::Contacts::IContact*> team;
    for (int row = 0; row < model->rowCount(); ++row) {
        auto* contact = qobject_cast<Orq::Contacts::IContact*>(
            model->index(row, 0).data(Orq::Models::ContactRole).value<QObject*>());
        if (contact)
            team << contact;
    }
    const Orq::Utils::SharedPointer<Orq::Contacts::IContact> executive
        = m_ContactsManager->lookupContact(UTQS(executiveAddress, false), false, true);
    // removeOne() reports whether the executive was in the team, so an executive absent from the
    // model is not added. A team of A, E, B with executive E becomes E, A, B.
    if (executive && team.removeOne(executive.data()))
        team.prepend(executive.data());

    const Orq::MediaEngine::CallBasePtr call = session->getCall();
    for (Orq::Contacts::IContact* contact : qAsConst(team)) {
        if (contact->getId() == 0)
            continue;
        auto* action = new QAction(contact->displayName(), parent);
        action->setData(contact->callableAddress());
        bool connected = false;
        if (call && executive) {
            // A desk-phone call goes back by itself; the controller pushes the program's own.
            if (contact->getId() != executive->getId())
                connected = QObject::connect(
                    action, &QAction::triggered, session, &CommunicationSession::transferToExecutive);
            else if (goesBackToExecutiveByItself(*call))
                connected = QObject::connect(
                    action, &QAction::triggered, call.data(), &Orq::MediaEngine::CallBase::pushToExecutive);
            else if (m_CommsSessionController)
                connected = QObject::connect(action, &QAction::triggered, m_CommsSessionController.data(),
                    &CommsSessionController::pushCallToExecutive);
        }
        if (connected) {
            actions << action;
        } else {
            delete action;
        }
    }

    // The check for an empty list guarantees an entry in front of position 1. Entries E, A, B
    // become E, separator, A, B, separator, and the last separator sets off whatever is added to
    // the menu afterwards.
    if (auto* menu = qobject_cast<QMenu*>(parent); menu && !actions.isEmpty()) {
        auto* afterExecutive = new QAction(menu);
        afterExecutive->setSeparator(true);
        actions.insert(1, afterExecutive);
        auto* last = new QAction(menu);
        last->setSeparator(true);
        actions << last;
    }
    return actions;
}

bool CommunicationsWindowMenuActions::goesBackToExecutiveByItself(const Orq::MediaEngine::CallBase& call)
{
    return call.getCallType() == Orq::MediaEngine::CallBase::Vek;
}

// Builds one menu per kind and either hangs it on the action of that kind or returns its entries
// directly. A kind whose menu ends up empty is left out of the result.
QList<QAction*> CommunicationsWindowMenuActions::getTransferConferenceMenus(
    QWidget* parent, CommunicationSession* session, int type, bool asSubmenu)
{
    QList<QAction*> result;
    QList<ActionType> kinds;
    if (type == ActionInvalid)
        kinds = {ActionTransferCall, ActionAddParticipants};
    else
        kinds = {ActionType(type)};
    if (!configValue(Orq::Configuration::ConfigId::CallTransfer))
        kinds.removeAll(ActionTransferCall);

    const QString identity = callerIdentity();
    for (ActionType kind : qAsConst(kinds)) {
        auto* menu = new QMenu(parent);
        menu->addActions(getSessionActions(session, kind, menu));

        const bool transfer = kind == ActionTransferCall;
        QAction* newAction = getAction(transfer ? ActionTransferCallNew : ActionAddParticipantsNew);
        // The "New" action is the session's own and is added rather than created here; its current
        // enabled state decides whether it is considered at all.
        if (newAction && newAction->isEnabled()) {
            bool offered = false;
            if (transfer) {
                offered = session && session->canTransferBySelf(identity);
            } else {
                // Without several conferences at once, another conference of the user keeps this
                // call from starting one.
                bool otherConference = false;
                if (m_CommsSessionController) {
                    for (const CommunicationSession* other : m_CommsSessionController->commsList()) {
                        const Orq::MediaEngine::CallBasePtr call = other->getCall();
                        otherConference = otherConference || (other != session && call && call->isConferenceCall());
                    }
                }
                offered = configValue(Orq::Configuration::ConfigId::MyRoomPinsPrivate) || !otherConference;
            }
            if (offered)
                menu->addAction(newAction);
        }

        if (menu->actions().isEmpty())
            continue;
        if (!asSubmenu) {
            // The target entries are children of this menu, so the menu has to live on under
            // parent even though it is not shown itself.
            result << menu->actions();
            continue;
        }
        if (QAction* holder = getAction(kind)) {
            // setMenu() does not take ownership: the menu stays a child of parent, and a later
            // call for the same kind replaces it on the session's action.
            holder->setMenu(menu);
            result << holder;
        }
    }
    return result;
}

} // namespace Actions
} // namespace Utils
