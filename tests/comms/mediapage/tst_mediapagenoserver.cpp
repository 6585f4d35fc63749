// The program on a machine where no audio server answers: the Media page says so and rests its
// device choices, and an incoming call still rings, shows its toaster and is answered.
#include "mediapage.h"
#include "qmlwarnings.h"
#include "testmain.h"

#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "notificationmanager.h"

#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace MediaPage;
using Orq::Controllers::CommunicationSession;
using TestSupport::Demo::address;
using TestSupport::Demo::comms;

namespace {

// Compared letter for letter with the label on the page, so a change of the wording there has to
// be made here too.
const QString KNotice = QStringLiteral(
    "No audio server is running: calls and sounds stay silent, and the devices can be chosen once one runs.");

// Returns the notice only if a visible label with some height carries it, so a hidden or collapsed
// label does not count. An empty string means not found, which lets QTRY_COMPARE poll and print
// the difference.
QString shownNotice()
{
    QList<QQuickItem*> labels;
    TestSupport::collect(rootItem(), QStringLiteral("settingsLabel"), labels);
    for (QQuickItem* label : labels) {
        if (label->isVisible() && label->height() > 0 && label->property("text").toString() == KNotice)
            return KNotice;
    }
    return QString();
}

} // namespace

class TestMediaPageNoServer : public QObject
{
    Q_OBJECT
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn());
        // The window is shown and exposed before the tests, which look for visible items in it.
        app()->getMainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(app()->getMainWindow()));
    }

    void pageSaysThereIsNoServer()
    {
        TestSupport::QmlMessages warnings(app()->getMainWindow()->engine());
        QVERIFY(openMediaPage());
        QTRY_COMPARE(shownNotice(), KNotice);

        // Without a server each of these lists shrinks to its one default entry, for example "Use
        // Output Device" for the ringing device.
        const struct
        {
            SettingsItemTextId::Value textId;
            QString only;
        } lists[] = {{SettingsItemTextId::OutputDevices, QStringLiteral("Use Default")},
            {SettingsItemTextId::InputDevices, QStringLiteral("Use Default")},
            {SettingsItemTextId::RingingDevices, QStringLiteral("Use Output Device")}};
        for (const auto& list : lists) {
            SettingsItem* item = mediaItem(list.textId);
            QVERIFY(item);
            QCOMPARE(item->getValues(true), QStringList{list.only});
            QCOMPARE(item->getValue(true), list.only);
            // The settings item and the drop-down drawn for it are checked apart, since a disabled
            // item could still be shown by a control that takes input.
            QVERIFY(!item->isEnabled());
            QQuickItem* box = control(QStringLiteral("settingsDropDown"), list.textId);
            QVERIFY(box);
            QVERIFY(!box->isEnabled());
        }
        QVERIFY(!mediaItem(SettingsItemTextId::InputLevelIndicator)->isEnabled());
        QVERIFY(!mediaItem(SettingsItemTextId::RingSignalsPlayButton)->isEnabled());
        // What needs no server stays at hand.
        QVERIFY(mediaItem(SettingsItemTextId::RingSignals)->isEnabled());
        QVERIFY(mediaItem(SettingsItemTextId::PlayIncomingMessageTone)->isEnabled());
        QCOMPARE(warnings.seen(), QStringList());
    }

    // Follows a call from ringing to hanging up: the sound handler must announce the ring even
    // though no server can play it, and the toaster must take the click that answers.
    void incomingCallRingsAndIsAnswered()
    {
        QSignalSpy played(Orq::MediaEngine::MediaHandlerBase::m_This->sound(), &Orq::MediaEngine::SoundHandler::played);
        QPointer<CommunicationSession> call
            = comms()->simulateIncomingCall(address(QStringLiteral("hannah.lindqvist")));
        QVERIFY(call);
        QTRY_VERIFY(!played.isEmpty());
        // The cast gives null if no toaster was found for this call or if it is of another type,
        // and the check below stops the test before it is used.
        auto* toaster = qobject_cast<QML::CommunicationNotification*>(
            TestSupport::Demo::toasters()->findNotification(call, QML::CommunicationNotification::CallNotification));
        QVERIFY(toaster);
        QTRY_VERIFY(toaster->isVisible());
        QQuickItem* accept
            = TestSupport::findItem(qobject_cast<QQuickItem*>(toaster->rootObject()), QStringLiteral("acceptButton"));
        QVERIFY(TestSupport::click(toaster, accept));
        // Polled, since the call need not be connected at the moment the click returns.
        QTRY_COMPARE(call->getCall()->getCallState(), int(Orq::MediaEngine::CallBase::Connected));
        comms()->endSession(call);
        QTRY_VERIFY(!comms()->hasActiveCall());
    }
};

// The temporary folder is declared before the application, so it lasts until the application is
// gone.
SOFTPHONE_TEST_ENTRY(argc, argv)
{
    TestSupport::TemporaryDataFolder dataFolder;
    // Set before anything asks Qt for audio: its backend connects once per process.
    QTemporaryDir runtime;
    // PULSE_SERVER names a socket in a new, empty folder, where nothing listens. It also keeps the
    // PulseAudio client away from a server that may be running on the machine, which would make
    // the notice vanish.
    qputenv("PULSE_SERVER", ("unix:" + runtime.filePath(QStringLiteral("no-server"))).toUtf8());
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestMediaPageNoServer tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_mediapagenoserver.moc"
