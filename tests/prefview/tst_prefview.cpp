#include "qmlwarnings.h"
#include "testmain.h"

#include "../settings/testhandlers.h"

#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/shared_qml_engine.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/qml_window.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsModel;
using Utils::Settings::SettingsPageType;

namespace {

using QmlWarnings = TestSupport::QmlMessages;

// Items of the scene by object name, through the visual tree (delegates are not QObject children).
QList<QQuickItem*> itemsNamed(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> found;
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name)
            found << child;
        found << itemsNamed(child, name);
    }
    return found;
}

// A session whose configuration allows every page.
struct Session
{
    Session()
        : session(QStringLiteral("alice"))
    {
        for (int id : {106, 91, 110, 204, 221, 394, 319})
            config.setValue(id, true);
        session.setConfiguration(&config);
    }

    Orq::Configuration::Config config;
    Orq::Sessions::SessionManagerBase session;
};

// The view over a signed-out model, in a window of its own.
struct Fixture
{
    SettingsModel model{nullptr, nullptr};
    std::unique_ptr<QML::Window> window;

    Fixture() { model.configure(nullptr); }
    // Every page, each with one label per section.
    explicit Fixture(Session& session) { model.configure(&session.session); }

    bool load()
    {
        window.reset(new QML::Window);
        window->context()->setContextProperty(QStringLiteral("testSettingsModel"), &model);
        if (!window->loadQML(QStringLiteral("qrc:/test/prefview.qml"), true))
            return false;
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }

    QQuickItem* item(const char* name) const { return window->rootObject()->findChild<QQuickItem*>(name); }

    QString selectorTitle() const { return item("pageSelectorTitle")->property("text").toString(); }

    QQuickItem* switchLabelled(const QString& text) const
    {
        for (QQuickItem* candidate :
            itemsNamed(qobject_cast<QQuickItem*>(window->rootObject()), QStringLiteral("settingsSwitch"))) {
            if (candidate->property("text").toString() == text)
                return candidate;
        }
        return nullptr;
    }

    void click(QQuickItem* target, QPointF at = QPointF(-1, -1))
    {
        if (at.x() < 0)
            at = QPointF(target->width() / 2, target->height() / 2);
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, target->mapToScene(at).toPoint());
    }

    SettingsItem* itemWithText(SettingsItemTextId::Value textId) const
    {
        const SettingsPageType::Value type = SettingsPageType::General;
        for (auto* candidate : model.findPage(type)->findChildren<SettingsItem*>()) {
            if (candidate->getTextId() == textId)
                return candidate;
        }
        return nullptr;
    }
};

QString titleOf(const SettingsModel& model, int row)
{
    return model.data(model.index(row), SettingsModel::TitleRole).toString();
}

} // namespace

class TestPreferencesView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensOnGeneralWithoutWarnings();
    void opensOnTheActivePage();
    void closingDeactivatesThePages();
    void switchReachesItemAndStore_data();
    void switchReachesItemAndStore();
    void pageListChoosesAPage();
    void arrowKeysStepThroughPages();

private:
    QML::Style* m_Style = nullptr;
};

void TestPreferencesView::initTestCase()
{
    m_Style = new QML::Style;
    Application::registerQmlTypes();
}

void TestPreferencesView::cleanupTestCase()
{
    delete m_Style;
}

void TestPreferencesView::opensOnGeneralWithoutWarnings()
{
    QmlWarnings warnings(Utils::SharedQmlEngineHelper::engine());
    Fixture fixture;
    QVERIFY(fixture.load());
    QCOMPARE(fixture.model.activePageType(), int(SettingsPageType::General));
    QCOMPARE(fixture.selectorTitle(), QStringLiteral("General"));
    // Every section of the page is drawn, with its items.
    QTRY_VERIFY(!itemsNamed(qobject_cast<QQuickItem*>(fixture.window->rootObject()), QStringLiteral("settingsSection"))
                     .isEmpty());
    QVERIFY(!itemsNamed(qobject_cast<QQuickItem*>(fixture.window->rootObject()), QStringLiteral("settingsSwitch"))
                 .isEmpty());
    QCOMPARE(warnings.seen(), QStringList());
}

void TestPreferencesView::opensOnTheActivePage()
{
    const TestSupport::TestHandlers handlers(TestSupport::oneLabelEach);
    Session session;
    Fixture fixture(session);
    QVERIFY(fixture.model.rowCount() >= 2);
    const auto second
        = SettingsPageType::Value(fixture.model.data(fixture.model.index(1), SettingsModel::TypeRole).toInt());
    fixture.model.activatePage(second);
    QVERIFY(fixture.load());
    QCOMPARE(fixture.model.activePageType(), int(second));
    QCOMPARE(fixture.selectorTitle(), titleOf(fixture.model, 1));
}

void TestPreferencesView::closingDeactivatesThePages()
{
    Fixture fixture;
    QVERIFY(fixture.load());
    QVERIFY(fixture.model.getActivePage());
    QSignalSpy changes(&fixture.model, &SettingsModel::activePageChanged);
    fixture.window.reset();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).value<QObject*>(), nullptr);
    QCOMPARE(fixture.model.activePageType(), int(SettingsPageType::Invalid));
}

void TestPreferencesView::switchReachesItemAndStore_data()
{
    QTest::addColumn<bool>("stored");
    QTest::newRow("off to on") << false;
    QTest::newRow("on to off") << true;
}

void TestPreferencesView::switchReachesItemAndStore()
{
    QFETCH(bool, stored);
    const QString key = QStringLiteral("login/savepassword");
    Orq::Settings(Orq::Settings::ApplicationSettings).setValue(key, stored);
    Fixture fixture;
    QVERIFY(fixture.load());
    SettingsItem* item = fixture.itemWithText(SettingsItemTextId::RememberPassword);
    QVERIFY(item);
    QCOMPARE(item->isOn(), stored);
    QQuickItem* control = fixture.switchLabelled(item->getDescription(true));
    QVERIFY(control);
    QCOMPARE(control->property("checked").toBool(), stored);

    fixture.click(control);
    QCOMPARE(item->isOn(), !stored);
    QCOMPARE(Orq::Settings(Orq::Settings::ApplicationSettings).value(key).toBool(), !stored);
    QCOMPARE(control->property("checked").toBool(), !stored);
}

void TestPreferencesView::pageListChoosesAPage()
{
    const TestSupport::TestHandlers handlers(TestSupport::oneLabelEach);
    Session session;
    Fixture fixture(session);
    QVERIFY(fixture.load());
    QQuickItem* view = fixture.item("preferencesView");
    QQuickItem* selector = fixture.item("pageSelector");
    QQuickItem* list = fixture.item("pageList");

    fixture.click(selector);
    QVERIFY(view->property("pageListOpen").toBool());
    QCOMPARE(list->height(), fixture.model.rowCount() * 30.0 + 2);
    QTest::keyClick(fixture.window.get(), Qt::Key_Escape);
    QVERIFY(!view->property("pageListOpen").toBool());

    // A click outside closes the list and chooses nothing.
    fixture.click(selector);
    fixture.click(view, QPointF(view->width() / 2, view->height() - 10));
    QVERIFY(!view->property("pageListOpen").toBool());
    QCOMPARE(fixture.model.activePageType(), int(SettingsPageType::General));

    fixture.click(selector);
    fixture.click(list, QPointF(list->width() / 2, 1 + 30 + 15));
    QVERIFY(!view->property("pageListOpen").toBool());
    QCOMPARE(fixture.model.getActivePage()->getTitle(), titleOf(fixture.model, 1));
    QCOMPARE(fixture.selectorTitle(), titleOf(fixture.model, 1));
}

void TestPreferencesView::arrowKeysStepThroughPages()
{
    const TestSupport::TestHandlers handlers(TestSupport::oneLabelEach);
    Session session;
    Fixture fixture(session);
    QVERIFY(fixture.load());
    const int last = fixture.model.rowCount() - 1;
    QVERIFY(last >= 1);
    fixture.item("pageSelector")->forceActiveFocus();

    // Up on the first page stays there; Down walks to the last page and no further.
    QTest::keyClick(fixture.window.get(), Qt::Key_Up);
    QCOMPARE(fixture.selectorTitle(), titleOf(fixture.model, 0));
    for (int i = 0; i < last + 1; ++i)
        QTest::keyClick(fixture.window.get(), Qt::Key_Down);
    QCOMPARE(fixture.selectorTitle(), titleOf(fixture.model, last));
    QTest::keyClick(fixture.window.get(), Qt::Key_Up);
    QCOMPARE(fixture.selectorTitle(), titleOf(fixture.model, last - 1));

    // With the list open the keys move through the list and Return chooses.
    QTest::keyClick(fixture.window.get(), Qt::Key_Return);
    QVERIFY(fixture.item("preferencesView")->property("pageListOpen").toBool());
    QTest::keyClick(fixture.window.get(), Qt::Key_Down);
    QTest::keyClick(fixture.window.get(), Qt::Key_Return);
    QVERIFY(!fixture.item("preferencesView")->property("pageListOpen").toBool());
    QCOMPARE(fixture.selectorTitle(), titleOf(fixture.model, last));
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestPreferencesView)
#include "tst_prefview.moc"
