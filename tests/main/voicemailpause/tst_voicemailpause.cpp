// A voicemail being played in the history pauses as soon as a call starts, whether it rings in or
// the user places it.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/testmain.h"

#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/Timeline.h>
#include <Orq/Models/TimelineEntry.h>

#include <QPointer>
#include <QTest>

namespace {

using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using Voicemail = Orq::Models::TimelineEntryVoiceMail;

// The newest voicemail of the signed-in user's history.
Voicemail* newestVoicemail()
{
    // Rows are walked from 0 upwards and the first match wins, so the result is the newest only as
    // long as the timeline keeps its newest entries first.
    Orq::Models::Timeline* timeline = app()->getMainWindow()->getTimelineModel();
    for (int row = 0; row < timeline->rowCount(); ++row) {
        // The cast gives null for entries of another kind, which are passed over.
        if (auto* entry = qobject_cast<Voicemail*>(timeline->entryAt(row)))
            return entry;
    }
    // Null means that the history holds no voicemail; initTestCase() stops on that before a test
    // relies on one.
    return nullptr;
}

// Hangs up each session that has a call and passes over those without. It does not wait for the
// sessions to go; the caller does.
void endCalls()
{
    for (Orq::Controllers::CommunicationSession* session : comms()->sessions()) {
        if (session->getCall())
            session->getCall()->hangUp();
    }
}

} // namespace

// Each row starts the newest voicemail playing, begins a call one way or the other and looks at
// the playing state again. Both rows use the same entry, so the second one starts from a voicemail
// the first has left paused.
class TestVoicemailPause : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(TestSupport::Demo::signIn());
        QVERIFY2(newestVoicemail(), "the demo user has voicemail");
    }

    void callStartPausesPlayback_data()
    {
        QTest::addColumn<bool>("incoming");
        QTest::newRow("call rings in") << true;
        QTest::newRow("user calls") << false;
    }

    void callStartPausesPlayback()
    {
        QFETCH(bool, incoming);
        // The pointer turns null if the entry is deleted, so the check after the call has started
        // is a real one.
        QPointer<Voicemail> voicemail = newestVoicemail();
        QVERIFY(voicemail);
        voicemail->playMedia();
        // Without this, a voicemail that was never playing could not be told from one the call
        // paused.
        QCOMPARE(voicemail->getMediaState(), int(Voicemail::MediaPlaying));
        if (incoming)
            comms()->simulateIncomingCall(address(QStringLiteral("hannah.lindqvist")));
        else
            comms()->createCall(address(QStringLiteral("ines.carvalho")), false);
        QVERIFY(voicemail);
        // Compared once, without retrying: the pause has to be in place when the function that
        // starts the call returns.
        QCOMPARE(voicemail->getMediaState(), int(Voicemail::MediaPaused));
        endCalls();
        // The sessions must be gone before the next row, whose call has to be the only one.
        QTRY_VERIFY(comms()->sessions().isEmpty());
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestVoicemailPause)
#include "tst_voicemailpause.moc"
