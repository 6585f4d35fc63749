/*
 * Makes the C++ classes and enumerations that QML documents refer to known to Qt's type registry,
 * under one module name and version. The helpers in the unnamed namespace wrap Qt's registration
 * calls, so a row of the table needs little more than a C++ type and its QML name. The table sorts
 * types by what markup may do with them: some can be instantiated there, others can be named but
 * are made in C++, and one is a singleton that the engine asks for on first use. Registration has
 * to come before the first document that imports the module is loaded, because an import of an
 * unregistered module fails. A static flag lets the table run once, however often it is called.
 */
#include "application.h"

#include "Models/Chat/message_model.h"
#include "Models/field_data.h"
#include "Models/left_pane_buttons_model.h"
#include "Providers/config_xml.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/Comms/comms_ui_defs.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Network/url_loader.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/Settings/settings_vocabulary.h"
#include "Utils/Windows/conference_room_size_helper.h"
#include "libqml/components/ConferenceRoom/conference_room_admin_ui.h"
#include "libqml/components/ConferenceRoom/logs_uploader_dialog.h"
#include "libqml/components/communication_notification.h"
#include "libqml/components/loginwindow.h"
#include "libqml/items/centered_flow.h"
#include "libqml/items/declarative_drag_area.h"
#include "libqml/items/full_screen_video.h"
#include "libqml/items/future_image.h"
#include "libqml/items/outside_item_press_area.h"
#include "libqml/items/qml_logger.h"
#include "libqml/items/qml_tool_tip.h"
#include "libqml/items/space_remover_reg_exp_validator.h"
#include "libqml/items/text_selection_focus_item.h"
#include "libqml/items/video_item.h"
#include "libqml/items/view_share_yrm.h"
#include "libqml/utils/qml_clipboard_adapter.h"
#include "libqml/utils/qml_helper.h"
#include "libqml/window/qml_window.h"
#include <Orq/Actions/Action.h>
#include <Orq/ApiProvider/ConnectorData.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/MorvessantAnywhereController.h>
#include <Orq/Controllers/SecurityClassificationController.h>
#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/Data/FTAdapter.h>
#include <Orq/Data/Message.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/ChatModel.h>
#include <Orq/Models/ChatRoomsFilter.h>
#include <Orq/Models/Groups.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Models/TimelineFilter.h>
#include <Orq/Models/WebButtonGroups.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Services/PresenceRulesHandler.h>
#include <Orq/Sessions/SubSession.h>
#include <Orq/Utils/ConferenceRoomHelper.h>
#include <Orq/Utils/ContactCardModes.h>
#include <Orq/Webcollab/WebcollabNew.h>
#include <QAbstractItemModel>
#include <QMenu>
#include <QQmlEngine>
#include <QXmppLogger.h>
#include <YRMClient/ScrapingObject.h>
#include <YRMClient/WindowInformationObject.h>

namespace {

// A document reaches the whole table through the single import "Kelvandor 2.0". Raising the major
// number would leave documents that still import 2.0 without these types, and they would fail when
// loaded, not when the program is built.
const char* const KUri = "Kelvandor";
const int KMajor = 2;
const int KMinor = 0;

// Builds the error text from the QML name, not from the C++ class: "Call" gives "Call cannot be
// created from QML". Rows whose two names differ can pass their own text to uncreatable() instead.
QString defaultReason(const char* name)
{
    return QString::fromLatin1(name) + QStringLiteral(" cannot be created from QML");
}

// The engine constructs the object itself, so Type must derive from QObject and have a default
// constructor. A class that needs constructor arguments belongs in uncreatable().
template <typename Type> void creatable(const char* name)
{
    qmlRegisterType<Type>(KUri, KMajor, KMinor, name);
}

// QML may still use such a type for its enumerations and as the type of a property, but writing it
// as an element fails with the reason as the error. Since no instance is made, Type may be
// abstract or lack a default constructor. An empty reason selects the text of defaultReason().
template <typename Type> void uncreatable(const char* name, const QString& reason = QString())
{
    qmlRegisterUncreatableType<Type>(KUri, KMajor, KMinor, name, reason.isEmpty() ? defaultReason(name) : reason);
}

// Holders of enumerations only.
void enumsOnly(const QMetaObject& metaObject, const char* name)
{
    // Only the static meta-object is needed, so this also suits a holder that is no QObject, which
    // the template above could not take.
    qmlRegisterUncreatableMetaObject(metaObject, KUri, KMajor, KMinor, name, defaultReason(name));
}

} // namespace

// The program's classes, and the platform's that QML reads, in one table.
void Application::registerQmlTypes()
{
    // Qt keeps its type registry for the whole process, not for each engine, so later calls must
    // add nothing. The flag is set before the first row and is not reset.
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    // The string is the name that documents use, and it may differ from the class: QML::QmlToolTip
    // is written as ToolTip. The compiler does not check these strings against the documents, so a
    // renamed one shows up only when a document is loaded.
    creatable<QML::QmlToolTip>("ToolTip");
    creatable<DeclarativeDragArea>("DragArea");
    creatable<CenteredFlow>("CenteredFlow");
    creatable<QmlClipboardAdapter>("QmlClipboardAdapter");
    creatable<QML::VideoItem>("Video");
    creatable<QML::ViewShareYrm>("ViewShareYrm");
    creatable<Orq::Controllers::QYRLocation>("Location");
    creatable<QML::FullScreenVideo>("FullScreenVideo");
    creatable<FutureImage>("FutureImage");
    creatable<TextSelectionFocusItem>("TextSelectionFocusItem");
    creatable<QML::OutsideItemPressArea>("OutsideItemPressArea");
    creatable<SpaceRemoverRegExpValidator>("SpaceRemoverRegExpValidator");
    creatable<QML::Window>("QmlWindow");

    // From here on C++ creates the objects and hands them to QML, which needs the names for
    // enumerations and property types.
    uncreatable<QXmppLogger>("QXmppLogger");
    // The QML name is shorter than the class name, so the reason is given in full; the default
    // text would speak of "CommsNotification".
    uncreatable<QML::CommunicationNotification>(
        "CommsNotification", QStringLiteral("CommunicationNotification cannot be created from QML"));
    uncreatable<Utils::Actions::CommunicationsWindowMenuActions>("CommunicationsWindowMenuActions");
    uncreatable<Orq::MediaEngine::CallBase>("Call");
    uncreatable<Orq::Models::ChatModel>("ChatModel");
    uncreatable<QML::ConfigXML>("ConfigXML");
    // This Qt class is abstract, which creatable() could not compile; registered this way it can
    // still be named in QML.
    uncreatable<QAbstractItemModel>("QAbstractItemModel");
    uncreatable<QMenu>("QMenu");
    uncreatable<Orq::Data::FTAdapter>("FileTransfer");
    uncreatable<Orq::Data::Message::Interface>("Message");
    uncreatable<QML::QmlHelper>("QmlHelper");
    uncreatable<Orq::Actions::Action>("Action");
    uncreatable<Orq::Presence::PresenceData>("Presence");
    uncreatable<Orq::Models::Groups>("GroupsModel");
    uncreatable<Orq::Webcollab::WebcollabNew>("WebcollabNew");
    uncreatable<Orq::Controllers::SecurityClassificationController>("SecurityClassificationController");
    uncreatable<Orq::Controllers::CommunicationSession>("CommunicationSession");
    uncreatable<QML::LoginWindow>("LoginWindow");
    uncreatable<Orq::Models::ChatRoomsModel>("ChatRoomsModel");
    uncreatable<Orq::Data::CommsSessionParticipant>("CommsSessionParticipant");
    uncreatable<Models::Chat::MessageModel>("MessageModel");
    uncreatable<Models::LeftPaneButtonsModel>("LeftPaneButtonsModel");
    uncreatable<Orq::Models::TimelineEntry>("TimelineEntry");
    uncreatable<Orq::Models::TimelineEntryVoiceMail>("TimelineEntryVoiceMail");
    uncreatable<Orq::Models::TimelineFilter>("TimelineFilter");
    enumsOnly(Models::FieldData::staticMetaObject, "FieldData");
    uncreatable<Orq::ApiProvider::ConnectorData>("ConnectorData");
    uncreatable<Orq::Contacts::IContact>("Contact");
    uncreatable<Orq::Sessions::SubSession>("SubSession");
    uncreatable<Orq::Models::WebButtonGroups>("WebGroupsModel");
    uncreatable<Orq::Services::PresenceRulesHandler>("PresenceRulesHandler");
    uncreatable<YRMClient::ScrapingObject>("ScrapingObject");
    // Qt refuses a QML type name that starts with a lower-case letter.
    uncreatable<YRMClient::WindowInformationObject>(
        "WindowInformation", QStringLiteral("WindowInformationObject cannot be created from QML"));
    uncreatable<Utils::ConferenceRoomSizeHelper>(
        "SizeHelper", QStringLiteral("ConferenceRoomSizeHelper cannot be created from QML"));
    uncreatable<Orq::Utils::ConferenceRoomHelper>("ConferenceRoomHelper");
    enumsOnly(Orq::Utils::ContactCardModes::staticMetaObject, "ContactCardModes");
    enumsOnly(Utils::CommsUIDefs::staticMetaObject, "CommsUIDefs");
    uncreatable<Utils::UrlLoader>("UrlLoader", QStringLiteral("UrlLoader object cannot be created from QML"));
    uncreatable<Utils::MenuBarHandler>(
        "MenuBarHandler", QStringLiteral("MenuBarHandler object cannot be created from QML"));
    uncreatable<Utils::MenuBar::WindowContext>("WindowContext");
    // C++ namespaces do not reach QML, where the module is one flat list of names. The MenuBar
    // prefix keeps such general names as MenuId, ActionId and TextId apart from others in it.
    uncreatable<Utils::MenuBar::MenuId>(
        "MenuBarMenuId", QStringLiteral("MenuId helper object cannot be created from QML"));
    uncreatable<Utils::MenuBar::ActionId>(
        "MenuBarActionId", QStringLiteral("ActionId helper object cannot be created from QML"));
    uncreatable<Utils::MenuBar::TextId>(
        "MenuBarTextId", QStringLiteral("TextId helper object cannot be created from QML"));
    uncreatable<Utils::Menu::MenuItem>("MenuItem");
    uncreatable<Utils::Menu::MenuModel>("MenuModel");
    uncreatable<Utils::Menu::ItemType>("ItemType");
    // This type and some of the settings types below wrap a nested enumeration called Value, which
    // Application::openPreferences takes to choose a page, a section and an item.
    uncreatable<Utils::Settings::SettingsPageType>("SettingsPageType");
    uncreatable<Utils::Settings::SettingsSectionType>("SettingsSectionType");
    uncreatable<Utils::Settings::SettingsItemType>("SettingsItemType");
    uncreatable<Utils::Settings::SettingsItemTextId>("SettingsItemTextId");
    uncreatable<Utils::Settings::SettingsItem>("SettingsItem");
    uncreatable<Utils::Settings::SettingsSection>("SettingsSection");
    uncreatable<QML::ConferenceRoom::ConferenceRoomAdminUi>("ConferenceRoomAdminUi");
    uncreatable<QML::LogsUploaderDialog>("LogsUploaderDialog");

    // The callback runs when an engine first needs Logger, once for each engine. The engine owns
    // the object it returns and deletes it, so nothing else may keep or delete the pointer.
    qmlRegisterSingletonType<QML::Logger>(
        KUri, KMajor, KMinor, "Logger", [](QQmlEngine*, QJSEngine*) -> QObject* { return new QML::Logger; });
}
