/*
 * Drives the preferences view in a shown window with synthetic mouse and keyboard input, and
 * checks what arrives in the settings model, its items and the stored settings. A fixture joins a
 * model, signed out or with a session, to a window whose QML sees that model as a context
 * property. Its load() has to succeed before items are looked up or clicked. Where a test needs
 * its own page content or a session, it makes the handlers and the session before the fixture, so
 * that they also outlive it. Named items are found either through the QObject tree or, for
 * delegates, by walking the visual tree.
 */
#include "qmlwarnings.h"
#include "quickitems.h"
#include "testmain.h"

#include "../settings/testhandlers.h"

#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/Shell/shared_qml_engine.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/qml_window.h"

#include <Orq/ApiProvider/Controller.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QPointF>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

#include <memory>

using TestSupport::typeText;
using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsItemType;
using Utils::Settings::SettingsModel;
using Utils::Settings::SettingsPage;
using Utils::Settings::SettingsPageType;

namespace {

using QmlWarnings = TestSupport::QmlMessages;

// Items of the scene by object name, through the visual tree (delegates are not QObject children).
QList<QQuickItem*> itemsNamed(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> found;
    // Depth first, with a match listed before its own descendants and the root left out. Tests
    // rely on this order when they index the result, as with switches.at(16) or choices.at(0).
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name)
            found << child;
        found << itemsNamed(child, name);
    }
    return found;
}

// A session whose configuration allows every page.
struct PrefSession
{
    PrefSession()
        : session(QStringLiteral("alice"))
    {
        // Switched on before the configuration is handed to the session, so the session never has
        // it without them.
        for (int id : {106, 91, 110, 204, 221, 394, 319})
            config.setValue(id, true);
        session.setConfiguration(&config);
    }

    // Declared before the session, and so destroyed after it, because the session is given its
    // address.
    Orq::Configuration::Config config;
    Orq::Sessions::SessionManagerBase session;
};

// The view over a signed-out model, in a window of its own.
struct PrefViewFixture
{
    // The order of these members matters on destruction: the window with its QML goes first, then
    // the model it shows, then the controller the model was given.
    Orq::ApiProvider::Controller apiController;
    SettingsModel model{&apiController, nullptr};
    // Null until load() runs, so the lookup and click helpers below may only be used after it.
    std::unique_ptr<QML::Window> window;

    // Without a session the model offers two pages, General and Advanced, which
    // iconsFollowTheActivePage() relies on.
    PrefViewFixture() { model.configure(nullptr); }
    // Every page, each with one label in each of its sections.
    explicit PrefViewFixture(PrefSession& session) { model.configure(&session.session); }

    bool load()
    {
        window.reset(new QML::Window);
        // Set before the QML is loaded, since its bindings look the name up while the view is
        // being created.
        window->context()->setContextProperty(QStringLiteral("testSettingsModel"), &model);
        if (!window->loadQML(QStringLiteral("qrc:/test/prefview.qml"), true))
            return false;
        window->show();
        // Mouse and key events reach the view dependably only once the window is exposed, so
        // callers check this result before they go on.
        return QTest::qWaitForWindowExposed(window.get());
    }

    // Follows QObject ownership, which suits items declared once in the QML. Delegates need
    // itemsNamed() instead. An unknown name gives null.
    QQuickItem* item(const char* name) const { return window->rootObject()->findChild<QQuickItem*>(name); }

    QString selectorTitle() const { return item("pageSelectorTitle")->property("text").toString(); }

    // Gives the first switch showing exactly this text, or null. Tests pass the item's
    // description, which ties the drawn control to its model item.
    QQuickItem* switchLabelled(const QString& text) const
    {
        for (QQuickItem* candidate :
            itemsNamed(qobject_cast<QQuickItem*>(window->rootObject()), QStringLiteral("settingsSwitch"))) {
            if (candidate->property("text").toString() == text)
                return candidate;
        }
        return nullptr;
    }

    // The point is in the target's own coordinates. A negative x, as in the default, stands for
    // the centre, so a click cannot be aimed left of the target.
    void click(QQuickItem* target, QPointF at = QPointF(-1, -1))
    {
        if (at.x() < 0)
            at = QPointF(target->width() / 2, target->height() / 2);
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, target->mapToScene(at).toPoint());
    }

    SettingsItem* itemWithText(SettingsItemTextId::Value textId) const
    {
        // Only the General page is searched; an item on another page gives null even if its id
        // matches.
        const SettingsPageType::Value type = SettingsPageType::General;
        for (auto* candidate : model.findPage(type)->findChildren<SettingsItem*>()) {
            if (candidate->getTextId() == textId)
                return candidate;
        }
        return nullptr;
    }
};

// One item of the given type in the first section of every page, with texts of its own.
struct OneItem
{
    OneItem(SettingsItemType::Value type, SettingsItemTextId::Value textId)
        : handlers([type, textId](TestSupport::TestPageHandler& handler, Utils::Settings::SettingsSection* section,
                       Orq::Sessions::SessionManagerBase*, QObject* itemParent) {
            // Adds nothing to a section that already has an item, nor once the handler has noted
            // more than one populated section. This keeps the page down to a single control, which
            // the tests count on.
            if (!section->getItemsList().isEmpty() || handler.populated.size() > 1)
                return;
            // The texts are in place before the item is added. The current text is the middle one
            // of the three entries, so in the drop-down test one step down leads from Medium to
            // Large.
            handler.descriptions.insert(textId, QStringLiteral("Choice"));
            handler.texts.insert(textId, QStringLiteral("Medium"));
            handler.values.insert(textId, {QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large")});
            handler.addItem(section, type, textId, itemParent);
        })
    {
    }
    TestSupport::TestHandlers handlers;
};

// Many switches, more than the view shows at once, the last one with text id SignInAutomatically.
void manySwitches(TestSupport::TestPageHandler& handler, Utils::Settings::SettingsSection* section,
    Orq::Sessions::SessionManagerBase*, QObject* itemParent)
{
    // Filling a single section keeps the number of switches at exactly 24, however many sections
    // the page has.
    if (section->getType() != Utils::Settings::SettingsSectionType::Language)
        return;
    for (int i = 0; i < 24; ++i) {
        // The first 23 switches share the id None and only the last has one of its own, so
        // activating that id can mean no other switch.
        const auto id = i == 23 ? SettingsItemTextId::SignInAutomatically : SettingsItemTextId::None;
        handler.descriptions.insert(id, QStringLiteral("Switch"));
        handler.addItem(section, Utils::Settings::SettingsItemType::SwitchWithColumn, id, itemParent);
    }
}

// What keyClicks does for widgets.

QString titleOf(const SettingsModel& model, int row)
{
    // Expected titles come from the model row, so the tests hold for whatever pages the
    // configuration allows.
    return model.data(model.index(row), SettingsModel::TitleRole).toString();
}

} // namespace

// Each test that shows the view builds its own fixture. The shared QML engine and the stored
// settings last beyond a single test, so tests that depend on a stored value write it first.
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
    void everyPageHasItsIcons_data();
    void everyPageHasItsIcons();
    void iconsFollowTheActivePage();
    void controlsDriveTheirItems_data();
    void controlsDriveTheirItems();
    void dropDownOffersOnlyItsEntries();
    void focusedControlIsScrolledIntoView();
    void activationFocusesTheItem();
    void advancedPageWithoutWarnings();
    void settingsViewShowsThePreferences();

private:
    // Held by pointer so that it is made in initTestCase() and lasts across the fixtures until
    // cleanupTestCase().
    QML::Style* m_Style = nullptr;
};

void TestPreferencesView::initTestCase()
{
    m_Style = new QML::Style;
    // Has to come before the first fixture loads its QML, which can only use types already
    // registered.
    Application::registerQmlTypes();
}

void TestPreferencesView::cleanupTestCase()
{
    delete m_Style;
}

void TestPreferencesView::opensOnGeneralWithoutWarnings()
{
    // Created ahead of the fixture so that messages from loading the view count too; the list is
    // compared at the very end.
    QmlWarnings warnings(Utils::SharedQmlEngineHelper::engine());
    PrefViewFixture fixture;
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
    PrefSession session;
    PrefViewFixture fixture(session);
    QVERIFY(fixture.model.rowCount() >= 2);
    // The type is read from the second row, not written out, because which page stands there
    // depends on the session's configuration.
    const auto second
        = SettingsPageType::Value(fixture.model.data(fixture.model.index(1), SettingsModel::TypeRole).toInt());
    // Activated before the view exists: the view must take over the model's active page and not go
    // back to General.
    fixture.model.activatePage(second);
    QVERIFY(fixture.load());
    QCOMPARE(fixture.model.activePageType(), int(second));
    QCOMPARE(fixture.selectorTitle(), titleOf(fixture.model, 1));
}

void TestPreferencesView::closingDeactivatesThePages()
{
    PrefViewFixture fixture;
    QVERIFY(fixture.load());
    QVERIFY(fixture.model.getActivePage());
    // Starts counting only after loading, so the page change made by opening the view is left out.
    QSignalSpy changes(&fixture.model, &SettingsModel::activePageChanged);
    // Destroys the window and its view while the model lives on. Closing must send one change,
    // carrying a null page, and leave no page active.
    fixture.window.reset();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).value<QObject*>(), nullptr);
    QCOMPARE(fixture.model.activePageType(), int(SettingsPageType::Invalid));
}

void TestPreferencesView::switchReachesItemAndStore_data()
{
    QTest::addColumn<bool>("stored");
    // Each row starts from one stored value and expects a single click to reverse it.
    QTest::newRow("off to on") << false;
    QTest::newRow("on to off") << true;
}

void TestPreferencesView::switchReachesItemAndStore()
{
    QFETCH(bool, stored);
    const QString key = QStringLiteral("login/savepassword");
    // Written before the fixture is made, so that the item and the control both start from it.
    Orq::Settings(Orq::Settings::ApplicationSettings).setValue(key, stored);
    PrefViewFixture fixture;
    QVERIFY(fixture.load());
    SettingsItem* item = fixture.itemWithText(SettingsItemTextId::RememberPassword);
    QVERIFY(item);
    QCOMPARE(item->isOn(), stored);
    QQuickItem* control = fixture.switchLabelled(item->getDescription(true));
    QVERIFY(control);
    QCOMPARE(control->property("checked").toBool(), stored);

    // One click must turn around all three places: the item, the stored setting and the drawn
    // control. Starting from false, each of them reads true afterwards.
    fixture.click(control);
    QCOMPARE(item->isOn(), !stored);
    QCOMPARE(Orq::Settings(Orq::Settings::ApplicationSettings).value(key).toBool(), !stored);
    QCOMPARE(control->property("checked").toBool(), !stored);
}

void TestPreferencesView::pageListChoosesAPage()
{
    const TestSupport::TestHandlers handlers(TestSupport::oneLabelEach);
    PrefSession session;
    PrefViewFixture fixture(session);
    QVERIFY(fixture.load());
    QQuickItem* view = fixture.item("preferencesView");
    QQuickItem* selector = fixture.item("pageSelector");
    QQuickItem* list = fixture.item("pageList");

    fixture.click(selector);
    QVERIFY(view->property("pageListOpen").toBool());
    // Each row is 30 pixels high, with one pixel above the rows and one below: two pages make 62.
    QCOMPARE(list->height(), fixture.model.rowCount() * 30.0 + 2);
    QTest::keyClick(fixture.window.get(), Qt::Key_Escape);
    QVERIFY(!view->property("pageListOpen").toBool());

    // A click outside closes the list and chooses nothing.
    fixture.click(selector);
    // Ten pixels above the view's lower edge, in the middle, which is outside the open list.
    fixture.click(view, QPointF(view->width() / 2, view->height() - 10));
    QVERIFY(!view->property("pageListOpen").toBool());
    QCOMPARE(fixture.model.activePageType(), int(SettingsPageType::General));

    fixture.click(selector);
    // One pixel of border, the first row of 30 and half of the next give y = 46, the middle of the
    // second row. The model's active page and the selector must then agree on that row.
    fixture.click(list, QPointF(list->width() / 2, 1 + 30 + 15));
    QVERIFY(!view->property("pageListOpen").toBool());
    QCOMPARE(fixture.model.getActivePage()->getTitle(), titleOf(fixture.model, 1));
    QCOMPARE(fixture.selectorTitle(), titleOf(fixture.model, 1));
}

void TestPreferencesView::arrowKeysStepThroughPages()
{
    const TestSupport::TestHandlers handlers(TestSupport::oneLabelEach);
    PrefSession session;
    PrefViewFixture fixture(session);
    QVERIFY(fixture.load());
    const int last = fixture.model.rowCount() - 1;
    // With fewer than two pages there would be no step to take and last - 1 would be no row.
    QVERIFY(last >= 1);
    fixture.item("pageSelector")->forceActiveFocus();

    // Up on the first page stays there; Down walks to the last page and no further.
    QTest::keyClick(fixture.window.get(), Qt::Key_Up);
    QCOMPARE(fixture.selectorTitle(), titleOf(fixture.model, 0));
    // Presses Down once more than there are steps: with last = 3 that is four presses, the fourth
    // of which must neither wrap round nor leave the page.
    for (int i = 0; i < last + 1; ++i)
        QTest::keyClick(fixture.window.get(), Qt::Key_Down);
    QCOMPARE(fixture.selectorTitle(), titleOf(fixture.model, last));
    QTest::keyClick(fixture.window.get(), Qt::Key_Up);
    // Leaves the selector one page before the end, so that the single Down in the open list below
    // has a page to move to.
    QCOMPARE(fixture.selectorTitle(), titleOf(fixture.model, last - 1));

    // With the list open the keys move through the list and Return chooses.
    QTest::keyClick(fixture.window.get(), Qt::Key_Return);
    QVERIFY(fixture.item("preferencesView")->property("pageListOpen").toBool());
    QTest::keyClick(fixture.window.get(), Qt::Key_Down);
    QTest::keyClick(fixture.window.get(), Qt::Key_Return);
    QVERIFY(!fixture.item("preferencesView")->property("pageListOpen").toBool());
    QCOMPARE(fixture.selectorTitle(), titleOf(fixture.model, last));
}

void TestPreferencesView::everyPageHasItsIcons_data()
{
    QTest::addColumn<QString>("page");
    // These names are parts of the icon file names, so they have to match the resources letter for
    // letter.
    for (const char* page :
        {"general", "media", "incomingcalls", "outgoingcalls", "voicemail", "services", "extensions", "advanced"})
        QTest::newRow(page) << QString::fromLatin1(page);
}

void TestPreferencesView::everyPageHasItsIcons()
{
    QFETCH(QString, page);
    for (const char* state : {"_normal.png", "_list_active.png", "_list_normal.png"}) {
        // An image missing from the resources loads as a null image without any error, hence the
        // explicit check. Each page needs all three variants, and each must be square.
        const QImage icon(":/windows/MainWindow/settings_" + page + state);
        QVERIFY2(!icon.isNull(), qPrintable(page + state));
        QCOMPARE(icon.width(), icon.height());
    }
}

void TestPreferencesView::iconsFollowTheActivePage()
{
    PrefViewFixture fixture;
    QVERIFY(fixture.load());
    QQuickItem* icon = fixture.item("pageSelectorIcon");
    QCOMPARE(icon->property("source").toUrl(), QUrl("qrc:/windows/MainWindow/settings_general_normal.png"));
    // 1 is the Ready status of a QML Image. The source address alone would be right even if the
    // picture could not be loaded, and loading may take a moment, so this waits.
    QTRY_COMPARE(icon->property("status").toInt(), 1);
    QVERIFY(icon->isVisible());

    fixture.click(fixture.item("pageSelector"));
    QList<QUrl> sources;
    // The rows are delegates, so they are collected through the visual tree, in the order the list
    // shows them.
    for (QQuickItem* row : itemsNamed(fixture.item("pageList"), QStringLiteral("pageListIcon")))
        sources << row->property("source").toUrl();
    // The signed-out model has two pages. Only the active one uses the highlighted variant; the
    // selector uses a third, the normal one.
    QCOMPARE(sources,
        (QList<QUrl>{QUrl("qrc:/windows/MainWindow/settings_general_list_active.png"),
            QUrl("qrc:/windows/MainWindow/settings_advanced_list_normal.png")}));

    // y = 46 is the middle of the second row, here Advanced.
    fixture.click(fixture.item("pageList"), QPointF(20, 1 + 30 + 15));
    QCOMPARE(icon->property("source").toUrl(), QUrl("qrc:/windows/MainWindow/settings_advanced_normal.png"));
}

void TestPreferencesView::controlsDriveTheirItems_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("control");
    // A signal signature in Qt's normalized form, without spaces or argument names, since the spy
    // looks it up as text.
    QTest::addColumn<QString>("signal");
    // Decides how the control is driven: empty means one click, anything else is typed and
    // followed by Return.
    QTest::addColumn<QString>("typed");
    QTest::newRow("button") << int(SettingsItemType::Button) << "settingsButton"
                            << "clicked()" << QString();
    QTest::newRow("secondary button") << int(SettingsItemType::ButtonSecondary) << "settingsButton"
                                      << "clicked()" << QString();
    QTest::newRow("link") << int(SettingsItemType::Link) << "settingsLink"
                          << "clicked()" << QString();
    QTest::newRow("switch") << int(SettingsItemType::Switch) << "settingsSwitch"
                            << "onChanged(bool)" << QString();
    QTest::newRow("check box") << int(SettingsItemType::Checkbox) << "settingsCheckBox"
                               << "onChanged(bool)" << QString();
    QTest::newRow("radio button") << int(SettingsItemType::RadioButton) << "settingsRadioButton"
                                  << "onChanged(bool)" << QString();
    QTest::newRow("input field") << int(SettingsItemType::InputField) << "settingsInputField"
                                 << "valueChanged(QString)"
                                 << "Large";
    // Password fields are checked by the text being edited, the plain input field by its committed
    // value.
    QTest::newRow("password keystrokes") << int(SettingsItemType::PasswordInputField) << "settingsInputField"
                                         << "editedTextChanged()"
                                         << "Large";
}

void TestPreferencesView::controlsDriveTheirItems()
{
    QFETCH(int, type);
    QFETCH(QString, control);
    QFETCH(QString, signal);
    QFETCH(QString, typed);
    // The id serves as a mark here: the control found in the scene has to carry the same one as
    // the item made for it.
    const OneItem one(SettingsItemType::Value(type), SettingsItemTextId::DoNotDisturb);
    PrefSession session;
    PrefViewFixture fixture(session);
    QVERIFY(fixture.load());
    SettingsItem* item = nullptr;
    // OneItem puts a single item on the page, so whichever the loop ends on is that item; null
    // means the page stayed empty.
    for (auto* candidate : fixture.model.getActivePage()->findChildren<SettingsItem*>())
        item = candidate;
    QVERIFY(item);
    // The string constructor of the spy expects what the SIGNAL() macro produces, the signature
    // with a code digit in front, for example "2clicked()".
    QSignalSpy spy(item, QByteArray(QByteArray::number(QSIGNAL_CODE) + signal.toLatin1()).constData());
    QList<QQuickItem*> controls = itemsNamed(qobject_cast<QQuickItem*>(fixture.window->rootObject()), control);
    QCOMPARE(controls.size(), 1);
    QCOMPARE(controls.at(0)->property("settingsTextId").toInt(), int(SettingsItemTextId::DoNotDisturb));
    if (typed.isEmpty()) {
        // Eight pixels from the left edge and halfway down, so the spot does not depend on how
        // wide the control is laid out.
        fixture.click(controls.at(0), QPointF(8, controls.at(0)->height() / 2));
    } else {
        controls.at(0)->forceActiveFocus();
        // Cleared first, because the typed text would otherwise be added to what the field already
        // shows.
        controls.at(0)->setProperty("text", QString());
        typeText(fixture.window.get(), typed);
        QTest::keyClick(fixture.window.get(), Qt::Key_Return);
    }
    // At least one and not exactly one, since the password row may signal for each of its five
    // letters.
    QVERIFY(spy.count() >= 1);
    if (signal == QLatin1String("valueChanged(QString)"))
        QCOMPARE(item->getValue(true), typed);
    if (signal == QLatin1String("editedTextChanged()"))
        QCOMPARE(item->getEditedText(), typed);
    // The item starts switched off, so one click has to leave it on.
    if (signal == QLatin1String("onChanged(bool)"))
        QVERIFY(item->isOn());
}

void TestPreferencesView::dropDownOffersOnlyItsEntries()
{
    const OneItem one(SettingsItemType::DropDown, SettingsItemTextId::VideoSizes);
    PrefSession session;
    PrefViewFixture fixture(session);
    QVERIFY(fixture.load());
    QList<QQuickItem*> boxes
        = itemsNamed(qobject_cast<QQuickItem*>(fixture.window->rootObject()), QStringLiteral("settingsDropDown"));
    QCOMPARE(boxes.size(), 1);
    QQuickItem* box = boxes.at(0);
    // Nothing in it takes typed text.
    QVERIFY(box->findChildren<QQuickItem*>().size() > 0);
    // Checked by class name, as QQuickTextInput is not part of Qt's public API. The count above
    // keeps the loop from passing merely because it found nothing to look at.
    for (QQuickItem* child : box->findChildren<QQuickItem*>())
        QVERIFY(!child->inherits("QQuickTextInput"));
    QCOMPARE(
        itemsNamed(box, QStringLiteral("dropDownText")).at(0)->property("text").toString(), QStringLiteral("Medium"));

    SettingsItem* item = nullptr;
    for (auto* candidate : fixture.model.getActivePage()->findChildren<SettingsItem*>())
        item = candidate;
    QSignalSpy values(item, &SettingsItem::valueChanged);
    box->forceActiveFocus();
    // Letters typed at the focused box must change nothing, neither as text nor by jumping to an
    // entry.
    typeText(fixture.window.get(), QStringLiteral("xyz"));
    QCOMPARE(values.count(), 0);
    // Space opens the list on the current entry, Medium. Down moves to Large and Return takes it,
    // which closes the list and changes the value once.
    QTest::keyClick(fixture.window.get(), Qt::Key_Space);
    QVERIFY(box->property("popupVisible").toBool());
    QTest::keyClick(fixture.window.get(), Qt::Key_Down);
    QTest::keyClick(fixture.window.get(), Qt::Key_Return);
    QVERIFY(!box->property("popupVisible").toBool());
    QCOMPARE(values.count(), 1);
    QCOMPARE(item->getValue(true), QStringLiteral("Large"));
    QCOMPARE(
        itemsNamed(box, QStringLiteral("dropDownText")).at(0)->property("text").toString(), QStringLiteral("Large"));

    // Escape closes the list without choosing.
    fixture.click(box);
    QVERIFY(box->property("popupVisible").toBool());
    QTest::keyClick(fixture.window.get(), Qt::Key_Escape);
    QVERIFY(!box->property("popupVisible").toBool());
    // Still the one change from before, so opening the list and leaving it with Escape sent
    // nothing.
    QCOMPARE(values.count(), 1);
}

void TestPreferencesView::focusedControlIsScrolledIntoView()
{
    const TestSupport::TestHandlers handlers(manySwitches);
    PrefSession session;
    PrefViewFixture fixture(session);
    QVERIFY(fixture.load());
    QQuickItem* content = fixture.item("preferencesContent");
    QList<QQuickItem*> switches
        = itemsNamed(qobject_cast<QQuickItem*>(fixture.window->rootObject()), QStringLiteral("settingsSwitch"));
    QCOMPARE(switches.size(), 24);
    // The content must be taller than the view, or there would be nothing to scroll and the checks
    // below would mean little.
    QVERIFY(content->property("contentHeight").toReal() > content->height());
    QCOMPARE(content->property("contentY").toReal(), 0.0);

    // Further down: it comes to stand 50 pixels above the bottom.
    switches.at(16)->forceActiveFocus();
    // Measures the switch's lower edge in the coordinates of the visible area. In a view 400
    // pixels high it has to lie at 350. Rounding absorbs fractions of a pixel.
    const QPointF lower = switches.at(16)->mapToItem(content, QPointF(0, switches.at(16)->height()));
    QCOMPARE(qRound(content->height() - lower.y()), 50);

    // The last one: the view stops at the end of the content.
    switches.last()->forceActiveFocus();
    // The largest possible offset is content height less view height: 1000 and 400 would give 600.
    // There is no content left below to keep the 50 pixel margin with.
    QCOMPARE(content->property("contentY").toReal(), content->property("contentHeight").toReal() - content->height());

    // Back up to the second: it stands 20 pixels below the top.
    switches.at(1)->forceActiveFocus();
    const QPointF second = switches.at(1)->mapToItem(content, QPointF(0, 0));
    // An offset above zero shows that the view stopped for the 20 pixel margin and did not simply
    // run back to the very top.
    QVERIFY(content->property("contentY").toReal() > 0);
    QCOMPARE(qRound(second.y()), 20);

    // A control already well inside the view does not move it.
    const qreal y = content->property("contentY").toReal();
    // Two switches below the one just placed near the top, so it is already in view and the offset
    // must stay exactly the same.
    switches.at(3)->forceActiveFocus();
    QCOMPARE(content->property("contentY").toReal(), y);
}

void TestPreferencesView::activationFocusesTheItem()
{
    const TestSupport::TestHandlers handlers(manySwitches);
    PrefSession session;
    PrefViewFixture fixture(session);
    QVERIFY(fixture.load());
    // Names page, section and item. The item is the last of the 24 switches, out of sight at
    // first, so focusing it has to scroll the view as well.
    fixture.model.activatePage(SettingsPageType::General, Utils::Settings::SettingsSectionType::Language,
        SettingsItemTextId::SignInAutomatically);
    QList<QQuickItem*> switches
        = itemsNamed(qobject_cast<QQuickItem*>(fixture.window->rootObject()), QStringLiteral("settingsSwitch"));
    // The focus may arrive after the call has returned, so this waits for it.
    QTRY_VERIFY(switches.last()->hasActiveFocus());
    QQuickItem* content = fixture.item("preferencesContent");
    QVERIFY(content->property("contentY").toReal() > 0);
    // The page reads the focused control's item as its help context's source.
    QCOMPARE(SettingsPage::findFocusItemSettingsTextId(fixture.window->activeFocusItem()),
        SettingsItemTextId::SignInAutomatically);
}

void TestPreferencesView::advancedPageWithoutWarnings()
{
    QmlWarnings warnings(Utils::SharedQmlEngineHelper::engine());
    // Stored before the fixture is built, so the page opens with this choice already made and its
    // server fields can be used.
    Orq::Settings(Orq::Settings::ProxySettings).setValue("proxy_settings/type", 2);
    PrefViewFixture fixture;
    QVERIFY(fixture.load());
    fixture.model.activatePage(SettingsPageType::Advanced);
    QCOMPARE(fixture.selectorTitle(), QStringLiteral("Advanced"));
    QQuickItem* root = qobject_cast<QQuickItem*>(fixture.window->rootObject());
    // The page's controls may appear only after the activation, so the test waits for the three
    // choices before it collects the fields.
    QTRY_COMPARE(itemsNamed(root, QStringLiteral("proxyChoice")).size(), 3);
    QList<QQuickItem*> servers = itemsNamed(root, QStringLiteral("proxyServerField"));
    QCOMPARE(servers.size(), 2);

    // The client's own proxy is chosen: its server fields take text and store it when left.
    servers.at(0)->forceActiveFocus();
    typeText(fixture.window.get(), QStringLiteral("proxy.example.com"));
    // Leaving the field with Tab is what stores it; the value is read from the settings straight
    // afterwards.
    QTest::keyClick(fixture.window.get(), Qt::Key_Tab);
    QCOMPARE(Orq::Settings(Orq::Settings::ProxySettings).value("proxy_settings/httpserver").toString(),
        QStringLiteral("proxy.example.com"));
    QList<QQuickItem*> ports = itemsNamed(root, QStringLiteral("proxyPortField"));
    ports.at(0)->forceActiveFocus();
    // The letter must be dropped on entry, so "80a80" ends up stored as 8080.
    typeText(fixture.window.get(), QStringLiteral("80a80"));
    QTest::keyClick(fixture.window.get(), Qt::Key_Tab);
    QCOMPARE(Orq::Settings(Orq::Settings::ProxySettings).value("proxy_settings/httpport").toString(),
        QStringLiteral("8080"));

    // "No proxy" stores its choice and leaves the servers alone.
    QList<QQuickItem*> choices = itemsNamed(root, QStringLiteral("proxyChoice"));
    // The first choice stores type 0. It disables the item around the server field, while the
    // server name entered above stays stored for later.
    fixture.click(choices.at(0), QPointF(8, choices.at(0)->height() / 2));
    QCOMPARE(Orq::Settings(Orq::Settings::ProxySettings).value("proxy_settings/type").toInt(), 0);
    QVERIFY(!servers.at(0)->parentItem()->isEnabled());
    QCOMPARE(Orq::Settings(Orq::Settings::ProxySettings).value("proxy_settings/httpserver").toString(),
        QStringLiteral("proxy.example.com"));
    QCOMPARE(warnings.seen(), QStringList());
}

void TestPreferencesView::settingsViewShowsThePreferences()
{
    QmlWarnings warnings(Utils::SharedQmlEngineHelper::engine());
    PrefViewFixture fixture;
    QVERIFY(fixture.load());
    // Leaves the model without an active page, so the page found active further down must have
    // been set by the new view and not by the one already loaded.
    fixture.model.activatePage(SettingsPageType::Invalid);
    QQmlComponent component(Utils::SharedQmlEngineHelper::engine());
    component.setData("import Kelvandor.Controls 2.0\n"
                      "SettingsView { width: 300; height: 400; model: testSettingsModel; theme: newZorvStyle }",
        QUrl());
    // Created in the window's context, where testSettingsModel is defined. The pointer owns the
    // view, and a failed creation leaves it null with the reason in the component.
    std::unique_ptr<QObject> view(component.create(fixture.window->context()));
    QVERIFY2(view, qPrintable(component.errorString()));
    // Puts the view into the window's scene. A visual parent does not take ownership, so the reset
    // below is what destroys it.
    qobject_cast<QQuickItem*>(view.get())->setParentItem(fixture.window->contentItem());
    // Shown on the page last shown; gone, no page is active.
    QCOMPARE(fixture.model.activePageType(), int(SettingsPageType::General));
    QVERIFY(view->findChild<QQuickItem*>("preferencesView"));
    // Destroying this view has to clear the active page, even though the fixture's own view on the
    // same model is still loaded.
    view.reset();
    QCOMPARE(fixture.model.activePageType(), int(SettingsPageType::Invalid));
    QCOMPARE(warnings.seen(), QStringList());
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestPreferencesView)
#include "tst_prefview.moc"
