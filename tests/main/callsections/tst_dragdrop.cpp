// What contacts and communications dropped on an active communication do: which drops are taken,
// the question asked about a single communication, its answers, and drops of several rows.
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Dialogs/message_window.h"
#include "Utils/Comms/delayed_add_participant.h"
#include "Utils/Selection/active_comms_drag_drop_handler.h"
#include "application.h"
#include "libqml/utils/style.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/CommsSessionParticipants.h>

#include <QPointer>
#include <QPushButton>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTest>

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::commsManager;
using Config = Orq::Configuration::ConfigId;

namespace {

CommunicationSession* placeCall(const QString& person, bool answer = true)
{
    comms()->createCall(address(person), false);
    CommunicationSession* session = comms()->sessions().constLast();
    if (answer && !comms()->simulatePeerAnswer(session))
        return nullptr;
    return session;
}

QString idOf(const CommunicationSession* session)
{
    return session && session->getContact() ? QString::number(session->getContact()->getId()) : QStringLiteral("0");
}

QString idOf(const QString& person)
{
    for (Orq::Contacts::IContact* contact : app()->currentSession()->contactsManager()->contacts()) {
        if (contact->imAddress() == address(person))
            return QString::number(contact->getId());
    }
    return QString();
}

QPushButton* messageButton(Dialogs::MessageWindow* box, const QString& text)
{
    for (QAbstractButton* button : box->buttonBox()->buttons()) {
        if (button->text() == text)
            return qobject_cast<QPushButton*>(button);
    }
    return nullptr;
}

} // namespace

class TestDragDrop : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

    static Utils::ActiveCommsDragDropHandler* handler(bool transferEnabled)
    {
        return new Utils::ActiveCommsDragDropHandler(app()->currentSession(), transferEnabled,
            app()->providersFactory()->getCommunicationSessionUiHelper(), app());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Log | TestSupport::Road::PeersAnswerOnRequest,
            {{Orq::Configuration::ConfigId::CommsWindowPolicy, QString()}, {Config::ConferenceModeration, true}}));
    }

    void cleanup() { QVERIFY(TestSupport::Road::endCommunications()); }

    void mergeSelections_data()
    {
        QTest::addColumn<QString>("actives");
        QTest::addColumn<QString>("contacts");
        QTest::addColumn<QString>("merged");
        QTest::newRow("contacts only") << ""
                                       << "7,31"
                                       << "7,31";
        QTest::newRow("communications only") << "12"
                                             << ""
                                             << "12";
        QTest::newRow("both, communications first") << "12"
                                                    << "7,31"
                                                    << "12,7,31";
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "";
    }

    void mergeSelections()
    {
        QFETCH(QString, actives);
        QFETCH(QString, contacts);
        QFETCH(QString, merged);
        QScopedPointer<Utils::ActiveCommsDragDropHandler> drops(handler(true));
        QCOMPARE(drops->mergeSelections(actives, contacts), merged);
    }

    // The target is a connected call with Ines; what is dragged onto it.
    void dropAllowed_data()
    {
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<bool>("contacts");
        QTest::addColumn<bool>("invite");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("another connected call") << "kwame call" << false << false << true;
        QTest::newRow("a call still ringing out") << "kwame ringing" << false << true << false;
        QTest::newRow("the target itself") << "ines" << false << true << false;
        QTest::newRow("a communication that is not open") << "yuki" << false << true << false;
        QTest::newRow("a contact, the call takes people") << "yuki" << true << true << true;
        QTest::newRow("a contact, the call takes nobody") << "yuki" << true << false << false;
        QTest::newRow("several communications, the call takes people") << "kwame call,ines" << false << true << true;
        QTest::newRow("several communications, the call takes nobody") << "kwame call,ines" << false << false << false;
        QTest::newRow("nothing") << "" << false << true << false;
    }

    void dropAllowed()
    {
        QFETCH(QString, dragged);
        QFETCH(bool, contacts);
        QFETCH(bool, invite);
        QFETCH(bool, allowed);
        QPointer<CommunicationSession> target = placeCall(QStringLiteral("ines.carvalho"));
        QVERIFY(target);
        QStringList ids;
        for (const QString& part : dragged.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (part == QLatin1String("kwame call"))
                ids << idOf(placeCall(QStringLiteral("kwame.asante")));
            else if (part == QLatin1String("kwame ringing"))
                ids << idOf(placeCall(QStringLiteral("kwame.asante"), false));
            else if (part == QLatin1String("ines"))
                ids << idOf(target);
            else
                ids << idOf(QStringLiteral("yuki.tanaka"));
        }
        target->setAllowedToInvite(invite);
        QScopedPointer<Utils::ActiveCommsDragDropHandler> drops(handler(true));
        QCOMPARE(drops->checkDropAllowed(target, ids.join(QLatin1Char(',')), contacts), allowed);
        QVERIFY(!drops->checkDropAllowed(nullptr, ids.join(QLatin1Char(',')), contacts));
    }

    // One call dropped on another: the question offers what the service allows, and its
    // answers transfer the dragged call or join both into a conference.
    void singleCallDrop_data()
    {
        QTest::addColumn<bool>("transferEnabled");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("answer");
        QTest::newRow("transfer chosen") << true << "Transfer or Conference"
                                         << "Do you want to transfer Kwame Asante to Ines Carvalho or start a "
                                            "conference?"
                                         << "Transfer";
        QTest::newRow("conference chosen") << true << "Transfer or Conference"
                                           << "Do you want to transfer Kwame Asante to Ines Carvalho or start a "
                                              "conference?"
                                           << "Conference";
        QTest::newRow("no transfers") << false << "Conference"
                                      << "Do you want to start a conference call?"
                                      << "Conference";
    }

    void singleCallDrop()
    {
        QFETCH(bool, transferEnabled);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, answer);
        QPointer<CommunicationSession> target = placeCall(QStringLiteral("ines.carvalho"));
        QPointer<CommunicationSession> dragged = placeCall(QStringLiteral("kwame.asante"));
        QVERIFY(target && dragged);
        target->setAllowedToInvite(true);
        QPointer<CallBase> draggedCall = dragged->getCall().data();
        QScopedPointer<Utils::ActiveCommsDragDropHandler> drops(handler(transferEnabled));
        drops->handleDropOnActiveComm(target, idOf(dragged), false);
        QPointer<Dialogs::MessageWindow> box = drops->question();
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), title);
        QCOMPARE(box->text(), text);
        QCOMPARE(messageButton(box, QStringLiteral("Transfer")) != nullptr, transferEnabled);
        QPushButton* button = messageButton(box, answer);
        QVERIFY(button);
        QString transferredTo;
        QObject listening;
        connect(draggedCall.data(), &CallBase::callStateChanged, &listening,
            [&transferredTo, dragged](Orq::MediaEngine::CallBase*, int state) {
                if (state == CallBase::Ended && dragged)
                    transferredTo = dragged->lastTransferTarget();
            });
        button->click();
        if (answer == QLatin1String("Transfer")) {
            QTRY_VERIFY(!draggedCall || draggedCall->getCallState() == CallBase::Ended);
            QCOMPARE(transferredTo, address(QStringLiteral("ines.carvalho")));
        } else {
            QVERIFY(target->isConference());
            QVERIFY(target->getParticipants()->find(dragged->getContact()->callableAddress()));
        }
        // The call it asked about ends: the question goes with it.
        if (box) {
            comms()->endAllSessions();
            QTRY_VERIFY(!box || !box->isVisible());
        }
    }

    // Several rows dragged onto one of them: the target stays as it is (its chat open), the
    // others join it.
    void severalCommunicationsOntoOneOfThem()
    {
        QPointer<CommunicationSession> target = placeCall(QStringLiteral("ines.carvalho"));
        QPointer<CommunicationSession> other = placeCall(QStringLiteral("kwame.asante"));
        QVERIFY(target && other);
        QCOMPARE(comms()->simulateIncomingChat(address(QStringLiteral("ines.carvalho")), QStringLiteral("hi")),
            target.data());
        QCOMPARE(
            comms()->simulateIncomingChat(address(QStringLiteral("kwame.asante")), QStringLiteral("hi")), other.data());
        QVERIFY((target->getState() & CommunicationSession::Chat) && (other->getState() & CommunicationSession::Chat));
        target->setAllowedToInvite(true);
        const QString ids = idOf(target) + QLatin1Char(',') + idOf(other);
        QScopedPointer<Utils::ActiveCommsDragDropHandler> drops(handler(true));
        QVERIFY(drops->checkDropAllowed(target, ids, false));
        drops->handleDropOnActiveComm(target, ids, false);
        QVERIFY2(target->getState() & CommunicationSession::Chat, "the target's own chat was closed");
        QTRY_VERIFY(!other || !(other->getState() & CommunicationSession::Chat));
        QVERIFY(target->isConference());
        Orq::Models::CommsSessionParticipants* people = target->getParticipants();
        QCOMPARE(people->rowCount(), 2);
        QVERIFY(people->find(address(QStringLiteral("ines.carvalho"))));
    }

    // A question closed without an answer forgets whom it would have added.
    void delayedAdd_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("answered") << true;
        QTest::newRow("closed first") << false;
    }

    void delayedAdd()
    {
        QFETCH(bool, answered);
        QPointer<CommunicationSession> target = placeCall(QStringLiteral("ines.carvalho"));
        QVERIFY(target);
        Utils::DelayedAddParticipant adder(nullptr);
        QSignalSpy added(&adder, &Utils::DelayedAddParticipant::participantsAdded);
        QSignalSpy aborted(&adder, &Utils::DelayedAddParticipant::aborted);
        adder.setSession(target);
        adder.setIds(idOf(QStringLiteral("yuki.tanaka")));
        if (!answered)
            adder.abort();
        adder.addParticipants();
        QCOMPARE(added.count(), answered ? 1 : 0);
        QCOMPARE(aborted.count(), answered ? 0 : 1);
        QCOMPARE(target->isConference(), answered);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestDragDrop)
#include "tst_dragdrop.moc"
