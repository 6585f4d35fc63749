// A web button configured with one link that opens outside the window: a click on the left pane's
// button opens the link at once, and the main window keeps the view it showed.
#include "../../common/demosession.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/MainWindow/web_button_ui_helper.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Services/WebButtonHandler.h>

#include <QDesktopServices>
#include <QPointF>
#include <QQuickItem>
#include <QTest>
#include <QUrl>

namespace {

using TestSupport::Demo::app;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

// Signs in with a web button made of a single link that opens outside, clicks it and looks at both
// the link handed to the desktop and the window left behind. The class here stands in for the
// browser: it is the desktop's handler for https while it lives and collects the links it is
// given. The sign-in is a test slot of its own and has to stay first, as Qt Test runs the slots in
// the order they are declared and the click needs its window.
class DirectBrowser : public QObject
{
    Q_OBJECT
public:
    DirectBrowser() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    // Qt would otherwise go on handing https links to an object that no longer exists.
    ~DirectBrowser() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> opened;

public slots:
    // Found by its name at run time, so renaming it means changing the text given to
    // setUrlHandler() too.
    void open(const QUrl& url) { opened << url; }
};

} // namespace

class TestWebButtonDirect : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void signIn()
    {
        QVERIFY(app()->initialize());
        // The configuration goes in together with the sign-in. The placeholder in the address is
        // filled only when the link opens.
        QVERIFY(TestSupport::Demo::signIn(QStringLiteral("alice"),
            {{Orq::Configuration::ConfigId::WebLinksConfiguration,
                QVariantMap{
                    {QStringLiteral("url"), QStringLiteral("https://portal.demo.quorvandel.example/?u=%(UserName)")},
                    {QStringLiteral("target"), QStringLiteral("browser")}}}}));
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        // The handler may not exist yet and reads its configuration later, so both are waited for.
        QTRY_VERIFY(mainWindow()->getWebButtonHandler() && mainWindow()->getWebButtonHandler()->getReady());
    }

    void clickOpensTheLinkAtOnce()
    {
        DirectBrowser browser;
        QQuickItem* button = item(QStringLiteral("leftPaneButton6"));
        QVERIFY(button);
        // The server gives no tool tip of its own.
        QCOMPARE(button->property("toolTip").toString(), QStringLiteral("Web Link"));
        const QString before = item(QStringLiteral("activeView"))->property("state").toString();
        // If the web view were already showing, an unchanged state afterwards would prove nothing.
        QVERIFY(before != QLatin1String("webButtonView"));

        const QPointF centre(button->width() / 2, button->height() / 2);
        // The click is sent to the window at the button's middle: for a button 40 by 40, the point
        // (20, 20) carried over to the scene.
        QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, button->mapToScene(centre).toPoint());
        QTRY_COMPARE(browser.opened.size(), 1);
        // The user name's @ arrives as %40, so it is encoded when it takes the placeholder's
        // place.
        QCOMPARE(browser.opened.at(0),
            QUrl(QStringLiteral("https://portal.demo.quorvandel.example/?u=alice%40demo.quorvandel.example")));
        QCOMPARE(item(QStringLiteral("activeView"))->property("state").toString(), before);
        // This address is for pages shown inside the window; a link sent outside leaves it empty.
        QCOMPARE(mainWindow()->getWebButtonUiHelper()->url(), QString());
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestWebButtonDirect)
#include "tst_webbuttondirect.moc"
