// The main window's communications area: sessions shown as tabs widen the window by the area and
// give the width back when they go.
#include "demosession.h"
#include "logwatch.h"
#include "qmlwarnings.h"
#include "quickitems.h"
#include "sceneturns.h"
#include "testmain.h"

#include "Models/tabbed_communications_model.h"
#include "Providers/factory.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/Service.h>

#include <QQuickItem>
#include <QScreen>

#include <memory>

using Orq::Controllers::CommunicationSession;
using QML::MainWindow;

namespace {

using TestSupport::Demo::app;

using TestSupport::findItem;

// Walks the visual tree through childItems() rather than QObject children, so an item counts
// wherever its QObject parent is. The starting item counts too, and a null one gives 0.
int countItems(QQuickItem* parent, const QString& name)
{
    if (!parent)
        return 0;
    int count = parent->objectName() == name ? 1 : 0;
    const QList<QQuickItem*> children = parent->childItems();
    for (QQuickItem* child : children)
        count += countItems(child, name);
    return count;
}

// A session and its UI object, shown as a tab while it lives.
struct Tab
{
    // Declared before uiData, which is built from this session; members are destroyed in reverse,
    // so the session outlives the UI object that points to it.
    std::unique_ptr<CommunicationSession> session{new CommunicationSession(CommunicationSession::Chat)};
    std::unique_ptr<Utils::CommunicationSessionUiData> uiData{new Utils::CommunicationSessionUiData(session.get())};
    // Not owned: the destructor calls into it, so the model must outlive the Tab.
    Models::TabbedCommunicationsModel* model;

    explicit Tab(Models::TabbedCommunicationsModel* tabs)
        : model(tabs)
    {
        uiData->setTitle(QStringLiteral("Ada Lovelace"));
        model->addCommunication(uiData.get(), 0);
    }
    // The body runs before the members are destroyed, so the model gives up the pointer while the
    // UI object still exists.
    ~Tab() { model->removeCommunication(uiData.get()); }
};

} // namespace

class TestCommsWindowTabs : public QObject
{
    Q_OBJECT

private slots:
    // A failed check here makes Qt Test skip the test functions, so they can use tabs() without
    // testing it for null again.
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        m_Style = std::make_unique<QML::Style>();
        QVERIFY(TestSupport::Demo::signIn());
        QVERIFY(tabs());
    }

    // Runs before each test function, so a window made there starts from these widths and not from
    // ones stored earlier. The expected 800 is their sum, 300 + 500.
    void init()
    {
        Orq::Settings settings(Orq::Settings::ApplicationSettings);
        settings.setValue(QString::fromLatin1(MainWindow::KWidthKey), 300);
        settings.setValue(QString::fromLatin1(MainWindow::KCommunicationAreaWidthKey), 500);
    }

    // The first tab widens the window by the communications area, the last one leaving narrows
    // it back to the list, and neither leaves a QML warning.
    void windowWidensForTabs()
    {
        auto window = makeWindow();
        // Listens from before activate(), so warnings given while the scene loads count too.
        TestSupport::QmlMessages messages(window->engine());
        QVERIFY(window->activate());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->width(), 300);
        QQuickItem* root = qobject_cast<QQuickItem*>(window->rootObject());
        QVERIFY(!findItem(root, QStringLiteral("communicationArea"))->isVisible());

        {
            // The inner block sets the tabs' lifetime: at its closing brace second is removed
            // first, then first, which leaves the model without either.
            Tab first(tabs());
            // The window with its frame stays on the screen.
            const QMargins frame = window->frameMargins();
            // The limit for the content alone: with 800 available and a frame of 4 on each side it
            // is 792, and the window is expected at 792 instead of 800.
            const int screenWidth = window->screen()->availableSize().width() - frame.left() - frame.right();
            QTRY_COMPARE(window->width(), qMin(800, screenWidth));
            QVERIFY(findItem(root, QStringLiteral("communicationArea"))->isVisible());
            QTRY_COMPARE(countItems(root, QStringLiteral("communicationTab")), 1);
            QTRY_VERIFY(findItem(root, QStringLiteral("communicationUi")));
            QCOMPARE(window->leftAreaWidth(), 300);

            // A second tab keeps the width; the user's resizing goes to the communications area.
            Tab second(tabs());
            QTRY_COMPARE(countItems(root, QStringLiteral("communicationTab")), 2);
            QCOMPARE(window->width(), qMin(800, screenWidth));
            // The list keeps its 300, so a width of 900 leaves 900 - 300 = 600 for the
            // communications area.
            window->resize(900, window->height());
            QTRY_COMPARE(window->communicationAreaWidth(), 600);
            QCOMPARE(window->leftAreaWidth(), 300);
        }
        QTRY_COMPARE(window->width(), 300);
        QVERIFY(!findItem(root, QStringLiteral("communicationArea"))->isVisible());
        // The area is hidden, yet it keeps the user's 600 rather than going back to the stored
        // 500.
        QCOMPARE(window->communicationAreaWidth(), 600);
        QVERIFY(TestSupport::nextFrame(window.get()));
        // Checked last, so warnings from removing the tabs count as well; the joined messages are
        // printed on failure.
        QVERIFY2(messages.seen().isEmpty(), qPrintable(messages.seen().join(QLatin1Char('\n'))));
    }

private:
    std::unique_ptr<QML::Style> m_Style;

    // Gives null when the factory or the manager is absent, or when the manager's model is of
    // another type.
    static Models::TabbedCommunicationsModel* tabs()
    {
        Providers::Factory* factory = app()->providersFactory();
        Utils::CommunicationsWindowManager* manager = factory ? factory->getCommunicationsWindowManager() : nullptr;
        return manager ? qobject_cast<Models::TabbedCommunicationsModel*>(manager->getTabbedCommunicationsModel())
                       : nullptr;
    }

    // The caller owns the window. In the test it is declared before the message collector and the
    // tabs, so it is destroyed after them.
    static std::unique_ptr<MainWindow> makeWindow()
    {
        Providers::Factory* factory = app()->providersFactory();
        return std::make_unique<MainWindow>(app()->client(), factory, app()->getMenuActionProvider(),
            factory ? factory->getCommunicationsWindowManager() : nullptr, app()->settingsModel(), false, nullptr);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestCommsWindowTabs)
#include "tst_commswindowtabs.moc"
