/*
 * Turns a page number and a session into the sections a preferences page shows, and answers for
 * that page's title, icon, help keyword and reported values. The constructor fixes the page type
 * and gets a handler for it; configure then asks listSections which sections apply, lets the
 * handler fill each one and keeps those that got items. A kept section stays connected, so that
 * losing its last item takes it off the page. QML reads the result through a list property, and
 * numbers that arrive as int are checked against the vocabulary before they are used.
 */
#include "settings_page.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Base/qobject_language_change.h"
#include "Utils/Settings/page_content_provider.h"
#include "Utils/Settings/page_handler_factory.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"

#include <Orq/ApiProvider/Controller.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QEvent>
#include <QGuiApplication>
#include <QVariant>

// Build switches of optional sections; a build may define them otherwise.
#ifndef SOFTPHONE_SETTINGS_DEVICE_ID_SECTION
#define SOFTPHONE_SETTINGS_DEVICE_ID_SECTION "false"
#endif
#ifndef SOFTPHONE_SETTINGS_TROUBLESHOOT_SECTION
#define SOFTPHONE_SETTINGS_TROUBLESHOOT_SECTION ""
#endif

namespace Utils {
namespace Settings {

namespace {

// Controls carry their text id in a property of exactly this name; the focus search finds them by
// it.
const char KSettingsTextIdProperty[] = "settingsTextId";

bool deviceIdSectionEnabled()
{
    // QVariant turns a string into false when it is empty, 0 or false in any letter case, and into
    // true otherwise, so a build enables the section with a text such as true or 1.
    return QVariant(QStringLiteral(SOFTPHONE_SETTINGS_DEVICE_ID_SECTION)).toBool();
}

bool troubleshootSectionEnabled()
{
    // This switch works the other way round from the device id one: only the exact, case-sensitive
    // text disabled removes the section, and false or 0 would leave it in.
    return QStringLiteral(SOFTPHONE_SETTINGS_TROUBLESHOOT_SECTION) != QLatin1String("disabled");
}

} // namespace

SettingsPage::SettingsPage(int type, QObject* apiController, QObject* parent)
    : QObject(parent)
    // Checked before it becomes the enum: a number outside it is no value of the type.
    , m_Type(isValidValue<SettingsPageType::Value>(type) ? SettingsPageType::Value(type) : SettingsPageType::Invalid)
    , m_apiController(qobject_cast<Orq::ApiProvider::Controller*>(apiController))
{
    // event() depends on this: Qt itself sends LanguageChange to the application and its windows,
    // not to a plain QObject such as this page.
    Utils::QObjectLanguageChange::registerObject(this);
    if (m_Type == SettingsPageType::Invalid) {
        // Logs the raw number, because m_Type has already been replaced by Invalid. A type of 8,
        // for example, has no key and shows up in the log as 8.
        APP_LOG(4) << "No settings page of type " << valueLogText<SettingsPageType::Value>(type);
        return;
    }
    m_ContentProvider = PageHandlerFactory::create(m_Type, apiController, this);
    // Without a handler the page still exists, but configure then finds each section empty and
    // drops it, so the page ends up with no sections.
    if (!m_ContentProvider)
        APP_LOG(2) << "No handler for the page " << valueLogText<SettingsPageType::Value>(type);
}

SettingsPage::~SettingsPage()
{
    // The sections go while the handler that filled them still exists. Without this, ~QObject
    // would delete them only after the handler was gone.
    qDeleteAll(m_Sections);
    m_Sections.clear();
    delete m_ContentProvider;
}

bool SettingsPage::configurationValue(
    const Orq::Sessions::SessionManagerBase* session, Orq::Configuration::ConfigId::Id id)
{
    const Orq::Configuration::Config* config = session ? session->configuration() : nullptr;
    return config && config->value(id).toBool();
}

// The order of the result is the order on the page. The choice rests on the session, its
// configuration and the build switches; configure later drops what the handler leaves empty.
// Signed out, General still gives Language and Login, Extensions gives ExtensionSettings and
// ManageExtensions, and Media, Voicemail and Services give nothing.
QList<SettingsSectionType::Value> SettingsPage::listSections(const Orq::Sessions::SessionManagerBase* session) const
{
    using Config = Orq::Configuration::ConfigId;
    // Answers false for a null session, so the cases below can ask for a value without testing the
    // session first.
    const auto config = [session](Config::Id id) { return configurationValue(session, id); };
    QList<SettingsSectionType::Value> types;
    switch (m_Type) {
    case SettingsPageType::General:
        types << SettingsSectionType::Language << SettingsSectionType::Login;
        if (session)
            types << SettingsSectionType::Notifications;
        if (deviceIdSectionEnabled())
            types << SettingsSectionType::DeviceID;
        if (session)
            types << SettingsSectionType::Accessibility;
        break;
    case SettingsPageType::Media:
        // Example: with VideoCalls and SoftphoneCalls on but TestCall off, the page gets Audio and
        // Video, because the test call section needs both of its values.
        if (session) {
            types << SettingsSectionType::Audio;
            if (config(Config::VideoCalls))
                types << SettingsSectionType::Video;
            if (config(Config::SoftphoneCalls) && config(Config::TestCall))
                types << SettingsSectionType::TestCall;
        }
        break;
    case SettingsPageType::IncomingCalls:
        if (config(Config::ServerCallSettings))
            types << SettingsSectionType::IncomingCalls;
        break;
    case SettingsPageType::OutgoingCalls:
        // One of the three values is enough here, whereas the incoming calls section depends on
        // ServerCallSettings alone.
        if (config(Config::ServerCallSettings) || config(Config::SoftphoneCalls) || config(Config::DeskPhoneCalls))
            types << SettingsSectionType::OutgoingCalls;
        break;
    case SettingsPageType::Voicemail:
        if (config(Config::VoicemailSettings))
            types << SettingsSectionType::Voicemail;
        break;
    case SettingsPageType::Services:
        if (config(Config::Hub))
            types << SettingsSectionType::Hub;
        if (config(Config::TeamTelephony))
            types << SettingsSectionType::TeamTelephony;
        if (config(Config::PresenceRules))
            types << SettingsSectionType::PresenceRules;
        if (config(Config::CallCenterQueues))
            types << SettingsSectionType::Queues;
        break;
    case SettingsPageType::Extensions:
        if (session)
            types << SettingsSectionType::ContactsAndCalendars;
        types << SettingsSectionType::ExtensionSettings << SettingsSectionType::ManageExtensions;
        break;
    case SettingsPageType::Advanced:
        if (troubleshootSectionEnabled())
            types << SettingsSectionType::Troubleshoot;
        types << SettingsSectionType::Proxy;
        if (session)
            types << SettingsSectionType::Credentials << SettingsSectionType::Cookies;
        break;
    case SettingsPageType::Invalid:
    default:
        // m_Type holds only values that have a key, and the eight real pages are handled above, so
        // only an Invalid page comes here; nothing is added to its list.
        APP_CHECK(false);
        break;
    }
    return types;
}

void SettingsPage::configure(Orq::Sessions::SessionManagerBase* session)
{
    // No view shows the page yet, so the rebuild is not announced.
    qDeleteAll(m_Sections);
    m_Sections.clear();

    // Each type is created, filled and judged before the next one, so m_Sections keeps the order
    // of listSections.
    for (SettingsSectionType::Value type : listSections(session)) {
        auto* section = new SettingsSection(type, this);
        if (m_ContentProvider)
            section->configure(m_ContentProvider, session);
        // The handler decides by what it adds. The page has not connected to the section yet, so a
        // plain delete is enough here, unlike in sectionItemsChanged.
        if (section->getItemsList().isEmpty()) {
            delete section;
            continue;
        }
        // Values are collected only with a session; a signed-out page may show its Language
        // section without reporting it.
        if (session && isApiExposedSection(type))
            collectApiItems(section);
        m_Sections.append(section);
        // Connected after the fill, because each addItem emits itemsChanged and the page should
        // react only to later changes.
        CHECKED_CONNECT(section, &SettingsSection::itemsChanged, this, &SettingsPage::sectionItemsChanged);
    }
}

// Looks only at the top-level items of the section; an item nested inside another is not visited.
// Of those, only drop-downs and switches with a column are taken.
void SettingsPage::collectApiItems(const SettingsSection* section)
{
    Orq::ApiProvider::Controller* controller = m_apiController;
    for (SettingsItem* item : section->getItemsList()) {
        const SettingsItemType::Value type = item->getType();
        if (type != SettingsItemType::DropDown && type != SettingsItemType::SwitchWithColumn)
            continue;
        // The map key is the key name from the vocabulary, so text id 18 is stored under
        // OutputDevices. Inserting a text id that is already present replaces its earlier value.
        m_ApiItems.insert(valueKey<SettingsItemTextId::Value>(item->getTextId()), item->getReportedText());
        // Later changes go to the API provider at once; without one they reach nobody.
        CHECKED_CONNECT(
            item, &SettingsItem::settingsChanged, controller, &Orq::ApiProvider::Controller::settingChanged);
    }
}

// Runs whenever a kept section gains or loses items, but acts only once the list is empty. The
// contains test ignores a section that was already taken out and is waiting for its deferred
// delete.
void SettingsPage::sectionItemsChanged()
{
    // sender() names the section only while a signal is calling this slot; on a plain call it is
    // null and nothing happens.
    auto* section = qobject_cast<SettingsSection*>(sender());
    if (!section || !m_Sections.contains(section) || !section->getItemsList().isEmpty())
        return;
    // Taken out before the signal, so that a view which rereads the list in response no longer
    // finds the section.
    m_Sections.removeOne(section);
    emit sectionsChanged();
    // Later: the section may be in the middle of emitting.
    section->deleteLater();
}

// The text is translated at each call and not stored, so titleChanged can pass on the title in the
// new language.
QString SettingsPage::getTitle() const
{
    switch (m_Type) {
    case SettingsPageType::General:
        return tr("General");
    case SettingsPageType::Media:
        return tr("Media");
    case SettingsPageType::IncomingCalls:
        return tr("Incoming Calls");
    case SettingsPageType::OutgoingCalls:
        return tr("Outgoing Calls");
    case SettingsPageType::Voicemail:
        return tr("Voicemail");
    case SettingsPageType::Services:
        return tr("Services");
    case SettingsPageType::Extensions:
        return tr("Extensions");
    case SettingsPageType::Advanced:
        return tr("Advanced");
    case SettingsPageType::Invalid:
        break;
    }
    APP_ASSERT_RETURN(false, QString());
}

// The path has no file extension and depends on the page type alone, which is const; that is what
// lets the property be CONSTANT.
QString SettingsPage::getIconBase() const
{
    switch (m_Type) {
    case SettingsPageType::General:
        return QStringLiteral("qrc:/windows/MainWindow/settings_general");
    case SettingsPageType::Media:
        return QStringLiteral("qrc:/windows/MainWindow/settings_media");
    case SettingsPageType::IncomingCalls:
        return QStringLiteral("qrc:/windows/MainWindow/settings_incomingcalls");
    case SettingsPageType::OutgoingCalls:
        return QStringLiteral("qrc:/windows/MainWindow/settings_outgoingcalls");
    case SettingsPageType::Voicemail:
        return QStringLiteral("qrc:/windows/MainWindow/settings_voicemail");
    case SettingsPageType::Services:
        return QStringLiteral("qrc:/windows/MainWindow/settings_services");
    case SettingsPageType::Extensions:
        return QStringLiteral("qrc:/windows/MainWindow/settings_extensions");
    case SettingsPageType::Advanced:
        return QStringLiteral("qrc:/windows/MainWindow/settings_advanced");
    case SettingsPageType::Invalid:
        break;
    }
    APP_ASSERT_RETURN(false, QString());
}

// These are fixed keywords for looking up help, so unlike the titles they are not translated.
QString SettingsPage::getPageHelpContext() const
{
    switch (m_Type) {
    case SettingsPageType::General:
        return QStringLiteral("general");
    case SettingsPageType::Media:
        return QStringLiteral("media");
    case SettingsPageType::IncomingCalls:
        return QStringLiteral("incomingcalls");
    case SettingsPageType::OutgoingCalls:
        return QStringLiteral("outgoingcalls");
    case SettingsPageType::Voicemail:
        return QStringLiteral("voicemail");
    case SettingsPageType::Services:
        return QStringLiteral("services");
    case SettingsPageType::Extensions:
        return QStringLiteral("extensions");
    case SettingsPageType::Advanced:
        return QStringLiteral("advanced");
    case SettingsPageType::Invalid:
        break;
    }
    APP_ASSERT_RETURN(false, QString());
}

// Prefers the focused control over the page. With the focus in CallForwardingWhenBusy (33) the
// answer is callForwarding. With the focus in Languages (1), which has no keyword, or with no
// focus object at all, it is the keyword of the page, such as general.
QString SettingsPage::getHelpContext() const
{
    const SettingsItemTextId::Value textId = findFocusItemSettingsTextId(QGuiApplication::focusObject());
    if (textId != SettingsItemTextId::Invalid) {
        const QString keyword = getHelpContextForItem(textId);
        if (!keyword.isEmpty())
            return keyword;
    }
    return getPageHelpContext();
}

QString SettingsPage::getHelpContextForItem(SettingsItemTextId::Value textId)
{
    // The range tests rely on the numeric order of the text ids; 31 to 35 is the call forwarding
    // block. An id inserted into a block takes on its keyword, and an id moved out of it loses the
    // keyword.
    if (textId >= SettingsItemTextId::CallForwarding && textId <= SettingsItemTextId::CallForwardingWhenUnreachable)
        return QStringLiteral("callForwarding");
    if (textId >= SettingsItemTextId::SimultaneousRing && textId <= SettingsItemTextId::SimultaneousRingDetail)
        return QStringLiteral("simultaneousRingPersonal");
    if (textId >= SettingsItemTextId::RemoteOffice && textId <= SettingsItemTextId::RemoteOfficeNumber)
        return QStringLiteral("remoteOffice");
    if (textId >= SettingsItemTextId::MorvessantAnywhere && textId <= SettingsItemTextId::MorvessantAnywhereLocation)
        return QStringLiteral("morvessantAnywhere");
    if (textId >= SettingsItemTextId::HighlightCall && textId <= SettingsItemTextId::HighlightCallServicesLinkText)
        return QStringLiteral("highlightToCall");
    // Single ids with a keyword of their own, which lie outside the blocks tested above.
    switch (textId) {
    case SettingsItemTextId::DoNotDisturb:
        return QStringLiteral("doNotDisturb");
    case SettingsItemTextId::AnonymousCallRejection:
        return QStringLiteral("anonymousCallRejection");
    case SettingsItemTextId::CallWaiting:
        return QStringLiteral("callWaiting");
    case SettingsItemTextId::AutomaticCallback:
        return QStringLiteral("automaticCallback");
    case SettingsItemTextId::HideNumber:
        return QStringLiteral("hideNumber");
    case SettingsItemTextId::LinkHubDesc:
    case SettingsItemTextId::LinkHub:
    case SettingsItemTextId::EnableHubAnalytics:
        // These were never meant to take the focus.
        break;
    default:
        // For the remaining ids from 1 to 135, having no keyword is a normal answer: the empty
        // string goes back without an assertion and getHelpContext falls back to the page.
        if (textId >= SettingsItemTextId::Languages && textId <= SettingsItemTextId::MyRoomPin2)
            return QString();
        break;
    }
    APP_ASSERT_RETURN(false, QString());
}

// Checks the object itself, then climbs by recursion until a usable id turns up. The climb follows
// QObject::parent(), not the visual parent of a Qt Quick item. An object without the property, or
// with an unusable number in it, passes the question on to its parent.
SettingsItemTextId::Value SettingsPage::findFocusItemSettingsTextId(const QObject* object)
{
    if (!object) {
        APP_LOG(0) << "object is NULL, returning "
                   << valueLogText<SettingsItemTextId::Value>(SettingsItemTextId::Invalid);
        return SettingsItemTextId::Invalid;
    }
    // indexOfProperty gives -1 for an unknown name, and index 0 belongs to objectName of QObject,
    // so a declared settingsTextId has an index above 0.
    if (object->metaObject()->indexOfProperty(KSettingsTextIdProperty) > 0) {
        bool converted = false;
        const int value = object->property(KSettingsTextIdProperty).toInt(&converted);
        // Invalid needs its own test, because -1 has a key and so passes isValidValue.
        if (converted && value != SettingsItemTextId::Invalid && isValidValue<SettingsItemTextId::Value>(value))
            return SettingsItemTextId::Value(value);
    }
    const SettingsItemTextId::Value found = findFocusItemSettingsTextId(object->parent());
    // Each level that comes back without a result logs, so one failed search leaves a record for
    // every object on the way up.
    if (found == SettingsItemTextId::Invalid) {
        APP_LOG(0) << "wasn't able to find " << KSettingsTextIdProperty << " from " << object
                   << " or any of it's parents";
    }
    return found;
}

// A section type that is not listed here is not reported, so a new one stays unreported until it
// is added on purpose.
bool SettingsPage::isApiExposedSection(SettingsSectionType::Value sectionType)
{
    switch (sectionType) {
    case SettingsSectionType::Language:
    case SettingsSectionType::Audio:
    case SettingsSectionType::Video:
    case SettingsSectionType::ContactsAndCalendars:
    case SettingsSectionType::Troubleshoot:
        return true;
    default:
        return false;
    }
}

// Compares by identity: the handler is activated when page is this very object, and deactivated
// for another page or null.
void SettingsPage::pageChanged(QObject* page)
{
    APP_ASSERT(m_ContentProvider);
    m_ContentProvider->activate(page == this);
}

// Takes the first section of the given type. For example, 5 and 18 activate the Audio section with
// OutputDevices, while 5 and 999 activate only the section. If the section was dropped as empty,
// there is no match and nothing happens.
void SettingsPage::activateSection(int sectionType, int itemTextId)
{
    if (sectionType == SettingsSectionType::Invalid || !isValidValue<SettingsSectionType::Value>(sectionType))
        return;
    const SettingsItemTextId::Value item = isValidValue<SettingsItemTextId::Value>(itemTextId)
        ? SettingsItemTextId::Value(itemTextId)
        : SettingsItemTextId::Invalid;
    for (SettingsSection* section : qAsConst(m_Sections)) {
        if (section->getType() == sectionType) {
            section->activate(item);
            return;
        }
    }
}

bool SettingsPage::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        emit titleChanged(getTitle());
    // The base class must still see the event: queued slot calls and deleteLater reach an object
    // through QObject::event.
    return QObject::event(event);
}

QQmlListProperty<SettingsSection> SettingsPage::getSectionsProperty()
{
    // Only the count and at functions are given, so QML can read the list but not append to it or
    // clear it.
    return QQmlListProperty<SettingsSection>(this, nullptr, &SettingsPage::sectionCount, &SettingsPage::sectionAt);
}

int SettingsPage::sectionCount(QQmlListProperty<SettingsSection>* list)
{
    return static_cast<SettingsPage*>(list->object)->m_Sections.size();
}

SettingsSection* SettingsPage::sectionAt(QQmlListProperty<SettingsSection>* list, int index)
{
    // value() answers nullptr for an index out of range, where at() would assert; the list can
    // shrink while a view still holds an old index.
    return static_cast<SettingsPage*>(list->object)->m_Sections.value(index, nullptr);
}

} // namespace Settings
} // namespace Utils
