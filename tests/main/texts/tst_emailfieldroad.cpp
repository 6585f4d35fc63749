// An e-mail field of the Voicemail preferences as the user fills it: a text that is no address stays
// in the field with the reason under it and never reaches the server; an address then goes through.
#include "../../common/preferencesroad.h"
#include "../../common/qmlwarnings.h"
#include "../../common/testmain.h"

#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Services/VoicemailSettingsHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QQuickItem>
#include <QRectF>
#include <QTest>

namespace {

using namespace TestSupport::Preferences;

// Drives the carbon-copy address field of the Voicemail page in the signed-in program with mouse
// and keys, and compares what the page shows with what the session's voicemail settings hold.
// initTestCase() signs in and opens the page, and the one test needs both done. That test turns
// the copy switch on, which brings the field up, types a text that is no address, then corrects it
// in the same field. Page items are looked up again by object name and text id, since they come
// and go with the settings.
Orq::Services::VoicemailSettingsHandler* voicemail()
{
    return TestSupport::Demo::app()->currentSession()->getVoicemailSettingsHandler();
}

// A missing item reads as an empty text, so a QTRY_COMPARE can keep asking while the item has not
// been made yet.
QString textOf(QQuickItem* item)
{
    return item ? item->property("text").toString() : QString();
}

// Only the returned number counts for the test, where 0 means that no error is recorded; the code
// and text that getError() also takes are dropped.
int serverError()
{
    int code = 0;
    QString text;
    return voicemail()->getError(code, text);
}

} // namespace

class TestEmailFieldRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown));
        QVERIFY(voicemail());
        QVERIFY(openFromMenu());
        QVERIFY(choosePage(SettingsPageType::Voicemail));
    }

    void wrongAddressIsKeptAndExplained()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        const auto copyId = SettingsItemTextId::EmailACarbonCopyOfMessageToEmailAddress;
        QTRY_VERIFY(control(QStringLiteral("settingsSwitch"), SettingsItemTextId::EmailACarbonCopyOfMessageTo));
        QVERIFY(clickOn(control(QStringLiteral("settingsSwitch"), SettingsItemTextId::EmailACarbonCopyOfMessageTo)));
        QTRY_VERIFY(voicemail()->getSendCarbonCopy());
        // The field can be found only after the switch is on, so the steps before it must not be
        // moved behind it.
        QTRY_VERIFY(control(QStringLiteral("settingsInputField"), copyId));

        QVERIFY(clickOn(control(QStringLiteral("settingsInputField"), copyId)));
        TestSupport::retypeAndLeave(mainWindow(), QStringLiteral("notanemail"));
        QTRY_COMPARE(textOf(control(QStringLiteral("settingsErrorText"), copyId)),
            QStringLiteral("This is not a valid e-mail address."));
        QQuickItem* field = control(QStringLiteral("settingsInputField"), copyId);
        QQuickItem* reason = control(QStringLiteral("settingsErrorText"), copyId);
        QCOMPARE(textOf(field), QStringLiteral("notanemail"));
        // Under the field, not somewhere else on the page.
        const QRectF fieldArea = field->mapRectToScene(QRectF(0, 0, field->width(), field->height()));
        const QRectF reasonArea = reason->mapRectToScene(QRectF(0, 0, reason->width(), reason->height()));
        QVERIFY(reasonArea.top() >= fieldArea.bottom());
        // With a field from 100 to 130 the reason's top edge may lie from 130 up to, but not at,
        // 160: closer than one field height.
        QVERIFY(reasonArea.top() - fieldArea.bottom() < fieldArea.height());
        // The server never saw it, so it has nothing to complain about.
        QCOMPARE(voicemail()->getCarbonCopyEmailAddress(), QString());
        QCOMPARE(serverError(), 0);
        // The settings' general error line has to stay away too; only the field carries a reason.
        QVERIFY(!control(QStringLiteral("settingsErrorText"), SettingsItemTextId::VoicemailService));

        QVERIFY(clickOn(field));
        TestSupport::retypeAndLeave(mainWindow(), QStringLiteral("carol@demo.quorvandel.example"));
        QTRY_COMPARE(voicemail()->getCarbonCopyEmailAddress(), QStringLiteral("carol@demo.quorvandel.example"));
        // Once the address is good the reason is gone from the page, so the lookup itself has to
        // come back empty.
        QTRY_VERIFY(!control(QStringLiteral("settingsErrorText"), copyId));
        QCOMPARE(textOf(control(QStringLiteral("settingsInputField"), copyId)),
            QStringLiteral("carol@demo.quorvandel.example"));
        QCOMPARE(serverError(), 0);
        // Covers the QML messages seen since the top of the test, through both the refused and the
        // accepted text; on failure they are printed one to a line.
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestEmailFieldRoad)
#include "tst_emailfieldroad.moc"
