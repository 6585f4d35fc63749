// The web button: where its helper opens a link (inside the window, through the program's own
// scheme, or with the desktop), login tokens, the box when no browser takes a link, and the road
// through the signed-in main window, whose demo links open with the mouse.
#include "../../common/demosession.h"
#include "../../common/menuwalk.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Dialogs/message_window.h"
#include "Utils/MainWindow/web_button_ui_helper.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Services/WebButtonHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QApplication>
#include <QDesktopServices>
#include <QPoint>
#include <QPointF>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

using Orq::Services::WebButtonHandler;
using TestSupport::openMessageBoxes;
using TestSupport::Demo::app;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

// Takes the links the desktop is asked to open for a scheme, as a browser would.
class Browser : public QObject
{
    Q_OBJECT
public:
    // There is one handler per scheme in the whole process and a new one replaces the last, so two
    // of these for the same scheme should not live at once. Qt calls the slot by the name given
    // here.
    explicit Browser(const QString& scheme)
        : m_Scheme(scheme)
    {
        QDesktopServices::setUrlHandler(m_Scheme, this, "open");
    }
    // Gives the scheme back, so that no link is sent to a deleted object and a later test can see
    // the desktop without a browser.
    ~Browser() override { QDesktopServices::unsetUrlHandler(m_Scheme); }
    QStringList opened;

public slots:
    // Kept as readable text, not as a QUrl: toString() shows an encoded space as a space, which
    // the expected texts below count on.
    void open(const QUrl& url) { opened << url.toString(); }

private:
    QString m_Scheme;
};

// Closes the message boxes that are open and waits until none is left, so that a test can count
// its own boxes from zero.
void closeBoxes()
{
    for (Dialogs::MessageWindow* box : openMessageBoxes())
        box->close();
    QTRY_VERIFY(openMessageBoxes().isEmpty());
}

// A handler over a session of its own, with a configuration the test gives.
struct WebButtonsFixture
{
    // The order of the members matters. They are destroyed from the last to the first, so the
    // helper goes before the handler, and both before the session and the configuration they were
    // given pointers to.
    Orq::Configuration::Config config;
    Orq::Sessions::SessionManagerBase session{QStringLiteral("erin")};
    std::unique_ptr<WebButtonHandler> handler;
    std::unique_ptr<Utils::WebButtonUiHelper> helper;

    // With no argument the map of links is empty, which stands for a server that configured
    // nothing.
    explicit WebButtonsFixture(const QVariantMap& links = {})
    {
        // The links are in the configuration before the handler is made, so it cannot read a
        // half-filled one.
        config.setValue(Orq::Configuration::ConfigId::WebLinksConfiguration, links);
        session.setConfiguration(&config);
        // The "de" is the language that the placeholder takes in linkRoutes().
        handler = std::make_unique<WebButtonHandler>(
            &session, &config, session.contactsManager(), QStringLiteral("de"), nullptr);
        helper = std::make_unique<Utils::WebButtonUiHelper>(handler.get(), nullptr);
    }
    // Runs the event loop until the handler has read its configuration, and gives false if the
    // wait runs out. Tests that open links call it first, since links are ignored until then.
    bool waitReady()
    {
        return QTest::qWaitFor([this] { return handler->getReady(); });
    }
};

// The target "main" makes the link open inside the window; a configuration without a target opens
// it outside.
QVariantMap directLink(const QString& url)
{
    return QVariantMap{{QStringLiteral("url"), url}, {QStringLiteral("target"), QStringLiteral("main")}};
}

// The target must not be null. An item 100 by 40 gives its point (50, 20), carried over to scene
// coordinates and rounded to whole pixels.
QPoint centreOf(QQuickItem* target)
{
    return target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
}

// The window's drop area lies over the views without taking clicks: the clicks go to the point.
bool doubleClick(const QString& name)
{
    QQuickItem* target = item(name);
    if (!target || !target->isVisible())
        return false;
    QTest::mouseDClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, centreOf(target));
    return true;
}

// False means that the item is missing or hidden. True says only that the click was sent, so
// callers wait for its effect themselves.
bool clickAt(const QString& name)
{
    QQuickItem* target = item(name);
    if (!target || !target->isVisible())
        return false;
    QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, centreOf(target));
    return true;
}

// The button's number in the left pane; with it the object name becomes "leftPaneButton6".
const int KWebButton = 6;

} // namespace

// The tests up to the sign-in use helpers of their own and need no window. Those after it share
// one signed-in window and depend on their order: the menu test brings the list of links up, the
// mouse test leaves it showing, and the test of a page inside the window comes back to it, so that
// the last one can double-click a link again.
class TestWebButtons : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void schemesThatOpenInside_data()
    {
        // The second column says whether the window may take the link itself, the third whether
        // the link has the program's own scheme.
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("local");
        QTest::addColumn<bool>("zorv");
        QTest::newRow("https") << "https://example.org/a" << true << false;
        QTest::newRow("http") << "http://example.org" << true << false;
        QTest::newRow("file") << "file:///tmp/page.html" << true << false;
        // The program's own scheme counts for both questions: it is taken inside the window and is
        // also told apart from web pages.
        QTest::newRow("own scheme") << "zorv:join?room=1" << true << true;
        // Schemes are compared with regard to case, so capitals are not recognised, although the
        // same address in small letters is.
        QTest::newRow("capital scheme") << "HTTPS://example.org" << false << false;
        QTest::newRow("own scheme in capitals") << "ZORV:join" << false << false;
        QTest::newRow("mail") << "mailto:someone@example.org" << false << false;
        QTest::newRow("no colon") << "example.org/page" << false << false;
        // The colon at position 0 leaves an empty scheme, and the "https" after it does not count.
        QTest::newRow("colon first") << ":https" << false << false;
        // The text "zorv:" is there from the second character on, but only a match at the very
        // start counts.
        QTest::newRow("scheme later in the text") << "xzorv:join" << false << false;
    }

    void schemesThatOpenInside()
    {
        QFETCH(QString, url);
        QFETCH(bool, local);
        QFETCH(bool, zorv);
        // Both answers come from the text of the link alone, so the helper works here without a
        // handler.
        Utils::WebButtonUiHelper helper(nullptr, nullptr);
        QCOMPARE(helper.delegatesLocallyAllowed(url), local);
        QCOMPARE(helper.isZorv(url), zorv);
    }

    void fallbackTooltip_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("none") << 0 << "Web Link";
        QTest::newRow("configuration") << 1 << "Configuration error";
        QTest::newRow("content") << 2 << "Unable to load content";
        // A number without a text of its own reads like 0, so an error added later shows "Web
        // Link" until it is given one.
        QTest::newRow("unknown") << 7 << "Web Link";
    }

    void fallbackTooltip()
    {
        QFETCH(int, error);
        QFETCH(QString, tooltip);
        Utils::WebButtonUiHelper helper(nullptr, nullptr);
        QCOMPARE(helper.getTooltip(error), tooltip);
    }

    // What the server's configuration makes of the button, once it has arrived.
    void configurationRead_data()
    {
        QTest::addColumn<QVariantMap>("links");
        QTest::addColumn<bool>("direct");
        QTest::addColumn<bool>("targetMain");
        QTest::addColumn<int>("groups");
        QTest::addColumn<int>("error");
        const QVariantMap link{{QStringLiteral("name"), QStringLiteral("A")},
            {QStringLiteral("url"), QStringLiteral("https://a.example")}};
        // A link with a name but no address. It is used to see which links and groups are dropped.
        const QVariantMap noAddress{{QStringLiteral("name"), QStringLiteral("B")}};
        QTest::newRow("direct inside") << directLink(QStringLiteral("https://a.example")) << true << true << 0 << 0;
        // Without a target the link is still a direct one, but it does not open in the main
        // window.
        QTest::newRow("direct outside") << QVariantMap{{QStringLiteral("url"), QStringLiteral("https://a.example")}}
                                        << true << false << 0 << 0;
        // The address key is there though its value is empty, so the button stays direct and
        // reports error 1.
        QTest::newRow("direct without address")
            << QVariantMap{{QStringLiteral("url"), QString()}} << true << false << 0 << 1;
        // Two groups go in and one comes out. "G" stays because one of its links has an address;
        // "Empty" holds only a link without one and is left out. Error stays 0, as there is still
        // something to show.
        QTest::newRow("groups") << QVariantMap{{QStringLiteral("groups"),
            QVariantList{QVariantMap{{QStringLiteral("name"), QStringLiteral("G")},
                             {QStringLiteral("links"), QVariantList{link, noAddress}}},
                QVariantMap{{QStringLiteral("name"), QStringLiteral("Empty")},
                    {QStringLiteral("links"), QVariantList{noAddress}}}}}}
                                << false << false << 1 << 0;
        // Neither an address nor groups: the button is not direct, has no groups and reports error
        // 1, for which fallbackTooltip() expects "Configuration error".
        QTest::newRow("nothing configured") << QVariantMap() << false << false << 0 << 1;
    }

    void configurationRead()
    {
        QFETCH(QVariantMap, links);
        QFETCH(bool, direct);
        QFETCH(bool, targetMain);
        QFETCH(int, groups);
        QFETCH(int, error);
        WebButtonsFixture fixture(links);
        // Reading happens after the constructor has returned. This holds only because the event
        // loop has not run in between.
        QVERIFY(!fixture.handler->getReady());
        QVERIFY(fixture.waitReady());
        QCOMPARE(fixture.handler->isDirect(), direct);
        QCOMPARE(fixture.handler->targetMain(), targetMain);
        // Each top-level row of the model is one group that was kept.
        QCOMPARE(fixture.handler->linkGroups()->rowCount(), groups);
        QCOMPARE(fixture.handler->error(), error);
    }

    // Before the configuration has arrived a link does nothing at all.
    void notReadyIgnoresLinks()
    {
        WebButtonsFixture fixture(directLink(QStringLiteral("https://a.example")));
        QSignalSpy unresolved(fixture.helper.get(), &Utils::WebButtonUiHelper::unresolvedUrlChanged);
        // There is no waitReady() before this on purpose of the check: the handler has not read
        // its links yet. Even the raw address must not be remembered, so nothing opens later when
        // the configuration arrives.
        fixture.helper->handleLink(QStringLiteral("https://a.example"), true);
        QCOMPARE(unresolved.count(), 0);
        QCOMPARE(fixture.helper->unresolvedUrl(), QString());
        QCOMPARE(fixture.helper->url(), QString());
    }

    // Each link goes where its target and scheme send it, with its placeholders filled.
    void linkRoutes_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("targetMain");
        // Of the last three columns each row fills just one, the place where the link must end up;
        // the two left empty are checked as well.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("relayed");
        QTest::addColumn<QString>("opened");
        // The three rows write the placeholder as Language, language and LANGUAGE, and each
        // becomes "de": its case does not matter.
        QTest::newRow("inside") << "https://a.example/?lang=%(Language)" << true << "https://a.example/?lang=de"
                                << QString() << QString();
        QTest::newRow("own scheme inside")
            << "zorv:join?lang=%(language)" << true << QString() << "zorv:join?lang=de" << QString();
        QTest::newRow("outside") << "https://b.example/%(LANGUAGE)" << false << QString() << QString()
                                 << "https://b.example/de";
    }

    void linkRoutes()
    {
        QFETCH(QString, link);
        QFETCH(bool, targetMain);
        QFETCH(QString, shown);
        QFETCH(QString, relayed);
        QFETCH(QString, opened);
        // Has to be there before the link is handled, so that an https link sent outside lands in
        // its list.
        Browser browser(QStringLiteral("https"));
        WebButtonsFixture fixture(directLink(link));
        QVERIFY(fixture.waitReady());
        // The signal is sent while handleLink() runs, so the spy must be connected before it.
        QSignalSpy zorv(fixture.helper.get(), &Utils::WebButtonUiHelper::zorvLinkClicked);
        fixture.helper->handleLink(link, targetMain);
        // The link is remembered as it was given, with its placeholders still unfilled, wherever
        // it goes.
        QCOMPARE(fixture.helper->unresolvedUrl(), link);
        // Only a page shown inside sets this. For the own scheme it stays empty, although the
        // target is the main window.
        QCOMPARE(fixture.helper->url(), shown);
        // Expects one signal for the row with the own scheme and none for the others, so a web
        // link is not relayed by mistake.
        QCOMPARE(zorv.count(), relayed.isEmpty() ? 0 : 1);
        if (!relayed.isEmpty())
            QCOMPARE(zorv.at(0).at(0).toString(), relayed);
        QCOMPARE(browser.opened, opened.isEmpty() ? QStringList() : QStringList{opened});
    }

    // Showing the same page again does not reload it behind the user's back.
    void samePageAnnouncedOnce()
    {
        WebButtonsFixture fixture(directLink(QStringLiteral("https://a.example")));
        QVERIFY(fixture.waitReady());
        // Two identical calls give one change signal; a second signal would have the page loaded
        // again.
        QSignalSpy changed(fixture.helper.get(), &Utils::WebButtonUiHelper::urlChanged);
        fixture.helper->handleLink(QStringLiteral("https://a.example"), true);
        fixture.helper->handleLink(QStringLiteral("https://a.example"), true);
        QCOMPARE(changed.count(), 1);
    }

    // Links that need a login token wait for it and open in the order the tokens come, each where
    // it was meant to go.
    void linksWaitForTheirTokens()
    {
        Browser browser(QStringLiteral("https"));
        WebButtonsFixture fixture(directLink(QStringLiteral("https://a.example")));
        QVERIFY(fixture.waitReady());
        // From here on requests for a token are kept unanswered until the test answers them one by
        // one, which lets it choose the order.
        fixture.handler->setTokensHeld(true);
        fixture.helper->handleLink(QStringLiteral("https://inside.example/?t=%(LoginToken)"), true);
        fixture.helper->handleLink(QStringLiteral("https://outside.example/?t=%(LoginToken)"), false);
        // The requests stand in the order the links were handled: 0 is the inside link, 1 the
        // outside one.
        const QList<int> pending = fixture.handler->pendingTokenRequests();
        QCOMPARE(pending.size(), 2);
        // Neither link may open with its placeholder unfilled while its token is awaited.
        QCOMPARE(fixture.helper->url(), QString());
        QVERIFY(browser.opened.isEmpty());

        // The later request is answered first. The token must reach the link that asked for it,
        // not the one that has waited longest.
        QVERIFY(fixture.handler->answerTokenRequest(pending.at(1)));
        QCOMPARE(browser.opened,
            QStringList{QStringLiteral("https://outside.example/?t=") + fixture.handler->tokenFor(pending.at(1))});
        QCOMPARE(fixture.helper->url(), QString());
        QVERIFY(fixture.handler->answerTokenRequest(pending.at(0)));
        // The inside link now shows its page with its own token, although the other was answered
        // before it.
        QCOMPARE(fixture.helper->url(),
            QStringLiteral("https://inside.example/?t=") + fixture.handler->tokenFor(pending.at(0)));
        QCOMPARE(browser.opened.size(), 1);

        // A token nobody waits for opens nothing.
        emit fixture.handler->loginTokenReceived(pending.at(0), QStringLiteral("late"));
        QCOMPARE(browser.opened.size(), 1);
        // The request was answered above, so its number no longer belongs to a waiting link and
        // the new token must not replace the page.
        QVERIFY(!fixture.helper->url().contains(QLatin1String("late")));
    }

    // Without a program for the link the user is told, with the address to copy, once however often
    // that link fails.
    void noBrowserTellsTheUser()
    {
        WebButtonsFixture fixture(directLink(QStringLiteral("https://a.example")));
        QVERIFY(fixture.waitReady());
        // Boxes left by an earlier test would spoil the count of one below.
        closeBoxes();
        // No handler is set for this made-up scheme, and the target is outside the window, so the
        // desktop is asked and cannot open it.
        fixture.helper->handleLink(QStringLiteral("nobrowser://a.example"), false);
        QTRY_COMPARE(openMessageBoxes().size(), 1);
        QVERIFY(openMessageBoxes().at(0)->text().contains(QLatin1String("No program on this computer")));
        fixture.helper->handleLink(QStringLiteral("nobrowser://a.example"), false);
        // The same link fails again while its first box is still open, and the count has to stay 1
        // rather than grow to 2.
        QCOMPARE(openMessageBoxes().size(), 1);
        closeBoxes();
    }

    // The signed-in window.

    void signIn()
    {
        QVERIFY(TestSupport::Demo::signIn());
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        QVERIFY(mainWindow()->getWebButtonUiHelper());
        // The handler reads its links only some time after the sign-in, and clicks made before
        // that would do nothing.
        QTRY_VERIFY(mainWindow()->getWebButtonHandler()->getReady());
        QTRY_VERIFY(item(QStringLiteral("leftPaneButton%1").arg(KWebButton)));
    }

    // Window > Web Links shows the same links as the left pane's button.
    void windowMenuShowsTheLinks()
    {
        mainWindow()->showContactList();
        // The list may not have been made yet or may be hidden; either way it is out of sight, so
        // the menu has something to bring up.
        QTRY_VERIFY(!item(QStringLiteral("webLinksList")) || !item(QStringLiteral("webLinksList"))->isVisible());
        // Wide enough for the menu bar to show every header.
        mainWindow()->resize(720, mainWindow()->height());
        auto* top = qobject_cast<Utils::Menu::MenuItem*>(
            mainWindow()->getMenuBarHandler()->getMenuItem(Utils::MenuBar::MenuId::EWindow));
        QVERIFY(top);
        // The ampersand marks the shortcut letter and is part of the entry's text, so the search
        // has to include it.
        Utils::Menu::MenuItem* links = TestSupport::findShown(
            top->getMenuModel(), Utils::MenuBar::WindowContext::EMainWindow, QStringLiteral("&Web Links"));
        QVERIFY(links);
        QVERIFY(links->isEnabled());
        QVERIFY(TestSupport::clickBarEntry(mainWindow(), links));
        QTRY_COMPARE(mainWindow()->activeView(), QStringLiteral("webButtonView"));
        QTRY_VERIFY(item(QStringLiteral("webLinksList"))->isVisible());
    }

    // The demo's web button lists the company's links; a double click opens a link that needs a
    // login token in the browser with the token the server issued.
    void linkOpensWithTheMouse()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        Browser browser(QStringLiteral("https"));
        QQuickItem* button = item(QStringLiteral("leftPaneButton%1").arg(KWebButton));
        QVERIFY(button);
        // None of the texts getTooltip() falls back on, so the button shows a name given for these
        // links.
        QCOMPARE(button->property("toolTip").toString(), QStringLiteral("Company Links"));
        QVERIFY(clickAt(button->objectName()));
        QTRY_VERIFY(item(QStringLiteral("webLinksList"))->isVisible());

        // Connected before the double click, or a token that comes quickly would be missed.
        QSignalSpy tokens(mainWindow()->getWebButtonHandler(), &WebButtonHandler::loginTokenReceived);
        QVERIFY(doubleClick(QStringLiteral("webLink_Expenses")));
        QTRY_COMPARE(browser.opened.size(), 1);
        // One link asks for one token; a second signal would mean that it was requested twice.
        QCOMPARE(tokens.count(), 1);
        // The signal carries the number of the request first and the token second.
        const QString token = tokens.at(0).at(1).toString();
        QVERIFY(!token.isEmpty());
        QCOMPARE(browser.opened.at(0), QStringLiteral("https://expenses.demo.quorvandel.example/login?token=") + token);

        // The user's own data fills the other links.
        QVERIFY(doubleClick(QStringLiteral("webLink_Service desk")));
        // The list of opened links keeps growing through the test, so the second link brings it to
        // 2 and stands at index 1.
        QTRY_COMPARE(browser.opened.size(), 2);
        // The space in the name is how Browser::open() writes it down, not necessarily how the
        // address is encoded.
        QCOMPARE(browser.opened.at(1), QStringLiteral("https://help.demo.quorvandel.example/ask?name=Alice Marsh"));
        // Both links went outside, so the list stays in view, and the next test double-clicks in
        // it.
        QVERIFY(item(QStringLiteral("webLinksList"))->isVisible());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A link meant for the window shows its page there; Back returns to the list.
    void linkOpensInsideTheWindow()
    {
        // Nothing should reach it here; it is set so that a link sent outside by mistake is
        // noticed.
        Browser browser(QStringLiteral("https"));
        QVERIFY(doubleClick(QStringLiteral("webLink_Intranet")));
        // Both placeholders are filled from the signed-in session: the user's address with its @
        // as %40, and "en" as the language, unlike the "de" of the fixture.
        QTRY_COMPARE(mainWindow()->getWebButtonUiHelper()->url(),
            QStringLiteral(
                "https://intranet.demo.quorvandel.example/home?user=alice%40demo.quorvandel.example&lang=en"));
        QVERIFY(browser.opened.isEmpty());
        QTRY_VERIFY(!item(QStringLiteral("webLinksList"))->isVisible());
        QVERIFY(item(QStringLiteral("webButtonPage"))->property("active").toBool());
        // Needed by the next test as well, which looks for a link in the list.
        QVERIFY(clickAt(QStringLiteral("webLinksBackButton")));
        QTRY_VERIFY(item(QStringLiteral("webLinksList"))->isVisible());
    }

    // Without a browser for the link the window tells the user.
    void noBrowserInTheWindow()
    {
        closeBoxes();
        // No Browser lives in this test and the earlier ones gave https back, so the link is left
        // to the desktop itself, and the test expects that to fail.
        QVERIFY(doubleClick(QStringLiteral("webLink_Expenses")));
        // The link needs a login token before it can be opened, so the box may come some time
        // after the double click.
        QTRY_COMPARE(openMessageBoxes().size(), 1);
        closeBoxes();
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestWebButtons)
#include "tst_webbuttons.moc"
