// The emergency address as a user of an account that must verify it meets it: the question right
// after sign-in, the service's page in the browser where the address is entered, a refused
// address corrected, the question again after a reconnection, the menu's Update Emergency Address,
// and the sign-out that follows a verification cancelled at sign-in. The browser is played by the
// test: it receives the page the program opens and fills in the service's form over HTTP.
#include "../../common/demosession.h"
#include "../../common/menuwalk.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "urlcatcher.h"
#include "verificationboxes.h"

#include "Dialogs/message_window.h"
#include "Providers/menu_action_provider.h"
#include "Utils/Shell/external_service_verification.h"
#include "application.h"
#include "libqml/components/loginwindow.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Simulation/AddressVerification.h>
#include <Orq/Simulation/Service.h>

#include <QAction>
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using TestSupport::Demo::app;
using TestSupport::Verification::boxTitled;

namespace {

const QString KUser = QStringLiteral("dave@demo.quorvandel.example");

Orq::Simulation::AddressVerification* service()
{
    return app()->client()->service()->addressVerification();
}

// Clicks the box's button as the user does; false when the box or button is not there.
bool clickButton(const QString& boxTitle, QDialogButtonBox::StandardButton which)
{
    if (!QTest::qWaitFor([boxTitle] { return boxTitled(boxTitle) != nullptr; }))
        return false;
    Dialogs::MessageWindow* box = boxTitled(boxTitle);
    QPushButton* button = box->buttonBox()->button(which);
    if (!button || !QTest::qWaitForWindowExposed(box))
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// The browser's side: the page and the form of the service, with the cookies the page sets.
class Browser
{
public:
    QString get(const QUrl& url)
    {
        QUrl plain = url;
        plain.setUserInfo(QString());
        return wait(m_Net.get(QNetworkRequest(plain)));
    }
    QString submit(const QUrl& page, const QString& street, const QString& city, const QString& postcode)
    {
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("street"), QString::fromLatin1(QUrl::toPercentEncoding(street)));
        form.addQueryItem(QStringLiteral("city"), QString::fromLatin1(QUrl::toPercentEncoding(city)));
        form.addQueryItem(QStringLiteral("postcode"), QString::fromLatin1(QUrl::toPercentEncoding(postcode)));
        QUrl target = page;
        target.setUserInfo(QString());
        target.setQuery(QString());
        QNetworkRequest request(target);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        return wait(m_Net.post(request, form.toString(QUrl::FullyEncoded).toLatin1()));
    }

private:
    static QString wait(QNetworkReply* reply)
    {
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000))
            return QString();
        const QString body = QString::fromUtf8(reply->readAll());
        reply->deleteLater();
        return body;
    }
    QNetworkAccessManager m_Net;
};

// The sign-out the program asks for when a verification at sign-in fails.
QAction* signOutAction()
{
    return app()->getMenuActionProvider()->getAction(Providers::ActionSignOut);
}

bool signedIn()
{
    return app()->currentSession() && app()->getMainWindow();
}

} // namespace

class TestEmergencyAddressRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

private slots:
    void initTestCase() { QVERIFY(TestSupport::Demo::signIn(QStringLiteral("dave"))); }

    // Right after sign-in: Yes, the page opens for the user (the session's token, never the
    // password, in its address), the address is entered and verified, and the waiting box goes.
    void addressAskedEnteredAndAccepted()
    {
        UrlCatcher browser;
        QSignalSpy signOuts(signOutAction(), &QAction::triggered);
        QTRY_VERIFY(boxTitled(QStringLiteral("Address Verification")));
        QCOMPARE(boxTitled(QStringLiteral("Address Verification"))->text(),
            QStringLiteral("Do you need to update your address?"));
        QVERIFY(clickButton(QStringLiteral("Address Verification"), QDialogButtonBox::Yes));

        QTRY_VERIFY(boxTitled(QStringLiteral("Waiting...")));
        const QPointer<Dialogs::MessageWindow> waiting = boxTitled(QStringLiteral("Waiting..."));
        QTRY_COMPARE(browser.opened.size(), 1);
        const QUrl page = browser.opened.first();
        QVERIFY2(page.userName() == KUser || page.userName() == QStringLiteral("dave"), qPrintable(page.userName()));
        QVERIFY2(page.password().isEmpty(), qPrintable(page.toString()));
        QTRY_COMPARE(service()->openStatusStreams(), 1);

        Browser user;
        QVERIFY(user.get(page).contains(QStringLiteral("name=\"street\"")));
        // Another user read the address off the browser's command line: it opens nothing for him,
        // nor does it let him send an address.
        const QString before = service()->verifiedAddress(KUser);
        Browser stranger;
        QVERIFY(!stranger.get(page).contains(QStringLiteral("name=\"street\"")));
        const QString forged = stranger.submit(
            page, QStringLiteral("1 Elsewhere Lane"), QStringLiteral("Springfield"), QStringLiteral("99999"));
        QVERIFY2(!forged.contains(QStringLiteral("has been verified")), qPrintable(forged));
        QCOMPARE(service()->verifiedAddress(KUser), before);
        QVERIFY(boxTitled(QStringLiteral("Waiting...")));

        const QString answer = user.submit(
            page, QStringLiteral("12 Harbour Road"), QStringLiteral("Springfield"), QStringLiteral("12345"));
        QVERIFY2(answer.contains(QStringLiteral("has been verified")), qPrintable(answer));

        QTRY_VERIFY(!boxTitled(QStringLiteral("Waiting...")));
        QCOMPARE(service()->verifiedAddress(KUser), QStringLiteral("12 Harbour Road\nSpringfield\n12345"));
        // The box has gone with all its going set off, and no sign-out came of it.
        QTRY_VERIFY(waiting.isNull());
        QCoreApplication::processEvents();
        QCOMPARE(signOuts.count(), 0);
        QVERIFY(signedIn());
    }

    // After a reconnection the question comes again; No leaves the user signed in.
    void noAfterReconnectionKeepsTheUser()
    {
        UrlCatcher browser;
        QSignalSpy signOuts(signOutAction(), &QAction::triggered);
        app()->client()->service()->dropConnection();
        app()->client()->service()->restoreConnection();
        QTRY_VERIFY(boxTitled(QStringLiteral("Address Verification")));
        const QPointer<Dialogs::MessageWindow> question = boxTitled(QStringLiteral("Address Verification"));
        QVERIFY(clickButton(QStringLiteral("Address Verification"), QDialogButtonBox::No));
        // The question has gone with all its going set off: no wait, no page, no sign-out.
        QTRY_VERIFY(question.isNull());
        QCoreApplication::processEvents();
        QCOMPARE(signOuts.count(), 0);
        QVERIFY(!boxTitled(QStringLiteral("Waiting...")));
        QVERIFY(browser.opened.isEmpty());
        QVERIFY(signedIn());
    }

    // From Update Emergency Address: no question; a refused address shows the service's reason on the page,
    // the box keeps waiting, and the corrected address is verified.
    void refusedAddressShowsItsErrorAndIsCorrected()
    {
        UrlCatcher browser;
        // The entry the File menu shows runs this action.
        QAction* update = app()->getMenuActionProvider()->getAction(Providers::ActionUpdateEmergencyAddress);
        QVERIFY(update->isVisible() && update->isEnabled());
        update->trigger();

        QTRY_VERIFY(boxTitled(QStringLiteral("Waiting...")));
        QVERIFY(!boxTitled(QStringLiteral("Address Verification")));
        // What the status stream reports, in its order: a refusal reported as a failure would come
        // before the final verification, and a box gone early would not be waiting at it.
        auto* verification = app()->findChild<Utils::ExternalServiceVerification*>();
        QVERIFY(verification);
        QObject listener;
        QStringList reported;
        connect(verification, &Utils::ExternalServiceVerification::verificationFailed, &listener,
            [&reported] { reported << QStringLiteral("failed"); });
        connect(verification, &Utils::ExternalServiceVerification::verificationSuccessful, &listener, [&reported] {
            reported << (boxTitled(QStringLiteral("Waiting...")) ? QStringLiteral("verified while waiting")
                                                                 : QStringLiteral("verified"));
        });
        QTRY_COMPARE(browser.opened.size(), 1);
        const QUrl page = browser.opened.first();
        Browser user;
        // The page offers what was verified before.
        QVERIFY(user.get(page).contains(QStringLiteral("value=\"12 Harbour Road\"")));

        const QString refused
            = user.submit(page, QStringLiteral("Harbour Road"), QStringLiteral("Springfield"), QStringLiteral("12345"));
        QVERIFY2(refused.contains(QStringLiteral("The street address needs a house number.")), qPrintable(refused));
        QVERIFY(refused.contains(QStringLiteral("value=\"Harbour Road\"")));
        QVERIFY(boxTitled(QStringLiteral("Waiting...")));

        // What the user typed comes back as text on the page, never as markup.
        const QString escaped = user.submit(
            page, QStringLiteral("<b>7</b> Elm \"St\""), QStringLiteral("Shelbyville"), QStringLiteral("1234"));
        QVERIFY(escaped.contains(QStringLiteral("value=\"&lt;b&gt;7&lt;/b&gt; Elm &quot;St&quot;\"")));
        QVERIFY(!escaped.contains(QStringLiteral("<b>7</b>")));
        QVERIFY(escaped.contains(QStringLiteral("The postcode must have five digits.")));

        const QString accepted
            = user.submit(page, QStringLiteral("7 Elm Street"), QStringLiteral("Shelbyville"), QStringLiteral("54321"));
        QVERIFY2(accepted.contains(QStringLiteral("has been verified")), qPrintable(accepted));
        QTRY_VERIFY(!boxTitled(QStringLiteral("Waiting...")));
        QCOMPARE(reported, QStringList{QStringLiteral("verified while waiting")});
        QCOMPARE(service()->verifiedAddress(KUser), QStringLiteral("7 Elm Street\nShelbyville\n54321"));
        QVERIFY(signedIn());
    }

    // Cancelled from the menu, the user stays signed in.
    void cancelFromTheMenuKeepsTheUser()
    {
        UrlCatcher browser;
        QSignalSpy signOuts(signOutAction(), &QAction::triggered);
        // The user picks the entry of the main window's File menu with the mouse.
        QML::MainWindow* window = app()->getMainWindow();
        QVERIFY(window);
        window->resize(1000, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        using namespace TestSupport::Walk;
        Utils::Menu::MenuItem* entry = entryFor(window->getMenuBarHandler(),
            MustBeEnabled{MainBar, SignedIn, AppCommand, Providers::ActionUpdateEmergencyAddress});
        QVERIFY(entry);
        QVERIFY2(entry->isEnabled(), "the account must verify its address, so the entry works");
        QVERIFY(TestSupport::Road::clickNestedBarEntry(window, entry));
        QTRY_VERIFY(boxTitled(QStringLiteral("Waiting...")));
        const QPointer<Dialogs::MessageWindow> waiting = boxTitled(QStringLiteral("Waiting..."));
        QVERIFY(clickButton(QStringLiteral("Waiting..."), QDialogButtonBox::Cancel));
        QTRY_VERIFY(!boxTitled(QStringLiteral("Waiting...")));
        // The box has gone with all its going set off, and no sign-out came of it.
        QTRY_VERIFY(waiting.isNull());
        QCoreApplication::processEvents();
        QCOMPARE(signOuts.count(), 0);
        QVERIFY(signedIn());
    }

    // Cancelled at sign-in, the verification signs the user out.
    void cancelAtSigninSignsOut()
    {
        UrlCatcher browser;
        app()->getMenuActionProvider()->getAction(Providers::ActionSignOut)->trigger();
        QTRY_VERIFY(!app()->currentSession());
        QTRY_VERIFY(app()->loginWindow());
        app()->signin(QStringLiteral("dave"), QStringLiteral("dave"), QString());
        QTRY_VERIFY(signedIn());

        QVERIFY(clickButton(QStringLiteral("Address Verification"), QDialogButtonBox::Yes));
        QVERIFY(clickButton(QStringLiteral("Waiting..."), QDialogButtonBox::Cancel));
        QTRY_VERIFY(!app()->currentSession());
        QTRY_VERIFY(app()->loginWindow());
        QVERIFY(!app()->getMainWindow());
        QVERIFY(!boxTitled(QStringLiteral("Waiting...")));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestEmergencyAddressRoad)
#include "tst_emergencyaddressroad.moc"
