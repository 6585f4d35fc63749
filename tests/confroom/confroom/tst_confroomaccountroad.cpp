// The demo room's own account set up by hand on a first start, as a person trying the room meets
// it: the wizard waits on the calendar step until the room's calendar is chosen and shows the
// language the room speaks; the room shows its number, the dial field's hint keeps clear of the
// cursor, a colleague calling in is named, and the Upload logs window labels its text box.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "confroomitems.h"
#include "roommodemain.h"
#include "roomsetup.h"

#include "Utils/Shell/shared_qml_engine.h"
#include "i18n.h"
#include "libqml/components/ConferenceRoom/conference_room_admin_ui.h"
#include "libqml/components/ConferenceRoom/conference_room_app_window.h"
#include "libqml/components/ConferenceRoom/logs_uploader_dialog.h"
#include "libqml/utils/style.h"

#include <Orq/Client.h>
#include <Orq/Controllers/ConferenceRoomCommsSessionController.h>
#include <Orq/Simulation/Service.h>

#include <QQuickItem>
#include <QRectF>
#include <QTest>

namespace {

using Admin = QML::ConferenceRoom::ConferenceRoomAdminUi;
using Room = QML::ConferenceRoomAppWindow;
using TestSupport::ConfRoom::clickItem;
using TestSupport::ConfRoom::itemOf;
using TestSupport::ConfRoom::saveShot;
using TestSupport::ConfRoom::shown;
using TestSupport::ConfRoom::textOf;
using TestSupport::Demo::app;

using TestSupport::ConfRoom::roomComms;

bool waitAndClick(QQuickView* window, const char* name)
{
    return QTest::qWaitFor([window, name] { return shown(window, name); })
        && clickItem(window, QString::fromLatin1(name));
}

// The language rows of the wizard's page that are marked chosen.
QStringList chosenLanguages(QQuickView* wizard)
{
    QList<QQuickItem*> rows;
    for (int i = 0; QQuickItem* row = itemOf(wizard, QStringLiteral("setupLanguage%1").arg(i)); ++i)
        rows << row;
    QStringList chosen;
    for (QQuickItem* row : qAsConst(rows)) {
        if (row->property("chosen").toBool())
            chosen << row->property("text").toString();
    }
    return chosen;
}

} // namespace

class TestConfRoomAccountRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;

private slots:
    void setUpTheRoomAccountAndUseIt();
};

void TestConfRoomAccountRoad::setUpTheRoomAccountAndUseIt()
{
    TestSupport::QmlWarnings warnings(Utils::SharedQmlEngineHelper::engine());
    QVERIFY(app()->isConferenceRoomMode());
    QVERIFY(app()->initialize());
    app()->client()->service()->setStepDelay(0);
    Admin* wizard = app()->conferenceRoomSetup();
    QVERIFY(wizard);
    wizard->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(wizard));

    const QString room = QStringLiteral("room");
    QVERIFY(clickItem(wizard, QStringLiteral("setupUserNameInput")));
    TestSupport::typeText(wizard, room);
    QVERIFY(clickItem(wizard, QStringLiteral("setupPasswordInput")));
    TestSupport::typeText(wizard, room);
    QVERIFY(clickItem(wizard, QStringLiteral("setupSignInButton")));
    QVERIFY(waitAndClick(wizard, "setupAcceptEulaButton"));

    // An Exchange calendar account: the calendar page offers its calendars and waits for one.
    QVERIFY(waitAndClick(wizard, "setupExchangeCalendar"));
    QVERIFY(clickItem(wizard, QStringLiteral("setupNextButton")));
    QVERIFY(waitAndClick(wizard, "setupCalendarEmailInput"));
    TestSupport::typeText(wizard, TestSupport::Demo::address(QStringLiteral("alice")));
    QVERIFY(clickItem(wizard, QStringLiteral("setupCalendarPasswordInput")));
    TestSupport::typeText(wizard, QStringLiteral("alice"));
    QVERIFY(clickItem(wizard, QStringLiteral("setupCalendarConnectButton")));
    QTRY_VERIFY(shown(wizard, "setupCalendar0"));
    QCOMPARE(wizard->currentPage(), Admin::CalendarSelectionPage);
    QVERIFY(shown(wizard, "setupNextButton"));
    QVERIFY2(!itemOf(wizard, QStringLiteral("setupNextButton"))->isEnabled(), "Next before a calendar is chosen");
    saveShot(wizard, QStringLiteral("account-1-calendar-unchosen"));
    QTest::keyClick(wizard, Qt::Key_Return);
    QCOMPARE(wizard->currentPage(), Admin::CalendarSelectionPage);

    QVERIFY(clickItem(wizard, QStringLiteral("setupCalendar0")));
    QTRY_VERIFY(itemOf(wizard, QStringLiteral("setupNextButton"))->isEnabled());
    QVERIFY(clickItem(wizard, QStringLiteral("setupNextButton")));
    QTRY_COMPARE(wizard->currentPage(), Admin::LanguageSelectionPage);
    // The language the program runs in is the room's until another is chosen.
    const QString english = I18N::availableLanguages().value(QStringLiteral("en"));
    QVERIFY(!english.isEmpty());
    QTRY_COMPARE(chosenLanguages(wizard), QStringList{english});
    saveShot(wizard, QStringLiteral("account-2-language"));

    while (wizard->currentPage() != Admin::ExitPage) {
        const Admin::Page page = wizard->currentPage();
        QVERIFY(clickItem(wizard, QStringLiteral("setupNextButton")));
        QTRY_VERIFY(wizard->currentPage() != page);
    }
    QVERIFY(clickItem(wizard, QStringLiteral("setupNextButton")));
    QTRY_VERIFY(app()->conferenceRoomWindow() && roomComms());
    Room* window = app()->conferenceRoomWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QTRY_COMPARE(textOf(window, QStringLiteral("roomName")), QStringLiteral("Harbour Room"));
    QTRY_VERIFY(shown(window, "roomPhoneNumber"));
    QCOMPARE(textOf(window, QStringLiteral("roomPhoneNumber")), QStringLiteral("+1 555 0190"));

    // The empty dial field's cursor blinks beside its hint, not across it.
    QQuickItem* input = itemOf(window, QStringLiteral("dialpadInput"));
    QQuickItem* hint = itemOf(window, QStringLiteral("dialpadPlaceholder"));
    QVERIFY(input && hint);
    QTRY_VERIFY(input->hasActiveFocus());
    QVERIFY(hint->isVisible());
    const QRectF cursor = input->mapRectToScene(input->property("cursorRectangle").toRectF());
    const qreal hintWidth = hint->property("contentWidth").toReal();
    const qreal hintLeft = hint->property("horizontalAlignment").toInt() == Qt::AlignLeft
        ? 0
        : (hint->width() - hintWidth) / (hint->property("horizontalAlignment").toInt() == Qt::AlignRight ? 1 : 2);
    const QRectF hintText = hint->mapRectToScene(QRectF(hintLeft, 0, hintWidth, hint->height()));
    QVERIFY2(!cursor.intersects(hintText),
        qPrintable(QStringLiteral("cursor at %1, hint from %2 to %3")
                       .arg(cursor.x())
                       .arg(hintText.left())
                       .arg(hintText.right())));
    saveShot(window, QStringLiteral("account-3-room"));

    // A colleague who is no contact of the room's account calls: the room names her.
    roomComms()->simulateIncomingCall(TestSupport::Demo::address(QStringLiteral("hannah.lindqvist")));
    QTRY_VERIFY(shown(window, "communicationView"));
    QTRY_COMPARE(textOf(window, QStringLiteral("meetingTitle")), QStringLiteral("Hannah Lindqvist"));
    saveShot(window, QStringLiteral("account-4-incoming"));
    QVERIFY(clickItem(window, QStringLiteral("hangUpButton")));
    QTRY_VERIFY(shown(window, "mainView"));

    // Support's shortcut: the text box says what it is for.
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    QTRY_VERIFY(window->logsUploader() && window->logsUploader()->isExposed());
    QML::LogsUploaderDialog* uploader = window->logsUploader();
    QVERIFY(shown(uploader, "uploadLogsDescriptionLabel"));
    QCOMPARE(textOf(uploader, QStringLiteral("uploadLogsDescriptionLabel")), QStringLiteral("Describe the problem:"));
    QQuickItem* label = itemOf(uploader, QStringLiteral("uploadLogsDescriptionLabel"));
    QQuickItem* box = itemOf(uploader, QStringLiteral("uploadLogsDescription"));
    QVERIFY(label->mapToScene(QPointF(0, label->height())).y() <= box->mapToScene(QPointF(0, 0)).y());
    saveShot(uploader, QStringLiteral("account-5-upload"));
    QTest::keyClick(uploader, Qt::Key_Escape);
    QTRY_VERIFY(!uploader->isVisible());
    QVERIFY2(warnings.seen.isEmpty(), qPrintable(warnings.seen.join(QLatin1Char('\n'))));
}

SOFTPHONE_ROOM_MODE_TEST_MAIN(TestConfRoomAccountRoad)
#include "tst_confroomaccountroad.moc"
