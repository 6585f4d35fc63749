// "My Location" as the user works it: the network's place is published at sign-in, the location
// icon of the status area opens the dialog, a typed place and a time zone chosen with the keys are
// published with the mouse and come back from the presence server; a new network address asks
// the user again.
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Dialogs/location_publish.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Services/Xmpp/XmppPresenceController.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/Service.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QQuickItem>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

using Info = Orq::Utils::Location::Info;
using TestSupport::Demo::app;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

// qobject_cast gives null when the session's controller is of another type. initTestCase checks
// this once, and the tests then use the result without asking again.
Orq::Services::Xmpp::XmppPresenceController* presenceServer()
{
    return qobject_cast<Orq::Services::Xmpp::XmppPresenceController*>(app()->currentSession()->presenceController());
}

// Reads the user's own presence, while publishedLocations() lists what was sent. The tests compare
// both.
Info ownLocation()
{
    return presenceServer()->getOwnPresence()->getLocationInfo();
}

// The dialog is searched for afresh on each call. The result is null while none exists, and a
// hidden dialog is found too, so callers also ask isVisible().
Dialogs::LocationPublish* locationDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<Dialogs::LocationPublish*>(widget))
            return found;
    }
    return nullptr;
}

// Gives null when there is no dialog, and also when no child has both this object name and type T.
// A widget renamed in the dialog must be renamed here as well.
template <typename T> T* dialogPart(const char* name)
{
    Dialogs::LocationPublish* shown = locationDialog();
    return shown ? shown->findChild<T*>(QLatin1String(name)) : nullptr;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and all share one signed-in application.
// The last test needs the place typed in the second one: it expects to be asked, and to find that
// text still in the field.
class TestLocationRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown));
        QVERIFY(presenceServer());
    }
    void networkLocationIsPublishedAtSignIn();
    void ownPlaceIsPublishedFromTheDialogAndEchoed();
    void aNewAddressAsksAgain();
};

void TestLocationRoad::networkLocationIsPublishedAtSignIn()
{
    const Info network = app()->client()->service()->networkLocation();
    QVERIFY(!network.ipAddress.isEmpty());
    // Publishing may finish after sign-in has returned, hence the wait before last() is read; on
    // an empty list last() would be invalid.
    QTRY_VERIFY(!presenceServer()->publishedLocations().isEmpty());
    QCOMPARE(presenceServer()->publishedLocations().last().city, network.city);
    QCOMPARE(ownLocation().timeZone, network.timeZone);
    // The first publication asks nothing: the dialog either was never created or stays hidden.
    QVERIFY(!locationDialog() || !locationDialog()->isVisible());
}

void TestLocationRoad::ownPlaceIsPublishedFromTheDialogAndEchoed()
{
    TestSupport::QmlMessages qml(mainWindow()->engine());
    // The spy has to exist before the location is set, since it records only signals emitted after
    // its creation.
    QSignalSpy echoed(presenceServer(), &Orq::Controllers::IPresenceController::ownLocationReceived);
    QVERIFY(TestSupport::click(mainWindow(), item(QStringLiteral("locationButton"))));
    QTRY_VERIFY(locationDialog() && locationDialog()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(locationDialog()));

    auto* region = dialogPart<QLineEdit>("regionEdit");
    QTest::mouseClick(region, Qt::LeftButton);
    // The markup in the name shows that typed text is kept literally: the label, the published
    // location and the echo must all hold the same characters.
    QTest::keyClicks(region, QStringLiteral("Harbour <b>office</b>"));
    auto* zones = dialogPart<QComboBox>("timeComboBox");
    zones->setFocus();
    QTRY_VERIFY(zones->hasFocus());
    // End selects the last entry of a closed combo box. The comparison below fails if the key was
    // lost or the list ends with another zone.
    QTest::keyClick(zones, Qt::Key_End);
    QCOMPARE(zones->currentText(), QStringLiteral("(UTC+13:00) Nuku'alofa"));
    auto* daylight = dialogPart<QCheckBox>("dstCheckBox");
    QVERIFY(daylight->isEnabled());
    // The click goes near the left edge, where the indicator is. The middle of a wide check box
    // can lie outside the area that reacts to the mouse.
    QTest::mouseClick(daylight, Qt::LeftButton, Qt::NoModifier, QPoint(8, daylight->height() / 2));
    QVERIFY(daylight->isChecked());
    QVERIFY2(dialogPart<QLabel>("locationToPublish")->text().contains(QStringLiteral("Harbour <b>office</b>")),
        qPrintable(dialogPart<QLabel>("locationToPublish")->text()));
    // Without the variable nothing is saved. With it, the value is the file path, and its suffix
    // selects the image format.
    const QString shot = qEnvironmentVariable("LOCATION_DIALOG_SHOT");
    if (!shot.isEmpty())
        QVERIFY(locationDialog()->grab().save(shot));

    // Counting from here keeps the sign-in's publications out of the check: with 1 before, exactly
    // 2 are expected after the click.
    const int before = presenceServer()->publishedLocations().size();
    QTest::mouseClick(dialogPart<QPushButton>("setLocationButton"), Qt::LeftButton);

    QTRY_VERIFY(!locationDialog()->isVisible());
    QCOMPARE(presenceServer()->publishedLocations().size(), before + 1);
    const Info sent = presenceServer()->publishedLocations().last();
    QCOMPARE(sent.manualLocation, QStringLiteral("Harbour <b>office</b>"));
    // The zone's +13:00 and the hour added by the daylight box make +14:00.
    QCOMPARE(sent.timeZone, QStringLiteral("+14:00"));
    // A typed place travels in manualLocation alone; a city left over from the network would
    // contradict it.
    QVERIFY(sent.city.isEmpty());
    // An echo of the sign-in's own location may still arrive first: the last echo is the one that counts.
    QTRY_VERIFY(!echoed.isEmpty() && echoed.last().at(0).value<Info>().manualLocation == sent.manualLocation);
    const Info echo = echoed.last().at(0).value<Info>();
    QCOMPARE(echo.manualLocation, sent.manualLocation);
    QCOMPARE(echo.timeZone, sent.timeZone);
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

void TestLocationRoad::aNewAddressAsksAgain()
{
    Orq::Simulation::Service* service = app()->client()->service();
    // Starting from a copy keeps the fields that are not set below as the service had them.
    Info moved = service->networkLocation();
    moved.ipAddress = QStringLiteral("192.0.2.77");
    moved.city = QStringLiteral("Austin");
    moved.state = QStringLiteral("TX");
    moved.country = QStringLiteral("UNITED STATES");
    moved.timeZone = QStringLiteral("-06:00");
    const int before = presenceServer()->publishedLocations().size();
    service->setNetworkLocation(moved);

    // The user published before: the new place is a question, not a publication.
    QTRY_VERIFY(locationDialog()->isVisible());
    // Still the old count while the dialog is open: nothing goes out before the user answers.
    QCOMPARE(presenceServer()->publishedLocations().size(), before);
    QVERIFY2(dialogPart<QRadioButton>("autoLocation")->text().contains(QStringLiteral("Austin, TX")),
        qPrintable(dialogPart<QRadioButton>("autoLocation")->text()));
    QCOMPARE(dialogPart<QLineEdit>("regionEdit")->text(), QStringLiteral("Harbour <b>office</b>"));

    // As with the check box, the click aims at the indicator on the left, not at the middle of the
    // widget.
    QTest::mouseClick(dialogPart<QRadioButton>("autoLocation"), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    QTest::mouseClick(dialogPart<QPushButton>("setLocationButton"), Qt::LeftButton);
    QTRY_VERIFY(!locationDialog()->isVisible());
    QCOMPARE(presenceServer()->publishedLocations().size(), before + 1);
    QCOMPARE(presenceServer()->publishedLocations().last().city, QStringLiteral("Austin"));
    // Read without waiting, so the user's own presence must already carry the new zone once the
    // dialog is hidden.
    QCOMPARE(ownLocation().timeZone, QStringLiteral("-06:00"));
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestLocationRoad)
#include "tst_locationroad.moc"
