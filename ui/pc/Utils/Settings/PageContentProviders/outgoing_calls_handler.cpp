/*
 * Builds the items for outgoing calls and keeps them in step with two stores: services held on the
 * server and a hot key held in the user's local settings. populateSection binds to the session's
 * call settings handler, adds the switches, and arranges one refill if the services are not ready
 * yet. Server switches are bound to a CallSettingsObject, and their errors are looked up again by
 * error text id. The hot key lives in two forms, native text in the items and in m_KeySequence,
 * portable text in the store, with shownKeys and storedKeys converting at the border. Because a
 * refill runs populateSection again, whatever it sets up must tolerate being built twice.
 */
#include "outgoing_calls_handler.h"

#include "call_service_items.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Menu/session_state_watcher_enabler.h"
#include "Utils/Settings/Helpers/server_error_text.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Services/CallSettingsHandler.h>
#include <Orq/Services/ShortcutDialController.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Utils/SettingsValue.h>

#include <QKeySequence>

#include <memory>

namespace Utils {
namespace Settings {

using Orq::Configuration::ConfigId;
using Orq::Services::CallSettingsObject;
using Orq::Services::ShortcutDialController;

namespace {

// The hot key is stored in the form every language reads back, and shown in the user's own.
QString shownKeys(const QString& stored)
{
    // Text counts as portable only if it survives the round trip unchanged. "Ctrl+Shift+C" does
    // and is kept; a German "Strg+Umschalt+C" does not and is parsed again as native text.
    QKeySequence keys = QKeySequence::fromString(stored, QKeySequence::PortableText);
    // Earlier versions stored the key as the user read it.
    if (keys.isEmpty() || keys.toString(QKeySequence::PortableText) != stored)
        keys = QKeySequence::fromString(stored, QKeySequence::NativeText);
    // An empty stored string stays empty through both parses, and addHighlightToCall relies on
    // that to detect that no key was chosen.
    return keys.toString(QKeySequence::NativeText);
}

// The reverse of shownKeys for text the user sees. On macOS, for example, the shown ⇧⌘C is stored
// as "Ctrl+Shift+C".
QString storedKeys(const QString& shown)
{
    return QKeySequence::fromString(shown, QKeySequence::NativeText).toString(QKeySequence::PortableText);
}

} // namespace

OutgoingCallsHandler::OutgoingCallsHandler(QObject* parent)
    : PageContentProvider(parent)
{
}

OutgoingCallsHandler::~OutgoingCallsHandler() = default;

void OutgoingCallsHandler::activate(bool active)
{
    // Before the first populateSection no handler is bound, so activating the page then fetches
    // nothing.
    if (active && m_CallSettingsHandler)
        m_CallSettingsHandler->fetchAllServicesContents();
}

void OutgoingCallsHandler::populateSection(
    SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent)
{
    APP_ASSERT(session && section->getType() == SettingsSectionType::OutgoingCalls);

    // A refill for the same session finds the same handler and keeps the existing watcher. If the
    // session has no handler and none was bound before, the block is skipped and no watcher is
    // created, which is why addServerService tests for one.
    if (m_CallSettingsHandler != session->getCallSettingsHandler()) {
        APP_CHECK(!m_NetworkEnabler);
        // The watcher of another session would drive the new items by the wrong connection.
        if (m_NetworkEnabler)
            m_NetworkEnabler->deleteLater();
        m_NetworkEnabler = new SessionStateWatcherEnabler(session, SessionStateWatcherEnabler::EVekSession, this);
        m_CallSettingsHandler = session->getCallSettingsHandler();
    }

    // The server's services arrive after the page is built at sign-in: the section is filled
    // again with them, once. The new items come before the old ones go, so that the section is
    // never empty (an empty one leaves its page).
    if (m_CallSettingsHandler && !m_CallSettingsHandler->areServicesReady()) {
        // The lambda runs at some later time, so it holds guarded pointers that turn null if the
        // section or the session has gone by then.
        const QPointer<SettingsSection> guarded = section;
        const QPointer<Orq::Sessions::SessionManagerBase> guardedSession = session;
        // The lambda must disconnect itself, but its connection handle exists only after connect
        // returns. The shared pointer gives both sides one place for the handle and keeps it alive
        // as long as the lambda.
        auto refill = std::make_shared<QMetaObject::Connection>();
        *refill = connect(m_CallSettingsHandler.data(), &Orq::Services::CallSettingsHandler::servicesReady, section,
            [this, guarded, guardedSession, refill] {
                // Disconnects before refilling, because populateSection connects again if the
                // services are still not ready; otherwise the next signal would refill the section
                // twice.
                disconnect(*refill);
                if (!guarded || !guardedSession)
                    return;
                // The list is taken before the new items are added, so qDeleteAll below removes
                // just the old ones.
                const QList<SettingsItem*> previous = guarded->getItemsList();
                // The refilled items get the section itself as parent, since the original
                // itemParent is not guarded and may no longer exist.
                populateSection(guarded, guardedSession, guarded);
                qDeleteAll(previous);
            });
    }

    // The order of these blocks is the order of the switches on the page. A service for which the
    // handler returns no object gets no switch.
    if (m_CallSettingsHandler) {
        if (CallSettingsObject* callback
            = m_CallSettingsHandler->getCallSettingsObject(CallSettingsObject::AutomaticCallback))
            addServerService(section, itemParent, callback, SettingsItemTextId::AutomaticCallback,
                SettingsItemTextId::AutomaticCallbackError);
    }
    // Either kind of call is enough to offer the hot key, and it does not depend on the server's
    // services.
    if (SettingsPage::configurationValue(session, ConfigId::SoftphoneCalls)
        || SettingsPage::configurationValue(session, ConfigId::DeskPhoneCalls))
        addHighlightToCall(section, session, itemParent);
    if (m_CallSettingsHandler) {
        if (CallSettingsObject* hide = m_CallSettingsHandler->getCallSettingsObject(CallSettingsObject::HideNumber))
            addServerService(
                section, itemParent, hide, SettingsItemTextId::HideNumber, SettingsItemTextId::HideNumberError);
    }
}

void OutgoingCallsHandler::addServerService(SettingsSection* section, QObject* itemParent, CallSettingsObject* object,
    SettingsItemTextId::Value textId, SettingsItemTextId::Value errorTextId)
{
    // Both ids given here must also appear in getCallSettingsObjectForTextId, and the error id in
    // getErrorText, or a failure of the service has no text to show.
    auto* item = new SettingsItem(SettingsItemType::SwitchWithColumn, this, textId, itemParent);
    bindCallServiceSwitch(object, item, errorTextId);
    if (m_NetworkEnabler)
        m_NetworkEnabler->connectObject(item);
    section->addItem(item);
}

void OutgoingCallsHandler::addHighlightToCall(
    SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent)
{
    const int kind = Orq::Settings::UserSettings;
    const Orq::Settings store(Orq::Settings::UserSettings, session->userLocalData());
    ShortcutDialController* dialController = session->shortcutDialController();

    auto* highlight
        = new SettingsItem(SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::HighlightCall, itemParent);
    const bool on = store.value(ShortcutDialController::KEnabledKey, false).toBool();
    // Set before the connections below exist, so loading the stored state neither writes it back
    // nor notifies the dial controller.
    highlight->setOn(on);
    // Owned by the switch, so that a refill of the section takes them with it.
    auto* enabled
        = new Orq::Utils::SettingsValueBool(kind, ShortcutDialController::KEnabledKey, on, session, highlight);
    CHECKED_CONNECT(enabled, &Orq::Utils::SettingsValueBool::valueChanged, highlight, &SettingsItem::setOn);
    // Must stay ahead of the connection to the dial controller: Qt calls directly connected slots
    // in the order they were connected, so the value is set before the controller is told.
    CHECKED_CONNECT(highlight, &SettingsItem::onChanged, enabled, &Orq::Utils::SettingsValueBool::setValue);
    // The hot-key watcher reads the settings again, after the store has them.
    if (dialController)
        CHECKED_CONNECT(
            highlight, &SettingsItem::onChanged, dialController, &ShortcutDialController::shortcutKeySequenceChanged);

    highlight->addChildItem(
        new SettingsItem(SettingsItemType::Label, this, SettingsItemTextId::HighlightCallHelpText, highlight));

    // The first entry doubles as the default when no key is stored. Qt::CTRL means the Command key
    // on macOS, so the shown text differs by platform.
    const QList<QKeySequence> choices{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D),
        QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_1), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_6)};
    // A refill comes through here again; without clearing, the seven choices would become
    // fourteen.
    m_KeySequenceChoices.clear();
    for (const QKeySequence& choice : choices)
        m_KeySequenceChoices << choice.toString(QKeySequence::NativeText);

    m_KeySequenceItem
        = new SettingsItem(SettingsItemType::DropDown, this, SettingsItemTextId::HighlightCallKeySequence, highlight);
    // Carries the key as portable text; the two lambdas below translate between it and the native
    // text of the drop-down.
    auto* shortcut
        = new Orq::Utils::SettingsValueInt(kind, ShortcutDialController::KShortcutKey, QString(), session, highlight);
    CHECKED_CONNECT(shortcut, &Orq::Utils::SettingsValueInt::valueChanged, m_KeySequenceItem.data(),
        [item = m_KeySequenceItem](const QString& stored) {
            // Uses its own captured pointer and not the member, because a refill points
            // m_KeySequenceItem at the new drop-down while the old setting still exists.
            if (item)
                item->setValue(shownKeys(stored));
        });
    // As with the switch, the store is connected before the dial controller, so the controller
    // reads the new key and not the previous one.
    CHECKED_CONNECT(m_KeySequenceItem.data(), &SettingsItem::valueChanged, shortcut,
        [shortcut](const QString& shown) { shortcut->setValue(storedKeys(shown)); });
    if (dialController)
        CHECKED_CONNECT(m_KeySequenceItem.data(), &SettingsItem::valueChanged, dialController,
            &ShortcutDialController::shortcutKeySequenceChanged);

    // The stored key is not compared with the choices, so a sequence outside the list is still
    // shown as the current one.
    QString current = shownKeys(store.value(ShortcutDialController::KShortcutKey, QString()).toString());
    if (current.isEmpty())
        current = m_KeySequenceChoices.constFirst();
    // Stores the choice and tells the watcher, also when it is the first one by default.
    m_KeySequenceItem->setValue(current);

    highlight->addChildItem(m_KeySequenceItem);
    section->addItem(highlight);
}

CallSettingsObject* OutgoingCallsHandler::getCallSettingsObjectForTextId(SettingsItemTextId::Value textId) const
{
    // The handler is a guarded pointer and can be null before the first fill or after its session
    // ends; callers then get null and have to handle it.
    APP_ASSERT_RETURN(m_CallSettingsHandler, nullptr);
    switch (textId) {
    case SettingsItemTextId::AutomaticCallback:
    case SettingsItemTextId::AutomaticCallbackError:
        return m_CallSettingsHandler->getCallSettingsObject(CallSettingsObject::AutomaticCallback);
    case SettingsItemTextId::HideNumber:
    case SettingsItemTextId::HideNumberError:
        return m_CallSettingsHandler->getCallSettingsObject(CallSettingsObject::HideNumber);
    default:
        return nullptr;
    }
}

QString OutgoingCallsHandler::getDescriptionText(const SettingsItem& item, bool quiet) const
{
    switch (item.getTextId()) {
    case SettingsItemTextId::AutomaticCallback:
        return tr("Automatic Callback");
    case SettingsItemTextId::HighlightCall:
        return tr("Highlight to Call");
    case SettingsItemTextId::HighlightCallHelpText:
        return tr("With a shortcut key, you can automatically call numbers you’ve selected in text on screen. To set "
                  "the shortcut, select the preferred combination from the dropdown below “set hotkey”. These will "
                  "override app keyboard shortcuts, so choose key commands you are not using elsewhere.");
    case SettingsItemTextId::HighlightCallKeySequence:
        return tr("Set Hotkey");
    case SettingsItemTextId::HighlightCallServicesLinkText:
        return tr("Open system preferences");
    case SettingsItemTextId::HideNumber:
        return tr("Block My Caller ID");
    default:
        textIdAssertion(quiet, Q_FUNC_INFO, item.getTextId());
        return QString();
    }
}

QString OutgoingCallsHandler::getErrorText(const SettingsItem& item, bool quiet) const
{
    // Selects by the error id, not the text id, so an item without an error returns an empty
    // string here without reaching the assertion.
    switch (item.getErrorTextId()) {
    case SettingsItemTextId::NoError:
        return QString();
    case SettingsItemTextId::AutomaticCallbackError:
    case SettingsItemTextId::HideNumberError: {
        const CallSettingsObject* object = getCallSettingsObjectForTextId(item.getErrorTextId());
        // No object means the service is not offered or the handler has gone, so there is no error
        // to describe.
        if (!object)
            return QString();
        int code = 0;
        QString message;
        // getError returns the kind of error and fills code and message by reference. A code of 42
        // turns the last argument below into "Error Code: 42".
        const int kind = object->getError(code, message);
        return serverErrorText(kind, message,
            tr("Error Code: %1", "ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1").arg(code));
    }
    case SettingsItemTextId::ErrorSettingKeySequence:
        return tr("Failed to set shortcut, please try another key combination");
    default:
        textIdAssertion(quiet, Q_FUNC_INFO, item.getErrorTextId());
        return QString();
    }
}

QString OutgoingCallsHandler::getText(const SettingsItem& item, bool quiet) const
{
    // The drop-down is the one item here with an editable text; it is returned in native form,
    // matching the entries of getValues.
    if (item.getTextId() == SettingsItemTextId::HighlightCallKeySequence)
        return m_KeySequence;
    textIdAssertion(quiet, Q_FUNC_INFO, item.getTextId());
    return QString();
}

bool OutgoingCallsHandler::setText(const SettingsItem& item, const QString& text)
{
    if (item.getTextId() == SettingsItemTextId::HighlightCallKeySequence) {
        // Only remembers the shown text. Storing it is the job of the valueChanged connection made
        // in addHighlightToCall.
        m_KeySequence = text;
        return true;
    }
    textIdAssertion(false, Q_FUNC_INFO, item.getTextId());
    return false;
}

QStringList OutgoingCallsHandler::getValues(const SettingsItem& item, bool quiet) const
{
    // Empty until addHighlightToCall has run, which needs one of the two call configuration values
    // to be on.
    if (item.getTextId() == SettingsItemTextId::HighlightCallKeySequence)
        return m_KeySequenceChoices;
    textIdAssertion(quiet, Q_FUNC_INFO, item.getTextId());
    return QStringList();
}

} // namespace Settings
} // namespace Utils
