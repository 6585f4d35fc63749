/*
 * Keeps one menu entry per communication session, titled after the session and opening that
 * session's own communication menu, plus a section heading that tells whether sessions are active.
 * Entries are keyed by the session's UI data and go when that data is destroyed. The heading
 * depends on a separate list of sessions, which grows on creation and shrinks when a session
 * announces its destruction. The two records are therefore updated by different signals and need
 * not change at the same moment.
 */
#include "current_communications_handler.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Base/functor.h"
#include "Utils/Base/qobject_language_change.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"

#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Utils/PropertyNotifier.h>

#include <QEvent>
#include <QPointer>

namespace Utils {

namespace {

// Longer session titles are cut, so that the menu keeps a sensible width.
const int KTitleLimit = 60;

} // namespace

CurrentCommunicationsHandler::CurrentCommunicationsHandler(Menu::MenuModel* menu, MenuActionStore* store,
    CommunicationsWindowManager* commsWindowManager, Orq::Controllers::CommsSessionController* commsSessionCtrl,
    QObject* parent)
    : QObject(parent)
    , m_Menu(menu)
    , m_CommsWindowManager(commsWindowManager)
{
    APP_LOG(2) << this;
    APP_ASSERT(m_CommsWindowManager);
    APP_ASSERT(commsSessionCtrl);

    // UI data that already exists gets its entries here, since sessionCreated reports only
    // sessions made after the connection below.
    for (CommunicationSessionUiData* uiData : m_CommsWindowManager->getAllCommsSessionUiData())
        createMenuItem(uiData);
    CHECKED_CONNECT(commsSessionCtrl, &Orq::Controllers::CommsSessionController::sessionCreated, this,
        &CurrentCommunicationsHandler::onSessionCreated);

    // Without a store or a label there is no heading to drive, but the entries above and the
    // session connection are already in place and keep working.
    Menu::MenuItem* label = store ? store->getMenuItem(MenuBar::TextId::EActiveCommunications) : nullptr;
    if (!label)
        return;
    auto* title = new Orq::Utils::PropertyNotifier(this, "sectionTitle", QMetaType::QString, label);
    new Orq::Utils::PropertySetter(label, "text", title);
    QObjectLanguageChange::registerObject(this);
}

CurrentCommunicationsHandler::~CurrentCommunicationsHandler()
{
    APP_LOG(2) << this;
}

QString CurrentCommunicationsHandler::sectionTitle() const
{
    // Worked out on each read and never cached, so emitting sectionTitleChanged is enough to
    // refresh the text after a change of count or language.
    return m_Sessions.isEmpty() ? tr("No active communications") : tr("Active communications");
}

bool CurrentCommunicationsHandler::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        emit sectionTitleChanged();
    return QObject::event(event);
}

void CurrentCommunicationsHandler::createMenuItem(QObject* commsUiData)
{
    APP_LOG(2) << commsUiData;
    APP_ASSERT(m_Menu);
    auto* uiData = qobject_cast<CommunicationSessionUiData*>(commsUiData);
    APP_ASSERT(uiData);
    CHECKED_CONNECT(
        uiData, &QObject::destroyed, this, &CurrentCommunicationsHandler::onCommsUiDataDestroyed, Qt::UniqueConnection);

    auto* handler = qobject_cast<MenuActionStore*>(uiData->getMenuBarHandler());
    APP_ASSERT(handler);

    Menu::MenuItem* entry = m_Menu->createMenuItem(QString());
    // Recorded before the menu lookup that may return early, so that onCommsUiDataDestroyed can
    // find and dispose of an entry that never reached the menu.
    m_CommsMenuItems.insert(uiData, entry);
    // The guarded pointer turns null once the UI data is destroyed, so a late run of the functor
    // leaves the title alone instead of reading freed memory.
    const QPointer<CommunicationSessionUiData> source = uiData;
    auto* retitle = new Functor(
        [entry, source] {
            if (source)
                entry->setText(MenuActionStore::limitTextLength(source->getTitle(), KTitleLimit, 0));
        },
        entry);
    CHECKED_CONNECT(uiData, &CommunicationSessionUiData::titleChanged, retitle, &Functor::exec);
    // Run once by hand, because titleChanged reports only later changes and the entry was created
    // with an empty text.
    retitle->exec();

    Menu::MenuItem* commsMenuItem = handler->getMenuItem(MenuBar::MenuId::ECommunication);
    if (!commsMenuItem) {
        APP_LOG(4) << "commsMenuItem failed. Returning from failed assertion";
        return;
    }
    entry->setMenuModel(commsMenuItem->getMenuModel());
    m_Menu->addMenuItem(entry, -1);
}

void CurrentCommunicationsHandler::onSessionCreated(Orq::Controllers::CommunicationSession* sess)
{
    APP_LOG(2) << sess;
    APP_ASSERT(m_CommsWindowManager);
    APP_ASSERT(sess);
    // Refused while its creation was still being announced: its end has already gone by, so it would
    // stay counted for good.
    if (sess->hasEnded()) {
        APP_LOG(2) << "session ended before it reached the menu: " << sess;
        return;
    }
    if (CommunicationSessionUiData* uiData = m_CommsWindowManager->getCommsSessionUiData(sess))
        createMenuItem(uiData);
    else
        APP_LOG(4) << "commsUiData failed. Returning from failed assertion";
    // Counted even when no UI data was found, so the heading follows the sessions and not the
    // entries.
    m_Sessions.append(sess);
    CHECKED_CONNECT(sess, &Orq::Controllers::CommunicationSession::aboutToBeDestroyed, this,
        &CurrentCommunicationsHandler::onSessionDestroyed);
    // Only the step from none to one alters the heading; going from one to two leaves the same
    // text, so nothing is emitted.
    if (m_Sessions.size() == 1)
        emit sectionTitleChanged();
}

void CurrentCommunicationsHandler::onSessionDestroyed()
{
    auto* sess = static_cast<Orq::Controllers::CommunicationSession*>(sender());
    APP_LOG(2) << sess;
    m_Sessions.removeAll(sess);
    if (m_Sessions.isEmpty())
        emit sectionTitleChanged();
}

void CurrentCommunicationsHandler::onCommsUiDataDestroyed()
{
    APP_LOG(2) << sender();
    // The sender is already in its QObject destructor, so it serves purely as a key; take also
    // drops the record, leaving no dangling key behind.
    Menu::MenuItem* entry = m_CommsMenuItems.take(sender());
    if (!entry)
        return;
    // Taking it out of the menu lets it go too.
    if (m_Menu && m_Menu->indexOf(entry) >= 0)
        m_Menu->removeMenuItem(entry);
    else
        entry->deleteLater();
}

} // namespace Utils
