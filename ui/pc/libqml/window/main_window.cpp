#include "libqml/window/main_window.h"

#include "Dialogs/group_name_input.h"
#include "Dialogs/message_window.h"
#include "Models/dialpad_buttons_model.h"
#include "Models/left_pane_button_filter.h"
#include "Models/left_pane_buttons_model.h"
#include "Providers/factory.h"
#include "Providers/media_volume_helper.h"
#include "Providers/menu_action_provider.h"
#include "Providers/profile_picture_helper.h"
#include "Utils/Menu/keyboard_shortcuts.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_bar_layout_filter.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/active_selection_handler.h"
#include "Utils/aggregation_enabler.h"
#include "Utils/app_logging.h"
#include "Utils/communications_window_manager.h"
#include "Utils/contact_selection_handler.h"
#include "Utils/functor.h"
#include "Utils/menu_handler.h"
#include "Utils/presence_helper.h"
#include "Utils/textfield_actions_handler.h"
#include "Utils/timeline_selection_handler.h"
#include "Utils/windowmanager.h"
#include "application.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/ActionData.h>
#include <Orq/Actions/ActionId.h>
#include <Orq/Actions/ActiveCommsSourceComposite.h>
#include <Orq/Actions/ContactSourceComposite.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Client.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/IPresenceController.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/Models/ActiveCommsFilter.h>
#include <Orq/Models/ActiveCommsModel.h>
#include <Orq/Models/ContactGroupSortProxy.h>
#include <Orq/Models/Groups.h>
#include <Orq/Models/Roles.h>
#include <Orq/Models/SearchFilter.h>
#include <Orq/Models/SearchGroups.h>
#include <Orq/Models/SelectionHandler.h>
#include <Orq/Models/Timeline.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Models/TimelineFilter.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QAction>
#include <QCoreApplication>
#include <QImageReader>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScreen>
#include <QSystemTrayIcon>

#include <algorithm>

namespace QML {

const char* const MainWindow::KQmlUrl = "qrc:/windows/MainWindow/MainWindow.qml";
const char* const MainWindow::KPosXKey = "mainwindowpos/x";
const char* const MainWindow::KPosYKey = "mainwindowpos/y";
const char* const MainWindow::KWidthKey = "mainwindowsize/w";
const char* const MainWindow::KHeightKey = "mainwindowsize/h";
const char* const MainWindow::KCommunicationAreaWidthKey = "mainwindowsize/communicationAreaWidth";
const char* const MainWindow::KAlwaysOnTopKey = "window/alwaysontop";

namespace {

const int KNoLimit = 16777215;
const int KCallablePropertyId = 20;
const char* const KShowOfflineKey = "contactlist/showOfflineContacts";
const char* const KSortKey = "contactlist/sort";

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

Orq::Settings appSettings()
{
    return Orq::Settings(Orq::Settings::ApplicationSettings);
}

// The test number for the user's language from the service's list of (language, number) pairs;
// otherwise the first number of the list.
QString testCallNumber(const Orq::Configuration::Config* config)
{
    if (!config)
        return QString();
    const QString language = appSettings().value(QStringLiteral("settings/language/active"), "en").toString();
    QString first;
    for (const QVariant& entry : config->value(Orq::Configuration::ConfigId::TestCallNumbers).toList()) {
        const QStringList pair = entry.toStringList();
        const QString number = pair.value(1);
        if (number.isEmpty())
            continue;
        if (pair.value(0) == language)
            return number;
        if (first.isEmpty())
            first = number;
    }
    return first;
}

// The callable form of what was typed: an address as it stands, a number with its separators
// dropped, nothing when the text is a name.
QString callableAddress(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QString();
    if (trimmed.startsWith(QLatin1String("sip:"), Qt::CaseInsensitive) || trimmed.contains(QLatin1Char('@')))
        return trimmed.contains(QLatin1Char(' ')) ? QString() : trimmed;
    static const QRegularExpression phone(QStringLiteral("^\\+?[0-9*#(). /-]+$"));
    if (!phone.match(trimmed).hasMatch())
        return QString();
    QString number = trimmed;
    number.remove(QRegularExpression(QStringLiteral("[^0-9+*#]")));
    return number.contains(QRegularExpression(QStringLiteral("[0-9]"))) ? number : QString();
}

bool isCommunicationAction(int id)
{
    return id == 3 || id == 4 || id == 5 || id == 6;
}

} // namespace

MainWindow::MainWindow(Orq::Client* client, Providers::Factory* providersFactory,
    Providers::MenuActionProvider* menuActionProvider, Utils::CommunicationsWindowManager* commsWindowManager,
    Utils::Settings::SettingsModel* settingsModel, bool alwaysOnTop, QWindow* parent)
    : Window(alwaysOnTop, false, parent)
    , m_ProvidersFactory(providersFactory)
    , m_CommsWindowManager(commsWindowManager)
    , m_Client(client)
    , m_SettingsModel(settingsModel)
{
    APP_TRACE_SCOPE();
    m_Session = client ? client->currentSession() : nullptr;
    Orq::Sessions::SessionManagerBase* session = m_Session;
    const Orq::Configuration::Config* config = client ? client->getConfig() : nullptr;
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contactsManager
        = session ? session->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>();
    Orq::Controllers::CommsSessionController* comms = session ? session->commsSessionController() : nullptr;

    setWindowTitle(QCoreApplication::applicationName());

    // Active communications.
    m_ActiveCommsModel = new Orq::Models::ActiveCommsModel(comms, this);
    CHECKED_CONNECT(
        m_ActiveCommsModel, &Orq::Models::ActiveCommsModel::countChanged, this, &MainWindow::activeCallsCountChanged);
    if (comms)
        CHECKED_CONNECT(comms, &Orq::Controllers::CommsSessionController::chatActivityChanged, this,
            &MainWindow::disableAutoMinimize);
    CHECKED_CONNECT(this, &Window::alwaysOnTopChanged, this, &MainWindow::windowAlwaysOnTopChanged);
    CHECKED_CONNECT(this, &Window::isFullscreenChanged, this, &MainWindow::windowFullScreenChanged);

    m_ActiveCommsFilter = new Orq::Models::ActiveCommsFilter(this);
    m_ActiveCommsFilter->setSourceModel(m_ActiveCommsModel);
    m_ActiveCommsFilter->sort(0, Qt::DescendingOrder);
    m_ActiveModel = new Orq::Models::SelectionHandler(m_ActiveCommsFilter, Orq::Models::KindActiveComm, this);
    auto* activeSelection = new QItemSelectionModel(m_ActiveModel, this);
    m_ActiveSelectionHandler = new Utils::ActiveSelectionHandler(m_ActiveModel, activeSelection, this);
    CHECKED_CONNECT(activeSelection, &QItemSelectionModel::selectionChanged, this, &MainWindow::activeSelectionChanged);
    m_ActiveModel->setSelectionModel(activeSelection);
    CHECKED_CONNECT(m_ActiveCommsModel, &Orq::Models::ActiveCommsModel::selectActiveSession, m_ActiveSelectionHandler,
        &Utils::ActiveSelectionHandler::activeSelectionSessionLookup);
    CHECKED_CONNECT(this, &MainWindow::selectActiveSession, m_ActiveSelectionHandler,
        &Utils::ActiveSelectionHandler::activeSelectionSessionLookup);

    if (m_CommsWindowManager) {
        CHECKED_CONNECT(this, &MainWindow::checkVoiceMails, m_CommsWindowManager.data(),
            &Utils::CommunicationsWindowManager::checkVoiceMails);
        CHECKED_CONNECT(this, &MainWindow::primarySortFieldChanged, m_CommsWindowManager.data(),
            &Utils::CommunicationsWindowManager::primarySortFieldChanged);
        // The window may grow beyond the contact list only while communications show as tabs.
        if (QAbstractItemModel* tabs = m_CommsWindowManager->getTabbedCommunicationsModel()) {
            auto limits = [this] { setMinMaxSizes(); };
            CHECKED_CONNECT(tabs, &QAbstractItemModel::rowsInserted, this, limits);
            CHECKED_CONNECT(tabs, &QAbstractItemModel::rowsRemoved, this, limits);
            CHECKED_CONNECT(tabs, &QAbstractItemModel::modelReset, this, limits);
        }
    }

    // The contact list and the local search.
    Orq::Contacts::Contacts* store = contactsManager.data();
    m_SearchFilter = new Orq::Models::SearchFilter(store ? store->getModel(3) : nullptr, true, this);
    m_SearchFilter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_MyContactsSearchGroups = new Orq::Models::SearchGroups(config, this);
    m_MyContactsGroup = m_MyContactsSearchGroups->addSearchModel(m_SearchFilter);
    if (m_MyContactsGroup)
        m_MyContactsGroup->setName(tr("My Contacts"));

    m_MyContactsSortProxy = new Orq::Models::ContactGroupSortProxy(session, this);
    m_MyContactsSortProxy->setSourceModel(m_MyContactsSearchGroups);
    m_MyContactsSortProxy->sort(0, Qt::AscendingOrder);
    m_ContactListModel = new Orq::Models::ContactGroupSortProxy(session, this);
    m_ContactListModel->setSourceModel(store ? store->getGroupsModel() : nullptr);
    m_ContactListModel->sort(0, Qt::AscendingOrder);
    // The order the user chose last time; the sort menu's marks read the same key.
    const bool byLastName = Orq::Settings(Orq::Settings::UserSettings, session ? session->userLocalData() : nullptr)
                                .value(key(KSortKey))
                                .toString()
        != QLatin1String("first name");
    m_MyContactsSortProxy->setSortByLastName(byLastName);
    m_ContactListModel->setSortByLastName(byLastName);

    m_OnlineContactsModel = store ? store->getModel(17) : nullptr;
    if (m_OnlineContactsModel) {
        CHECKED_CONNECT(m_OnlineContactsModel.data(), &QAbstractItemModel::rowsInserted, this,
            &MainWindow::onlineContactsCountChanged);
        CHECKED_CONNECT(m_OnlineContactsModel.data(), &QAbstractItemModel::rowsRemoved, this,
            &MainWindow::onlineContactsCountChanged);
    }

    m_ContactModel = new Orq::Models::SelectionHandler(m_ContactListModel, Orq::Models::KindContact, this);
    auto* contactSelection = new QItemSelectionModel(m_ContactModel, this);
    m_ContactSelectionHandler
        = new Utils::ContactSelectionHandler(m_ContactModel, contactSelection, contactsManager, this);
    CHECKED_CONNECT(
        contactSelection, &QItemSelectionModel::selectionChanged, this, &MainWindow::contactSelectionChanged);
    m_ContactModel->setSelectionModel(contactSelection);

    // The sources the actions work on.
    Orq::Contacts::IContact* own = store ? store->getContact(0) : nullptr;
    m_ActiveCommsSourceComposite = new Orq::Actions::ActiveCommsSourceComposite(config, own ? own->getId() : 0, this);
    m_ContactSourceComposite = new Orq::Actions::ContactSourceComposite(config, this);
    if (m_ProvidersFactory) {
        m_ActionsProvider = m_ProvidersFactory->createActionsProvider(this, true);
        if (m_ActionsProvider) {
            m_ActionsProvider->setAcceptedActions({3, 4, 6, 5, 18, 19}, false);
            m_ActionsProvider->setActionSource(m_ContactSourceComposite);
            CHECKED_CONNECT(m_ActionsProvider, &Orq::Actions::Provider::actionTriggered, this,
                [this](Orq::Actions::ActionData& data, Orq::Actions::Source&) { commActionTriggered(data); });
        }
    }
    if (store) {
        m_TypedNumberContact = store->createContact(-1);
        if (m_TypedNumberContact)
            m_TypedNumberContact->setTemporary(true);
    }
    const QString testNumber = testCallNumber(session ? session->configuration() : nullptr);
    if (store && m_ProvidersFactory && !testNumber.isEmpty()) {
        m_TestCallContact = store->createContact(-1);
        if (m_TestCallContact) {
            m_TestCallContact->setTemporary(true);
            m_TestCallContact->setContactProperty(Orq::Contacts::IContact::CallableNumber, testNumber);
            auto* testCallSource = new Orq::Actions::ContactSourceComposite(config, this);
            testCallSource->addContact(m_TestCallContact);
            m_TestCallProvider = m_ProvidersFactory->createActionsProvider(this, true);
            m_TestCallProvider->setAcceptedActions(
                {Orq::Actions::ActionIds::VideoCall, Orq::Actions::ActionIds::Call}, false);
            m_TestCallProvider->setActionSource(testCallSource);
        }
    }

    // History.
    int voicemailType = 0;
    const Orq::Configuration::Config* sessionConfig = session ? session->configuration() : nullptr;
    const bool voicemail = sessionConfig && sessionConfig->value(131).toBool();
    if (voicemail)
        voicemailType = sessionConfig->value(132).toBool() ? 2 : 1;
    m_TimelineModel = new Orq::Models::Timeline(
        session, contactsManager, voicemailType, sessionConfig && sessionConfig->value(134).toBool(), this);
    CHECKED_CONNECT(this, &MainWindow::fetchCallLogs, m_TimelineModel, &Orq::Models::Timeline::fetchCallLogs);

    const bool showOffline
        = Application::readBool(Orq::Settings(Orq::Settings::UserSettings, session ? session->userLocalData() : nullptr)
                                    .value(key(KShowOfflineKey), true),
            true);
    showOfflineContactsTriggered(showOffline);

    m_ProxyTimelineModel = new Orq::Models::SelectionHandler(m_TimelineFilter, Orq::Models::KindTimeline, this);
    auto* timelineSelection = new QItemSelectionModel(m_ProxyTimelineModel, this);
    m_TimelineSelectionHandler = new Utils::TimelineSelectionHandler(m_ProxyTimelineModel, timelineSelection, this);
    CHECKED_CONNECT(
        timelineSelection, &QItemSelectionModel::selectionChanged, this, &MainWindow::timelineSelectionChanged);
    m_ProxyTimelineModel->setSelectionModel(timelineSelection);
    setTimelineFilter(Orq::Models::TimelineFilter::All);

    m_FavoriteModel = store ? store->getModel(4099) : nullptr;

    if (session) {
        m_LeftPaneButtonsModel = new Models::LeftPaneButtonsModel(session, this);
        m_LeftPaneButtonFilter = new Models::LeftPaneButtonFilter(sessionConfig, this);
        m_LeftPaneButtonFilter->setSourceModel(m_LeftPaneButtonsModel);
        m_LeftPaneButtonFilter->setSortRole(Models::LeftPaneButtonsModel::OrderRole);
        m_LeftPaneButtonFilter->invalidate();
        m_LeftPaneButtonFilter->sort(0, Qt::AscendingOrder);
    }

    // Application menu actions.
    if (menuActionProvider) {
        using Utils::Settings::SettingsItemTextId;
        using Utils::Settings::SettingsPageType;
        using Utils::Settings::SettingsSectionType;
        const auto openPage = [this](SettingsPageType::Value page) {
            emit openSettingsPage(page, SettingsSectionType::Value(-1), SettingsItemTextId::Value(-1));
        };
        if (QAction* action = menuActionProvider->getAction(Providers::ActionIncomingCalls))
            CHECKED_CONNECT(
                action, &QAction::triggered, this, [openPage] { openPage(SettingsPageType::IncomingCalls); },
                Qt::QueuedConnection);
        if (QAction* action = menuActionProvider->getAction(Providers::ActionOutgoingCalls))
            CHECKED_CONNECT(
                action, &QAction::triggered, this, [openPage] { openPage(SettingsPageType::OutgoingCalls); },
                Qt::QueuedConnection);
        if (QAction* action = menuActionProvider->getAction(Providers::ActionAlwaysOnTop)) {
            action->setChecked(alwaysOnTop);
            CHECKED_CONNECT(action, &QAction::triggered, this, qOverload<bool>(&MainWindow::setAlwaysOnTop));
        }
        if (QAction* action = menuActionProvider->getAction(Providers::ActionTestCall))
            CHECKED_CONNECT(action, &QAction::triggered, this, &MainWindow::testCallTriggered);
        if (QAction* action = menuActionProvider->getAction(Providers::ActionSortByFirstName))
            CHECKED_CONNECT(action, &QAction::triggered, this, &MainWindow::contactSortByFirstNameTriggered);
        if (QAction* action = menuActionProvider->getAction(Providers::ActionSortByLastName))
            CHECKED_CONNECT(action, &QAction::triggered, this, &MainWindow::contactSortByLastNameTriggered);
        if (config && config->value(336).toBool()) {
            if (QAction* action = menuActionProvider->getAction(Providers::ActionShowOfflineContacts))
                CHECKED_CONNECT(action, &QAction::triggered, this, &MainWindow::showOfflineContactsTriggered);
            QAction* photos = menuActionProvider->getAction(Providers::ActionShowProfilePhotos);
            if (photos && m_ProvidersFactory)
                CHECKED_CONNECT(
                    photos, &QAction::triggered, m_ProvidersFactory, &Providers::Factory::showProfilePhotosTriggered);
        }
    }

    m_MenuHandler = new Utils::MenuHandler(session, m_ProvidersFactory, menuActionProvider, config,
        m_ActiveCommsSourceComposite, m_ContactSourceComposite, nullptr, m_CommsWindowManager, this);
    CHECKED_CONNECT(m_MenuHandler, &Utils::MenuHandler::aboutToOpenMenu, this, &Window::aboutToOpenMenu);
    CHECKED_CONNECT(
        m_MenuHandler, &Utils::MenuHandler::openMenu, this, [this](QMenu* menu, QPoint pos) { openMenu(menu, pos); });
    setContextProperty(QStringLiteral("menuHandler"), m_MenuHandler);
    CHECKED_CONNECT(m_MenuHandler, &Utils::MenuHandler::addGroupTriggered, this, &MainWindow::displayAddGroup);
    CHECKED_CONNECT(m_MenuHandler, &Utils::MenuHandler::commActionTriggered, this, &MainWindow::commActionTriggered);
    CHECKED_CONNECT(m_MenuHandler, &Utils::MenuHandler::addContactsToGroup, this, &MainWindow::addSelectionToGroup);
    CHECKED_CONNECT(
        m_MenuHandler, &Utils::MenuHandler::removeContactsFromGroup, this, &MainWindow::removeSelectionFromGroup);
    CHECKED_CONNECT(
        m_MenuHandler, &Utils::MenuHandler::removeContactsTriggered, this, &MainWindow::removeSelectedContacts);
    // The history menus' requests. The My Room, profile-photo, new-contact and new-group requests
    // have no receiver in this window yet, so their entries stay disabled.
    if (m_TimelineModel) {
        CHECKED_CONNECT(m_MenuHandler, &Utils::MenuHandler::clearMissedCallsAndVoiceMails, m_TimelineModel,
            &Orq::Models::Timeline::clearMissedCallsAndVoiceMails);
        CHECKED_CONNECT(m_MenuHandler, &Utils::MenuHandler::clearMissedChats, m_TimelineModel,
            &Orq::Models::Timeline::clearMissedChatItems);
        CHECKED_CONNECT(m_MenuHandler, &Utils::MenuHandler::clearMissedCalls, m_TimelineModel,
            &Orq::Models::Timeline::clearMissedCalls);
        CHECKED_CONNECT(m_MenuHandler, &Utils::MenuHandler::clearUnreadVoiceMails, m_TimelineModel,
            &Orq::Models::Timeline::clearUnreadVoiceMails);
    }

    // The menu bar; its Edit commands and the popups' act on the same text field.
    setTextFieldActionsHandler(m_MenuHandler->getTextFieldActionsHandler());
    Utils::MenuBarLayout layout(Utils::MenuBar::WindowContext::EMainWindow);
    Utils::MenuBarLayoutFilter::filter(config, layout);
    m_MenuBarHandler = new Utils::MenuBarHandler(layout, m_MenuHandler, this);
    m_MenuBarHandler->createActions();
    setContextProperty(QStringLiteral("menuBarHandler"), m_MenuBarHandler);
    connectSelectionMenuItem(Orq::Actions::ActionIds::Call, Utils::KeyboardShortcuts::sCall);
    connectSelectionMenuItem(Orq::Actions::ActionIds::Chat, Utils::KeyboardShortcuts::sChat);

    if (comms) {
        if (!(config && config->value(101).toBool())) {
            APP_LOG(0) << "Connect signaling for background activation.";
            CHECKED_CONNECT(comms, &Orq::Controllers::CommsSessionController::handleBackgroundActivationChange, this,
                &MainWindow::handleBackgroundActivation);
        }
        CHECKED_CONNECT(comms, &Orq::Controllers::CommsSessionController::droppedOnCommunication, this,
            &MainWindow::clearSearchField);
    }

    m_DialpadButtonsModel = new Models::DialpadButtonsModel(this);
    m_DialpadButtonsModel->setSourceModel(m_ActionsProvider);
    m_DialpadButtonsModel->sort(0, Qt::AscendingOrder);
    if (Orq::MediaEngine::CallController* calls = session ? session->callController() : nullptr)
        CHECKED_CONNECT(
            calls, &Orq::MediaEngine::CallController::activeCalls, this, &MainWindow::hasActiveCallsChanged);

    if (Orq::Controllers::IPresenceController* presence = session ? session->presenceController() : nullptr) {
        m_OfflineMode = presence->getOfflineMode();
        CHECKED_CONNECT(presence, &Orq::Controllers::IPresenceController::offlineModeChanged, this, [this] {
            Orq::Controllers::IPresenceController* controller = m_Session ? m_Session->presenceController() : nullptr;
            const bool offline = controller && controller->getOfflineMode();
            if (offline != m_OfflineMode) {
                m_OfflineMode = offline;
                emit offlineModeChanged();
            }
        });
    }

    m_SearchTextChangedDelay.setSingleShot(true);
    m_SearchTextChangedDelay.setInterval(KSearchDelayMs);
    CHECKED_CONNECT(&m_SearchTextChangedDelay, &QTimer::timeout, this, &MainWindow::searchTextChangedDelayed);
}

// A menu bar entry that acts on the selected contacts runs the window's action of the same id,
// from the menu and from its shortcut, while that action can run.
void MainWindow::connectSelectionMenuItem(int id, int shortcut)
{
    Utils::Menu::MenuItem* item
        = m_MenuBarHandler ? m_MenuBarHandler->getMenuItem(Orq::Actions::ActionIds::Id(id)) : nullptr;
    Orq::Actions::Action* action = m_ActionsProvider ? m_ActionsProvider->getActionById(id) : nullptr;
    if (!item || !action) {
        APP_LOG(3) << "No menu entry or action " << int(id) << " for the selected contacts";
        return;
    }
    m_MenuBarHandler->setServed(item);
    const QPointer<Orq::Actions::Provider> provider = m_ActionsProvider;
    CHECKED_CONNECT(
        item, &Utils::Menu::MenuItem::triggered, provider.data(), [provider, id] { provider->triggerAction(id); },
        Qt::QueuedConnection);
    const auto vote = [item, action] { item->getAggregator()->setEnabledBySender(action->isEnabled(), action); };
    vote();
    CHECKED_CONNECT(action, &Orq::Actions::Action::changed, item, vote);
    const QPointer<Utils::Menu::MenuItem> guarded = item;
    addShortcut(Utils::KeyboardShortcuts::getShortcut(Utils::KeyboardShortcuts::Shortcut(shortcut)),
        new Utils::Functor(
            [guarded] {
                if (guarded && guarded->isEnabled() && guarded->isVisible())
                    guarded->trigger();
            },
            this));
}

MainWindow::~MainWindow()
{
    Orq::Settings settings = appSettings();
    settings.setValue(key(KPosXKey), position().x());
    settings.setValue(key(KPosYKey), position().y());
    settings.setValue(key(KWidthKey), m_LeftAreaWidth);
    settings.setValue(key(KCommunicationAreaWidthKey), m_CommunicationAreaWidth);
    settings.setValue(key(KHeightKey), height());
    delete m_TypedNumberContact;
    delete m_TestCallContact;
}

// Activation and geometry

bool MainWindow::activate()
{
    setContextProperty(QStringLiteral("activeModel"), m_ActiveModel);
    setContextProperty(QStringLiteral("activeSelectionHandler"), m_ActiveSelectionHandler);
    setContextProperty(QStringLiteral("contactModel"), m_ContactModel);
    setContextProperty(QStringLiteral("selectionHandler"), m_ContactSelectionHandler);
    setContextProperty(QStringLiteral("actionsProvider"), m_ActionsProvider);
    setContextProperty(QStringLiteral("dialpadButtonsModel"), m_DialpadButtonsModel);
    setContextProperty(QStringLiteral("timelineSelectionHandler"), m_TimelineSelectionHandler);
    setContextProperty(QStringLiteral("timelineModel"), m_TimelineModel);
    setContextProperty(QStringLiteral("proxyTimelineModel"), m_ProxyTimelineModel);
    setContextProperty(QStringLiteral("favoriteModel"), m_FavoriteModel);
    setContextProperty(QStringLiteral("profilePictureHelper"),
        m_ProvidersFactory ? m_ProvidersFactory->getProfilePictureHelper() : nullptr);
    setContextProperty(
        QStringLiteral("presenceHelper"), m_ProvidersFactory ? m_ProvidersFactory->getPresenceHelper() : nullptr);
    setContextProperty(
        QStringLiteral("mediaVolumeHelper"), m_ProvidersFactory ? m_ProvidersFactory->getMediaVolumeHelper() : nullptr);
    Orq::Controllers::CommsSessionController* comms = m_Session ? m_Session->commsSessionController() : nullptr;
    setContextProperty(QStringLiteral("guestHelper"), comms ? comms->guestHelper() : nullptr);
    // Objects of areas this window does not show yet: their QML stays off while these are null.
    for (const char* name :
        {"badgeHandler", "errorInfoModel", "chatRoomsFilter", "activeCommsDragDropHandler", "focusHelper"})
        setContextProperty(QString::fromLatin1(name), nullptr);

    const Orq::Settings settings = appSettings();
    const int x = settings.value(key(KPosXKey), 0).toInt();
    const int y = settings.value(key(KPosYKey), 0).toInt();
    const int savedHeight = settings.value(key(KHeightKey), KDefaultHeight).toInt();
    const int savedWidth = settings.value(key(KWidthKey), KDefaultWidth).toInt();
    setLeftAreaWidth(savedWidth);
    setCommunicationAreaWidth(settings.value(key(KCommunicationAreaWidthKey), KDefaultCommunicationAreaWidth).toInt());

    bool result = loadQML(key(KQmlUrl), false);

    if (QQuickItem* view = activeViewItem()) {
        m_ActiveView = view->property("state").toString();
        result = QObject::connect(view, &QQuickItem::stateChanged, this, &MainWindow::activeViewChanged);
        if (!result)
            APP_LOG(4) << "view, &QQuickItem::stateChanged, this, &MainWindow::activeViewChanged failed";
    }

    QSize size(savedWidth, savedHeight);
    size = size.boundedTo(maximumWindowSize()).expandedTo(minimumWindowSize());
    APP_LOG(2) << "x: " << x << ", y: " << y << ", w: " << size.width() << ", h: " << size.height();
    std::optional<QRect> geometry = Utils::WindowManager::storedGeometry(x, y, size.width(), size.height());
    if (!geometry) {
        // A place no screen can have: the window goes where it goes when nothing was stored.
        APP_LOG(3) << "Stored main window position " << x << ", " << y << " is off every screen; using the default";
        geometry = QRect(QPoint(0, 0), size);
    }
    Utils::WindowManager::restoreWindowGeometry(this, *geometry);
    return result;
}

QSize MainWindow::minimumWindowSize() const
{
    return QWindow::minimumSize();
}

QSize MainWindow::maximumWindowSize() const
{
    QScreen* current = screen();
    const bool full = isFullscreen() || !current;
    const int maxHeight = full ? KNoLimit : current->availableGeometry().height() - frameMargins().top();
    QAbstractItemModel* tabs = tabbedCommunicationsModel();
    if (!tabs || tabs->rowCount() == 0)
        return QSize(KMaxWidthWithoutTabs, maxHeight);
    return QSize(full ? KNoLimit : current->availableGeometry().width(), maxHeight);
}

bool MainWindow::systemTrayAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool MainWindow::handleClose()
{
    // Closing would end what the user is signed in to; only the tray icon can bring a hidden
    // window back, so without one the window goes to the task bar.
    if (systemTrayAvailable()) {
        APP_LOG(1) << "Hiding the main window";
        hide();
    } else {
        APP_LOG(1) << "Minimizing the main window";
        showMinimized();
    }
    return false;
}

QString MainWindow::helpContext() const
{
    if (m_ActiveView == QLatin1String("settingsView")) {
        if (auto* model = m_SettingsModel.data()) {
            if (const Utils::Settings::SettingsPage* page = model->getActivePage()) {
                const QString context = page->getHelpContext();
                if (!context.isEmpty())
                    return context;
            }
        }
    }
    return m_ActiveView;
}

void MainWindow::setLeftAreaWidth(int width)
{
    if (width == m_LeftAreaWidth)
        return;
    m_LeftAreaWidth = width;
    emit leftAreaWidthChanged(width);
}

void MainWindow::setCommunicationAreaWidth(int width)
{
    if (width == m_CommunicationAreaWidth)
        return;
    m_CommunicationAreaWidth = width;
    emit communicationAreaWidthChanged(width);
}

void MainWindow::ensureWindowFitsScreen(QSize newSize)
{
    Utils::WindowManager::keepWindowOnScreen(this, newSize.width(), newSize.height());
}

QSize MainWindow::getScreenSize() const
{
    QScreen* current = screen();
    return current ? current->availableSize() : QSize(KNoLimit, KNoLimit);
}

QSize MainWindow::getUsableScreenSize() const
{
    QScreen* current = screen();
    return current ? current->availableSize() * 0.8 : QSize(KNoLimit, KNoLimit);
}

qlonglong MainWindow::getCurrentScreen() const
{
    return qlonglong(reinterpret_cast<quintptr>(screen()));
}

int MainWindow::getImageWidth(QString imagePath) const
{
    if (imagePath.startsWith(QLatin1String("qrc:")))
        imagePath.remove(0, 3);
    QImageReader reader(imagePath);
    const QSize size = reader.size();
    return size.isValid() ? size.width() : 0;
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        if (m_MyContactsGroup)
            m_MyContactsGroup->setName(tr("My Contacts"));
    } else if (event->type() == QEvent::WindowStateChange && (windowStates() & Qt::WindowMaximized)) {
        APP_LOG(1) << "Window state changed \"Maximized\", no need to minimizing.";
        disableAutoMinimize();
    }
    return Window::event(event);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    invokeRootFunction("windowResized");
    Window::resizeEvent(event);
}

bool MainWindow::setAlwaysOnTop(bool onTop)
{
    const bool result = Window::setAlwaysOnTop(onTop);
    if (result) {
        appSettings().setValue(key(KAlwaysOnTopKey), onTop);
        if (Application* app = Application::instance()) {
            if (Providers::MenuActionProvider* provider = app->getMenuActionProvider()) {
                if (QAction* action = provider->getAction(Providers::ActionAlwaysOnTop))
                    action->setChecked(onTop);
            }
        }
    }
    return result;
}

void MainWindow::setAlwaysOnTop()
{
    setAlwaysOnTop(true);
}

void MainWindow::windowAlwaysOnTopChanged(bool onTop)
{
    if (onTop)
        disableAutoMinimize();
}

void MainWindow::windowFullScreenChanged()
{
    if (isFullscreen())
        disableAutoMinimize();
}

void MainWindow::handleAboutToMakeLyncCall()
{
    if (windowStates() & Qt::WindowMinimized)
        m_AutoMinimize = true;
    APP_LOG(1) << "Needs to minimize: " << m_AutoMinimize;
}

void MainWindow::disableAutoMinimize()
{
    APP_LOG(1) << "Disabling auto minimize";
    m_AutoMinimize = false;
}

void MainWindow::activeCallsCountChanged()
{
    APP_TRACE_SCOPE();
    if (m_AutoMinimize && sender() == m_ActiveCommsModel && m_ActiveCommsModel->rowCount() == 0) {
        APP_LOG(2) << "Minimize after actions.";
        disableAutoMinimize();
        showMinimized();
    }
}

void MainWindow::handleBackgroundActivation()
{
    APP_LOG(0) << "Background activation";
    Utils::WindowManager::activateWindow(this);
}

// Views

QQuickItem* MainWindow::activeViewItem() const
{
    QObject* root = rootObject();
    return root ? root->findChild<QQuickItem*>(QStringLiteral("activeView")) : nullptr;
}

void MainWindow::setActiveViewState(const QString& state, int leftPaneButton)
{
    if (QQuickItem* view = activeViewItem())
        view->setState(state);
    if (leftPaneButton >= 0 && m_LeftPaneButtonsModel)
        m_LeftPaneButtonsModel->setLastActiveView(leftPaneButton);
}

void MainWindow::showContactList()
{
    setActiveViewState(QStringLiteral("contactsView"), Models::LeftPaneButtonsModel::ContactsButton);
}

void MainWindow::showCallHistory()
{
    if (QObject* from = sender()) {
        const QVariant type = from->property("timelineFilterType");
        if (type.isValid())
            setTimelineFilter(type.toInt());
    }
    setActiveViewState(QStringLiteral("callHistoryView"), Models::LeftPaneButtonsModel::CallHistoryButton);
}

void MainWindow::showChatHistory()
{
    setActiveViewState(QStringLiteral("chatHistoryView"), Models::LeftPaneButtonsModel::ChatHistoryButton);
    setTimelineFilter(Orq::Models::TimelineFilter::All);
}

void MainWindow::showDialpad()
{
    setActiveViewState(QStringLiteral("dialpadView"), Models::LeftPaneButtonsModel::DialpadButton);
}

void MainWindow::showEnterpriseDirectory()
{
    setActiveViewState(QStringLiteral("directoryView"), Models::LeftPaneButtonsModel::DirectoryButton);
}

void MainWindow::displayAddGroup()
{
    if (!m_AddGroupDialog) {
        const bool onTop = m_ProvidersFactory && m_ProvidersFactory->isWindowAlwaysOnTop();
        auto* dialog = new Widgets::GroupNameInput(QString(), onTop, nullptr);
        CHECKED_CONNECT(
            dialog, QOverload<const QString&>::of(&Widgets::InputWidget::accepted), this, &MainWindow::addNewGroup);
        // The question has no owner among the widgets: it goes with the window.
        CHECKED_CONNECT(this, &QObject::destroyed, dialog, &QWidget::close);
        m_AddGroupDialog = dialog;
    }
    m_AddGroupDialog->show();
    m_AddGroupDialog->raise();
    m_AddGroupDialog->activateWindow();
}

void MainWindow::addNewGroup(const QString& name)
{
    const QString trimmed = name.trimmed();
    Orq::Contacts::Contacts* store = contacts();
    if (trimmed.isEmpty() || !store)
        return;
    store->addGroup(trimmed);
}

void MainWindow::showSettings()
{
    setActiveViewState(QStringLiteral("settingsView"), -1);
}

void MainWindow::activeViewChanged(const QString& view)
{
    m_ContactSelectionHandler->clearSelection();
    m_TimelineSelectionHandler->clearSelection();
    m_ContactSourceComposite->setContacts({});
    m_ActiveView = view;
    const bool history = view == QLatin1String("callHistoryView") || view == QLatin1String("chatHistoryView");
    if (!history)
        searchTextChanged(m_SearchText, false);
    emit selectActiveSession();
    disableAutoMinimize();
}

bool MainWindow::invokeRootFunction(const char* name)
{
    QObject* root = rootObject();
    if (!root || root->metaObject()->indexOfMethod(QByteArray(name).append("()").constData()) < 0
        || !QMetaObject::invokeMethod(root, name)) {
        APP_LOG(4) << "QMetaObject::invokeMethod( rootObject(), \"" << name << "\" ) failed";
        return false;
    }
    return true;
}

void MainWindow::setSearchFieldFocused()
{
    showContactList();
    invokeRootFunction("setSearchFieldFocused");
}

void MainWindow::clearSearchField()
{
    invokeRootFunction("clearSearchField");
    emit dialpadText(QString());
}

// Search

QAbstractItemModel* MainWindow::contactModel() const
{
    return m_ContactModel;
}

QAbstractItemModel* MainWindow::proxyTimelineModel() const
{
    return m_ProxyTimelineModel;
}

bool MainWindow::isSearchView() const
{
    return m_ContactModel && m_ContactModel->sourceModel() == m_MyContactsSortProxy;
}

void MainWindow::searchTextChanged(QString text, bool clearSelection)
{
    m_SearchText = text;
    if (clearSelection)
        m_ContactSelectionHandler->clearSelection();
    if (text.isEmpty()) {
        m_SearchTextChangedDelay.stop();
        searchTextChangedDelayed();
    } else {
        m_SearchTextChangedDelay.start();
    }
}

void MainWindow::updateTypedNumber(const QString& number)
{
    if (!m_TypedNumberContact)
        return;
    m_TypedNumberContact->setContactProperty(KCallablePropertyId, number);
    if (number.isEmpty())
        m_ContactSourceComposite->removeContact(m_TypedNumberContact);
    else
        m_ContactSourceComposite->addContact(m_TypedNumberContact);
}

void MainWindow::setContactModelSource(QAbstractItemModel* source)
{
    if (m_ContactModel->sourceModel() == source)
        return;
    m_ContactSelectionHandler->clearSelection();
    m_ContactModel->setSourceModel(source);
    emit isSearchViewChanged();
}

void MainWindow::searchTextChangedDelayed()
{
    updateTypedNumber(callableAddress(m_SearchText));
    m_SearchFilter->setFilterText(m_SearchText);

    if (m_SearchText.isEmpty()) {
        setContactModelSource(m_ContactListModel);
        return;
    }
    if (m_ActiveView != QLatin1String("contactsView"))
        APP_LOG(4) << "Activeview error: " << m_ActiveView;
    setContactModelSource(m_MyContactsSortProxy);
}

// Selection

namespace {

QList<Orq::Contacts::IContact*> contactsOf(const QItemSelection& selection, int role)
{
    QList<Orq::Contacts::IContact*> found;
    for (const QModelIndex& index : selection.indexes()) {
        QObject* object = index.data(role).value<QObject*>();
        Orq::Contacts::IContact* contact = qobject_cast<Orq::Contacts::IContact*>(object);
        if (!contact) {
            if (auto* entry = qobject_cast<Orq::Models::TimelineEntry*>(object))
                contact = entry->contact();
        }
        if (contact && !found.contains(contact))
            found << contact;
    }
    return found;
}

QList<Orq::Controllers::CommunicationSession*> sessionsOf(const QItemSelectionModel* selectionModel)
{
    QList<Orq::Controllers::CommunicationSession*> found;
    for (const QModelIndex& index : selectionModel->selectedIndexes()) {
        auto* session = qobject_cast<Orq::Controllers::CommunicationSession*>(
            index.data(Orq::Models::SessionRole).value<QObject*>());
        if (session && !found.contains(session))
            found << session;
    }
    return found;
}

} // namespace

void MainWindow::contactSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    auto* selection = qobject_cast<QItemSelectionModel*>(sender());
    if (!selection || !selection->hasSelection()) {
        m_ContactSourceComposite->setContacts({});
        return;
    }
    if (!(m_ContactSelectionHandler->getLastModifiers() & Qt::ControlModifier)) {
        m_ActiveSelectionHandler->clearSelection();
        m_ActiveCommsSourceComposite->setSessions({});
    }
    if (m_TypedNumberContact)
        m_ContactSourceComposite->removeContact(m_TypedNumberContact);
    m_ContactSourceComposite->setTimelineEntries({});
    for (Orq::Contacts::IContact* contact : contactsOf(deselected, Orq::Models::ContactRole))
        m_ContactSourceComposite->removeContact(contact);
    for (Orq::Contacts::IContact* contact : contactsOf(selected, Orq::Models::ContactRole))
        m_ContactSourceComposite->addContact(contact);
}

void MainWindow::activeSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    auto* selection = qobject_cast<QItemSelectionModel*>(sender());
    if (!selection || !selection->hasSelection()) {
        m_ActiveCommsSourceComposite->setSessions({});
        return;
    }
    if (!(m_ActiveSelectionHandler->getLastModifiers() & Qt::ControlModifier)) {
        m_ContactSelectionHandler->clearSelection();
        m_ContactSourceComposite->setContacts({});
    }
    m_TimelineSelectionHandler->clearSelection();
    m_ActiveCommsSourceComposite->setSessions(sessionsOf(selection));
}

void MainWindow::timelineSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    auto* selection = qobject_cast<QItemSelectionModel*>(sender());
    if (!selection || !selection->hasSelection()) {
        m_ContactSourceComposite->setContacts({});
        return;
    }
    m_ActiveSelectionHandler->clearSelection();
    m_ActiveCommsSourceComposite->setSessions({});
    for (Orq::Contacts::IContact* contact : contactsOf(deselected, Orq::Models::TimelineEntryRole))
        m_ContactSourceComposite->removeContact(contact);
    for (Orq::Contacts::IContact* contact : contactsOf(selected, Orq::Models::TimelineEntryRole))
        m_ContactSourceComposite->addContact(contact);
    // The history's popup acts on the entries themselves (voicemail, missed state).
    QList<Orq::Models::TimelineEntry*> entries;
    for (const QModelIndex& index : selection->selectedIndexes()) {
        if (auto* entry
            = qobject_cast<Orq::Models::TimelineEntry*>(index.data(Orq::Models::TimelineEntryRole).value<QObject*>()))
            entries << entry;
    }
    m_ContactSourceComposite->setTimelineEntries(entries);
}

// The popup's group commands for a selection of several contacts.
void MainWindow::addSelectionToGroup(int groupId)
{
    Orq::Contacts::Contacts* store = contacts();
    Orq::Contacts::IGroup* group = store ? store->getGroup(groupId) : nullptr;
    APP_ASSERT(group);
    for (Orq::Contacts::IContact* contact : m_ContactSourceComposite->contacts())
        store->addToGroup(store->storedContact(contact), group);
}

void MainWindow::removeSelectionFromGroup(int groupId)
{
    Orq::Contacts::Contacts* store = contacts();
    Orq::Contacts::IGroup* group = store ? store->getGroup(groupId) : nullptr;
    APP_ASSERT(group);
    for (Orq::Contacts::IContact* contact : m_ContactSourceComposite->contacts())
        store->removeFromGroup(store->storedContact(contact), group);
}

// Deleting goes through the platform's delete action, whose performer asks first.
void MainWindow::removeSelectedContacts()
{
    if (!m_SelectionEditProvider && m_ProvidersFactory) {
        m_SelectionEditProvider = m_ProvidersFactory->createActionsProvider(this, true);
        APP_ASSERT(m_SelectionEditProvider);
        m_SelectionEditProvider->setAcceptedActions({Orq::Actions::ActionIds::DeleteContact}, false);
        m_SelectionEditProvider->setActionSource(m_ContactSourceComposite);
    }
    APP_ASSERT(m_SelectionEditProvider);
    m_SelectionEditProvider->triggerAction(Orq::Actions::ActionIds::DeleteContact);
}

Utils::SelectionHandlerBase* MainWindow::selectionHandlerFor(bool contact, bool timeline) const
{
    if (contact)
        return m_ContactSelectionHandler;
    if (timeline)
        return m_TimelineSelectionHandler;
    return m_ActiveSelectionHandler;
}

void MainWindow::moveSelection(bool up, bool contact, bool timeline)
{
    selectionHandlerFor(contact, timeline)->moveSelection(up);
}

void MainWindow::selectFirst(bool contact, bool timeline)
{
    selectionHandlerFor(contact, timeline)->selectFirst();
}

void MainWindow::moveSelectionBy(int rows, bool contact, bool timeline)
{
    selectionHandlerFor(contact, timeline)->moveSelectionBy(rows);
}

void MainWindow::selectLast(bool contact, bool timeline)
{
    selectionHandlerFor(contact, timeline)->selectLast();
}

// History

void MainWindow::setTimelineFilter(int filterType)
{
    if (filterType == Orq::Models::TimelineFilter::Calls)
        emit fetchCallLogs();
    m_TimelineFilterType = filterType;
    emit timelineFilterFlagChanged();
    if (!m_TimelineFilter) {
        m_TimelineFilter = new Orq::Models::TimelineFilter(this);
        m_TimelineFilter->setSourceModel(m_TimelineModel);
        // The history view shows the filter; it exists only from here on.
        if (m_ProxyTimelineModel)
            m_ProxyTimelineModel->setSourceModel(m_TimelineFilter);
    }
    m_TimelineFilter->setType(filterType);
}

// Actions and dialing

void MainWindow::commActionTriggered(Orq::Actions::ActionData& data)
{
    APP_TRACE_SCOPE();
    if (isCommunicationAction(data.getId()) && data.getConfirmState() != 1)
        clearSearchField();
}

void MainWindow::setDefaultAction(int defaultAction)
{
    if (m_ActionsProvider)
        m_ActionsProvider->setDefaultAction(defaultAction);
}

void MainWindow::triggerDefaultAction(QString text, bool setText)
{
    if (setText)
        m_SearchText = text;
    if (m_SearchTextChangedDelay.isActive()) {
        m_SearchTextChangedDelay.stop();
        searchTextChangedDelayed();
    }
    if (m_ActionsProvider)
        m_ActionsProvider->triggerAction(defaultActionForSelection());
}

// Contacts > Chat and its shortcut start a chat with the selected contact.
int MainWindow::defaultActionForSelection() const
{
    const int callAction = m_ActionsProvider->defaultAction();
    const QItemSelectionModel* timeline = m_ProxyTimelineModel ? m_ProxyTimelineModel->selectionModel() : nullptr;
    if (!timeline || !timeline->hasSelection())
        return callAction;
    // Only when the actions act on the history's selection and nothing else (no contact, no number).
    const QList<Orq::Contacts::IContact*> selected = contactsOf(timeline->selection(), Orq::Models::TimelineEntryRole);
    const QList<Orq::Contacts::IContact*> acted = m_ContactSourceComposite->contacts();
    if (selected.size() != acted.size()
        || !std::all_of(acted.cbegin(), acted.cend(), [&](auto* contact) { return selected.contains(contact); }))
        return callAction;
    for (const QModelIndex& index : timeline->selectedIndexes()) {
        const auto* entry
            = qobject_cast<Orq::Models::TimelineEntry*>(index.data(Orq::Models::TimelineEntryRole).value<QObject*>());
        if (!entry || entry->entryType() != Orq::Models::TimelineEntry::Chat)
            return callAction;
    }
    return Orq::Actions::ActionIds::Chat;
}

void MainWindow::setDialpadLastDialedNumber(QString number)
{
    APP_LOG(0) << "Dialpad text: " << number;
    setProperty("dialpadText", number);
    updateTypedNumber(callableAddress(number));
}

QString MainWindow::lastDialedNumber() const
{
    const QString number = property("dialpadText").toString();
    APP_LOG(0) << "Last dialed: " << number;
    return number;
}

void MainWindow::onShortcutCallTriggered(QString addr, bool& accepted, bool confirmationRequired)
{
    accepted = true;
    QString number = addr;
    if (!number.startsWith(QLatin1String("sip:")))
        number.remove(QRegularExpression(QStringLiteral("[^0-9+*#,]")));
    if (number.isEmpty()) {
        APP_LOG(3) << "Not callable address: " << addr;
        return;
    }
    if (!confirmationRequired) {
        QMetaObject::invokeMethod(
            this, [this, number] { onShortcutCallTriggeredDelayed(number); }, Qt::QueuedConnection);
        return;
    }
    Dialogs::MessageWindow* box = Dialogs::MessageWindow::asynch_question(
        tr("Confirm your call"), tr("Do you want to call %1").arg(number), false, QDialogButtonBox::Cancel);
    if (!box)
        return;
    box->setFocusButton(QDialogButtonBox::Cancel);
    QPushButton* call = box->addButton(tr("Call"), QDialogButtonBox::AcceptRole, false);
    CHECKED_CONNECT(call, &QPushButton::clicked, this, [this, number] { onShortcutCallTriggeredDelayed(number); });
}

void MainWindow::onShortcutCallTriggeredDelayed(QString addr)
{
    APP_LOG(2) << "shortcutCallTriggered to address: " << addr;
    if (!m_TypedNumberContact || addr.isEmpty() || !m_ActionsProvider)
        return;
    m_ContactSelectionHandler->clearSelection();
    m_TimelineSelectionHandler->clearSelection();
    m_ContactSourceComposite->setContacts({});
    m_TypedNumberContact->setContactProperty(KCallablePropertyId, addr);
    m_ContactSourceComposite->addContact(m_TypedNumberContact);
    for (int id : Orq::Actions::Provider::defaultActions()) {
        if (id != 4 && id != 5 && id != 6)
            continue;
        Orq::Actions::Action* action = m_ActionsProvider->getActionById(id);
        if (action && action->isEnabled()) {
            m_ActionsProvider->triggerAction(id);
            return;
        }
    }
}

// Contact list commands

void MainWindow::showOfflineContactsTriggered(bool checked)
{
    if (m_ContactSelectionHandler)
        m_ContactSelectionHandler->clearSelection();
    m_ContactListModel->setShowOffline(checked);
    m_MyContactsSortProxy->setShowOffline(checked);
    if (Orq::Sessions::SessionManagerBase* current = session())
        Orq::Settings(Orq::Settings::UserSettings, current->userLocalData()).setValue(key(KShowOfflineKey), checked);
    m_ShowOfflineContacts = checked;
    emit showOfflineContactsChanged();
}

void MainWindow::setPrimarySortByLastName(bool lastName)
{
    if (Orq::Sessions::SessionManagerBase* current = session())
        Orq::Settings(Orq::Settings::UserSettings, current->userLocalData())
            .setValue(key(KSortKey), lastName ? QStringLiteral("last name") : QStringLiteral("first name"));
    m_MyContactsSortProxy->setSortByLastName(lastName);
    m_ContactListModel->setSortByLastName(lastName);
    if (Application* app = Application::instance()) {
        if (Providers::MenuActionProvider* provider = app->getMenuActionProvider())
            provider->updateSortActions();
    }
    emit primarySortFieldChanged();
}

void MainWindow::contactSortByFirstNameTriggered()
{
    setPrimarySortByLastName(false);
}

void MainWindow::contactSortByLastNameTriggered()
{
    setPrimarySortByLastName(true);
}

void MainWindow::onFuriganaSelectedChanged()
{
    m_MyContactsSortProxy->invalidate();
    m_ContactListModel->invalidate();
}

void MainWindow::setHubEnabled(bool enabled)
{
    if (enabled == m_HubEnabled)
        return;
    m_HubEnabled = enabled;
    emit hubEnabledChanged();
    if (m_LeftPaneButtonFilter)
        m_LeftPaneButtonFilter->invalidate();
}

void MainWindow::preferencesChanged()
{
    // Of the areas that follow the preferences only the test call is part of this window yet: its
    // number follows the language.
    APP_LOG(0) << "Preferences changed";
    if (m_TestCallContact)
        m_TestCallContact->setContactProperty(
            Orq::Contacts::IContact::CallableNumber, testCallNumber(m_Session ? m_Session->configuration() : nullptr));
}

void MainWindow::testCallTriggered()
{
    if (!m_TestCallProvider)
        return;
    using Orq::Actions::ActionIds;
    const Orq::Actions::Action* video = m_TestCallProvider->getActionById(ActionIds::VideoCall);
    m_TestCallProvider->triggerAction(video && video->isEnabled() ? ActionIds::VideoCall : ActionIds::Call);
}

void MainWindow::cbSessionClosed()
{
    APP_LOG(2) << "Session closed";
    deleteLater();
}

// Properties

Orq::Sessions::SessionManagerBase* MainWindow::session() const
{
    return m_Session.data();
}

Orq::Contacts::Contacts* MainWindow::contacts() const
{
    return m_Session ? m_Session->contactsManager().data() : nullptr;
}

QObject* MainWindow::ownContact() const
{
    Orq::Contacts::Contacts* store = contacts();
    return store ? store->getContact(0) : nullptr;
}

bool MainWindow::hasGroups() const
{
    Orq::Contacts::Contacts* store = contacts();
    return store && store->groups().size() > 1;
}

int MainWindow::onlineContactsCount() const
{
    return m_OnlineContactsModel ? m_OnlineContactsModel->rowCount() : 0;
}

QAbstractItemModel* MainWindow::activeCommsModel() const
{
    return m_ActiveCommsModel;
}

QAbstractItemModel* MainWindow::activeCommsFilter() const
{
    return m_ActiveCommsFilter;
}

QAbstractItemModel* MainWindow::leftpaneButtonsSorted() const
{
    return m_LeftPaneButtonFilter;
}

QAbstractItemModel* MainWindow::leftpaneButtonsModel() const
{
    return m_LeftPaneButtonsModel;
}

QAbstractItemModel* MainWindow::tabbedCommunicationsModel() const
{
    return m_CommsWindowManager ? m_CommsWindowManager->getTabbedCommunicationsModel() : nullptr;
}

QObject* MainWindow::settingsModel() const
{
    return m_SettingsModel.data();
}

QAbstractItemModel* MainWindow::dialpadButtonsModel() const
{
    return m_DialpadButtonsModel;
}

bool MainWindow::hasActiveCalls() const
{
    Orq::MediaEngine::CallController* calls = m_Session ? m_Session->callController() : nullptr;
    return calls && calls->hasCalls();
}

} // namespace QML
