// The banners that the demo events raise, as a signed-in user meets them: each trouble of the
// corporate directory with its own text, the communication limit's banner for as long as the limit
// holds, the password banner until the password is changed (in its popup or in the preferences that
// "Update Now" and "More" lead to), and its close button.
#include "../../common/eventplaying.h"
#include "../../common/preferencesroad.h"
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Dialogs/message_window.h"
#include "Dialogs/password_change_notification.h"
#include "Models/error_info_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Sessions/SubSession.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/Service.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

namespace {

using TestSupport::findItem;
using TestSupport::Demo::app;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;
using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsPageType;
using ExpiryPopup = Dialogs::PasswordChangeNotification;

const QString KDirectoryTitle = QStringLiteral("Corporate Directory (LDAP) Error");

Orq::Simulation::Service* bannerService()
{
    return app()->client()->service();
}

QString alicePassword()
{
    return bannerService()->account(TestSupport::Demo::address(QStringLiteral("alice"))).password;
}

// The banner row whose title shows the text, null when none does.
QQuickItem* bannerRow(const QString& title)
{
    for (int row = 0; QQuickItem* shown = item(QStringLiteral("errorInfoRow%1").arg(row)); ++row) {
        QQuickItem* text = findItem(shown, QStringLiteral("errorInfoTitle"));
        if (shown->isVisible() && text && text->property("text").toString() == title)
            return shown;
    }
    return nullptr;
}

int bannerRows()
{
    return mainWindow()->getErrorInfoModel()->rowCount();
}

QList<Dialogs::MessageWindow*> shownDetailWindows()
{
    QList<Dialogs::MessageWindow*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<Dialogs::MessageWindow*>(widget); box && box->isVisible())
            shown << box;
    }
    return shown;
}

ExpiryPopup* shownPopup()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* popup = qobject_cast<ExpiryPopup*>(widget); popup && popup->isVisible())
            return popup;
    }
    return nullptr;
}

QPushButton* popupButton(ExpiryPopup* popup, QDialogButtonBox::StandardButton which)
{
    auto* buttons = popup->findChild<QDialogButtonBox*>(QStringLiteral("buttons"));
    return buttons ? buttons->button(which) : nullptr;
}

// The detail text that "More" on the banner shows; the window is closed again.
QString detailOf(QQuickItem* row)
{
    // The banner area grows to its rows before the link can be clicked.
    QQuickItem* banners = item(QStringLiteral("errorInfo"));
    if (!QTest::qWaitFor([banners] { return banners->height() >= bannerRows() * 29; }))
        return QStringLiteral("<banner area not grown>");
    if (!TestSupport::click(mainWindow(), findItem(row, QStringLiteral("errorInfoMore")))
        || !QTest::qWaitFor([] { return shownDetailWindows().size() == 1; }))
        return QStringLiteral("<no detail window>");
    Dialogs::MessageWindow* detail = shownDetailWindows().constFirst();
    const QString text = detail->text();
    detail->close();
    if (!QTest::qWaitFor([] { return shownDetailWindows().isEmpty(); }))
        return QStringLiteral("<detail window stays>");
    return text;
}

// A connection signs in again: the banners are weighed anew against the session's state.
void reweighBanners()
{
    bannerService()->setConnectionState(Orq::Sessions::SubSession::Sip, Orq::Sessions::SubSession::Authenticating);
    bannerService()->setConnectionState(Orq::Sessions::SubSession::Sip, Orq::Sessions::SubSession::Connected);
}

// Types into the password field of the preferences and leaves it, which hands the text to the page.
bool typeIntoPreferences(SettingsItemTextId::Value field, const QString& text)
{
    QQuickItem* input = TestSupport::Preferences::control(QStringLiteral("settingsInputField"), field);
    if (!input || !QTest::qWaitFor([input] { return input->isEnabled(); }) || !TestSupport::Preferences::clickOn(input))
        return false;
    TestSupport::typeText(mainWindow(), text);
    QTest::keyClick(mainWindow(), Qt::Key_Tab);
    return true;
}

} // namespace

class TestBannerEventsRoad : public QObject
{
    Q_OBJECT
    // The theme the windows read their colours and fonts from.
    QML::Style m_Style;
    QTemporaryDir m_Folder;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Events::useQuietEventsFile(m_Folder));
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown));
    }
    void cleanup();
    void directoryTroublesShowTheirOwnText_data();
    void directoryTroublesShowTheirOwnText();
    void limitBannerStaysWhileTheLimitHolds();
    void updateNowLeadsToTheUpdatePasswordSwitch();
    void passwordBannerGoesOnceChanged_data();
    void passwordBannerGoesOnceChanged();
    void closeButtonDismissesThePasswordBanner_data();
    void closeButtonDismissesThePasswordBanner();
};

void TestBannerEventsRoad::cleanup()
{
    for (Dialogs::MessageWindow* detail : shownDetailWindows())
        detail->close();
    if (QPointer<ExpiryPopup> popup = shownPopup()) {
        popup->close();
        QTRY_VERIFY(popup.isNull());
    }
    mainWindow()->closeSettings();
    // The banner naming the chats that the limit closed stays until the user closes it.
    Models::ErrorInfoModel* banners = mainWindow()->getErrorInfoModel();
    for (int row = banners->rowCount() - 1; row >= 0; --row) {
        if (banners->idAt(row) == Models::ErrorInfoModel::ChatsTurnedAway)
            banners->infoIgnored(row);
    }
    QVERIFY(TestSupport::Events::play(QStringLiteral("0 directory ok")));
    QVERIFY(TestSupport::Road::endCommunications());
    // A dismissed password notice stays away for the day; the next test's is another day's.
    Orq::Settings(Orq::Settings::UserSettings, app()->currentSession()->userLocalData())
        .remove(QStringLiteral("settings/password/expiryNotification"));
    app()->currentSession()->credentialsControl()->removeExpiryNotification();
    QTRY_COMPARE(bannerRows(), 0);
}

void TestBannerEventsRoad::directoryTroublesShowTheirOwnText_data()
{
    QTest::addColumn<QStringList>("troubles");
    QTest::newRow("unreachable, then refusing") << QStringList{"networkfail", "authfail"};
    QTest::newRow("refusing, then unreachable") << QStringList{"authfail", "networkfail"};
}

// Each trouble of the directory shows its own detail in the one directory banner, and the
// directory's return clears it, whichever came last.
void TestBannerEventsRoad::directoryTroublesShowTheirOwnText()
{
    QFETCH(QStringList, troubles);
    TestSupport::QmlMessages qml(mainWindow()->engine());
    for (const QString& trouble : troubles) {
        QVERIFY(TestSupport::Events::play(QStringLiteral("0 directory ") + trouble));
        QTRY_VERIFY(bannerRow(KDirectoryTitle));
        QCOMPARE(bannerRows(), 1);
        const QString detail = detailOf(bannerRow(KDirectoryTitle));
        if (trouble == QLatin1String("networkfail"))
            QCOMPARE(detail, QStringLiteral("Can not connect to LDAP server."));
        else
            QVERIFY2(detail.startsWith(QStringLiteral("Your LDAP credentials seem to be unavailable or invalid.")),
                qPrintable(detail));
        // A connection that signs in again changes nothing of it.
        reweighBanners();
        QCOMPARE(bannerRows(), 1);
        QVERIFY(bannerRow(KDirectoryTitle));
    }
    QVERIFY(TestSupport::Events::play(QStringLiteral("0 directory ok")));
    QTRY_COMPARE(bannerRows(), 0);
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

// At the communication limit the banner stays, and the lists stay where they are, until a
// communication ends; a connection signing in again meanwhile does not take it away.
void TestBannerEventsRoad::limitBannerStaysWhileTheLimitHolds()
{
    const QString limitTitle = QStringLiteral("No new communications allowed");
    QVERIFY(TestSupport::Events::play(QStringLiteral("0 chats 12 visitor%n@elsewhere.example Have you got a minute?")));
    QTRY_VERIFY(bannerRow(limitTitle));
    QQuickItem* banners = item(QStringLiteral("errorInfo"));
    QTRY_COMPARE(banners->height(), qreal(bannerRows() * 29));
    const int rows = bannerRows();
    QVERIFY(rows >= 1);

    reweighBanners();
    QCoreApplication::processEvents();
    QVERIFY(bannerRow(limitTitle));
    QCOMPARE(bannerRows(), rows);
    QCOMPARE(banners->height(), qreal(rows * 29));

    QVERIFY(TestSupport::Road::endCommunications());
    QTRY_VERIFY(!bannerRow(limitTitle));
}

// "Update Now" of the expiry reminder opens the preferences at the switch that changes the password.
void TestBannerEventsRoad::updateNowLeadsToTheUpdatePasswordSwitch()
{
    QVERIFY(TestSupport::Events::play(QStringLiteral("0 passwordexpiry 5")));
    QTRY_VERIFY(bannerRow(QStringLiteral("Password expires soon")));
    ExpiryPopup* popup = nullptr;
    QTRY_VERIFY((popup = shownPopup()));
    QPushButton* updateNow = popupButton(popup, QDialogButtonBox::Ok);
    QVERIFY(updateNow);
    QCOMPARE(updateNow->text(), QStringLiteral("Update Now"));
    QTest::mouseClick(updateNow, Qt::LeftButton);

    QTRY_COMPARE(app()->settingsModel()->activePageType(), SettingsPageType::General);
    QQuickItem* update = nullptr;
    QTRY_VERIFY((update
        = TestSupport::Preferences::control(QStringLiteral("settingsSwitch"), SettingsItemTextId::UpdatePassword)));
    QVERIFY(update->isVisible());
}

void TestBannerEventsRoad::passwordBannerGoesOnceChanged_data()
{
    QTest::addColumn<bool>("inPreferences");
    QTest::addColumn<QString>("newPassword");
    QTest::newRow("in the popup") << false << QStringLiteral("Spring24");
    QTest::newRow("in the preferences from More") << true << QStringLiteral("Summer25");
}

// The expired password's banner goes once the server took a new password, and does not come back.
void TestBannerEventsRoad::passwordBannerGoesOnceChanged()
{
    QFETCH(bool, inPreferences);
    QFETCH(QString, newPassword);
    const QString current = alicePassword();
    const QString expired = QStringLiteral("Password has expired");
    QVERIFY(TestSupport::Events::play(QStringLiteral("0 passwordexpiry -3")));
    QTRY_VERIFY(bannerRow(expired));
    ExpiryPopup* popup = nullptr;
    QTRY_VERIFY((popup = shownPopup()));

    if (inPreferences) {
        QVERIFY(TestSupport::click(mainWindow(), findItem(bannerRow(expired), QStringLiteral("errorInfoMore"))));
        QTRY_COMPARE(app()->settingsModel()->activePageType(), SettingsPageType::General);
        QQuickItem* update = nullptr;
        QTRY_VERIFY((update
            = TestSupport::Preferences::control(QStringLiteral("settingsSwitch"), SettingsItemTextId::UpdatePassword)));
        QVERIFY(TestSupport::Preferences::clickOn(update));
        QVERIFY(typeIntoPreferences(SettingsItemTextId::CurrentPassword, current));
        QVERIFY(typeIntoPreferences(SettingsItemTextId::NewPassword, newPassword));
        QVERIFY(typeIntoPreferences(SettingsItemTextId::VerifyNewPassword, newPassword));
    } else {
        popup->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(popup));
        const QList<QPair<QString, QString>> fields{{QStringLiteral("oldPassEdit"), current},
            {QStringLiteral("newPassEdit"), newPassword}, {QStringLiteral("newPassEdit2"), newPassword}};
        for (const auto& field : fields) {
            auto* edit = popup->findChild<QLineEdit*>(field.first);
            QVERIFY(edit);
            QTest::keyClicks(edit, field.second);
            QTest::keyClick(edit, Qt::Key_Return);
        }
    }
    QTRY_COMPARE(alicePassword(), newPassword);
    QTRY_VERIFY(!bannerRow(expired));
    reweighBanners();
    QCoreApplication::processEvents();
    QVERIFY(!bannerRow(expired));
}

void TestBannerEventsRoad::closeButtonDismissesThePasswordBanner_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("mouse") << false;
    QTest::newRow("keyboard") << true;
}

// The password reminder's close button puts the banner away for the day, by mouse or by keyboard.
void TestBannerEventsRoad::closeButtonDismissesThePasswordBanner()
{
    QFETCH(bool, byKeyboard);
    TestSupport::QmlMessages qml(mainWindow()->engine());
    const QString soon = QStringLiteral("Password expires soon");
    QVERIFY(TestSupport::Events::play(QStringLiteral("0 passwordexpiry 5")));
    QTRY_VERIFY(bannerRow(soon));
    QQuickItem* close = findItem(bannerRow(soon), QStringLiteral("errorInfoClose"));
    QVERIFY(close);
    QTRY_VERIFY(TestSupport::reachable(mainWindow(), close, QPointF(close->width() / 2, close->height() / 2)));
    if (byKeyboard) {
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        close->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(close->hasActiveFocus());
        QTest::keyClick(mainWindow(), Qt::Key_Space);
    } else {
        QVERIFY(TestSupport::click(mainWindow(), close));
    }
    QTRY_VERIFY(!bannerRow(soon));
    QVERIFY(app()->currentSession()->credentialsControl()->notificationCancelledTimeStamp().isValid());
    // Dismissed for the day: a connection signing in again does not bring it back.
    reweighBanners();
    QCoreApplication::processEvents();
    QVERIFY(!bannerRow(soon));
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestBannerEventsRoad)
#include "tst_bannereventsroad.moc"
