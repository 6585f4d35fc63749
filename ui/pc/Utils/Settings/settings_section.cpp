/*
 * Holds the items of one settings section, refills them on request and tells listeners when the
 * list, the header or the visibility changes. configure throws the old items away and lets the
 * provider fill the section. addItem appends to the list and watches the item, so that one deleted
 * elsewhere leaves the list by itself. activate emits its signal after a short delay and also
 * passes the request to an item if a text id was given and found.
 */
#include "settings_section.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Base/qobject_language_change.h"
#include "Utils/Base/string_helper.h"
#include "Utils/Settings/page_content_provider.h"
#include "Utils/Settings/settings_item.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace Utils {
namespace Settings {

namespace {

// Activation is emitted a little later so that the view has laid the section out first.
const int KActivationDelayMs = 10;

// Tests an item before its children, and the children before the next sibling, so a nested item
// wins over a later top-level one with the same text id.
SettingsItem* findItem(const QList<SettingsItem*>& items, SettingsItemTextId::Value textId)
{
    for (SettingsItem* item : items) {
        if (item->getTextId() == textId)
            return item;
        if (SettingsItem* child = findItem(item->childItemList(), textId))
            return child;
    }
    return nullptr;
}

} // namespace

SettingsSection::SettingsSection(SettingsSectionType::Value type, QObject* parent)
    : QObject(parent)
    , m_Type(type)
{
    // Goes with event() below, which waits for a LanguageChange that Qt does not send to plain
    // QObjects by itself.
    Utils::QObjectLanguageChange::registerObject(this);
}

SettingsSection::~SettingsSection() = default;

QString SettingsSection::getHeader() const
{
    switch (m_Type) {
    case SettingsSectionType::Language:
        return tr("Language");
    case SettingsSectionType::Login:
        return tr("Login");
    case SettingsSectionType::Notifications:
        return tr("Notifications");
    case SettingsSectionType::DeviceID:
        return tr("Device ID");
    case SettingsSectionType::Accessibility:
        return tr("Accessibility");
    case SettingsSectionType::Audio:
        return tr("Audio");
    case SettingsSectionType::Video:
        return tr("Video");
    case SettingsSectionType::TestCall:
    case SettingsSectionType::IncomingCalls:
    case SettingsSectionType::OutgoingCalls:
    case SettingsSectionType::Voicemail:
        // These sections have no header text; the empty string is a proper answer here, unlike the
        // one after the assertion.
        return QString();
    case SettingsSectionType::Hub:
        return Utils::StringHelper::hubName(true);
    case SettingsSectionType::TeamTelephony:
        return tr("Team Telephony");
    case SettingsSectionType::PresenceRules:
        return tr("Availability Rules");
    case SettingsSectionType::Queues:
        return tr("Queues");
    case SettingsSectionType::ContactsAndCalendars:
        return tr("Contacts & Calendars");
    case SettingsSectionType::ExtensionSettings:
        return tr("Extension Settings");
    case SettingsSectionType::ManageExtensions:
        return tr("Manage Extensions");
    case SettingsSectionType::Troubleshoot:
        return tr("Troubleshooting");
    case SettingsSectionType::Proxy:
        return tr("Proxy");
    case SettingsSectionType::Credentials:
        return tr("Credentials");
    case SettingsSectionType::Cookies:
        return tr("Cookies");
    case SettingsSectionType::Invalid:
        break;
    }
    APP_ASSERT_RETURN(false, QString());
}

QQmlListProperty<SettingsItem> SettingsSection::getItems()
{
    // Covers the top-level items only, and gives QML no way to append or clear.
    return QQmlListProperty<SettingsItem>(this, nullptr, &SettingsSection::itemCount, &SettingsSection::itemAt);
}

int SettingsSection::itemCount(QQmlListProperty<SettingsItem>* list)
{
    return static_cast<SettingsSection*>(list->object)->m_Items.size();
}

SettingsItem* SettingsSection::itemAt(QQmlListProperty<SettingsItem>* list, int index)
{
    return static_cast<SettingsSection*>(list->object)->m_Items.value(index, nullptr);
}

// The item must be non-null and not listed yet; a second entry would show it twice and connect it
// twice.
void SettingsSection::addItem(SettingsItem* item)
{
    APP_ASSERT(item);
    APP_ASSERT(!m_Items.contains(item));
    m_Items.append(item);
    CHECKED_CONNECT(item, &QObject::destroyed, this, &SettingsSection::removeItemFromList);
    emit itemsChanged();
}

void SettingsSection::configure(PageContentProvider* provider, Orq::Sessions::SessionManagerBase* session)
{
    // Everything the previous fill created goes, also nested items that were made with this
    // section as owner but are not in the top-level list. Guarded: deleting one item may take
    // another with it.
    QList<QPointer<SettingsItem>> previous;
    for (SettingsItem* item : m_Items)
        previous.append(item);
    // Only direct children are searched for, since deeper ones are deleted along with their
    // parents.
    for (SettingsItem* item : findChildren<SettingsItem*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!m_Items.contains(item))
            previous.append(item);
    }
    const bool hadItems = !m_Items.isEmpty();
    // Disconnected first, so that the deletes below do not call removeItemFromList and emit
    // itemsChanged once for each item.
    for (SettingsItem* item : qAsConst(m_Items))
        disconnect(item, &QObject::destroyed, this, &SettingsSection::removeItemFromList);
    m_Items.clear();
    // An item that went together with an earlier one reads as null here, and deleting null does
    // nothing.
    for (const QPointer<SettingsItem>& item : qAsConst(previous))
        delete item.data();
    // hadItems was taken before the list was cleared; a first fill has nothing to announce at this
    // point.
    if (hadItems)
        emit itemsChanged();

    APP_ASSERT(provider);
    provider->populateSection(this, session, this);
}

void SettingsSection::activate(SettingsItemTextId::Value textId)
{
    // Passing this as the context drops the pending call if the section is deleted before the
    // delay is over.
    QTimer::singleShot(KActivationDelayMs, Qt::PreciseTimer, this, [this]() { emit activated(); });
    // Both values ask for the section alone, with no item to activate.
    if (textId == SettingsItemTextId::Invalid || textId == SettingsItemTextId::None)
        return;
    // The item is looked up at once, not when the timer fires. Its activation is queued, so it
    // runs from the event loop after activated has been emitted.
    if (SettingsItem* item = findItem(m_Items, textId)) {
        // Unique, so that two requests before the timer fires still activate the item once.
        connect(this, &SettingsSection::activated, item, &SettingsItem::activate,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    }
}

bool SettingsSection::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        emit headerChanged(getHeader());
    // The deferred delete that the page requests for an emptied section also arrives here and
    // needs the base class.
    return QObject::event(event);
}

void SettingsSection::setVisible(bool visible)
{
    // An unchanged value is not announced, so visibleChanged stands for a real change.
    if (m_Visible == visible)
        return;
    m_Visible = visible;
    emit visibleChanged(visible);
}

// Called while ~QObject of the item runs, when its SettingsItem part is already gone. Only
// addresses are compared; the item must not be used, and a qobject_cast back to SettingsItem would
// fail.
void SettingsSection::removeItemFromList(QObject* item)
{
    m_Items.erase(std::remove_if(m_Items.begin(), m_Items.end(),
                      [item](SettingsItem* listed) { return static_cast<QObject*>(listed) == item; }),
        m_Items.end());
    // If that was the last item, a page connected to this signal drops the section.
    emit itemsChanged();
}

} // namespace Settings
} // namespace Utils
