/*
 * Feeds the contact section from the main window's contact source and composes the heading that
 * names the selection. A window change passes a new source on to the base class, and
 * setUpMenuItems then rebuilds the entries. While contexts are handled, handleContext collects one
 * name notifier per contact in m_Notifiers, and selectionAsString reads that list whenever the
 * heading is wanted. The label's text is bound to that property, so whatever alters its result has
 * to emit selectionAsStringChanged.
 */
#include "selection_actions_handler.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "libqml/window/main_window.h"

#include <Orq/Actions/ActiveCommsSourceComposite.h>
#include <Orq/Actions/ContactSourceComposite.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Utils/PropertyNotifier.h>

#include <QEvent>

namespace Utils {

namespace {

// Names in the heading are cut so that the menu keeps a sensible width.
const int KNameLimit = 80;
// Dynamic property that keeps the context type on the notifier itself, so a name and the type it
// came with stay together.
const char* const KContextProperty = "context";
// Not one of the context types: a selection that mixes them.
const int KMixed = 4;

} // namespace

SelectionActionsHandler* SelectionActionsHandler::create(
    MenuActionStore& store, const MenuBarLayout& layout, QObject* parent)
{
    // The first fill happens after construction, because virtual calls made from the base
    // constructor would not reach the overrides of this class.
    auto* handler = new SelectionActionsHandler(&store, layout, parent);
    if (store.getActionsProvider()) {
        handler->setUpMenuItems(false);
        return handler;
    }
    MenuHandler* menuHandler = store.getMenuHandler();
    if (Orq::Actions::ContactSourceComposite* source = menuHandler ? menuHandler->getContactSource() : nullptr)
        handler->onSourceChanged(source);
    else
        APP_LOG(4) << "condition: ( menuHandler ? menuHandler->getContactsSource() : nullptr ) failed";
    return handler;
}

SelectionActionsHandler::SelectionActionsHandler(MenuActionStore* store, const MenuBarLayout& layout, QObject* parent)
    : ContactActionsHandler(store, layout, parent)
{
    if (MenuHandler* menuHandler = store ? store->getMenuHandler() : nullptr) {
        m_ActiveCommsSource = menuHandler->getActiveCommsSourceComposite();
        if (m_ActiveCommsSource) {
            CHECKED_CONNECT(m_ActiveCommsSource.data(), &Orq::Actions::Source::actionsChanged, this,
                &SelectionActionsHandler::onActionsChanged);
        }
    }
    Menu::MenuItem* label = store ? store->getMenuItem(MenuBar::TextId::ESelectedContactName) : nullptr;
    if (!label)
        return;
    if (m_Layout.countItems(MenuBar::ItemType::EText, MenuBar::TextId::ESelectedContactName) <= 0) {
        APP_LOG(4) << "m_Layout.countItems( MenuBar::ItemType::EText, MenuBar::TextId::ESelectedContactName ) > 0 "
                      "failed. Returning from failed assertion";
        return;
    }
    // Binds the label's text to the selectionAsString property; the label is never written
    // directly here.
    auto* text = new Orq::Utils::PropertyNotifier(this, "selectionAsString", QMetaType::QString, label);
    new Orq::Utils::PropertySetter(label, "text", text);
}

SelectionActionsHandler::~SelectionActionsHandler() = default;

bool SelectionActionsHandler::event(QEvent* event)
{
    // Nothing translated is stored: the heading goes through tr() at each read, so announcing a
    // change is enough to retranslate it.
    if (event->type() == QEvent::LanguageChange)
        emit selectionAsStringChanged();
    return ContactActionsHandler::event(event);
}

void SelectionActionsHandler::onWindowChanged(const QObject* window)
{
    // A message window leaves the current source in place, while any other window that is not a
    // main window, or none, clears it. The class is matched by its name as text, so renaming it
    // would end the match without a build error.
    if (window && window->inherits("Dialogs::MessageWindow"))
        return;
    const auto* mainWindow = qobject_cast<const QML::MainWindow*>(window);
    onSourceChanged(mainWindow ? mainWindow->getContactSourceComposite() : nullptr);
}

void SelectionActionsHandler::setUpMenuItems(bool groupsOnly)
{
    // A selected communication's own actions take over; the contacts' would act on something else.
    if (m_ActiveCommsSource)
        m_ContactActionsAllowed = m_ActiveCommsSource->getSources().isEmpty();
    // Must come before the base call: handleContext appends to this list, and clearing later would
    // drop the names just collected.
    if (!groupsOnly)
        m_Notifiers.clear();
    ContactActionsHandler::setUpMenuItems(groupsOnly);
    if (!groupsOnly)
        emit selectionAsStringChanged();
}

bool SelectionActionsHandler::handleContext(const Context& context)
{
    const bool handled = ContactActionsHandler::handleContext(context);
    if (!handled && !context.contacts.isEmpty())
        return false;
    QList<Orq::Contacts::IContact*> contacts = context.contacts;
    // A context without contacts still gets one notifier, on a null contact, so that its type
    // reaches selectionAsString. A meeting room whose name reads as empty becomes "My Room" that
    // way.
    if (contacts.isEmpty())
        contacts << nullptr;
    for (Orq::Contacts::IContact* contact : qAsConst(contacts)) {
        QSharedPointer<Orq::Utils::PropertyNotifier> notifier(
            new Orq::Utils::PropertyNotifier(contact, "displayName", QMetaType::QString));
        notifier->setProperty(KContextProperty, context.type);
        CHECKED_CONNECT(notifier.data(), &Orq::Utils::PropertyNotifier::changed, this,
            &SelectionActionsHandler::selectionAsStringChanged);
        m_Notifiers << notifier;
    }
    return handled;
}

QString SelectionActionsHandler::selectionAsString() const
{
    // A selection that is not all plain contacts takes the type of its first notifier if there is
    // just one notifier or one source. Otherwise it stays KMixed, no names are gathered and the
    // text remains "No contact(s) selected".
    int type = hasOnlyPlainContexts() ? Context::EContacts : KMixed;
    if (type == KMixed && !m_Notifiers.isEmpty() && (m_Notifiers.size() == 1 || getSources().size() == 1))
        type = m_Notifiers.first()->property(KContextProperty).toInt();

    QStringList names;
    if (type != KMixed) {
        for (const QSharedPointer<Orq::Utils::PropertyNotifier>& notifier : m_Notifiers)
            names << notifier->getAsString();
    }
    QString text = tr("No contact(s) selected");
    if (!names.isEmpty())
        text = MenuActionStore::limitTextLength(names.first(), KNameLimit, 0);

    switch (type) {
    case Context::EMeetingRoom:
        return text.isEmpty() ? tr("My Room") : tr("%1's Room").arg(text);
    case Context::EGroupChat:
        return tr("Group Chat");
    default:
        break;
    }
    if (names.size() == 2) {
        const QString second = names.at(1);
        // The two-argument arg() fills both places in one pass, so a "%2" inside the first name is
        // not replaced.
        return tr("%1 and %2")
            .arg(MenuActionStore::limitTextLength(text, KNameLimit, second.length()),
                MenuActionStore::limitTextLength(second, KNameLimit, text.length()));
    }
    // Four names starting with Ann give "Ann and 3 others".
    if (names.size() > 2)
        return tr("%1 and %2 others").arg(text).arg(names.size() - 1);
    return text;
}

} // namespace Utils
