#include "testmain.h"

#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"

#include <QCoreApplication>
#include <QMessageLogContext>
#include <QMetaObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QUrl>

#include <algorithm>
#include <memory>

using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;
namespace MenuBar = Utils::MenuBar;

namespace {

const uint KQmlMainWindow = MenuBar::WindowContext::EMainWindow;
const uint CommsWindow = MenuBar::WindowContext::ECommsWindow;

QStringList g_Warnings;
QtMessageHandler g_PreviousHandler = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_Warnings << message;
    g_PreviousHandler(type, context, message);
}

// What a drawn entry is: "item", "separator" or "menu", with its text.
QString describeObject(QObject* drawn)
{
    const QString className = QString::fromLatin1(drawn->metaObject()->className());
    if (className.startsWith(QLatin1String("QQuickMenuSeparator")))
        return QStringLiteral("-");
    const QString kind
        = className.startsWith(QLatin1String("QQuickMenuItem")) ? QStringLiteral("item") : QStringLiteral("menu");
    const QString text = drawn->property(kind == QLatin1String("item") ? "text" : "title").toString();
    return kind + QLatin1Char(':') + text;
}

QList<QObject*> drawnItems(QObject* menu)
{
    QQmlListReference items(menu, "items");
    QList<QObject*> result;
    for (int i = 0; i < items.count(); ++i)
        result << items.at(i);
    return result;
}

// A menu about to show, as when the user opens it: its submenus make their entries.
QObject* shown(QObject* menu)
{
    QMetaObject::invokeMethod(menu, "aboutToShow");
    return menu;
}

QStringList describeAll(QObject* menu)
{
    QStringList result;
    for (QObject* drawn : drawnItems(menu))
        result << describeObject(drawn);
    return result;
}

} // namespace

class TestMenuQml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadsWithoutWarnings();
    void drawsEntries();
    void contextsDecideVisibilityAndShortcut_data();
    void contextsDecideVisibilityAndShortcut();
    void followsEntryState();
    void followsRows();
    void redrawsInPlaceOnTypeChange();
    void pickTriggersLater();
    void menuBarHeaders();
    void modelGoesFirst();
    void opensWithoutWarnings();
    void submenusMakeEntriesAsTheirMenuOpensOrForShortcuts();

private:
    QObject* load(const QByteArray& qml);
    QObject* loadPopupIn(QQuickWindow& window);
    QStringList engineWarnings() const;

    std::unique_ptr<QQmlEngine> m_Engine;
    std::unique_ptr<QObject> m_Root;
    std::unique_ptr<MenuModel> m_Model;
    QList<QQmlError> m_EngineWarnings;
    MenuItem* m_Call = nullptr;
    MenuItem* m_Tools = nullptr;
};

void TestMenuQml::initTestCase()
{
    g_PreviousHandler = qInstallMessageHandler(collectWarnings);
}

void TestMenuQml::init()
{
    g_Warnings.clear();
    m_EngineWarnings.clear();
    m_Model = std::make_unique<MenuModel>(nullptr, KQmlMainWindow);
    m_Call = m_Model->addMenuItem(m_Model->createMenuItem(QStringLiteral("&Call")));
    m_Call->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    m_Model->addSeparator();
    m_Tools = m_Model->createMenuItem(QStringLiteral("&Tools"));
    MenuModel* tools = m_Tools->getCreateMenuModel(false);
    tools->addMenuItem(tools->createMenuItem(QStringLiteral("Options")));
    MenuItem* online = tools->addMenuItem(tools->createMenuItem(QStringLiteral("Show Offline")));
    online->setIsCheckable(true);
    online->setIsChecked(true);
    m_Model->addMenuItem(m_Tools);
    m_Model->addMenuItem(MenuItem::fromLayoutItem(
        MenuBar::LayoutItem(KQmlMainWindow, MenuBar::ItemType::EText, MenuBar::TextId::ECallAs), m_Model.get()));
    m_Model->getItemAt(3)->setText(QStringLiteral("Call As"));

    m_Engine = std::make_unique<QQmlEngine>();
    m_Engine->addImportPath(QStringLiteral("qrc:/modules"));
    m_Engine->setOutputWarningsToStandardError(false);
    connect(m_Engine.get(), &QQmlEngine::warnings, [this](const QList<QQmlError>& w) { m_EngineWarnings << w; });
    m_Engine->rootContext()->setContextProperty(QStringLiteral("testMenuModel"), m_Model.get());
}

void TestMenuQml::cleanup()
{
    m_Root.reset();
    m_Engine.reset();
    m_Model.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Nothing the control does, up to its teardown, may warn.
    QVERIFY2(g_Warnings.isEmpty(), qPrintable(g_Warnings.join(QLatin1Char('\n'))));
    QVERIFY2(engineWarnings().isEmpty(), qPrintable(engineWarnings().join(QLatin1Char('\n'))));
}

QStringList TestMenuQml::engineWarnings() const
{
    QStringList texts;
    for (const QQmlError& error : m_EngineWarnings)
        texts << error.toString();
    return texts;
}

QObject* TestMenuQml::load(const QByteArray& qml)
{
    QQmlComponent component(m_Engine.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/test/Test.qml")));
    m_Root.reset(component.create());
    if (!m_Root)
        qWarning() << component.errorString();
    QCoreApplication::processEvents();
    return m_Root.get();
}

static const QByteArray PopupQml = R"(
import QtQuick 2.5
import Kelvandor.Controls 2.0
Item {
    property alias popup: popup
    property int context: 2
    ModelMenu { id: popup; menuModel: testMenuModel; windowContext: context }
}
)";

// The test's popup menu, in a window shown as menus open from one; null if either failed.
QObject* TestMenuQml::loadPopupIn(QQuickWindow& window)
{
    window.resize(300, 300);
    window.show();
    QObject* root = QTest::qWaitForWindowExposed(&window) ? load(PopupQml) : nullptr;
    if (!root)
        return nullptr;
    qobject_cast<QQuickItem*>(root)->setParentItem(window.contentItem());
    return root->property("popup").value<QObject*>();
}

// The headless platform's notes on grabs it cannot make are no fault of the menu.
static void forgetHeadlessNotes()
{
    g_Warnings.erase(std::remove_if(g_Warnings.begin(), g_Warnings.end(),
                         [](const QString& w) { return w.startsWith(QLatin1String("This plugin does not support")); }),
        g_Warnings.end());
}

void TestMenuQml::loadsWithoutWarnings()
{
    // Without the theme and without a window: the defaults must do.
    QVERIFY(load(R"(
import QtQuick 2.5
import Kelvandor.Controls 2.0
Item {
    ModelMenuBar { menuModel: testMenuModel; windowContext: 2 }
    ModelMenu { menuModel: testMenuModel; windowContext: 2 }
    ModelMenu { menuModel: null }
    ModelMenuBar { }
}
)"));
    QVERIFY2(g_Warnings.isEmpty(), qPrintable(g_Warnings.join(QLatin1Char('\n'))));
    QVERIFY2(engineWarnings().isEmpty(), qPrintable(engineWarnings().join(QLatin1Char('\n'))));
}

void TestMenuQml::drawsEntries()
{
    QObject* root = load(PopupQml);
    QVERIFY(root);
    auto* popup = root->property("popup").value<QObject*>();
    QCOMPARE(describeAll(popup), (QStringList{"item:&Call", "-", "menu:&Tools", "item:Call As"}));
    const QList<QObject*> drawn = drawnItems(popup);
    QCOMPARE(drawn[3]->property("enabled").toBool(), false);
    QObject* submenu = drawnItems(shown(popup))[2];
    QCOMPARE(describeAll(submenu), (QStringList{"item:Options", "item:Show Offline"}));
    QObject* offline = drawnItems(submenu)[1];
    QVERIFY(offline->property("checkable").toBool());
    QVERIFY(offline->property("checked").toBool());
}

void TestMenuQml::contextsDecideVisibilityAndShortcut_data()
{
    QTest::addColumn<uint>("modelContext");
    QTest::addColumn<int>("windowContext");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("shortcut");

    // The entries' visibility context is every window; the layout can narrow it.
    QTest::newRow("main window model in main window") << KQmlMainWindow << 2 << true << "Ctrl+K";
    QTest::newRow("main window model in comms window") << KQmlMainWindow << 4 << true << "";
    QTest::newRow("no window") << KQmlMainWindow << 0 << false << "";
    QTest::newRow("comms model in both") << CommsWindow << 6 << true << "Ctrl+K";
    QTest::newRow("main window model in login window") << KQmlMainWindow << 8 << true << "";
}

void TestMenuQml::contextsDecideVisibilityAndShortcut()
{
    QFETCH(uint, modelContext);
    QFETCH(int, windowContext);
    QFETCH(bool, visible);
    QFETCH(QString, shortcut);

    auto model = std::make_unique<MenuModel>(nullptr, modelContext);
    MenuItem* call = model->addMenuItem(model->createMenuItem(QStringLiteral("Call")));
    call->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    MenuItem* loginOnly = model->addMenuItem(MenuItem::fromLayoutItem(
        MenuBar::LayoutItem(modelContext, MenuBar::ItemType::EMenuBarAction, MenuBar::ActionId::ESignIn,
            Utils::KeyboardShortcuts::sNone, MenuBar::WindowContext::ELoginWindow),
        model.get()));
    loginOnly->setText(QStringLiteral("Sign In"));
    m_Engine->rootContext()->setContextProperty(QStringLiteral("testMenuModel"), model.get());

    QObject* root = load(PopupQml);
    QVERIFY(root);
    root->setProperty("context", windowContext);
    auto* popup = root->property("popup").value<QObject*>();
    const QList<QObject*> drawn = drawnItems(popup);
    QCOMPARE(drawn.size(), 2);
    QCOMPARE(drawn[0]->property("visible").toBool(), visible);
    QCOMPARE(drawn[0]->property("shortcut").toString(), shortcut);
    QCOMPARE(drawn[1]->property("visible").toBool(), (windowContext & 8) != 0);
    m_Root.reset();
}

void TestMenuQml::followsEntryState()
{
    QObject* root = load(PopupQml);
    QVERIFY(root);
    auto* popup = root->property("popup").value<QObject*>();
    QObject* call = drawnItems(popup)[0];
    QObject voter;
    m_Call->getAggregator()->setEnabledBySender(false, &voter);
    QVERIFY(!call->property("enabled").toBool());
    m_Call->getAggregator()->setVisibleBySender(false, &voter);
    QVERIFY(!call->property("visible").toBool());
    m_Call->setText(QStringLiteral("Video Call"));
    QCOMPARE(call->property("text").toString(), QStringLiteral("Video Call"));
    m_Call->setShortcut(QKeySequence(QStringLiteral("Ctrl+J")));
    QCOMPARE(call->property("shortcut").toString(), QStringLiteral("Ctrl+J"));

    // A submenu entry is disabled once none of its entries is enabled.
    QObject* tools = drawnItems(popup)[2];
    MenuModel* toolsModel = m_Tools->getMenuModel();
    toolsModel->getItemAt(0)->getAggregator()->setEnabledBySender(false, &voter);
    toolsModel->getItemAt(1)->getAggregator()->setEnabledBySender(false, &voter);
    QVERIFY(!tools->property("enabled").toBool());
}

void TestMenuQml::followsRows()
{
    QObject* root = load(PopupQml);
    QVERIFY(root);
    auto* popup = root->property("popup").value<QObject*>();
    m_Model->addMenuItem(m_Model->createMenuItem(QStringLiteral("First")), 0);
    m_Model->addMenuItem(m_Model->createMenuItem(QStringLiteral("Last")));
    QCOMPARE(
        describeAll(popup), (QStringList{"item:First", "item:&Call", "-", "menu:&Tools", "item:Call As", "item:Last"}));
    m_Model->removeMenuItem(1);
    QCOMPARE(describeAll(popup), (QStringList{"item:First", "-", "menu:&Tools", "item:Call As", "item:Last"}));
    m_Model->moveItem(0, 4);
    QTRY_COMPARE(describeAll(popup), (QStringList{"-", "menu:&Tools", "item:Call As", "item:Last", "item:First"}));

    MenuModel* tools = m_Tools->getMenuModel();
    tools->removeMenuItem(0);
    QCOMPARE(describeAll(drawnItems(shown(popup))[1]), QStringList{"item:Show Offline"});

    m_Model->clear();
    QCOMPARE(describeAll(popup), QStringList());
    m_Model->addSeparator();
    QCOMPARE(describeAll(popup), QStringList{"-"});
}

void TestMenuQml::redrawsInPlaceOnTypeChange()
{
    QObject* root = load(PopupQml);
    QVERIFY(root);
    auto* popup = root->property("popup").value<QObject*>();
    MenuModel* sub = m_Call->getCreateMenuModel(false);
    sub->addMenuItem(sub->createMenuItem(QStringLiteral("Audio")));
    QCOMPARE(describeAll(popup), (QStringList{"menu:&Call", "-", "menu:&Tools", "item:Call As"}));
    QCOMPARE(describeAll(drawnItems(shown(popup))[0]), QStringList{"item:Audio"});
    m_Call->setMenuModel(nullptr);
    m_Tools->setIsSeparator(true);
    m_Tools->setMenuModel(nullptr);
    QCOMPARE(describeAll(popup), (QStringList{"item:&Call", "-", "-", "item:Call As"}));
}

void TestMenuQml::pickTriggersLater()
{
    QObject* root = load(PopupQml);
    QVERIFY(root);
    auto* popup = root->property("popup").value<QObject*>();
    QSignalSpy picked(m_Model.get(), &MenuModel::triggered);
    QVERIFY(QMetaObject::invokeMethod(drawnItems(popup)[0], "trigger"));
    QCOMPARE(picked.count(), 0);
    QTRY_COMPARE(picked.count(), 1);
    QCOMPARE(picked.first().first().value<MenuItem*>(), m_Call);

    QObject* offline = drawnItems(drawnItems(shown(popup))[2])[1];
    QVERIFY(QMetaObject::invokeMethod(offline, "trigger"));
    QTRY_COMPARE(picked.count(), 2);
    QVERIFY(!m_Tools->getMenuModel()->getItemAt(1)->isChecked());
    QVERIFY(!offline->property("checked").toBool());
}

void TestMenuQml::menuBarHeaders()
{
    QObject* root = load(R"(
import QtQuick 2.5
import Kelvandor.Controls 2.0
ModelMenuBar { menuModel: testMenuModel; windowContext: 2 }
)");
    QVERIFY(root);
    // Headers are the visual children of the bar's row; each shows one text.
    auto* bar = qobject_cast<QQuickItem*>(root);
    QVERIFY(bar);
    QStringList shown;
    QList<QQuickItem*> headers;
    for (QQuickItem* row : bar->childItems())
        headers << row->childItems();
    for (QQuickItem* header : qAsConst(headers)) {
        if (!header->objectName().startsWith(QLatin1String("menuBarHeader")) || !header->isVisible())
            continue;
        for (QQuickItem* child : header->childItems()) {
            if (!child->property("text").isValid())
                continue;
            // A label drawn in parts (the mnemonic letter apart) reads as its parts together.
            QString drawn;
            for (QQuickItem* part : child->childItems())
                drawn += part->property("text").toString();
            shown << (child->childItems().isEmpty() ? child->property("text").toString() : drawn);
        }
    }
    // The separator draws no header; mnemonics are not shown as ampersands.
    QCOMPARE(shown, (QStringList{"Call", "Tools", "Call As"}));
}

void TestMenuQml::modelGoesFirst()
{
    // Windows may outlive the handler that owns their menu model.
    QObject* root = load(R"(
import QtQuick 2.5
import Kelvandor.Controls 2.0
Item {
    property alias popup: popup
    ModelMenu { id: popup; menuModel: testMenuModel; windowContext: 2 }
    ModelMenuBar { menuModel: testMenuModel; windowContext: 2 }
}
)");
    QVERIFY(root);
    auto* popup = root->property("popup").value<QObject*>();
    QCOMPARE(drawnItems(popup).size(), 4);
    m_Model.reset();
    QCoreApplication::processEvents();
    QCOMPARE(drawnItems(popup).size(), 0);
}

void TestMenuQml::opensWithoutWarnings()
{
    // The drawn entries load only when the menu opens; cleanup() fails on any warning they give.
    QQuickWindow window;
    QObject* popup = loadPopupIn(window);
    QVERIFY(popup);
    QVERIFY(QMetaObject::invokeMethod(popup, "__popup", Q_ARG(QRectF, QRectF(0, 0, 0, 0)), Q_ARG(int, -1)));
    QTRY_VERIFY(popup->property("__popupVisible").toBool());
    QObject* call = drawnItems(popup).first();
    QTRY_VERIFY(call->property("__visualItem").value<QQuickItem*>());
    QVERIFY(QMetaObject::invokeMethod(popup, "__dismissAndDestroy"));
    QTRY_VERIFY(!popup->property("__popupVisible").toBool());
    forgetHeadlessNotes();
}

void TestMenuQml::submenusMakeEntriesAsTheirMenuOpensOrForShortcuts()
{
    MenuModel* toolsModel = m_Tools->getMenuModel();
    MenuItem* more = toolsModel->addMenuItem(toolsModel->createMenuItem(QStringLiteral("More")));
    MenuModel* moreModel = more->getCreateMenuModel(false);
    MenuItem* deep = moreModel->addMenuItem(moreModel->createMenuItem(QStringLiteral("Deep")));
    QQuickWindow window;
    QObject* popup = loadPopupIn(window);
    QVERIFY(popup);
    QCOMPARE(describeAll(popup), (QStringList{"item:&Call", "-", "menu:&Tools", "item:Call As"}));
    QObject* tools = drawnItems(popup)[2];
    QCOMPARE(drawnItems(tools).size(), 0);

    // Opened as the user opens it, the menu has its submenus make their entries before they open.
    QVERIFY(QMetaObject::invokeMethod(popup, "__popup", Q_ARG(QRectF, QRectF(0, 0, 0, 0)), Q_ARG(int, -1)));
    QTRY_VERIFY(popup->property("__popupVisible").toBool());
    QCOMPARE(describeAll(tools), (QStringList{"item:Options", "item:Show Offline", "menu:More"}));
    QObject* moreMenu = drawnItems(tools)[2];
    QCOMPARE(drawnItems(moreMenu).size(), 0);
    QVERIFY(QMetaObject::invokeMethod(popup, "__dismissAndDestroy"));
    QTRY_VERIFY(!popup->property("__popupVisible").toBool());

    // A shortcut deep down makes the entries on the way at once, and they stay.
    deep->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    QCOMPARE(describeAll(moreMenu), QStringList{"item:Deep"});
    QCOMPARE(drawnItems(moreMenu)[0]->property("shortcut").toString(), QStringLiteral("Ctrl+D"));
    deep->setShortcut(QKeySequence());
    QCOMPARE(drawnItems(moreMenu).size(), 1);
    forgetHeadlessNotes();
}

SOFTPHONE_TEST_MAIN_GUI(TestMenuQml)
#include "tst_menuqml.moc"
