/*
 * Parks a call at an extension and builds the menu of a call. showCallMenu makes a new QMenu for
 * each opening, fills it from the actions that getCallMenuAction and getCallSubMenu return, and
 * hands it on through openMenu. parkCallAt works out where the call is to wait and leaves the
 * parking to the session controller. Both do nothing without a session.
 */
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Comms/communication_session_ui_data.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QUrl>

namespace Utils {

namespace {

using CallMenuActions = Actions::CommunicationsWindowMenuActions;

// Qt Quick names a resource as a URL, a widget icon as a path.
QIcon callMenuIcon(const QString& source)
{
    if (source.isEmpty())
        return QIcon();
    // Only the qrc scheme is rewritten: "qrc:/images/park.svg" becomes ":/images/park.svg", while
    // a plain path passes through unchanged.
    const QUrl url(source);
    return QIcon(url.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + url.path() : source);
}

} // namespace

// Returns true only if the controller took the call. A contactId of -1 means that no contact was
// chosen and the typed extension counts; a contact that is found replaces the typed text even if
// both were given.
bool CommunicationSessionUiData::parkCallAt(const QString& extension, int contactId)
{
    Orq::Controllers::CommsSessionController* controller
        = m_SessionManager ? m_SessionManager->commsSessionController() : nullptr;
    if (!m_Session || !controller)
        return false;
    QString at = extension.trimmed();
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts = m_SessionManager->contactsManager();
    // A colleague's call waits at the colleague's extension, else at the number the contact lists.
    if (const Orq::Contacts::IContact* contact
        = contactId != -1 && contacts ? contacts->getContact(contactId) : nullptr)
        at = contact->extensionNumber().isEmpty() ? contact->phoneNumber() : contact->extensionNumber();
    // On a refusal the park view keeps its state, because it is hidden only after success.
    if (!controller->parkCall(m_Session, at))
        return false;
    setCallParkVisible(false);
    return true;
}

void CommunicationSessionUiData::showCallMenu(QPoint pos)
{
    APP_ASSERT(m_MenuActions);
    if (!m_MenuActions || !m_Session)
        return;
    // Sent before any action is looked up, so what a directly connected listener changes still
    // shows in this menu.
    emit aboutToOpenMenu();
    auto* menu = new QMenu;
    const auto actionOf = [this](int type) { return qobject_cast<QAction*>(getCallMenuAction(type)); };
    const auto addWithIcon = [this](QMenu* target, QAction* action) {
        action->setIcon(callMenuIcon(getCallActionIcon(action)));
        target->addAction(action);
    };
    // Transfer and conference list the user's other calls, each after "New"; without other calls
    // "New" stands alone under the heading's text.
    for (const auto& pair : {qMakePair(CallMenuActions::ActionTransferCall, CallMenuActions::ActionTransferCallNew),
             qMakePair(CallMenuActions::ActionAddParticipants, CallMenuActions::ActionAddParticipantsNew)}) {
        QAction* heading = actionOf(pair.first);
        QAction* fresh = actionOf(pair.second);
        // The targets are made for this opening alone: the menu takes them and frees them with itself.
        const QList<QObject*> targets = heading ? getCallSubMenu(pair.first) : QList<QObject*>();
        // The "New" action is left with its own parent; taken over like the others, it would be
        // deleted together with this menu.
        for (QObject* target : targets) {
            if (target != fresh)
                target->setParent(menu);
        }
        if (!targets.isEmpty()) {
            // The heading action itself is not added; the submenu copies its text and enabled
            // state as they are at this moment.
            QMenu* submenu = menu->addMenu(heading->text());
            submenu->setEnabled(heading->isEnabled());
            for (QObject* target : targets) {
                if (auto* action = qobject_cast<QAction*>(target))
                    submenu->addAction(action);
            }
        } else if (fresh) {
            // A separate entry carries the heading's text and forwards the click, so the "New"
            // action need not be renamed.
            auto* entry = new QAction(heading ? heading->text() : fresh->text(), menu);
            entry->setEnabled(fresh->isEnabled());
            CHECKED_CONNECT(entry, &QAction::triggered, fresh, &QAction::trigger);
            menu->addAction(entry);
        }
    }
    if (QAction* park = actionOf(CallMenuActions::ActionCallPark))
        menu->addAction(park);
    auto* keypad = new QAction(dialpadVisible() ? tr("Hide Keypad") : tr("Show Keypad"), menu);
    // The label is fixed when the menu is built, but the click reads the dialpad state again and
    // flips whatever it is by then.
    keypad->setEnabled(isConnected());
    CHECKED_CONNECT(keypad, &QAction::triggered, this, [this] { setDialpadVisible(!dialpadVisible()); });
    menu->addAction(keypad);
    // With a record submenu its entries are listed one level down; without one, whichever of start
    // and stop exist go straight into the menu.
    if (QAction* recordMenu = actionOf(CallMenuActions::ActionCallRecordSubmenu)) {
        QMenu* submenu = menu->addMenu(recordMenu->text());
        submenu->setEnabled(recordMenu->isEnabled());
        for (QObject* entry : getCallSubMenu(CallMenuActions::ActionCallRecordSubmenu)) {
            if (auto* action = qobject_cast<QAction*>(entry))
                addWithIcon(submenu, action);
        }
    } else {
        for (int type : {CallMenuActions::ActionCallRecordStart, CallMenuActions::ActionCallRecordStop}) {
            if (QAction* action = actionOf(type))
                addWithIcon(menu, action);
        }
    }
    // The menu goes with the session whose actions it lists.
    CHECKED_CONNECT(m_Session.data(), &QObject::destroyed, menu, &QObject::deleteLater);
    emit openMenu(menu, pos, true, nullptr);
}

} // namespace Utils
