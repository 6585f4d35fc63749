/*
 * Runs the chat models through Qt Test, from the message store up to the rows a chat view would
 * show, and checks the text selection helper that copies those rows. A test fills the parts of a
 * conversation (messages, information lines, transfers), and the conversation model joins them
 * into one list by kind. The sorted proxy then orders that list by time, and its mirror turns the
 * order round. Results are read back by row and role, while signal spies and event recorders check
 * what was announced. Those are created after the setup and before the change under test, because
 * whatever happens earlier would be counted too.
 */
#include "testmain.h"

#include "chat_fixture.h"
#include "modelevents.h"

#include "Models/Chat/chat_info_model.h"
#include "Models/Chat/message_model.h"
#include "Models/Chat/newest_first_model.h"
#include "Models/Chat/recent_messages_model.h"
#include "Models/Chat/sorted_message_model.h"
#include "Utils/Base/string_helper.h"
#include "Utils/Chat/text_selection_helper.h"

#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/Models/CommsSessionParticipants.h>

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QSignalSpy>
#include <QTime>

using namespace ChatFixture;
using Models::Chat::ChatInfoModel;
using Models::Chat::MessageModel;
using Models::Chat::SortedMessageModel;
using Orq::Data::CommsSessionParticipant;

namespace {

// Local time, since no time spec is given, and a Monday. Nine o'clock leaves room on both sides:
// an hour earlier or some minutes later is still the same day, which the grouping and first-of-day
// tests depend on. Tests that need another day add whole days.
const QDateTime KMorning(QDate(2026, 3, 2), QTime(9, 0));

// The sorted proxy over a conversation, both watched by Qt's model tester.
struct SortedConversation : Conversation
{
    // The tester on the source is built before the proxy exists, so it watches the conversation
    // from its first change. The flag is passed on to the fixture and decides whether there is a
    // transfer model at all.
    explicit SortedConversation(bool withTransfers = true)
        : Conversation(withTransfers)
        , sourceTester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest)
    {
        // The order matters: the proxy gets its source, then its sort order, and the tester comes
        // last, so that it starts on a proxy that is already set up and then watches the changes
        // made by the test.
        sorted.setSourceModel(model.get());
        sorted.sort(0, Qt::AscendingOrder);
        proxyTester.reset(
            new QAbstractItemModelTester(&sorted, QAbstractItemModelTester::FailureReportingMode::QtTest));
    }
    // Members are destroyed in reverse order, before the base class: first the proxy's tester,
    // then the proxy, then the source's tester and at last the conversation's own models. Moving a
    // field would let a watcher outlive what it watches.
    QAbstractItemModelTester sourceTester;
    SortedMessageModel sorted;
    std::unique_ptr<QAbstractItemModelTester> proxyTester;

    // A row past the end gives an invalid index and so an invalid QVariant. Tests use that to tell
    // a missing row from one with an empty value.
    QVariant at(int row, int role) const { return sorted.index(row, 0).data(role); }
};

} // namespace

// Qt Test runs the private slots in the order they are declared, on one object of this class. The
// class therefore has no fields, and each test keeps its models in local variables. A slot ending
// in _data supplies the rows for the slot of the same name, which then runs once per row.
class TestChatModels : public QObject
{
    Q_OBJECT

private slots:
    // Message model
    void emptyConversationHasOnlyTheHistoryRow();
    void rowsAreMessagesThenInfoThenTransfers();
    void senderNames_data();
    void senderNames();
    void participantRenameReachesTheRows();
    void peerTextIsEscapedAndFormatted();
    void typingNotice_data();
    void typingNotice();
    void sameHistoryAgeAsksThePlatformOnce();
    void transferLines_data();
    void transferLines();
    void lastItemTransfer();

    // Stale rows
    void deletedChatModelEmptiesTheProxy();
    void infoAndTransferResetsReachTheProxy_data();
    void infoAndTransferResetsReachTheProxy();
    void removedTransferRowsReachTheProxy();
    void partsReportOnlyTheirRows_data();
    void partsReportOnlyTheirRows();

    // Info model
    void participantLines_data();
    void participantLines();
    void participantAddedWithoutNamesAddsNothing();
    void sharerHandover();
    void desktopShareDisplayName_data();
    void desktopShareDisplayName();
    void clearedInfoModelStartsAgainAtRowZero();

    // Sorted model
    void historyRowFirstAndEqualTimesKeepKindOrder();
    void grouping_data();
    void grouping();
    void insertionBetweenTellsTheNeighbours();
    void wholeSelectionSkipsTheHistoryRow();
    void firstRowOfEachDay();
    void newestFirstMirrorsTheSortedRows();

    // Long chats
    void chatModelKeepsTimeOrder();
    void addedMessagesGetBothStamps_data();
    void addedMessagesGetBothStamps();
    void sessionMessagesStayThroughAHistoryRefill();
    void recentMessagesComeInChunks_data();
    void recentMessagesComeInChunks();
    void longChatListsItsNewestMessagesFirst();

    // Text selection
    void fullSelection_data();
    void fullSelection();
    void deselectedRowsDoNotCount();
};

// A conversation without content still has one row, the history selection. Counts in the other
// tests include it: two messages, a line and a transfer make five rows, not four.
void TestChatModels::emptyConversationHasOnlyTheHistoryRow()
{
    Conversation c;
    QCOMPARE(c.model->rowCount(), 1);
    const QModelIndex history = c.model->index(0);
    QCOMPARE(history.data(MessageModel::ItemTypeRole).toInt(), int(MessageModel::TypeHistorySelection));
    QCOMPARE(history.data(MessageModel::DateStringRole), QVariant(QString()));
    QVERIFY(!history.data(Qt::DisplayRole).isValid());
}

// The conversation model orders rows by kind and not by time. The information line has the time of
// the first message, yet it goes behind both messages and pushes the transfer from row 2 to row 3.
// Time order is left to the sorted proxy.
void TestChatModels::rowsAreMessagesThenInfoThenTransfers()
{
    Conversation c;
    QAbstractItemModelTester tester(c.model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    c.chat->addMessage(message(KAnn, QStringLiteral("one"), KMorning));
    c.chat->addMessage(message(KAnn, QStringLiteral("two"), KMorning.addSecs(60)));
    c.addTransfer(Orq::Data::FTAdapter::Incoming, KMorning.addSecs(120));
    QSignalSpy inserted(c.model.get(), &QAbstractItemModel::rowsInserted);
    c.model->infoModel()->addInfoMessage(QStringLiteral("line"), KMorning, KMorning.toUTC(), false);

    QCOMPARE(inserted.count(), 1);
    // Argument 1 of rowsInserted is the first new row. Two messages stand ahead of the information
    // lines, so the line's own row 0 has to be announced as row 2.
    QCOMPARE(inserted.at(0).at(1).toInt(), 2);
    QCOMPARE(c.model->rowCount(), 5);
    // The item types in row order: 0 is a message, 1 an information line, 2 a transfer and 3 the
    // history row.
    const QList<int> kinds = {0, 0, 1, 2, 3};
    for (int row = 0; row < kinds.size(); ++row)
        QCOMPARE(c.model->index(row).data(MessageModel::ItemTypeRole).toInt(), kinds.at(row));
    QCOMPARE(c.model->index(2).data(MessageModel::PlainTextRole).toString(), QStringLiteral("line"));
    QCOMPARE(c.model->index(3).data(Orq::Models::FTModel::FileNameRole).toString(), QStringLiteral("notes.txt"));
    // The date string follows the system locale, so the expected text is built from the same
    // locale instead of being written out.
    QCOMPARE(c.model->index(0).data(MessageModel::DateStringRole).toString(),
        QLocale::system().toString(KMorning.date(), QLocale::ShortFormat));
}

// The sender column counts only for message rows, because the test creates a transfer without
// passing a sender. The number in the direction column belongs to the message enum or the transfer
// enum, depending on the first column.
void TestChatModels::senderNames_data()
{
    QTest::addColumn<bool>("transfer");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("expected");

    QTest::newRow("own message") << false << int(Orq::Data::Message::Outgoing) << QString() << "Me";
    QTest::newRow("own transfer") << true << int(Orq::Data::FTAdapter::Outgoing) << KAnn << "Me";
    QTest::newRow("known contact") << false << int(Orq::Data::Message::Incoming) << KAnn << "Ann Archer";
    QTest::newRow("incoming transfer") << true << int(Orq::Data::FTAdapter::Incoming) << KAnn << "Ann Archer";
    QTest::newRow("unknown address") << false << int(Orq::Data::Message::Incoming) << "zed@elsewhere.example"
                                     << "zed@elsewhere.example";
}

void TestChatModels::senderNames()
{
    QFETCH(bool, transfer);
    QFETCH(int, direction);
    QFETCH(QString, sender);
    QFETCH(QString, expected);

    Conversation c;
    if (transfer)
        c.addTransfer(direction, KMorning);
    else
        c.chat->addMessage(message(sender, QStringLiteral("hi"), KMorning, direction));
    QCOMPARE(c.model->index(0).data(MessageModel::SenderRole).toString(), expected);
    // A transfer row gives a contact in both directions, so the outgoing one shows "Me" and still
    // has a contact. A message has one only if its sender is in the contacts: neither the own
    // message, with its empty sender, nor the unknown address has.
    QCOMPARE(c.model->index(0).data(MessageModel::ContactRole).value<Orq::Contacts::IContact*>() != nullptr,
        transfer || sender == KAnn);
}

// A name given to a participant takes the place of the contact's name in the rows already listed.
// Ben is not among the participants, so his row keeps the name from the contacts.
void TestChatModels::participantRenameReachesTheRows()
{
    Conversation c;
    Orq::Models::CommsSessionParticipants participants;
    participants.setContacts(Orq::Utils::SharedPointer<Orq::Contacts::Contacts>(c.contacts.get()));
    participants.setInitialParticipants({KAnn});
    c.model->setParticipants(&participants);
    c.chat->addMessage(message(KAnn, QStringLiteral("hi"), KMorning));
    c.chat->addMessage(message(KBen, QStringLiteral("hello"), KMorning));

    QSignalSpy changed(c.model.get(), &QAbstractItemModel::dataChanged);
    participants.renameParticipant(KAnn, QStringLiteral("Annie"));
    QCOMPARE(changed.count(), 1);
    // Argument 1 of dataChanged is the bottom right index. The single change reaches row 1, the
    // last message, although the renamed participant sent only row 0, and it stops before the
    // history row.
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{MessageModel::SenderRole});
    QCOMPARE(c.model->index(0).data(MessageModel::SenderRole).toString(), QStringLiteral("Annie"));
    QCOMPARE(c.model->index(1).data(MessageModel::SenderRole).toString(), QStringLiteral("Ben Baker"));
}

// What a peer typed must come out as text, while the formatting the program adds (smileys and
// links) is real markup. One message holds all three cases, so that escaping and formatting are
// tested on the same string.
void TestChatModels::peerTextIsEscapedAndFormatted()
{
    Conversation c;
    c.chat->addMessage(
        message(KAnn, QStringLiteral("<img src=http://evil.example/x.png> look :-) www.example.com"), KMorning));
    const QString html = c.model->index(0).data(Qt::DisplayRole).toString();
    QVERIFY2(html.contains(QStringLiteral("&lt;img")), qPrintable(html));
    // The check is stricter than looking for a tag: the address may not follow "src=" directly
    // even inside escaped text, with or without a quote.
    QVERIFY2(
        !html.contains(QStringLiteral("src=\"http")) && !html.contains(QStringLiteral("src=http")), qPrintable(html));
    // The smiley does become an image, so a real src attribute is expected here, but it points
    // into the program's own resources.
    QVERIFY2(html.contains(QStringLiteral("src=\"qrc:/smileys/")), qPrintable(html));
    // The peer typed no scheme. The link has to add one, or it would be taken as a relative
    // address.
    QVERIFY2(html.contains(QStringLiteral("href=\"http://www.example.com\"")), qPrintable(html));
    // The plain text stays the peer's own.
    QVERIFY(c.model->index(0).data(MessageModel::PlainTextRole).toString().startsWith(QStringLiteral("<img")));
}

void TestChatModels::typingNotice_data()
{
    QTest::addColumn<QStringList>("typers");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nobody") << QStringList() << QString();
    // Addresses are looked up without regard to case, so the capitals still find the contact's
    // name.
    QTest::newRow("one, address in capitals") << QStringList{KAnn.toUpper()} << "Ann Archer is typing...";
    QTest::newRow("two") << QStringList{KAnn, KBen} << "Ann Archer, Ben Baker are typing...";
}

void TestChatModels::typingNotice()
{
    QFETCH(QStringList, typers);
    QFETCH(QString, expected);
    Conversation c;
    // Somebody is typing before the spy starts, so the row "nobody" is a real change from one
    // typer to none. In the row with capitals the text stays the same as before, and one signal is
    // expected all the same.
    c.model->typersChanged({KAnn});
    QSignalSpy changed(c.model.get(), &MessageModel::typingNotificationChanged);
    c.model->typersChanged(typers);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(c.model->typingNotification(), expected);
}

// A refill shows as a reset of the chat model. The second call passes the age that is already set
// and must cause neither another refill nor another signal, so both counts stay at 1.
void TestChatModels::sameHistoryAgeAsksThePlatformOnce()
{
    Conversation c;
    QSignalSpy refilled(c.chat.data(), &QAbstractItemModel::modelReset);
    QSignalSpy ageChanged(c.model.get(), &MessageModel::currentHistoryAgeChanged);
    c.model->setCurrentHistoryAge(2);
    c.model->setCurrentHistoryAge(2);
    QCOMPARE(refilled.count(), 1);
    QCOMPARE(ageChanged.count(), 1);
    QCOMPARE(c.model->currentHistoryAge(), 2);
}

// The same number means different things by row: it is cast to a partial reason if the first
// column is true and to a reject reason otherwise. That is why 0 gives the corrupted line in one
// row and no line in another. An empty expected text means that no line is added.
void TestChatModels::transferLines_data()
{
    QTest::addColumn<bool>("partial");
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("expected");
    QTest::newRow("corrupted") << true << 0 << "Received file <b>notes.txt</b> appears to be corrupted.";
    QTest::newRow("interrupted") << true << 1 << QString();
    QTest::newRow("prohibited type")
        << false << 2 << "<b>Ann Archer</b> tried to send a type of file that you are not allowed to receive.";
    QTest::newRow("file in use") << false << 3
                                 << "You tried to send a file <b>notes.txt</b> that is being used by someone else.";
    QTest::newRow("unknown reason") << false << 0 << QString();
}

void TestChatModels::transferLines()
{
    QFETCH(bool, partial);
    QFETCH(int, reason);
    QFETCH(QString, expected);
    Conversation c;
    // The transfer is incoming and still running in every row. The wording therefore comes from
    // the reason alone: reject reason 3 gives the "You tried to send" line even here.
    Orq::Data::FTAdapter* ft
        = c.addTransfer(Orq::Data::FTAdapter::Incoming, KMorning, Orq::Data::FTAdapter::Transferring);
    if (partial)
        ft->finishPartially(Orq::Data::FTAdapter::PartialReason(reason));
    else
        ft->reject(Orq::Data::FTAdapter::RejectReason(reason));
    ChatInfoModel* info = c.model->infoModel();
    QCOMPARE(info->rowCount(), expected.isEmpty() ? 0 : 1);
    if (!expected.isEmpty())
        QCOMPARE(info->index(0).data().toString(), expected);
}

// Follows one transfer through the cases. It is last at 9:00, loses that to a message five seconds
// later and regains it when its time moves to ten seconds past. Here time decides and not the row,
// since the transfer's row stays behind the message throughout.
void TestChatModels::lastItemTransfer()
{
    Conversation c;
    QVERIFY(!c.model->isLastItemFileTransfer());
    Orq::Data::FTAdapter* ft = c.addTransfer(Orq::Data::FTAdapter::Incoming, KMorning);
    QVERIFY(c.model->isLastItemFileTransfer());
    c.chat->addMessage(message(KAnn, QStringLiteral("later"), KMorning.addSecs(5)));
    QVERIFY(!c.model->isLastItemFileTransfer());
    ft->setTime(KMorning.addSecs(10));
    QVERIFY(c.model->isLastItemFileTransfer());
    // Being the latest item is not enough: once the transfer is no longer unread, the answer is
    // false although its time has not changed.
    ft->setUnread(false);
    QVERIFY(!c.model->isLastItemFileTransfer());

    // A conversation built without a transfer model has to answer false as well.
    Conversation group(false);
    QVERIFY(!group.model->isLastItemFileTransfer());
}

// Once the chat model is gone the conversation has no rows at all. The information line and the
// history row go too, although their own data still exists. The proxy must hear of it through
// exactly one reset, or it would keep mapping to rows that are gone.
void TestChatModels::deletedChatModelEmptiesTheProxy()
{
    SortedConversation c;
    c.chat->addMessage(message(KAnn, QStringLiteral("one"), KMorning));
    c.model->infoModel()->addInfoMessage(QStringLiteral("line"), KMorning, KMorning.toUTC(), false);
    QCOMPARE(c.sorted.rowCount(), 3);

    QSignalSpy reset(&c.sorted, &QAbstractItemModel::modelReset);
    delete c.chat.data();
    QCOMPARE(c.model->rowCount(), 0);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(c.sorted.rowCount(), 0);
    // Later lines have no conversation to join.
    c.model->infoModel()->addInfoMessage(QStringLiteral("late"), KMorning, KMorning.toUTC(), false);
    QCOMPARE(c.sorted.rowCount(), 0);
}

// Rows 1 to 3 lose the transfers in different ways: the model empties itself, it is detached from
// the conversation, or it is destroyed while still attached. All of them must leave the proxy in
// the same state.
void TestChatModels::infoAndTransferResetsReachTheProxy_data()
{
    QTest::addColumn<int>("what");
    QTest::newRow("info lines cleared") << 0;
    QTest::newRow("transfer history deleted") << 1;
    QTest::newRow("transfer model dropped") << 2;
    QTest::newRow("transfer model deleted") << 3;
    QTest::newRow("whole history deleted") << 4;
}

void TestChatModels::infoAndTransferResetsReachTheProxy()
{
    QFETCH(int, what);
    SortedConversation c;
    c.chat->addMessage(message(KAnn, QStringLiteral("one"), KMorning));
    c.model->infoModel()->addInfoMessage(
        QStringLiteral("line"), KMorning.addSecs(1), KMorning.addSecs(1).toUTC(), false);
    c.addTransfer(Orq::Data::FTAdapter::Incoming, KMorning.addSecs(2));
    // One message, one line, one transfer and the history row. Losing one kind leaves three rows,
    // and deleting the whole history leaves just the history row.
    QCOMPARE(c.sorted.rowCount(), 4);

    int expected = 0;
    switch (what) {
    case 0:
        c.model->infoModel()->clearMessages();
        expected = 3;
        break;
    case 1:
        c.transfers->deleteHistory();
        expected = 3;
        break;
    case 2:
        c.model->unsetFtModel();
        expected = 3;
        break;
    case 3:
        // The conversation still refers to the transfer model at this point and has to notice by
        // itself that the model is destroyed.
        c.transfers.reset();
        expected = 3;
        break;
    default:
        c.model->deleteHistory();
        expected = 1;
        break;
    }
    QCOMPARE(c.model->rowCount(), expected);
    QCOMPARE(c.sorted.rowCount(), expected);
    // Every proxy row still maps to a row that exists, with its own data.
    for (int row = 0; row < c.sorted.rowCount(); ++row)
        QVERIFY(c.at(row, MessageModel::ItemTypeRole).isValid());
}

void TestChatModels::removedTransferRowsReachTheProxy()
{
    // Removals inside the info model are forwarded at the info rows' place.
    SortedConversation c;
    c.chat->addMessage(message(KAnn, QStringLiteral("one"), KMorning));
    c.model->infoModel()->addInfoMessage(
        QStringLiteral("line"), KMorning.addSecs(1), KMorning.addSecs(1).toUTC(), false);
    QSignalSpy removed(c.model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(c.model.get(), &QAbstractItemModel::modelReset);
    c.model->infoModel()->clearMessages();
    // Either a removal or a reset will do here, but only one of them. The test of the single parts
    // is stricter and asks for the exact removed row.
    QCOMPARE(removed.count() + reset.count(), 1);
    QCOMPARE(c.sorted.rowCount(), 2);
    QCOMPARE(c.at(1, MessageModel::PlainTextRole).toString(), QStringLiteral("one"));
}

// Each row names a change, the events the conversation model must send for it, and the item types
// of the rows afterwards. An event is written with its row, or with first and last row joined by a
// hyphen, as in "removed 0-1".
void TestChatModels::partsReportOnlyTheirRows_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QList<int>>("kinds");

    // Rows: 0-1 messages, 2 an information line, 3 a transfer, 4 the history row.
    QTest::newRow("message") << "message" << QStringList{"inserted 2"} << QList<int>{0, 0, 0, 1, 2, 3};
    QTest::newRow("information line") << "line" << QStringList{"inserted 3"} << QList<int>{0, 0, 1, 1, 2, 3};
    QTest::newRow("transfer state") << "transfer state" << QStringList{"changed 3"} << QList<int>{0, 0, 1, 2, 3};
    QTest::newRow("information lines cleared") << "clear lines" << QStringList{"removed 2"} << QList<int>{0, 0, 2, 3};
    QTest::newRow("transfer history deleted")
        << "delete transfers" << QStringList{"removed 3"} << QList<int>{0, 0, 1, 3};
    QTest::newRow("transfer model dropped") << "drop transfers" << QStringList{"removed 3"} << QList<int>{0, 0, 1, 3};
    // The refill resets the chat model, but the conversation must pass it on as rows 0-1 going and
    // coming back. A reset of the whole list would also take the lines, the transfer and the
    // history row out of the views. The item types are the same before and after, so only the
    // events show the difference.
    QTest::newRow("history refilled") << "history age" << QStringList{"removed 0-1", "inserted 0-1"}
                                      << QList<int>{0, 0, 1, 2, 3};
}

void TestChatModels::partsReportOnlyTheirRows()
{
    QFETCH(QString, change);
    QFETCH(QStringList, events);
    QFETCH(QList<int>, kinds);

    Conversation c;
    QAbstractItemModelTester tester(c.model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    c.chat->addMessage(message(KAnn, QStringLiteral("one"), KMorning));
    c.chat->addMessage(message(KBen, QStringLiteral("two"), KMorning.addSecs(60)));
    c.model->infoModel()->addInfoMessage(QStringLiteral("line"), KMorning, KMorning.toUTC(), false);
    Orq::Data::FTAdapter* ft
        = c.addTransfer(Orq::Data::FTAdapter::Incoming, KMorning.addSecs(120), Orq::Data::FTAdapter::Transferring);
    // A persistent index follows its row through insertions and removals elsewhere and turns
    // invalid if its own row is removed or the model is reset. It shows that the first message
    // stayed listed and was not taken out and put back.
    const QPersistentModelIndex first = c.model->index(0);

    // Recording starts after the setup, so the list holds just the events of the one change below.
    TestSupport::ModelEvents seen(c.model.get());
    if (change == QLatin1String("message"))
        c.chat->addMessage(message(KAnn, QStringLiteral("three"), KMorning.addSecs(180)));
    else if (change == QLatin1String("line"))
        c.model->infoModel()->addInfoMessage(QStringLiteral("more"), KMorning, KMorning.toUTC(), false);
    else if (change == QLatin1String("transfer state"))
        ft->setState(Orq::Data::FTAdapter::Completed);
    else if (change == QLatin1String("clear lines"))
        c.model->infoModel()->clearMessages();
    else if (change == QLatin1String("delete transfers"))
        c.transfers->deleteHistory();
    else if (change == QLatin1String("drop transfers"))
        c.model->unsetFtModel();
    else
        c.model->setCurrentHistoryAge(Orq::Models::ChatModel::LastWeek);

    QCOMPARE(seen.events, events);
    QList<int> rows;
    for (int row = 0; row < c.model->rowCount(); ++row)
        rows << c.model->index(row).data(MessageModel::ItemTypeRole).toInt();
    QCOMPARE(rows, kinds);
    // Rows of other parts keep their place in views.
    if (change != QLatin1String("history age"))
        QCOMPARE(first.data(MessageModel::PlainTextRole).toString(), QStringLiteral("one"));
}

// Affiliation and reason are read only for kind 2, a removed participant. There the affiliation
// selects the wording, and the reason splits one case further: with affiliation 4, reason 0 gives
// "left the room" and reason 1 "was dismissed". Names are escaped because the lines are HTML, and
// the initial list is the one line without a time.
void TestChatModels::participantLines_data()
{
    QTest::addColumn<int>("kind"); // 0 added, 1 initial list, 2 removed, 3 guest pending, 4 guest accepted
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("affiliation");
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("expected"); // %T stands for the time of day

    QTest::newRow("joined, ampersand") << 0 << QStringList{"Tom & Jerry"} << 0 << 0
                                       << "<b>Tom &amp; Jerry</b> joined chat. %T";
    QTest::newRow("initial list") << 1 << QStringList{"Ann", "B<b>"} << 0 << 0 << "In chat: Ann, B&lt;b&gt;";
    QTest::newRow("declined guest") << 2 << QStringList{"Gus"} << 2 << 0
                                    << "<b>Gus</b> requested to join your room, and was declined. %T";
    QTest::newRow("left the room") << 2 << QStringList{"Ann"} << 4 << 0 << "<b>Ann</b> left the room. %T";
    QTest::newRow("dismissed") << 2 << QStringList{"Ann"} << 4 << 1 << "<b>Ann</b> was dismissed. %T";
    QTest::newRow("left chat") << 2 << QStringList{"Ann"} << 3 << 0 << "<b>Ann</b> left chat. %T";
    QTest::newRow("guest pending") << 3 << QStringList{"Gus"} << 0 << 0
                                   << "<b>Gus</b> is requesting to join your room. %T";
    QTest::newRow("guest accepted") << 4 << QStringList{"Gus"} << 0 << 0 << "<b>Gus</b> joined your room. %T";
}

void TestChatModels::participantLines()
{
    QFETCH(int, kind);
    QFETCH(QStringList, names);
    QFETCH(int, affiliation);
    QFETCH(int, reason);
    QFETCH(QString, expected);

    // The model stands alone here, without a conversation, so the names come out as they are
    // passed in, apart from the escaping.
    ChatInfoModel info(nullptr);
    // Taken before the line is made. Together with the time read afterwards it brackets the moment
    // the model looked at the clock.
    const QTime before = QTime::currentTime();
    switch (kind) {
    case 0:
    case 1:
        // Kinds 0 and 1 share one call. The flag makes the difference between "joined chat" and
        // the list of those already present.
        info.participantAdded(names, kind == 1);
        break;
    case 2:
        info.participantRemoved(names.first(), CommsSessionParticipant::ChatAffiliation(affiliation),
            CommsSessionParticipant::ParticipantLeaveReason(reason));
        break;
    case 3:
        info.guestParticipantPending(names.first());
        break;
    default:
        info.guestParticipantAccepted(names.first());
        break;
    }
    QCOMPARE(info.rowCount(), 1);
    const QString text = info.index(0).data().toString();
    // The time of day may have moved on by a minute while the line was made.
    const QString atStart = QString(expected).replace("%T", Utils::StringHelper::timeToString(before));
    // QString::replace changes the string in place, so both expected texts are made from a copy.
    // Otherwise the placeholder would be gone by the second use.
    const QString atEnd = QString(expected).replace("%T", Utils::StringHelper::timeToString(QTime::currentTime()));
    QVERIFY2(text == atStart || text == atEnd, qPrintable(text));
    const QModelIndex line = info.index(0);
    // The text shows the local time of day, but the time kept with the line is UTC.
    QVERIFY(line.data(ChatInfoModel::TimeRole).toDateTime().timeSpec() == Qt::UTC);
}

// An empty list of names must not leave a line that names nobody.
void TestChatModels::participantAddedWithoutNamesAddsNothing()
{
    ChatInfoModel info(nullptr);
    info.participantAdded({}, false);
    QCOMPARE(info.rowCount(), 0);
}

// A handover makes two lines, first the one who stopped and then the one who started. The same
// person on both sides adds nothing, and an empty former sharer adds only the start. The count
// therefore goes from 2 to 2 to 3.
void TestChatModels::sharerHandover()
{
    Conversation c;
    ChatInfoModel* info = c.model->infoModel();
    // The part after the slash has to be dropped before the contact is looked up, or the line
    // would show an address and not "Ben Baker".
    info->onCurrentSharerChanged(KAnn, KBen + QStringLiteral("/desk"));
    QCOMPARE(info->rowCount(), 2);
    // The line goes on with the time of day, so only its beginning is compared.
    QVERIFY(info->index(0).data().toString().startsWith(QStringLiteral("<b>Ann Archer</b> stopped sharing. ")));
    QVERIFY(info->index(1).data().toString().startsWith(QStringLiteral("<b>Ben Baker</b> started sharing. ")));
    info->onCurrentSharerChanged(KAnn, KAnn);
    info->onCurrentSharerChanged(QString(), KAnn);
    QCOMPARE(info->rowCount(), 3);
}

// A name made of exactly two equal words, compared without regard to case, is cut to the first
// one. Three equal words stay as they are. An address becomes the contact's name if there is one
// and is shown unchanged if not.
void TestChatModels::desktopShareDisplayName_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("doubled name") << "Maria maria"
                                  << "Maria";
    QTest::newRow("two names") << "Maria Lopez"
                               << "Maria Lopez";
    QTest::newRow("three words") << "Ann Ann Ann"
                                 << "Ann Ann Ann";
    QTest::newRow("known address") << KAnn << "Ann Archer";
    QTest::newRow("unknown address") << "nobody@demo.example"
                                     << "nobody@demo.example";
}

void TestChatModels::desktopShareDisplayName()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    Conversation c;
    QCOMPARE(c.model->infoModel()->getDesktopShareDisplayName(input), expected);
}

// Two lines are added and cleared before the spy starts. If the model kept its old count, the next
// line would be announced at row 2 and a view would look for it in the wrong place.
void TestChatModels::clearedInfoModelStartsAgainAtRowZero()
{
    ChatInfoModel info(nullptr);
    info.onShowAddUsersInfo();
    info.onShowAddUsersInfo();
    info.clearMessages();
    QCOMPARE(info.rowCount(), 0);
    QSignalSpy inserted(&info, &QAbstractItemModel::rowsInserted);
    info.onShowAddUsersInfo();
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
}

// The items are added in nearly the opposite of the expected order, so the result can't come from
// the order of arrival. Three items share one time and must come out as message, line, transfer,
// which is the order of their item types. The history row stays first even before a message that
// is 400 days older.
void TestChatModels::historyRowFirstAndEqualTimesKeepKindOrder()
{
    SortedConversation c;
    c.addTransfer(Orq::Data::FTAdapter::Incoming, KMorning);
    c.model->infoModel()->addInfoMessage(QStringLiteral("line"), KMorning, KMorning.toUTC(), false);
    c.chat->addMessage(message(KAnn, QStringLiteral("late"), KMorning.addDays(400)));
    c.chat->addMessage(message(KAnn, QStringLiteral("same"), KMorning));
    c.chat->addMessage(message(KAnn, QStringLiteral("early"), KMorning.addDays(-400)));

    const QList<int> kinds = {3, 0, 0, 1, 2, 0};
    const QStringList texts = {QString(), "early", "same", "line", "notes.txt", "late"};
    QCOMPARE(c.sorted.rowCount(), kinds.size());
    for (int row = 0; row < kinds.size(); ++row) {
        QCOMPARE(c.at(row, MessageModel::ItemTypeRole).toInt(), kinds.at(row));
        QCOMPARE(c.at(row, MessageModel::PlainTextRole).toString(), texts.at(row));
    }
}

// A group needs the same sender and the same day. Each row after the first breaks one of the two
// conditions, so a failure shows which one was missed.
void TestChatModels::grouping_data()
{
    QTest::addColumn<QString>("secondSender");
    QTest::addColumn<int>("daysApart");
    QTest::addColumn<bool>("grouped");
    QTest::newRow("one sender, one day") << KAnn << 0 << true;
    QTest::newRow("one sender, two days") << KAnn << 1 << false;
    QTest::newRow("two senders") << KBen << 0 << false;
}

void TestChatModels::grouping()
{
    QFETCH(QString, secondSender);
    QFETCH(int, daysApart);
    QFETCH(bool, grouped);
    SortedConversation c;
    c.chat->addMessage(message(KAnn, QStringLiteral("first"), KMorning));
    c.chat->addMessage(message(secondSender, QStringLiteral("second"), KMorning.addDays(daysApart).addSecs(60)));

    // Row 0 is the history row.
    QCOMPARE(c.at(0, SortedMessageModel::IsFirstMessageRole).toBool(), true);
    QCOMPARE(c.at(1, SortedMessageModel::IsFirstMessageRole).toBool(), true);
    // In a group of two, the first row is first but not last and the second is last but not first.
    // Without grouping each message is both, so the same two flags turn round.
    QCOMPARE(c.at(1, SortedMessageModel::IsLastMessageRole).toBool(), !grouped);
    QCOMPARE(c.at(2, SortedMessageModel::IsFirstMessageRole).toBool(), !grouped);
    QCOMPARE(c.at(2, SortedMessageModel::IsLastMessageRole).toBool(), true);
    // There are two messages and the history row, so row 3 does not exist, and the last message
    // must have been judged without a row below it.
    QVERIFY(!c.at(3, SortedMessageModel::IsLastMessageRole).isValid());
}

// The first and last flags of a row depend on the rows next to it. A new row between two others
// changes their flags but not their own data, so the proxy has to announce the neighbours itself
// or a view would keep drawing the old group.
void TestChatModels::insertionBetweenTellsTheNeighbours()
{
    SortedConversation c;
    c.model->infoModel()->addInfoMessage(QStringLiteral("a"), KMorning, KMorning.toUTC(), false);
    c.model->infoModel()->addInfoMessage(
        QStringLiteral("c"), KMorning.addSecs(120), KMorning.addSecs(120).toUTC(), false);
    // Information lines of one day form one group.
    QCOMPARE(c.at(1, SortedMessageModel::IsLastMessageRole).toBool(), false);

    QSignalSpy changed(&c.sorted, &QAbstractItemModel::dataChanged);
    c.chat->addMessage(message(KAnn, QStringLiteral("b"), KMorning.addSecs(60)));
    QCOMPARE(c.at(2, MessageModel::PlainTextRole).toString(), QStringLiteral("b"));
    QList<int> rows;
    for (const QList<QVariant>& args : qAsConst(changed)) {
        // Only changes with exactly these two roles count, so that other updates sent along the
        // way don't disturb the result.
        if (args.at(2).value<QVector<int>>()
            == QVector<int>{SortedMessageModel::IsFirstMessageRole, SortedMessageModel::IsLastMessageRole})
            rows << args.at(0).toModelIndex().row();
    }
    // The neighbours may be told in either order, so the rows are sorted before the comparison.
    std::sort(rows.begin(), rows.end());
    // The new message takes row 2 and pushes "c" to row 3. The neighbours are therefore 1 and 3,
    // in the numbering after the insertion.
    QCOMPARE(rows, (QList<int>{1, 3}));
    // "a" now ends its group, because the row below it is a message and no longer an information
    // line.
    QCOMPARE(c.at(1, SortedMessageModel::IsLastMessageRole).toBool(), true);
}

void TestChatModels::wholeSelectionSkipsTheHistoryRow()
{
    SortedConversation c;
    c.chat->addMessage(message(KAnn, QStringLiteral("hello"), KMorning));
    c.chat->addMessage(
        message(QString(), QStringLiteral("hi Ann"), KMorning.addSecs(30), Orq::Data::Message::Outgoing));
    const QMap<int, Utils::TextSelection*> selections = c.sorted.getWholeSelection();
    // The keys are rows of the sorted proxy. Row 0, the history row, has no text to copy and is
    // left out.
    QCOMPARE(selections.keys(), (QList<int>{1, 2}));
    QCOMPARE(selections.value(1)->selection(), QStringLiteral("hello"));
    // The end is the position behind the last character, so a fully selected "hello" runs from 0
    // to 5.
    QCOMPARE(selections.value(1)->selectionEnd(), 5);
    QCOMPARE(selections.value(1)->sender(), QStringLiteral("Ann Archer"));
    QCOMPARE(selections.value(2)->sender(), QStringLiteral("Me"));

    Utils::TextSelectionHelper helper;
    helper.setSelections(selections);
    const QString stamp
        = QStringLiteral("[%1 %2]").arg(QLocale::system().toString(KMorning.date(), QLocale::ShortFormat),
            Utils::StringHelper::timeToString(KMorning.time()));
    // With more than one row selected, each copied line starts with the stamp and the sender. The
    // stamp uses the system locale for the date, so it is put together here in the same way.
    QCOMPARE(helper.getFullSelection(),
        QStringLiteral("%1 Ann Archer: hello\n%2 Me: hi Ann")
            .arg(stamp,
                QStringLiteral("[%1 %2]").arg(QLocale::system().toString(KMorning.date(), QLocale::ShortFormat),
                    Utils::StringHelper::timeToString(KMorning.addSecs(30).time()))));
}

void TestChatModels::firstRowOfEachDay()
{
    SortedConversation c;
    c.chat->addMessage(message(KAnn, QStringLiteral("monday"), KMorning));
    c.chat->addMessage(message(KBen, QStringLiteral("monday too"), KMorning.addSecs(60)));
    c.chat->addMessage(message(KAnn, QStringLiteral("tuesday"), KMorning.addDays(1)));
    c.model->infoModel()->addInfoMessage(
        QStringLiteral("line"), KMorning.addDays(1).addSecs(60), KMorning.addDays(1).addSecs(60).toUTC(), false);
    // The history row has no day. Monday starts at row 1 and Tuesday at row 3. A change of sender
    // doesn't start a day, and an information line belongs to its day like a message.
    const QList<bool> expected = {false, true, false, true, false};
    for (int row = 0; row < expected.size(); ++row)
        QCOMPARE(c.at(row, SortedMessageModel::IsFirstOfDayRole).toBool(), expected.at(row));

    // An earlier message of Tuesday takes the day's start from the one that had it.
    QSignalSpy changed(&c.sorted, &QAbstractItemModel::dataChanged);
    // This is Tuesday at eight, an hour before the first message of that day, so it takes row 3
    // and moves the old first message to row 4.
    c.chat->addMessage(message(KAnn, QStringLiteral("tuesday, early"), KMorning.addDays(1).addSecs(-3600)));
    QCOMPARE(c.at(3, MessageModel::PlainTextRole).toString(), QStringLiteral("tuesday, early"));
    QCOMPARE(c.at(3, SortedMessageModel::IsFirstOfDayRole).toBool(), true);
    QCOMPARE(c.at(4, SortedMessageModel::IsFirstOfDayRole).toBool(), false);
    bool told = false;
    for (const QList<QVariant>& args : qAsConst(changed))
        told = told
            || (args.at(0).toModelIndex().row() == 4
                && args.at(2).value<QVector<int>>().contains(SortedMessageModel::IsFirstOfDayRole));
    // Row 4 lost its flag without a change to its own data, so it must have been announced with
    // that role. Other signals are allowed, which is why the list is searched for it and not
    // compared as a whole.
    QVERIFY(told);
}

// The chat view lists the sorted rows the other way round; whatever the rows do, the mirror
// shows the same rows and keeps its persistent rows on their messages.
void TestChatModels::newestFirstMirrorsTheSortedRows()
{
    SortedConversation c;
    auto* newest = qobject_cast<Models::Chat::NewestFirstModel*>(c.sorted.newestFirst());
    QVERIFY(newest);
    QAbstractItemModelTester tester(newest, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Reads the sorted rows from the last to the first and compares them with the mirror from top
    // to bottom. Mirror row r should be sorted row count - 1 - r, with the history row at the far
    // end.
    const auto mirrored = [&c, newest] {
        QStringList sorted;
        for (int row = c.sorted.rowCount() - 1; row >= 0; --row)
            sorted << c.at(row, MessageModel::PlainTextRole).toString();
        QStringList shown;
        for (int row = 0; row < newest->rowCount(); ++row)
            shown << newest->index(row).data(MessageModel::PlainTextRole).toString();
        return shown == sorted;
    };
    for (int i = 0; i < 5; ++i)
        c.chat->addMessage(message(KAnn, QStringLiteral("m%1").arg(i), KMorning.addSecs(i * 60)));
    QVERIFY(mirrored());
    QCOMPARE(newest->index(0).data(MessageModel::PlainTextRole).toString(), QStringLiteral("m4"));
    QCOMPARE(newest->index(newest->rowCount() - 1).data(MessageModel::ItemTypeRole).toInt(),
        int(MessageModel::TypeHistorySelection));

    TestSupport::ModelEvents seen(newest);
    c.chat->addMessage(message(KBen, QStringLiteral("newest"), KMorning.addDays(1)));
    // The newest message is appended to the sorted rows, which is the front of the mirror, so row
    // 0 has to be announced.
    QCOMPARE(seen.events.first(), QStringLiteral("inserted 0"));
    // Two and a half minutes past nine lies between m2 and m3. The mirror then reads newest, m4,
    // m3, between, m2, so the new row is 3 and its older neighbour m2 moves to 4.
    c.chat->addMessage(message(KBen, QStringLiteral("between"), KMorning.addSecs(150)));
    c.model->infoModel()->addInfoMessage(QStringLiteral("line"), KMorning, KMorning.toUTC(), false);
    QVERIFY(mirrored());
    // The neighbours of a new row hear of it after the row itself.
    const int between = seen.events.indexOf(QStringLiteral("inserted 3"));
    // A missing "changed 4" gives index -1 and fails the comparison as well. Had the change come
    // first, row 4 would still have been m1 in the eyes of a view.
    QVERIFY2(
        between >= 0 && between < seen.events.indexOf(QStringLiteral("changed 4")), qPrintable(seen.events.join(", ")));

    // A new order moves the rows; the mirror's persistent rows stay on their messages.
    const QPersistentModelIndex kept = newest->index(0);
    c.sorted.sort(0, Qt::DescendingOrder);
    QVERIFY(mirrored());
    QCOMPARE(kept.data(MessageModel::PlainTextRole).toString(), QStringLiteral("newest"));
    // In descending order the newest message is the first sorted row and so the last row of the
    // mirror. The index has to travel there together with its message.
    QCOMPARE(kept.row(), newest->rowCount() - 1);
}

// The store sorts by time on its own, before any proxy is involved. A message with a time that is
// already listed goes behind the earlier one, so "b2" follows "b".
void TestChatModels::chatModelKeepsTimeOrder()
{
    Orq::Models::ChatModel chat;
    QAbstractItemModelTester tester(&chat, QAbstractItemModelTester::FailureReportingMode::QtTest);
    TestSupport::ModelEvents seen(&chat);
    chat.addMessage(message(KAnn, QStringLiteral("b"), KMorning.addSecs(60)));
    chat.addMessage(message(KAnn, QStringLiteral("a"), KMorning));
    chat.addMessage(message(KAnn, QStringLiteral("b2"), KMorning.addSecs(60)));
    // A block that follows everything listed comes in as one; one that does not, as a reset.
    chat.addMessages({message(KAnn, QStringLiteral("d"), KMorning.addSecs(180)),
        message(KAnn, QStringLiteral("c"), KMorning.addSecs(120))});
    chat.addMessages({message(KBen, QStringLiteral("a0"), KMorning.addSecs(-60))});
    // "b" comes first, "a" goes in front of it and "b2" behind both at row 2. The block of "d" and
    // "c" is put in order and appended as rows 3-4. "a0" is older than everything listed and came
    // as a block, so it causes a reset, while the single message "a" was simply inserted.
    QCOMPARE(seen.events, (QStringList{"inserted 0", "inserted 0", "inserted 2", "inserted 3-4", "reset"}));
    QStringList texts;
    for (const Orq::Data::Message::Data& m : chat.getMessages())
        texts << m.text;
    QCOMPARE(texts, (QStringList{"a0", "a", "b", "b2", "c", "d"}));
    QCOMPARE(chat.getUnreadMessageCount(), 6);
}

void TestChatModels::addedMessagesGetBothStamps_data()
{
    // Per message of one block: s stamped (local and UTC), l a local time only, u a UTC stamp only,
    // o a UTC stamp given in local time.
    QTest::addColumn<QString>("kinds");
    QTest::newRow("all stamped") << "ss";
    QTest::newRow("local times only") << "ll";
    QTest::newRow("UTC stamps only") << "uu";
    QTest::newRow("stamps in local time") << "oo";
    // The odd message is the last of the block, so looking at the first message alone would not
    // find it. The next row puts it in the middle.
    QTest::newRow("one of a stamped block lacks its UTC stamp") << "ssl";
    QTest::newRow("one of a stamped block lacks its local time") << "sus";
    QTest::newRow("every kind, newest first") << "ouls";
}

void TestChatModels::addedMessagesGetBothStamps()
{
    QFETCH(QString, kinds);
    QVector<Orq::Data::Message::Data> block;
    for (int i = 0; i < kinds.size(); ++i) {
        // Given newest first, so that the store has to order them.
        const QDateTime time = KMorning.addSecs((kinds.size() - i) * 60);
        // The text is the position expected after sorting. With three messages the first one given
        // is "3" at 9:03 and the last is "1" at 9:01.
        Orq::Data::Message::Data data = message(KAnn, QString::number(kinds.size() - i), time);
        switch (kinds.at(i).toLatin1()) {
        case 'l':
            data.utcTime = QDateTime();
            break;
        case 'u':
            data.localTime = QDateTime();
            break;
        case 'o':
            data.localTime = QDateTime();
            // The right moment, but expressed in local time. The store has to convert it and can't
            // just check that a stamp is there.
            data.utcTime = time;
            break;
        default:
            break;
        }
        block << data;
    }
    const QVector<Orq::Data::Message::Data> given = block;
    Orq::Models::ChatModel chat;
    chat.addMessages(block);
    const QVector<Orq::Data::Message::Data> stored = chat.getMessages();
    QCOMPARE(stored.size(), kinds.size());
    for (int row = 0; row < stored.size(); ++row) {
        const Orq::Data::Message::Data& m = stored.at(row);
        QCOMPARE(m.text, QString::number(row + 1));
        // Comparing two QDateTime values looks at the moment only, so a local time would pass the
        // next comparison. The time spec has to be checked separately.
        QCOMPARE(m.utcTime.timeSpec(), Qt::UTC);
        QCOMPARE(m.utcTime, KMorning.addSecs((row + 1) * 60));
        QCOMPARE(m.localTime.toMSecsSinceEpoch(), m.utcTime.toMSecsSinceEpoch());
        QCOMPARE(chat.index(row).data(Orq::Models::ChatModel::TimeRole).toDateTime().timeSpec(), Qt::UTC);
    }
    // The caller's messages stay as they were given.
    for (int i = 0; i < block.size(); ++i) {
        QCOMPARE(block.at(i).localTime, given.at(i).localTime);
        // For the same reason the spec is compared here and not the value: a stamp converted in
        // the caller's own block would still be equal as a moment.
        QCOMPARE(block.at(i).utcTime.timeSpec(), given.at(i).utcTime.timeSpec());
    }
}

// A refill replaces the listed rows, so messages that arrived in this session must be merged with
// the stored ones, neither lost nor listed twice. Blocks and single messages are both used, since
// both ways of adding have to survive it.
void TestChatModels::sessionMessagesStayThroughAHistoryRefill()
{
    Orq::Models::ChatModel chat;
    QAbstractItemModelTester tester(&chat, QAbstractItemModelTester::FailureReportingMode::QtTest);
    chat.addMessages(
        {message(KAnn, QStringLiteral("a"), KMorning), message(KAnn, QStringLiteral("c"), KMorning.addSecs(120))});
    chat.addMessage(message(KAnn, QStringLiteral("b"), KMorning.addSecs(60)));
    chat.addMessage(message(KAnn, QStringLiteral("d"), KMorning.addSecs(180)));
    QCOMPARE(chat.getUnreadMessageCount(), 4);
    // The stored history is listed again with this session's messages, each once.
    chat.setHistory({message(KBen, QStringLiteral("h"), KMorning.addSecs(-60))});
    chat.getMessagesFrom(Orq::Models::ChatModel::AllHistory);
    chat.addMessage(message(KAnn, QStringLiteral("e"), KMorning.addSecs(240)));
    QStringList texts;
    for (const Orq::Data::Message::Data& m : chat.getMessages())
        texts << m.text;
    QCOMPARE(texts, (QStringList{"h", "a", "b", "c", "d", "e"}));
    // Four session messages and the one added after the refill. The message from the stored
    // history is listed but doesn't count as unread.
    QCOMPARE(chat.getUnreadMessageCount(), 5);
}

void TestChatModels::recentMessagesComeInChunks_data()
{
    // Steps: f the view asks for more, n a new message comes in, o a message older than all comes
    // in, m one comes in among the listed ones, e one between the unlisted and the listed ones,
    // d the history is deleted.
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("chunk");
    QTest::addColumn<QString>("steps");
    // Three are listed at the start, then six, then nine. The third step finds nothing left and
    // must change nothing.
    QTest::newRow("chunks that add up") << 9 << 3 << "fff";
    // Four, then eight, then ten: the last step brings the two that remain.
    QTest::newRow("a short last chunk") << 10 << 4 << "ff";
    QTest::newRow("fewer than a chunk") << 2 << 5 << "";
    // New messages are listed at once and don't use up a chunk. The listed rows go 3, 6, 7, 10,
    // 11, 12 and stay at 12, while the unlisted ones go 7, 4, 4, 1, 1, 0, 0.
    QTest::newRow("new messages while older ones load") << 10 << 3 << "fnfnff";
    // The older message joins the unlisted ones, which makes eight. The listed rows stay at 3 and
    // then grow to 6, 9 and 11.
    QTest::newRow("an older message waits for its chunk") << 10 << 3 << "offf";
    QTest::newRow("a message among the listed ones") << 10 << 3 << "mfm";
    QTest::newRow("a message at the edge of the listed ones") << 10 << 3 << "efe";
    QTest::newRow("history deleted, then a new message") << 10 << 3 << "fdn";
}

void TestChatModels::recentMessagesComeInChunks()
{
    QFETCH(int, messages);
    QFETCH(int, chunk);
    QFETCH(QString, steps);
    Orq::Models::ChatModel chat;
    QVector<Orq::Data::Message::Data> start;
    for (int i = 0; i < messages; ++i)
        start << message(KAnn, QStringLiteral("m%1").arg(i), KMorning.addSecs(i * 60));
    chat.addMessages(start);
    Models::Chat::RecentMessagesModel recent(&chat, chunk);
    QCOMPARE(recent.rowCount(), std::min(messages, chunk));
    // Qt's model tester would fetch everything; the rows announced are counted here instead.
    int announced = recent.rowCount();
    // The signals give the first and last row, both included, hence the added one. If the
    // announced total ever differs from rowCount, a view would show the wrong number of rows.
    connect(&recent, &QAbstractItemModel::rowsInserted, this,
        [&announced](const QModelIndex&, int first, int last) { announced += last - first + 1; });
    connect(&recent, &QAbstractItemModel::rowsRemoved, this,
        [&announced](const QModelIndex&, int first, int last) { announced -= last - first + 1; });
    connect(&recent, &QAbstractItemModel::modelReset, this, [&announced, &recent] { announced = recent.rowCount(); });

    // What is listed is always the newest messages, in order, each once.
    const auto listedAreTheNewest = [&chat, &recent] {
        const QVector<Orq::Data::Message::Data> all = chat.getMessages();
        // Together the listed and unlisted messages make up the whole store. Row r of the recent
        // list is store row unlisted + r, which the loop then checks text by text.
        if (recent.rowCount() + recent.unlisted() != all.size())
            return false;
        for (int row = 0; row < recent.rowCount(); ++row) {
            if (recent.index(row).data(Orq::Models::ChatModel::PlainTextRole).toString()
                != all.at(recent.unlisted() + row).text)
                return false;
        }
        return true;
    };
    int added = 0;
    for (const QChar step : steps) {
        // The store as it was before this step. The cases below take their times and the expected
        // growth from it.
        const QVector<Orq::Data::Message::Data> all = chat.getMessages();
        const QString text = QStringLiteral("%1%2").arg(step).arg(++added);
        switch (step.toLatin1()) {
        case 'f': {
            const int before = recent.rowCount();
            recent.fetchMore(QModelIndex());
            // For example, with ten messages, a chunk of four and eight rows listed, the step adds
            // min(4, 2) = 2 rows.
            QCOMPARE(recent.rowCount(), before + std::min(chunk, all.size() - before));
            break;
        }
        case 'n':
            // The running number is added as seconds, so each new message is later than the ones
            // this test added before it and belongs at the end.
            chat.addMessage(message(KBen, text, KMorning.addDays(1).addSecs(added)));
            QCOMPARE(recent.index(recent.rowCount() - 1).data(Orq::Models::ChatModel::PlainTextRole).toString(), text);
            break;
        case 'o':
            chat.addMessage(message(KBen, text, KMorning.addDays(-1)));
            break;
        case 'm':
            // One second after the second newest message. The starting messages are a minute
            // apart, so this falls between the last two and inside the listed rows.
            chat.addMessage(message(KBen, text, all.at(all.size() - 2).localTime.addSecs(1)));
            break;
        case 'e':
            // One millisecond before the oldest listed message, exactly where the unlisted part
            // ends. The message may land on either side, as long as the two parts still fit
            // together.
            chat.addMessage(message(KBen, text, all.at(recent.unlisted()).localTime.addMSecs(-1)));
            break;
        case 'd':
            chat.deleteHistory();
            QCOMPARE(recent.rowCount(), 0);
            break;
        }
        QVERIFY2(listedAreTheNewest(), qPrintable(QStringLiteral("after step %1").arg(step)));
        QCOMPARE(announced, recent.rowCount());
    }
    // Whatever the steps did, asking until nothing is left must end with every message listed and
    // none missing or doubled.
    while (recent.canFetchMore(QModelIndex()))
        recent.fetchMore(QModelIndex());
    QVERIFY(listedAreTheNewest());
    QCOMPARE(recent.unlisted(), 0);
}

// A long chat opens with its newest messages only; the rest comes when the view asks, in order, and
// Select All and the unread count take every message into account from the start.
void TestChatModels::longChatListsItsNewestMessagesFirst()
{
    // Without Qt's model testers, which would fetch every message.
    struct : Conversation
    {
        SortedMessageModel sorted;
        QVariant at(int row, int role) const { return sorted.index(row, 0).data(role); }
    } c;
    c.sorted.setSourceModel(c.model.get());
    c.sorted.sort(0, Qt::AscendingOrder);
    // Two full chunks and 50 more, so that one request still leaves something unlisted for the
    // selection to bring in.
    const int total = MessageModel::KMessageChunk * 2 + 50;
    QVector<Orq::Data::Message::Data> messages;
    for (int i = 0; i < total; ++i)
        messages << message(KAnn, QStringLiteral("m%1").arg(i), KMorning.addSecs(i * 60));
    c.chat->addMessages(messages);
    // As the session's UI object does when it takes the model: the chat lists this session's messages.
    c.model->setCurrentHistoryAge(Orq::Models::ChatModel::ThisSession);
    QCOMPARE(c.model->unreadMessageCount(), total);
    // One chunk of messages and the history row. The unread count above already covers the
    // messages that are not listed yet.
    QCOMPARE(c.sorted.rowCount(), MessageModel::KMessageChunk + 1);
    QCOMPARE(
        c.at(c.sorted.rowCount() - 1, MessageModel::PlainTextRole).toString(), QStringLiteral("m%1").arg(total - 1));
    QCOMPARE(c.at(1, MessageModel::PlainTextRole).toString(),
        QStringLiteral("m%1").arg(total - MessageModel::KMessageChunk));

    // The view asks its newest-first order for more; the older messages come in at its far end.
    QAbstractItemModel* newest = c.sorted.newestFirst();
    QVERIFY(newest->canFetchMore(QModelIndex()));
    TestSupport::ModelEvents seen(newest);
    newest->fetchMore(QModelIndex());
    QCOMPARE(c.sorted.rowCount(), 2 * MessageModel::KMessageChunk + 1);
    // The first chunk holds the mirror's rows 0 to chunk - 1, with the history row behind it. The
    // older messages go in between and push the history row further down.
    QCOMPARE(seen.events.first(),
        QStringLiteral("inserted %1-%2").arg(MessageModel::KMessageChunk).arg(2 * MessageModel::KMessageChunk - 1));
    QCOMPARE(newest->index(2 * MessageModel::KMessageChunk - 1, 0).data(MessageModel::PlainTextRole).toString(),
        QStringLiteral("m%1").arg(total - 2 * MessageModel::KMessageChunk));
    QCOMPARE(c.model->unreadMessageCount(), total);

    // Selecting everything has to list the remaining messages first, because the selections are
    // keyed by row. That is why nothing is left to fetch at the end of the test.
    const QMap<int, Utils::TextSelection*> selections = c.sorted.getWholeSelection();
    QCOMPARE(selections.size(), total);
    int i = 0;
    for (auto it = selections.cbegin(); it != selections.cend(); ++it, ++i) {
        // A QMap is walked in the order of its keys, so the rows must run from 1 without a gap and
        // the texts from m0 upwards.
        QCOMPARE(it.key(), i + 1);
        QCOMPARE(it.value()->selection(), QStringLiteral("m%1").arg(i));
    }
    // No helper receives the selections here, so the test deletes them itself.
    qDeleteAll(selections);
    QVERIFY(!c.sorted.canFetchMore(QModelIndex()));
}

void TestChatModels::fullSelection_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("senders");
    QTest::addColumn<bool>("withTime");
    QTest::addColumn<QString>("expected"); // %S stands for the stamp

    // A single selected row is copied without stamp and sender, even though both are known. They
    // are there to tell several rows apart.
    QTest::newRow("one message copies bare") << QStringList{"part"} << QStringList{"Ann"} << true << "part";
    QTest::newRow("two without sender or time") << QStringList{"a", "b"} << QStringList{"", ""} << false << "a\nb";
    QTest::newRow("two with senders only")
        << QStringList{"a", "b"} << QStringList{"Ann", "Ben"} << false << "Ann: a\nBen: b";
    QTest::newRow("two with time only") << QStringList{"a", "b"} << QStringList{"", ""} << true << "%S: a\n%S: b";
    // A Unicode line separator becomes an ordinary line break, and the character that stands for
    // an embedded object is dropped. Line breaks inside a message stay and get no stamp of their
    // own.
    QTest::newRow("separators and objects")
        << QStringList{QString("x") + QChar(0x2028) + "y" + QChar(0xFFFC), "line1\nline2"} << QStringList{"Ann", "Ben"}
        << true << "%S Ann: x\ny\n%S Ben: line1\nline2";
}

void TestChatModels::fullSelection()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, senders);
    QFETCH(bool, withTime);
    QFETCH(QString, expected);

    Utils::TextSelectionHelper helper;
    QSignalSpy changed(&helper, &Utils::TextSelectionHelper::selectedTextChanged);
    // The rows used are 0 and 2, so there is a gap between them. The copied text must not show it,
    // and asking for row 1 must give null and not an empty selection.
    for (int i = 0; i < texts.size(); ++i)
        helper.updateSelection(
            i * 2, texts.at(i), 0, texts.at(i).size(), senders.at(i), withTime ? KMorning : QDateTime());
    QCOMPARE(changed.count(), texts.size());
    const QString stamp
        = QStringLiteral("[%1 %2]").arg(QLocale::system().toString(KMorning.date(), QLocale::ShortFormat),
            Utils::StringHelper::timeToString(KMorning.time()));
    QCOMPARE(helper.getFullSelection(), QString(expected).replace("%S", stamp));
    QVERIFY(!helper.getSelection(1));
}

// Deselecting a row and clearing the helper treat the objects differently. After deselecting, the
// same object is still there for its row, emptied and announced by a signal. Clearing deletes the
// objects.
void TestChatModels::deselectedRowsDoNotCount()
{
    Utils::TextSelectionHelper helper;
    helper.updateSelection(0, QStringLiteral("passed"), 0, 6, QStringLiteral("Ann"), KMorning);
    helper.updateSelection(1, QStringLiteral("kept"), 0, 4, QStringLiteral("Ben"), KMorning);
    Utils::TextSelection* left = helper.getSelection(0);
    QSignalSpy cleared(left, &Utils::TextSelection::selectionCleared);
    helper.deselectIndex(0);
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(helper.getSelection(0), left);
    // The row "passed" no longer counts, so one selection is left and it is copied bare, without
    // "Ben" or a stamp.
    QCOMPARE(helper.getFullSelection(), QStringLiteral("kept"));

    QPointer<Utils::TextSelection> kept = helper.getSelection(1);
    helper.clearSelection();
    // The QPointer turns null as soon as the object is destroyed, and no event loop runs in
    // between, so the deletion has to happen inside the call. Pointers taken from getSelection
    // must not be used after it.
    QVERIFY(kept.isNull());
    QCOMPARE(helper.getFullSelection(), QString());
}

// The class with Q_OBJECT is defined in a source file, so the code that moc generates for it has
// to be included below the class. Without that include the test would not link.
SOFTPHONE_TEST_MAIN_GUI(TestChatModels)
#include "tst_chatmodels.moc"
