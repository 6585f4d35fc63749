// A call's screen as a user works it, through the signed-in application, the simulated service
// and the real windows: a second caller whom the user keeps waiting (No to the hold question)
// rings on and can still be answered; a recording call says so in the call view; the call
// controls stay where they are when a press changes a label.
#include "../../common/demosession.h"
#include "../../common/menuwalk.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/MediaEngine/CallController.h>

#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using TestSupport::findItem;
using TestSupport::Demo::address;
using TestSupport::Demo::comms;
using TestSupport::Demo::commsManager;
using TestSupport::Road::mainWindow;
using TestSupport::Road::sessionItem;
using Utils::Menu::MenuItem;

namespace {

// Clicks the named button of the toaster with the mouse.
bool clickToasterButton(QML::CommunicationNotification* toaster, const QString& name)
{
    QQuickItem* button = findItem(toaster ? qobject_cast<QQuickItem*>(toaster->rootObject()) : nullptr, name);
    return button && TestSupport::click(toaster, button);
}

// The hold question once it shows, or null.
Dialogs::MessageWindow* shownQuestion()
{
    Dialogs::MessageWindow* box = nullptr;
    (void)QTest::qWaitFor([&box] { return (box = TestSupport::shownMessageWindow()) != nullptr; });
    return box;
}

// Clicks the button of the box that reads text.
bool clickBoxButton(Dialogs::MessageWindow* box, const QString& text)
{
    QPushButton* button = box ? TestSupport::buttonLabelled(box, text) : nullptr;
    if (!button || !QTest::qWaitForWindowExposed(box))
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

int callState(CommunicationSession* session)
{
    return session && session->getCall() ? session->getCall()->getCallState() : -1;
}

// The entries of the drawn context menu of the window, submenus left closed.
QList<MenuItem*> contextEntries(QML::Window* window)
{
    const Utils::Menu::MenuModel* model = window ? window->menuModel() : nullptr;
    return model ? model->getItems() : QList<MenuItem*>();
}

QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Opens the call menu of the session's call view with the mouse and picks the entry that reads
// text, in the menu itself or in one of its submenus.
bool pickFromCallMenu(Utils::CommunicationSessionUiData* uiData, const QString& text)
{
    QQuickWindow* host = nullptr;
    QQuickItem* button = nullptr;
    if (!QTest::qWaitFor([&] { return (button = sessionItem(uiData, QStringLiteral("callMenuButton"), &host)); }))
        return false;
    if (!host || !TestSupport::click(host, button))
        return false;
    auto* window = qobject_cast<QML::Window*>(host);
    if (!window || !QTest::qWaitFor([window] { return !contextEntries(window).isEmpty(); }))
        return false;
    const QList<MenuItem*> entries = contextEntries(window);
    for (MenuItem* entry : entries) {
        if (entry->isVisible() && plain(entry->getText()) == text)
            return entry->isEnabled() && TestSupport::clickContextMenuEntry(host, entry);
    }
    QQuickItem* menuHost = findItem(host->contentItem(), QStringLiteral("contextMenuHost"));
    QObject* menu = menuHost ? menuHost->property("menu").value<QObject*>() : nullptr;
    if (!menu || !QTest::qWaitFor([menu] { return menu->property("__popupVisible").toBool(); }))
        return false;
    for (int row = 0; row < entries.size(); ++row) {
        Utils::Menu::MenuModel* sub = entries.at(row)->getMenuModel();
        if (!entries.at(row)->isVisible() || !sub)
            continue;
        for (MenuItem* entry : sub->getItems()) {
            if (entry->isVisible() && entry->isEnabled() && plain(entry->getText()) == text) {
                QObject* drawn = TestSupport::Road::openSubmenu(menu, row);
                return drawn && TestSupport::Road::clickDrawnEntry(drawn, text)
                    && QTest::qWaitFor([] { return TestSupport::openPopups().isEmpty(); });
            }
        }
    }
    return false;
}

// The scene positions of the shown buttons of the row.
QList<QPointF> buttonPlaces(QQuickItem* row)
{
    QList<QPointF> places;
    for (QQuickItem* button : row->childItems()) {
        if (button->isVisible())
            places << button->mapToScene(QPointF(0, 0));
    }
    return places;
}

// With CALLSCREEN_SHOTS set to a folder, the window as the road reached it, saved for a look.
void saveShot(QQuickWindow* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("CALLSCREEN_SHOTS");
    if (!folder.isEmpty() && window)
        window->screen()->grabWindow(window->winId()).save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Waits until the window drew a frame after now: what the user sees then is laid out.
bool nextFrame(QQuickWindow* window)
{
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    window->update();
    return frames.wait();
}

} // namespace

class TestCallScreenRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::PeersAnswerOnRequest | TestSupport::Road::Shown,
            {{Config::CommsWindowPolicy, QString()}, {Config::CallRecording, true}}));
        mainWindow()->resize(1000, 700);
    }

    void cleanup()
    {
        for (Dialogs::MessageWindow* box : TestSupport::openMessageBoxes())
            box->close();
        QVERIFY(TestSupport::closeMenus());
        QVERIFY(TestSupport::Road::endCommunications());
    }

    void keptWaitingCallRingsOn();
    void recordingShows();
    void controlsStayPut_data();
    void controlsStayPut();
    void speakerButtonMutesTheSound();
};

// No to "Confirm Call" keeps the second caller waiting: the call rings on with its toaster and the
// first call stays connected; a later Yes answers it and holds the first.
void TestCallScreenRoad::keptWaitingCallRingsOn()
{
    QPointer<CommunicationSession> first = TestSupport::Road::answeredCall(QStringLiteral("priya.raman"));
    QVERIFY(first);
    QPointer<CommunicationSession> second = comms()->simulateIncomingCall(address(QStringLiteral("yuki.tanaka")));
    QML::CommunicationNotification* toaster
        = TestSupport::Road::shownToaster(second, QML::CommunicationNotification::CallNotification);
    QVERIFY(toaster);
    QVERIFY(clickToasterButton(toaster, QStringLiteral("acceptButton")));

    Dialogs::MessageWindow* question = shownQuestion();
    QVERIFY(question);
    QCOMPARE(question->windowTitle(), QStringLiteral("Confirm Call"));
    QCOMPARE(question->text(), QStringLiteral("Answering a call will put ongoing call on hold. Continue?"));
    QVERIFY(clickBoxButton(question, QStringLiteral("&No")) || clickBoxButton(question, QStringLiteral("No")));
    QTRY_VERIFY(TestSupport::openMessageBoxes().isEmpty());

    // The caller is still there to be answered, from a toaster of its own.
    toaster = TestSupport::Road::shownToaster(second, QML::CommunicationNotification::CallNotification);
    QVERIFY(toaster);
    QVERIFY(second);
    QCOMPARE(callState(second), int(CallBase::Ringing));
    QCOMPARE(callState(first), int(CallBase::Connected));

    QVERIFY(clickToasterButton(toaster, QStringLiteral("acceptButton")));
    question = shownQuestion();
    QVERIFY(question);
    QVERIFY(clickBoxButton(question, QStringLiteral("&Yes")) || clickBoxButton(question, QStringLiteral("Yes")));
    QTRY_COMPARE(callState(second), int(CallBase::Connected));
    QCOMPARE(callState(first), int(CallBase::Held));
}

// The user starts, pauses and stops the recording from the call menu; the call view shows whether
// the service records, and stops showing it once the recording ends.
void TestCallScreenRoad::recordingShows()
{
    TestSupport::QmlMessages qml(mainWindow()->engine());
    QPointer<CommunicationSession> session;
    Utils::CommunicationSessionUiData* uiData
        = TestSupport::Road::shownCall(QStringLiteral("hannah.lindqvist"), session);
    QVERIFY(uiData);
    QQuickWindow* host = nullptr;
    QQuickItem* indicator = nullptr;
    QTRY_VERIFY((indicator = sessionItem(uiData, QStringLiteral("recordingIndicator"), &host)));
    QVERIFY(!indicator->isVisible());

    struct Step
    {
        QString entry;
        int recording;
        QString shown;
    };
    const Step steps[] = {
        {QStringLiteral("Start Recording"), CallBase::Recording, QStringLiteral("Recording")},
        {QStringLiteral("Pause Recording"), CallBase::RecordingPaused, QStringLiteral("Recording paused")},
        {QStringLiteral("Resume Recording"), CallBase::Recording, QStringLiteral("Recording")},
        {QStringLiteral("Stop Recording"), CallBase::NotRecording, QString()},
    };
    for (const Step& step : steps) {
        QVERIFY2(pickFromCallMenu(uiData, step.entry), qPrintable(step.entry));
        QTRY_COMPARE(session->getCall()->getCallRecordingState(), step.recording);
        QTRY_COMPARE(indicator->isVisible(), !step.shown.isEmpty());
        if (!step.shown.isEmpty()) {
            QCOMPARE(findItem(indicator, QStringLiteral("recordingText"))->property("text").toString(), step.shown);
            // In sight: inside the window, above the controls.
            const QRectF shown = indicator->mapRectToScene(QRectF(0, 0, indicator->width(), indicator->height()));
            QVERIFY(QRectF(QPointF(0, 0), host->size()).contains(shown));
            QQuickItem* controls = sessionItem(uiData, QStringLiteral("callControls"));
            QVERIFY(controls);
            QVERIFY(shown.bottom() < controls->mapToScene(QPointF(0, 0)).y());
            saveShot(host, QStringLiteral("recording-%1").arg(step.recording));
        }
    }
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

void TestCallScreenRoad::controlsStayPut_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("mute") << QStringLiteral("muteButton");
    QTest::newRow("hold") << QStringLiteral("holdButton");
    QTest::newRow("speaker") << QStringLiteral("speakerButton");
}

// A press that changes a button's label (Mute to Unmute, Hold to Unhold) moves no button of the row.
void TestCallScreenRoad::controlsStayPut()
{
    QFETCH(QString, button);
    QPointer<CommunicationSession> session;
    Utils::CommunicationSessionUiData* uiData
        = TestSupport::Road::shownCall(QStringLiteral("tomasz.wielgosz"), session);
    QVERIFY(uiData);
    QQuickWindow* host = nullptr;
    QQuickItem* pressed = nullptr;
    QTRY_VERIFY((pressed = sessionItem(uiData, button, &host)) && pressed->isVisible() && pressed->isEnabled());
    QQuickItem* row = sessionItem(uiData, QStringLiteral("callControls"));
    QVERIFY(row);
    QVERIFY(nextFrame(host));
    const QList<QPointF> before = buttonPlaces(row);
    const QString label = pressed->property("label").toString();

    QVERIFY(TestSupport::click(host, pressed));
    QTRY_VERIFY(pressed->property("label").toString() != label);
    QVERIFY(nextFrame(host));
    saveShot(host, QStringLiteral("controls-") + button);
    QCOMPARE(buttonPlaces(row), before);
}

// The speaker button of a call mutes the computer's sound and a second press brings it back; the
// button shows which it is.
void TestCallScreenRoad::speakerButtonMutesTheSound()
{
    Orq::MediaEngine::IMediaHandlerAudio* audio
        = TestSupport::Demo::app()->currentSession()->callController()->GetMediaHandlerAudio();
    QVERIFY(audio);
    // The computer's sound, as the other tests of the road may have left it.
    audio->setOutputMute(false);
    QPointer<CommunicationSession> session;
    Utils::CommunicationSessionUiData* uiData
        = TestSupport::Road::shownCall(QStringLiteral("tomasz.wielgosz"), session);
    QVERIFY(uiData);
    QQuickWindow* host = nullptr;
    QQuickItem* speaker = nullptr;
    QTRY_VERIFY((speaker = sessionItem(uiData, QStringLiteral("speakerButton"), &host)) && speaker->isVisible());
    QCOMPARE(speaker->property("label").toString(), QStringLiteral("Mute Speaker"));

    for (const bool muted : {true, false}) {
        QVERIFY(TestSupport::click(host, speaker));
        QTRY_COMPARE(audio->outputMute(), muted);
        QTRY_COMPARE(speaker->property("checked").toBool(), muted);
        QCOMPARE(speaker->property("label").toString(),
            muted ? QStringLiteral("Unmute Speaker") : QStringLiteral("Mute Speaker"));
    }
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestCallScreenRoad)
#include "tst_callscreenroad.moc"
