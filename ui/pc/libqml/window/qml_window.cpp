/*
 * Gives QML windows their common behaviour: loading a scene, size limits, staying on top,
 * shortcuts and menus. A subclass constructs the base, then calls loadQML or loadQMLAsync; both
 * pass through beginLoad, which drops the old scene, and placeRoot, which installs the new one.
 * Subclasses steer the rest through virtual hooks: the size limits are read by setMinMaxSizes, and
 * handleClose decides whether a close event deletes the window. Menus are either drawn in QML from
 * a model or popped up natively, and much of the menu code settles who deletes the menu and its
 * model.
 */
#include "qml_window.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/functor.h"
#include "Utils/Base/string_helper.h"
#include "Utils/Menu/keyboard_shortcuts.h"
#include "Utils/Menu/menu_adapter.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Menu/textfield_actions_handler.h"
#include "application.h"
#include "libqml/utils/qml_helper.h"
#include "libqml/utils/style.h"

#include <Orq/Settings.h>
#include <Orq/Utils/NativeEventObserver.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QMenu>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QScreen>
#include <QTimer>

namespace QML {

// Shared by all windows: the last QMenu that was turned into a QML-drawn menu. It becomes null by
// itself when that menu is destroyed.
QPointer<QMenu> Window::s_PreviousMenu;

namespace {

const int KFullScreenDelayMs = 200;
const char* const KAlwaysOnTopKey = "window/alwaysontop";
const char* const KUseQmlMenusKey = "settings/use_qml_menus";
const char* const KDeleteOnCloseProperty = "deleteOnClose";

bool appSetting(const char* key, bool defaultValue)
{
    return Orq::Settings(Orq::Settings::ApplicationSettings).value(QString::fromLatin1(key), defaultValue).toBool();
}

} // namespace

Window::Window(bool alwaysOnTop, bool standardShortcuts, QWindow* parent)
    : Utils::QmlHelpInterface(parent)
    , m_Context(new QQmlContext(rootContext()))
    , m_QmlHelper(new QmlHelper(this))
    , m_AlwaysOnTop(alwaysOnTop)
{
    qRegisterMetaType<Utils::Menu::MenuModel*>();
    installEventFilter(this);
    bindStandardShortcuts(standardShortcuts);

    // m_AlwaysOnTop already holds the argument, so with true this applies the state to the window
    // without emitting a change. When only the stored setting is on, a successful call flips the
    // member too.
    if (alwaysOnTop || appSetting(KAlwaysOnTopKey, false))
        setAlwaysOnTop(true);

    setIcon(QApplication::windowIcon());
    setResizeMode(QQuickView::SizeRootObjectToView);
    // Lets QML loaded in this context use the window's properties, signals and slots by their bare
    // names.
    m_Context->setContextObject(this);

    // After the subclass constructor, so that its size limits apply.
    QTimer::singleShot(0, this, &Window::setMinMaxSizes);

    if (Style* style = Style::instance())
        CHECKED_CONNECT(style, &Style::colorsChanged, this, &Window::zorvStyleChanged);
    CHECKED_CONNECT(this, &Window::resizableChanged, this, &Window::setMinMaxSizes);
    if (QScreen* current = screen()) {
        CHECKED_CONNECT(current, &QScreen::availableGeometryChanged, this, &Window::setMinMaxSizes);
        CHECKED_CONNECT(current, &QScreen::availableGeometryChanged, this, &Window::windowScreenChanged);
    }
    CHECKED_CONNECT(this, &QQuickWindow::sceneGraphError, this, &Window::onSceneGraphError);
    CHECKED_CONNECT(qApp, &QGuiApplication::screenAdded, this, &Window::windowScreenChanged);
    CHECKED_CONNECT(qApp, &QGuiApplication::screenRemoved, this, &Window::windowScreenChanged);
    CHECKED_CONNECT(this, &QWindow::screenChanged, this, &Window::windowScreenChanged);
    CHECKED_CONNECT(this, &QWindow::screenChanged, this, &Window::setMinMaxSizes);
    Application* app = Application::instance();
    // Without a platform client there is no observer, and the window never hears of such clicks.
    if (Orq::Utils::NativeEventObserver* observer = app ? app->getNativeEventObserver() : nullptr)
        CHECKED_CONNECT(
            observer, &Orq::Utils::NativeEventObserver::windowNCAreaClicked, this, &Window::onNCAreaClicked);
    else
        APP_LOG(4) << "connect( observer, windowNCAreaClicked, this, onNCAreaClicked ) failed";
}

Window::~Window()
{
    // The subclass part is already destroyed at this point, so a receiver of closing must not rely
    // on anything beyond Window itself.
    emit closing();
    closeCurrentMenu();
    if (QQmlEngine* qmlEngine = engine()) {
        for (const QString& id : qAsConst(m_ImageProviderIds))
            qmlEngine->removeImageProvider(id);
    }
    // The context was created without a QObject parent, so nothing else here would delete it.
    if (m_Context)
        m_Context->deleteLater();
}

void Window::bindStandardShortcuts(bool standardShortcuts)
{
    using Utils::KeyboardShortcuts;
    static const QList<QPair<int, KeyboardShortcuts::Shortcut>> standard{
        {Providers::ActionQuit, KeyboardShortcuts::sQuit},
        {Providers::ActionSignOut, KeyboardShortcuts::sSignOut},
        {Providers::ActionHelp, KeyboardShortcuts::sHelp},
    };
    Application* app = Application::instance();
    // The close shortcut further down is bound even when this block is skipped. It comes last, and
    // addShortcut keeps the first binding, so a standard action with the same keys would win over
    // it.
    if (standardShortcuts && app) {
        for (const auto& binding : standard) {
            QAction* action = app->getMenuActionProvider()->getAction(binding.first);
            addShortcut(KeyboardShortcuts::getShortcut(binding.second),
                new Utils::Functor([action] { action->activate(QAction::Trigger); }, this));
        }
    }
    addShortcut(
        KeyboardShortcuts::getShortcut(KeyboardShortcuts::sCloseWindow), new Utils::Functor([this] { close(); }, this));
}

// Titles

void Window::setWindowTitle(const QString& title)
{
    // Titles name sessions and people; the task bar and window lists show them outside every view.
    setTitle(Utils::displayablePeerText(title));
}

QString Window::windowTitle() const
{
    return title();
}

// True lets Window::event delete the window on close. An override that returns false keeps the
// object alive and has to hide it itself if it should disappear.
bool Window::handleClose()
{
    return true;
}

// Negative sides mean no lower limit: expandedTo takes the larger value per side, so 300 by 200
// stays 300 by 200.
QSize Window::minimumWindowSize() const
{
    return QSize(-1, -1);
}

QSize Window::maximumWindowSize() const
{
    return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// Loading and context

// Makes a window's view and reports to it once it is made or has failed; the window keeps it while it works.
class Window::Incubator : public QQmlIncubator
{
public:
    Incubator(Window* window, QQmlComponent* component, const QUrl& source, bool resizeToRoot)
        : QQmlIncubator(QQmlIncubator::Asynchronous)
        , window(window)
        , component(component)
        , source(source)
        , resizeToRoot(resizeToRoot)
    {
    }

    Window* const window;
    QQmlComponent* const component;
    const QUrl source;
    const bool resizeToRoot;

protected:
    void statusChanged(Status status) override
    {
        // Null and Loading are passed over, so the window is told only about an end result, good
        // or bad.
        if (status == Ready || status == Error)
            window->onIncubated();
    }
};

// Loads in the calling turn and answers through the return value; qmlLoaded is not emitted.
// loadQMLAsync is the reverse and answers through the signal alone, also when the component fails
// at once.
bool Window::loadQML(const QString& url, bool resizeToRoot)
{
    const QUrl source = QUrl::fromUserInput(url);
    QQmlComponent* component = beginLoad(source);
    return component && placeRoot(source, component, component->create(m_Context), resizeToRoot);
}

void Window::loadQMLAsync(const QString& url, bool resizeToRoot)
{
    const QUrl source = QUrl::fromUserInput(url);
    QQmlComponent* component = beginLoad(source);
    if (!component) {
        reportLoaded(false);
        return;
    }
    // Has to be stored before create(): the view may be finished inside that call, and onIncubated
    // then reads m_Incubator.
    m_Incubator = std::make_unique<Incubator>(this, component, source, resizeToRoot);
    // Without an incubation controller on the engine, the view is made here, at once.
    component->create(*m_Incubator, m_Context);
}

// Dropping the incubator aborts a load still in progress, so its late result cannot replace the
// scene asked for now. A root that was already delivered is not owned by the incubator and is
// deleted separately.
QQmlComponent* Window::beginLoad(const QUrl& source)
{
    // A second load replaces the scene instead of stacking a second root item on the first.
    m_Incubator.reset();
    if (QObject* previous = QQuickView::rootObject())
        delete previous;

    // On success the component stays a child of the window and is handed to the view with the
    // root; on error it is deleted here and the caller gets null.
    auto* component = new QQmlComponent(engine(), source, this);
    if (component->isError()) {
        qDebug() << component->errorString();
        for (const QQmlError& error : component->errors())
            qDebug() << error.toString();
        delete component;
        return nullptr;
    }
    return component;
}

void Window::onIncubated()
{
    for (const QQmlError& error : m_Incubator->errors())
        qDebug() << error.toString();
    // object() is read only once the incubator is ready. After an error nothing is placed, but the
    // report below still goes out, so a waiting caller gets its answer.
    const bool placed = m_Incubator->isReady()
        && placeRoot(m_Incubator->source, m_Incubator->component, m_Incubator->object(), m_Incubator->resizeToRoot);
    reportLoaded(placed);
}

void Window::reportLoaded(bool loaded)
{
    // In a turn of its own, out of the load and the incubator's report: whoever hears it may let the window go.
    QMetaObject::invokeMethod(
        this, [this, loaded] { emit qmlLoaded(loaded); }, Qt::QueuedConnection);
}

bool Window::placeRoot(const QUrl& source, QQmlComponent* component, QObject* root, bool resizeToRoot)
{
    // Makes the window the owner of the root, so the scene cannot outlive it.
    if (root)
        root->setParent(this);
    setContent(source, component, root);
    if (!resizeToRoot)
        return true;

    QQuickItem* item = QQuickView::rootObject();
    APP_ASSERT_RETURN(item, false);
    QSize size(int(item->width()), int(item->height()));
    const QSize minimum = minimumWindowSize();
    // isEmpty() is true when either side is zero. With a minimum of 475 by 80, a root of 400 by
    // 300 gives 475 by 300, but a root of 0 by 300 gives the bare minimum of 475 by 80.
    if (size.isEmpty())
        size = minimum;
    else
        size = size.expandedTo(minimum);
    resize(size);
    // Runs after resize() to cut the result to maximumWindowSize as well.
    setMinMaxSizes();
    return true;
}

void Window::setContextProperty(const QString& name, QObject* value)
{
    if (m_Context)
        m_Context->setContextProperty(name, value);
}

void Window::addImageProvider(const QString& id, QQmlImageProviderBase* provider)
{
    engine()->addImageProvider(id, provider);
    // Remembered for the destructor, which takes the providers out of the engine again. The engine
    // owns the provider from the call above on.
    m_ImageProviderIds << id;
}

Utils::TextFieldActionsHandler* Window::setTextFieldActionsHandler(Utils::TextFieldActionsHandler* handler)
{
    // A null argument installs a default handler owned by the window, so the returned pointer is
    // valid either way.
    m_TextFieldActionsHandler = handler ? handler : new Utils::TextFieldActionsHandler(this);
    return m_TextFieldActionsHandler;
}

// Properties

bool Window::isFullscreen() const
{
    return windowState() == Qt::WindowFullScreen;
}

QObject* Window::rootObject() const
{
    return QQuickView::rootObject();
}

QObject* Window::newZorvStyle() const
{
    return Style::instance();
}

QObject* Window::qmlHelper() const
{
    return m_QmlHelper;
}

QObject* Window::textFieldActionsHandler() const
{
    return m_TextFieldActionsHandler;
}

void Window::setAltPressed(bool pressed)
{
    if (pressed == m_AltPressed)
        return;
    m_AltPressed = pressed;
    emit altPressedChanged();
}

Utils::Menu::MenuModel* Window::menuModel() const
{
    return m_MenuModel;
}

// Size limits

QRect Window::availableGeometry() const
{
    return screen() ? screen()->availableGeometry() : QRect();
}

void Window::setMinMaxSizes()
{
    const QSize min = minimumWindowSize();
    const QSize max = maximumWindowSize();
    setMinimumSize(min);
    setMaximumSize(max);
    // The maximum is applied last and wins if the limits conflict. With limits of 475 by 80 and
    // 800 by 600, a size of 300 by 900 becomes 475 by 600.
    const QSize bounded = size().expandedTo(min).boundedTo(max);
    // A position of 0,0 is taken as not placed yet. Only the size is set then, since setGeometry
    // would fix the window in the corner instead of leaving the place to the window system.
    if (position() != QPoint(0, 0))
        setGeometry(QRect(position(), bounded));
    else
        resize(bounded);
}

// Stay-on-top and full screen

bool Window::setAlwaysOnTop(bool onTop)
{
    // The member and the signal follow only if the window system took the change. Asking again for
    // the current state returns true without a signal.
    const bool done = Utils::setWindowTopMost(this, onTop);
    if (done && onTop != m_AlwaysOnTop) {
        m_AlwaysOnTop = onTop;
        emit alwaysOnTopChanged(onTop);
    }
    return done;
}

void Window::setFullscreen(bool full)
{
    // Stored before the early return so that a pending timer sees the latest wish. If a normal
    // window is asked for full screen and, within the delay, for normal again, the second call
    // returns at once and the first one's timer finds nothing to change.
    m_RequestedFullscreen = full;
    if (isFullscreen() == full)
        return;
    QTimer::singleShot(KFullScreenDelayMs, this, &Window::changeFullScreenState);
}

void Window::changeFullScreenState()
{
    // Several requests within the delay settle on the last one instead of toggling each time.
    if (isFullscreen() == m_RequestedFullscreen)
        return;
    if (m_RequestedFullscreen)
        showFullScreen();
    else
        showNormal();
    emit isFullscreenChanged();
}

// Showing

void Window::showAndActivate()
{
    doShowAndActivate(false);
}

void Window::doShowAndActivate(bool force)
{
    if (!isVisible())
        show();
    // Raising alone does not restore a minimized window, so it is brought back to normal before it
    // is raised.
    if (windowState() == Qt::WindowMinimized)
        showNormal();
    raise();
    requestActivate();
    // The second round runs only when forced and when the first did not bring the focus here.
    if (force && QGuiApplication::focusWindow() != this) {
        APP_LOG(1) << "Forcefully trying to set window on top";
        foreground();
        raise();
        requestActivate();
    }
}

void Window::foreground()
{
    // No system foreground lock to lift here: raising and asking for activation is what the
    // window system offers.
    const QWindow* focused = QGuiApplication::focusWindow();
    APP_LOG(2) << "curFrgHwnd: " << (focused ? qulonglong(focused->winId()) : 0ULL)
               << ", window: " << qulonglong(winId());
    setForeground();
}

void Window::setForeground()
{
    requestActivate();
}

// Events

bool Window::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::WindowStateChange:
        // A native popup does not belong to the window's own surface, so a click in the window or
        // a change of its state has to close it explicitly.
        closeCurrentMenu();
        break;
    case QEvent::Leave:
        emit leaveEvent();
        break;
    case QEvent::Close:
        if (handleClose()) {
            event->accept();
            // Deferred because the window is still inside its own event handler. It also means
            // that a window whose handleClose returns true must be created with new, and that
            // pointers to it go stale after a close.
            deleteLater();
        } else {
            event->ignore();
        }
        break;
    case QEvent::LanguageChange:
        emit languageChanged();
        event->accept();
        break;
    default:
        break;
    }
    return QQuickView::event(event);
}

void Window::exposeEvent(QExposeEvent* event)
{
    // Expose events also arrive when a window becomes hidden, hence the isExposed() test. The flag
    // is cleared before the timer is set, so a second expose cannot queue another nudge.
    if (isExposed() && m_FirstExpose) {
        m_FirstExpose = false;
        // A one-pixel nudge makes some window systems draw the first frame in full.
        QTimer::singleShot(0, this, [this] {
            const QPoint at = position();
            setPosition(at.x(), at.y() + 1);
            setPosition(at);
        });
    }
    QQuickView::exposeEvent(event);
}

void Window::resizeEvent(QResizeEvent* event)
{
    QQuickView::resizeEvent(event);
    emit sizeChanged();
}

void Window::focusOutEvent(QFocusEvent* event)
{
    QQuickView::focusOutEvent(event);
    // A popup taking the focus does not count as leaving; otherwise opening a menu from the menu
    // bar would report the bar as left.
    if (event->reason() != Qt::PopupFocusReason)
        emit menuBarFocusOut(Qt::OtherFocusReason);
}

void Window::mousePressEvent(QMouseEvent* event)
{
    QQuickView::mousePressEvent(event);
    emit menuBarFocusOut(Qt::MouseFocusReason);
}

void Window::onActiveChanged()
{
    if (!isActive())
        return;
    Application* app = Application::instance();
    if (!app) {
        APP_LOG(4) << "GETAPP() is NULL";
        return;
    }
    Orq::Utils::NativeEventObserver* observer = app->getNativeEventObserver();
    if (!observer) {
        APP_LOG(4) << "connect( observer, desktopVisibleChanged, this, onDesktopVisibleChanged ) failed";
        return;
    }
    // This runs on each activation. Without the disconnect, three activations would leave three
    // connections and hide and show the window three times per desktop change.
    disconnect(
        observer, &Orq::Utils::NativeEventObserver::desktopVisibleChanged, this, &Window::onDesktopVisibleChanged);
    CHECKED_CONNECT(
        observer, &Orq::Utils::NativeEventObserver::desktopVisibleChanged, this, &Window::onDesktopVisibleChanged);
}

bool Window::onDesktopVisibleChanged(bool desktopVisible)
{
    if (!desktopVisible)
        return false;
    APP_LOG(0) << "Desktop has become back visible";
    if (!isVisible())
        return false;
    APP_LOG(0) << "Updating window";
    // The state is read before hide() and put back before the window is shown, so a maximized
    // window returns maximized. setVisible() is used because show() may choose a state of its own.
    const Qt::WindowStates state = windowStates();
    hide();
    setWindowStates(state);
    setVisible(true);
    return true;
}

void Window::onNCAreaClicked(WId id)
{
    // The observer's signal carries a window id, so clicks on other windows are filtered out here.
    if (id == winId())
        emit ncAreaClicked();
}

void Window::onSceneGraphError(QQuickWindow::SceneGraphError error, const QString& message)
{
    APP_LOG(4) << "Error rendering window content: " << message;
    // Only a missing graphics context is passed on to the application; other errors end with the
    // log entry.
    if (error == QQuickWindow::ContextNotAvailable) {
        if (Application* app = Application::instance())
            app->handleSceneGraphError();
    }
}

// Shortcuts

void Window::addShortcut(const QKeySequence& shortcut, Utils::Functor* functor)
{
    // The first binding of a key sequence stays; a later one is logged and ignored.
    if (m_Sequences.contains(shortcut)) {
        APP_LOG(4) << "condition: ( !m_Sequences.contains( shortcut ) ) failed";
        return;
    }
    m_Sequences.insert(shortcut, functor);
}

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key and modifiers are joined into the form QKeySequence uses: Ctrl+W is 0x57 |
        // 0x04000000 = 0x04000057, the same value that addShortcut stored for it.
        const QKeySequence sequence(key->key() | int(key->modifiers()));
        const QPointer<Utils::Functor> functor = m_Sequences.value(sequence);
        // Queued so that the key event is finished first, since the action may close this window.
        // The key is not consumed, so the focused item receives it as well.
        if (functor)
            QMetaObject::invokeMethod(functor, "exec", Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

// Menus

void Window::openMenu(QMenu* menu, QPoint pos, bool deleteOnClose, Utils::Menu::MenuModel* menuModel)
{
    if (menu && s_PreviousMenu)
        APP_LOG(4) << Q_FUNC_INFO << " "
                   << "can't open new menu before the previous menu has been destroyed";

    const bool modelHasItems = menuModel && !menuModel->isEmpty(false);
    // A menu alone must have entries, a model alone must have items, and when both are given both
    // must be filled. An empty menu with a filled model is therefore refused.
    const bool valid = menu ? (!menu->isEmpty() && (!menuModel || modelHasItems)) : modelHasItems;
    if (!valid) {
        APP_LOG(4) << (menu ? "empty" : "null") << " menu";
        APP_LOG(4) << (menuModel ? "empty" : "null") << " menuModel";
        // With deleteOnClose the caller has handed the menu over, and it will never close if it is
        // not opened, so it is deleted here.
        if (menu && deleteOnClose)
            delete menu;
        return;
    }

    if (appSetting(KUseQmlMenusKey, true)) {
        // A parent of this marks a model that the window made from a QMenu. Models supplied with
        // another parent belong to their callers and are only replaced, not deleted.
        if (m_MenuModel && m_MenuModel->parent() == this)
            delete m_MenuModel;
        if (menuModel) {
            m_MenuModel = menuModel;
            // The caller's model may go while it is drawn: the drawn menu goes with it.
            connect(menuModel, &QObject::destroyed, this, &Window::menuModelChanged, Qt::UniqueConnection);
        } else {
            m_MenuModel = Utils::Menu::MenuModel::createModelFromQMenu(menu, this);
            CHECKED_CONNECT(m_MenuModel.data(), &QObject::destroyed, this, &Window::menuModelChanged);
            // A menu its owner takes away (its session ended) takes the drawn one along.
            CHECKED_CONNECT(menu, &QObject::destroyed, m_MenuModel.data(), &QObject::deleteLater);
            // Model and menu now end together: the model follows the menu through the connection
            // above, and the menu follows the model here, but only if the caller gave it up.
            if (deleteOnClose)
                CHECKED_CONNECT(m_MenuModel.data(), &QObject::destroyed, menu, &QObject::deleteLater);
            menu->setProperty(KDeleteOnCloseProperty, deleteOnClose);
            aboutToOpenMenu();
            // Set only after aboutToOpenMenu, which deletes the menu s_PreviousMenu points to when
            // it is marked for deletion. Set earlier, it would delete the menu being opened.
            s_PreviousMenu = menu;
        }
        // Announced before openQmlMenu so that QML reads the new model when it draws the menu.
        emit menuModelChanged();
        emit openQmlMenu(pos);
        return;
    }

    if (!menu) {
        menu = new QMenu;
        new Utils::Menu::MenuAdapter(menuModel, menu, -1);
        // The menu was made here and no caller knows of it, so it has to delete itself when it
        // hides.
        deleteOnClose = true;
    }
    // The point 0,0 stands for the mouse position; other points are in window coordinates. In a
    // window at 100,50, the point 20,30 opens the menu at 120,80.
    const QPoint at = pos == QPoint(0, 0) ? QCursor::pos() : mapToGlobal(pos);
    if (deleteOnClose)
        CHECKED_CONNECT(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    // popup() returns at once, unlike exec(), so the lines below run while the menu is open.
    menu->popup(at);
    m_Menu = menu;
    CHECKED_CONNECT(menu, &QMenu::aboutToHide, this, &Window::disconnectMenuClosingSignals);
    connectMenuClosingSignals();
}

void Window::aboutToOpenMenu()
{
    if (s_PreviousMenu && s_PreviousMenu->property(KDeleteOnCloseProperty).toBool())
        delete s_PreviousMenu;
}

void Window::qmlMenuClosed()
{
    // The drawn menu closes before it reports its pick, which it queues: the model (and with it
    // the menu the window owns) goes only after that pick has run, two turns later.
    if (m_MenuModel && m_MenuModel->parent() == this) {
        // The model is captured itself instead of being read from m_MenuModel later: by then
        // another menu may be open, and its model must survive. The guarded pointer covers a model
        // that openMenu has deleted in the meantime.
        QPointer<Utils::Menu::MenuModel> model = m_MenuModel;
        QMetaObject::invokeMethod(
            this,
            [model] {
                if (model)
                    model->deleteLater();
            },
            Qt::QueuedConnection);
    }
}

void Window::closeCurrentMenu()
{
    // Reaches native popups only, as m_Menu is not set for menus drawn in QML.
    if (m_Menu)
        m_Menu->close();
}

void Window::connectMenuClosingSignals()
{
    // A native popup does not follow its window, so a move or resize closes it. The handles are
    // kept so that disconnectMenuClosingSignals removes exactly these four connections when the
    // menu hides.
    m_MenuClosingConnections << connect(this, &QWindow::xChanged, this, &Window::closeCurrentMenu)
                             << connect(this, &QWindow::yChanged, this, &Window::closeCurrentMenu)
                             << connect(this, &QWindow::widthChanged, this, &Window::closeCurrentMenu)
                             << connect(this, &QWindow::heightChanged, this, &Window::closeCurrentMenu);
}

void Window::disconnectMenuClosingSignals()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_MenuClosingConnections))
        disconnect(connection);
    m_MenuClosingConnections.clear();
}

// Text measuring

int Window::calcTextWidth(QString text, QFont font)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

QSize Window::boundSizeToLimit(QSize original, QSize limit)
{
    // Fits the size to the limit in both directions: within 800 by 800, 1600 by 900 becomes 800 by
    // 450, and so does 160 by 90.
    original.scale(limit, Qt::KeepAspectRatio);
    return original;
}

QString Window::elideToFitWithOtherText(
    QString textToElide, QFont font, int elideMode, QString otherText, QFont otherFont, int totalWidth)
{
    // The other text is measured in its own font and keeps its full width. With a total of 300 and
    // 80 for the other text, the first one is elided to 220.
    const int available = totalWidth - QFontMetrics(otherFont).horizontalAdvance(otherText);
    return QFontMetrics(font).elidedText(textToElide, Qt::TextElideMode(elideMode), available);
}

} // namespace QML
