// What a peer chooses cannot pass for someone or something else: a number at the peer's own host is
// not the contact who owns that number, a caller at another host shows the host, and a caller's name,
// a stranger's address, a room's subject or a file's name shows every direction override and invisible
// character it holds, wherever the program shows it, so "invoice<RLO>fdp.exe" never reads
// "invoiceexe.pdf" and "ad<ZWSP>min" never passes for "admin".
#include "../../common/demosession.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Dialogs/message_window.h"
#include "Models/Chat/message_model.h"
#include "Utils/Base/string_helper.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"
#include "libqml/window/presence_request_dialog.h"
#include "notificationmanager.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/FtController.h>
#include <Orq/Data/FTAdapter.h>
#include <Orq/Models/FTModel.h>
#include <Orq/Models/Roles.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

using Orq::Controllers::CommunicationSession;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::mainWindow;

namespace {

// The caller tests compare whole titles with this name, so it must match the directory's entry
// character for character.
const QString KBob = QStringLiteral("Bob Tennant"); // +1 555 0102 in the demo directory
// Tests look for this character as well as for the absence of the hidden ones: a title that merely
// dropped the hidden character would pass the second check but not the first.
const QChar KShown = QChar::ReplacementCharacter;

// The title of the session's toaster once it has one; empty when none comes.
QString titleOfToaster(CommunicationSession* session, int type)
{
    QString title;
    // The wait runs the event loop between tries, and the toaster is looked up anew each time
    // because it may not exist on the first try.
    const bool shown = QTest::qWaitFor([&] {
        auto* toaster = qobject_cast<QML::CommunicationNotification*>(
            TestSupport::Demo::toasters()->findNotification(session, type));
        // A missing toaster and one whose title is still empty count the same: both keep the wait
        // going until the time runs out.
        title = toaster ? toaster->title() : QString();
        return !title.isEmpty();
    });
    return shown ? title : QString();
}

// The session's title once it has one that passes the check; the last one it had when none came.
QString titleOfSession(CommunicationSession* session, const std::function<bool(const QString&)>& done)
{
    // Declared outside the lambda so that the last title seen outlives a wait that ran out, and
    // the caller's comparison can print it.
    QString title;
    // The caller compares the title it gets.
    static_cast<void>(QTest::qWaitFor([&] {
        // While the session has no UI data the check is given an empty string, so a check that
        // accepts empty text would end the wait at once.
        Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
        title = uiData ? uiData->getTitle() : QString();
        return done(title);
    }));
    return title;
}

// The model of the chat's messages once the program made it; null when none came.
QAbstractItemModel* chatMessages(CommunicationSession* session)
{
    QAbstractItemModel* messages = nullptr;
    // A null session is accepted, but nothing in the loop can then change, so the wait runs its
    // full time before null is returned.
    const bool made = QTest::qWaitFor([&] {
        Utils::CommunicationSessionUiData* uiData
            = session ? TestSupport::Demo::commsManager()->getCommsSessionUiData(session) : nullptr;
        // The model is read by property name through the meta-object. A property that is missing,
        // null or of another type gives null here and counts as not made yet.
        messages
            = uiData ? qobject_cast<QAbstractItemModel*>(uiData->property("messageModel").value<QObject*>()) : nullptr;
        return messages != nullptr;
    });
    return made ? messages : nullptr;
}

// The names of the file transfers in a chat's messages.
QStringList fileNamesShown(const QAbstractItemModel* messages)
{
    QStringList found;
    for (int row = 0; row < messages->rowCount(); ++row) {
        const QModelIndex index = messages->index(row, 0);
        // The chat's model mixes several kinds of item, so each row's type is asked first and the
        // file name role is read from transfers alone. Names come back in row order, which lets a
        // caller take the last one as the newest.
        if (index.data(Models::Chat::MessageModel::ItemTypeRole).toInt()
            == Models::Chat::MessageModel::TypeFileTransfer)
            found << index.data(Orq::Models::FTModel::FileNameRole).toString();
    }
    return found;
}

// Walks the item tree depth first and appends to the list without clearing it, so the caller
// passes an empty one.
void textsOf(QQuickItem* item, QStringList& found)
{
    // An item in Qt Quick counts as visible only if its ancestors are, so leaving the whole branch
    // at an invisible item loses no text that is on screen.
    if (!item || !item->isVisible())
        return;
    // The type is matched by class name because QQuickText is not part of Qt's public C++
    // interface; types derived from it match too.
    if (item->inherits("QQuickText"))
        found << item->property("text").toString();
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        textsOf(child, found);
}

// The visible texts of the window that hold the marker.
QStringList textsShown(QQuickWindow* window, const QString& marker)
{
    QStringList texts;
    // A null window gives an empty list rather than a crash, which the waiting checks below read
    // as nothing shown yet.
    textsOf(window ? window->contentItem() : nullptr, texts);
    QStringList shown;
    for (const QString& text : qAsConst(texts)) {
        if (text.contains(marker))
            shown << text;
    }
    return shown;
}

// Characters that make a text read as something else.
bool holdsHiddenCharacters(const QString& text)
{
    // Covers just the right-to-left override and the zero-width space, the two that the tests
    // calling this put into names. A test that hides another character must add it here, or its
    // presence would go unnoticed.
    return text.contains(QChar(0x202E)) || text.contains(QChar(0x200B));
}

// Whether every text of the window that holds the marker shows it without hidden characters, and one
// text at least shows it with the replacement character where they were.
bool windowShowsMarked(QQuickWindow* window, const QString& marker, QStringList* shown)
{
    // The list is filled anew on each try, so after a wait that ran out it holds the texts of the
    // last try for the failure message.
    return QTest::qWaitFor([&] {
        *shown = textsShown(window, marker);
        // The check for an empty list matters because none_of is true of no texts at all. One text
        // with the replacement character is enough, since another text may hold the marker without
        // the part where the hidden character was.
        return !shown->isEmpty() && std::none_of(shown->cbegin(), shown->cend(), holdsHiddenCharacters)
            && std::any_of(shown->cbegin(), shown->cend(), [](const QString& text) { return text.contains(KShown); });
    });
}

// What the visible text items under the item read, as plain text: a chat bubble is an editor of rich
// text, read through the text it lays out.
void plainTextsOf(QQuickItem* item, QStringList& found)
{
    // The same walk as textsOf, with editors read as well; the list is again appended to, not
    // cleared.
    if (!item || !item->isVisible())
        return;
    if (item->inherits("QQuickText")) {
        found << item->property("text").toString();
    } else if (item->inherits("QQuickTextEdit")) {
        QString plain;
        // The text property of a rich text editor holds markup, while getText from 0 to the length
        // gives the characters alone. It is invoked by name because the class is not public. If
        // the call fails, the string stays empty and matches no marker.
        QMetaObject::invokeMethod(
            item, "getText", Q_RETURN_ARG(QString, plain), Q_ARG(int, 0), Q_ARG(int, item->property("length").toInt()));
        found << plain;
    }
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        plainTextsOf(child, found);
}

// The visible texts of the window that hold the marker, once they show it without direction
// controls and with the replacement character where they were.
bool windowShowsDirectionMarked(QQuickWindow* window, const QString& marker, QStringList* shown)
{
    // Counts U+202A to U+202E, the embeddings, overrides and their end, and U+2066 to U+2069, the
    // isolates and theirs. The marks U+200E and U+200F lie outside both ranges and do not count.
    const auto holdsControl = [](const QString& text) {
        return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
            return (c.unicode() >= 0x202A && c.unicode() <= 0x202E) || (c.unicode() >= 0x2066 && c.unicode() <= 0x2069);
        });
    };
    return QTest::qWaitFor([&] {
        QStringList texts;
        plainTextsOf(window ? window->contentItem() : nullptr, texts);
        // Each try starts from an empty list; otherwise a text drawn before the window settled
        // would stay in it and fail every later try.
        shown->clear();
        for (const QString& text : qAsConst(texts)) {
            if (text.contains(marker))
                *shown << text;
        }
        // Stricter than windowShowsMarked: each text that holds the marker must show the
        // replacement character, so a marker has to be chosen that appears only in texts carrying
        // the control too.
        return !shown->isEmpty() && std::none_of(shown->cbegin(), shown->cend(), holdsControl)
            && std::all_of(shown->cbegin(), shown->cend(), [](const QString& text) { return text.contains(KShown); });
    });
}

} // namespace

// The slots run in the order they are declared, on one signed-in session. cleanup ends the
// conversations, but a contact's file transfers stay in its chat, so the order of the file name
// tests matters.
class TestPeerSpoofRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    // Lives as long as the test object, so the folder is there for every test; it is deleted
    // together with the object.
    QTemporaryDir m_Home;

private slots:
    void initTestCase()
    {
        // Received files go to the download folder, which follows the home folder.
        QVERIFY(m_Home.isValid());
        // The environment is changed before signIn, so that folders worked out from the home
        // folder while signing in already lie inside the temporary one.
        qputenv("HOME", m_Home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_Home.filePath(QStringLiteral(".config")).toUtf8());
        QVERIFY(TestSupport::Demo::signIn());
        comms()->setPeerAnswerDelay(-1);
    }

    // Runs after each test function and after each data row, including one that failed.
    void cleanup()
    {
        comms()->endAllSessions();
        // The UI data may outlast the call that ends the sessions. Waiting for the list to empty
        // keeps one row's tab or title from being there when the next row starts.
        QTRY_VERIFY(TestSupport::Demo::commsManager()->getAllCommsSessionUiData().isEmpty());
    }

    // Qt Test pairs a function with the one of the same name ending in _data and runs it once for
    // each row made there, so the two names must change together.
    void displayablePeerText_data();
    void displayablePeerText();
    void callerIsTheContactOnlyForItsOwnNumber_data();
    void callerIsTheContactOnlyForItsOwnNumber();
    void callerNameShowsHiddenCharacters();
    void roomSubjectShowsHiddenCharacters();
    void fileNameShowsHiddenCharacters();
    void blankEndOfFileNameHidesNoType_data();
    void blankEndOfFileNameHidesNoType();
    void callerAtAnotherHostShowsTheHost_data();
    void callerAtAnotherHostShowsTheHost();
    void strangerChatShowsHiddenCharactersEverywhere();
    void directoryNameOfCallerShowsHiddenCharacters();
    void requestAndDismissalShowHiddenCharacters();
    void messageShowsDirectionControls_data();
    void messageShowsDirectionControls();
};

// Each row gives a text and exactly what must be shown for it. Hidden characters are replaced one
// for one, never dropped or merged, so the reader can see where each stood.
void TestPeerSpoofRoad::displayablePeerText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // Plain literals fit the QString columns because Qt Test turns a const char pointer into a
    // QString when it is streamed into a row.
    QTest::newRow("plain") << "Bob Tennant"
                           << "Bob Tennant";
    // Letters of a right-to-left script stay as they are: what gets replaced is the characters
    // that control direction, not the writing that runs that way.
    QTest::newRow("right-to-left script kept")
        << QStringLiteral("\u05E9\u05DC\u05D5\u05DD") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD");
    // This emoji lies beyond U+FFFF and takes two QChars, so the pair has to be read as one
    // character and come back whole.
    QTest::newRow("emoji kept") << QStringLiteral("Team \U0001F389") << QStringLiteral("Team \U0001F389");
    QTest::newRow("right-to-left override")
        << QStringLiteral("invoice\u202Efdp.exe") << QStringLiteral("invoice\uFFFDfdp.exe");
    QTest::newRow("left-to-right embedding and pop")
        << QStringLiteral("a\u202Ab\u202Cc") << QStringLiteral("a\uFFFDb\uFFFDc");
    QTest::newRow("isolates") << QStringLiteral("\u2067x\u2069") << QStringLiteral("\uFFFDx\uFFFD");
    QTest::newRow("direction marks") << QStringLiteral("\u200Fx\u200E") << QStringLiteral("\uFFFDx\uFFFD");
    QTest::newRow("zero-width space") << QStringLiteral("pay\u200Bpal") << QStringLiteral("pay\uFFFDpal");
    QTest::newRow("zero-width joiner") << QStringLiteral("bo\u200Db") << QStringLiteral("bo\uFFFDb");
    QTest::newRow("byte order mark") << QStringLiteral("\uFEFFbob") << QStringLiteral("\uFFFDbob");
    QTest::newRow("word joiner") << QStringLiteral("bo\u2060b") << QStringLiteral("bo\uFFFDb");
    QTest::newRow("soft hyphen") << QStringLiteral("bo\u00ADb") << QStringLiteral("bo\uFFFDb");
    QTest::newRow("Hangul filler") << QStringLiteral("\u3164") << QStringLiteral("\uFFFD");
    // The tag character also takes two QChars but gives a single replacement character. Looking at
    // each QChar alone would either miss it or give two.
    QTest::newRow("tag character") << QStringLiteral("x\U000E0041") << QStringLiteral("x\uFFFD");
    QTest::newRow("line break") << QStringLiteral("Bob\nAdmin") << QStringLiteral("Bob\uFFFDAdmin");
    QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << QStringLiteral("a\uFFFDb");
    QTest::newRow("first strong isolate") << QStringLiteral("\u2068x\u2069") << QStringLiteral("\uFFFDx\uFFFD");
    QTest::newRow("left-to-right isolate") << QStringLiteral("\u2066x") << QStringLiteral("\uFFFDx");
    QTest::newRow("Arabic letter mark") << QStringLiteral("x\u061Cy") << QStringLiteral("x\uFFFDy");
    QTest::newRow("braille blank") << QStringLiteral("admin\u2800") << QStringLiteral("admin\uFFFD");
    // Three blanks in a row give three replacement characters, which shows that a run is not
    // merged into one.
    QTest::newRow("Hangul fillers") << QStringLiteral("\u115F\u1160\uFFA0") << QStringLiteral("\uFFFD\uFFFD\uFFFD");
    QTest::newRow("combining grapheme joiner") << QStringLiteral("bo\u034Fb") << QStringLiteral("bo\uFFFDb");
    QTest::newRow("variation selector") << QStringLiteral("bob\uFE0F") << QStringLiteral("bob\uFFFD");
    QTest::newRow("Mongolian selector") << QStringLiteral("bo\u180Bb") << QStringLiteral("bo\uFFFDb");
    QTest::newRow("unassigned ignorable") << QStringLiteral("bo\u2065b") << QStringLiteral("bo\uFFFDb");
    QTest::newRow("line separator") << QStringLiteral("Bob\u2028Admin") << QStringLiteral("Bob\uFFFDAdmin");
    QTest::newRow("paragraph separator") << QStringLiteral("Bob\u2029Admin") << QStringLiteral("Bob\uFFFDAdmin");
    // Spaces that have a width, here the no-break space and the ideographic space, are ordinary
    // spacing in names and stay, unlike the fillers and the braille blank above.
    QTest::newRow("spaces kept") << QStringLiteral("Dr.\u00A0Bob\u3000Tennant")
                                 << QStringLiteral("Dr.\u00A0Bob\u3000Tennant");
    QTest::newRow("empty") << ""
                           << "";
}

void TestPeerSpoofRoad::displayablePeerText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // Comparing the whole string checks both halves of the rule at once: the hidden characters are
    // replaced, and nothing else is changed.
    QCOMPARE(Utils::displayablePeerText(text), shown);
}

// Each caller carries Bob's digits; the rows differ in what stands around them, which decides
// whether the call may bear his name.
void TestPeerSpoofRoad::callerIsTheContactOnlyForItsOwnNumber_data()
{
    QTest::addColumn<QString>("caller");
    QTest::addColumn<bool>("isBob");

    // The part before the host equals Bob's number, but another host gives out its own user names,
    // so matching on that part alone would be wrong.
    QTest::newRow("number at an outside host") << "sip:+15550102@attacker.example" << false;
    QTest::newRow("number as a phone at an outside host") << "sip:+15550102@attacker.example;user=phone" << false;
    // Ends in the same digits as +15550102 with 99 put before them, so a comparison of the last
    // digits only would take it for Bob's number.
    QTest::newRow("longer international number") << "+9915550102" << false;
    QTest::newRow("tel") << "tel:+15550102" << true;
    QTest::newRow("bare number") << "+15550102" << true;
    // With the same user=phone parameter as the row at the outside host, this one is Bob, because
    // the host is the service's own domain.
    QTest::newRow("number as a phone at the service's domain")
        << "sip:+15550102@demo.quorvandel.example;user=phone" << true;
}

void TestPeerSpoofRoad::callerIsTheContactOnlyForItsOwnNumber()
{
    QFETCH(QString, caller);
    QFETCH(bool, isBob);

    // A QPointer turns null if the session is deleted while a wait below runs the event loop,
    // where a plain pointer would dangle.
    QPointer<CommunicationSession> session = comms()->simulateIncomingCall(caller);
    QVERIFY(session);
    const QString title = titleOfToaster(session, QML::CommunicationNotification::CallNotification);
    QVERIFY(!title.isEmpty());
    // One check serves both kinds of row: with isBob true the title must equal the name, with
    // false it must differ from it.
    QVERIFY2((title == KBob) == isBob, qPrintable(title));
    // Nor does the call's tab take the contact's name.
    Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
    QVERIFY(uiData);
    if (!isBob)
        QVERIFY2(uiData->getTitle() != KBob, qPrintable(uiData->getTitle()));
}

void TestPeerSpoofRoad::callerNameShowsHiddenCharacters()
{
    // An override left in the name would run on to the end of the line and turn round the host
    // that follows it as well. The expected title therefore has the replacement character within
    // the name and the host readable after it.
    QPointer<CommunicationSession> session = comms()->simulateIncomingCall(
        QStringLiteral("sip:m@attacker.example"), QStringLiteral("Bob\u202E tnannet"), false, false);
    QVERIFY(session);
    QCOMPARE(titleOfToaster(session, QML::CommunicationNotification::CallNotification),
        QStringLiteral("Bob\uFFFD tnannet (attacker.example)"));
}

void TestPeerSpoofRoad::roomSubjectShowsHiddenCharacters()
{
    // With the override obeyed, the letters after it are drawn backwards and the subject reads
    // "Payrollexe.txt".
    const QString subject = QStringLiteral("Payroll\u202Etxt.exe");
    QPointer<CommunicationSession> session
        = comms()->simulateIncomingRoomChat(QStringLiteral("spoof@rooms.demo.quorvandel.example"), subject,
            address(QStringLiteral("tomasz.wielgosz")), QStringLiteral("hello"));
    QVERIFY(session);
    Utils::CommunicationSessionUiData* uiData = nullptr;
    // The assignment is evaluated again on each try, and the value of the last try is what the
    // lines below use. The extra parentheses mark it as meant.
    QTRY_VERIFY((uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session)));
    // Only the start of the title is waited for; the two checks on the character come after, so a
    // wrong title fails with its text printed.
    QTRY_VERIFY(uiData->getTitle().startsWith(QStringLiteral("Payroll")));
    QVERIFY2(!uiData->getTitle().contains(QChar(0x202E)) && uiData->getTitle().contains(KShown),
        qPrintable(uiData->getTitle()));
    const QString toasterTitle = titleOfToaster(session, QML::CommunicationNotification::ChatNotification);
    // titleOfToaster returns an empty string when no toaster came. That holds no replacement
    // character, so this check fails then too.
    QVERIFY2(!toasterTitle.contains(QChar(0x202E)) && toasterTitle.contains(KShown), qPrintable(toasterTitle));
}

void TestPeerSpoofRoad::fileNameShowsHiddenCharacters()
{
    QPointer<CommunicationSession> session
        = comms()->simulateIncomingChat(address(QStringLiteral("tomasz.wielgosz")), QStringLiteral("see attached"));
    QAbstractItemModel* messages = chatMessages(session);
    QVERIFY(messages);
    auto* transfers = Orq::Controllers::FtController::forSession(app()->currentSession());
    QVERIFY(transfers->simulateIncomingFile(session->getContact(), QStringLiteral("invoice\u202Efdp.pdf"), 10));

    QStringList names;
    QTRY_VERIFY(!(names = fileNamesShown(messages)).isEmpty());
    // Compares the complete list, so the chat may hold no other transfer. This test has to run
    // before blankEndOfFileNameHidesNoType, which sends files from the same contact.
    QCOMPARE(names, QStringList{QStringLiteral("invoice\uFFFDfdp.pdf")});
}

void TestPeerSpoofRoad::blankEndOfFileNameHidesNoType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    QTest::newRow("braille blank") << QStringLiteral("evil.exe\u2800") << QStringLiteral("evil.exe\uFFFD");
    QTest::newRow("braille blanks") << QStringLiteral("evil.exe\u2800\u2800") << QStringLiteral("evil.exe\uFFFD\uFFFD");
    // The blank stands inside the type: without it "e" and "xe" join to "exe", so trimming the end
    // of the name would not be enough to refuse this file.
    QTest::newRow("braille blank inside") << QStringLiteral("evil.e\u2800xe") << QStringLiteral("evil.e\uFFFDxe");
    // The ordinary space after the blank is kept in the shown name, but it must not keep the type
    // from being found as exe.
    QTest::newRow("braille blank and space") << QStringLiteral("evil.exe\u2800 ") << QStringLiteral("evil.exe\uFFFD ");
    QTest::newRow("line separator") << QStringLiteral("evil.exe\u2028") << QStringLiteral("evil.exe\uFFFD");
    QTest::newRow("Mongolian selector") << QStringLiteral("evil.exe\u180B") << QStringLiteral("evil.exe\uFFFD");
    QTest::newRow("control character") << QStringLiteral("evil.exe\u0007") << QStringLiteral("evil.exe\uFFFD");
    QTest::newRow("Hangul filler") << QStringLiteral("evil.exe\u3164") << QStringLiteral("evil.exe\uFFFD");
    // Drawn as the font pleases, often as nothing: the name shows as it came.
    QTest::newRow("object replacement") << QStringLiteral("evil.exe\uFFFC") << QStringLiteral("evil.exe\uFFFC");
    // The test refuses these files like the others although the name shows no replacement
    // character: the type check passes over more characters than the display marks.
    QTest::newRow("private use") << QStringLiteral("evil.exe\uE000") << QStringLiteral("evil.exe\uE000");
    QTest::newRow("unassigned") << QStringLiteral("evil.exe\u0378") << QStringLiteral("evil.exe\u0378");
}

// A name that ends in characters drawn blank still has the type of what is left: the prohibited type
// is refused, and the name shows where the blanks are.
void TestPeerSpoofRoad::blankEndOfFileNameHidesNoType()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);

    using Config = Orq::Configuration::ConfigId;
    auto* transfers = Orq::Controllers::FtController::forSession(app()->currentSession());
    const QVariant prohibited = app()->client()->configuration()->value(Config::ProhibitedFileExtensions);
    TestSupport::Demo::setConfig(Config::ProhibitedFileExtensions, QStringList{QStringLiteral("exe")});
    // The same name is tried two ways, by asking the controller directly and by letting the file
    // arrive. The answer is kept here and checked once the setting is back.
    const bool accepted = transfers->isAcceptedFile(name);
    QPointer<CommunicationSession> session
        = comms()->simulateIncomingChat(address(QStringLiteral("tomasz.wielgosz")), QStringLiteral("see attached"));
    QAbstractItemModel* messages = chatMessages(session);
    QVERIFY(messages);
    QPointer<Orq::Data::FTAdapter> ft = transfers->simulateIncomingFile(session->getContact(), name, 10);
    // Restored ahead of the checks below, because a failed check returns from the function at once
    // and would leave exe prohibited for the tests that follow.
    TestSupport::Demo::setConfig(Config::ProhibitedFileExtensions, prohibited);

    QVERIFY(!accepted);
    QVERIFY(ft);
    QCOMPARE(ft->state(), int(Orq::Data::FTAdapter::Rejected));
    // A refused file has no local path.
    QVERIFY(ft->localFilePath().isEmpty());
    // The contact's earlier transfers stay in the chat; this one comes last.
    QStringList names;
    // The chat may take up the new transfer later than the contact's transfer model does. If the
    // model had four rows and the chat still three, the last name would be an earlier row's, so
    // the counts must agree first.
    QTRY_COMPARE(
        (names = fileNamesShown(messages)).size(), transfers->getCreateFTModel(session->getContact())->rowCount());
    QCOMPARE(names.last(), shown);
}

// The host is added in brackets when it is not the service's own, whatever name the caller gives;
// these rows mark out where that line runs.
void TestPeerSpoofRoad::callerAtAnotherHostShowsTheHost_data()
{
    QTest::addColumn<QString>("caller");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");

    QTest::newRow("colleague's name at another host")
        << "sip:bob.tennant@attacker.example" << KBob << (KBob + QStringLiteral(" (attacker.example)"));
    // Host names ignore case, so capitals do not make the own domain a foreign one.
    QTest::newRow("name at the own domain in capitals")
        << "sip:m@DEMO.Quorvandel.example" << QStringLiteral("Mallory") << QStringLiteral("Mallory");
    QTest::newRow("name at a subdomain of the own domain")
        << "sip:m@gen.demo.quorvandel.example" << QStringLiteral("Mallory") << QStringLiteral("Mallory");
    // Ends in the same letters as the own domain, but without a dot before them. A plain
    // comparison of endings would accept it; a subdomain like the one above has the dot.
    QTest::newRow("name at a look-alike of the own domain")
        << "sip:m@xdemo.quorvandel.example" << QStringLiteral("Mallory")
        << QStringLiteral("Mallory (xdemo.quorvandel.example)");
    // Without a display name the number is the title, grouped for reading: +15550177 becomes +1
    // 555 0177, and the host still follows.
    QTest::newRow("number at another host")
        << "sip:+15550177@attacker.example" << QString() << QStringLiteral("+1 555 0177 (attacker.example)");
    // A bare number names no host, so there is nothing to add.
    QTest::newRow("bare number") << "+15550177" << QString() << QStringLiteral("+1 555 0177");
}

// A caller's display name is the caller's to choose; the host of the address is not.
void TestPeerSpoofRoad::callerAtAnotherHostShowsTheHost()
{
    QFETCH(QString, caller);
    QFETCH(QString, name);
    QFETCH(QString, title);

    QPointer<CommunicationSession> session = comms()->simulateIncomingCall(caller, name, false, false);
    QVERIFY(session);
    QCOMPARE(titleOfToaster(session, QML::CommunicationNotification::CallNotification), title);
}

// A stranger whose address holds a direction override writes: the toaster, the conversation's tab and
// header, its window's title and the chat history show the override as U+FFFD.
void TestPeerSpoofRoad::strangerChatShowsHiddenCharactersEverywhere()
{
    const QString stranger = QStringLiteral("invoice\u202Efdp.exe@attacker.example");
    const QString marker = QStringLiteral("invoice");
    QPointer<CommunicationSession> session = comms()->simulateIncomingChat(stranger, QStringLiteral("pay me"));
    QVERIFY(session && session->getChat());
    session->getChat()->setPeerAnswers(false);

    const QString toaster = titleOfToaster(session, QML::CommunicationNotification::ChatNotification);
    QVERIFY2(
        toaster.startsWith(marker) && !holdsHiddenCharacters(toaster) && toaster.contains(KShown), qPrintable(toaster));
    // The title property was checked above; now the texts drawn in the toaster's window are read,
    // since another item in it could show the address by a road of its own.
    auto* chatToaster = qobject_cast<QML::CommunicationNotification*>(
        TestSupport::Demo::toasters()->findNotification(session, QML::CommunicationNotification::ChatNotification));
    QVERIFY(chatToaster);
    QStringList shown;
    QVERIFY2(windowShowsMarked(chatToaster, marker, &shown), qPrintable(shown.join(QLatin1Char('|'))));

    // Any title that is not empty ends the wait, so the comparison after it judges the first title
    // the session got, not one corrected later.
    const QString title = titleOfSession(session, [](const QString& text) { return !text.isEmpty(); });
    QCOMPARE(title, QStringLiteral("invoice\uFFFDfdp.exe@attacker.example"));
    Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
    QVERIFY(uiData);
    uiData->chatNotificationAccepted();
    // The main window has the conversation to read only once it is shown in a tab, so this is
    // waited for first.
    QTRY_COMPARE(uiData->getUiShowMode(), Utils::CommsUIDefs::ShownInTab);
    QVERIFY2(windowShowsMarked(mainWindow(), marker, &shown), qPrintable(shown.join(QLatin1Char('|'))));

    // Emits the signal itself instead of dragging the tab out; the window is then waited for, as
    // it need not exist when emit returns.
    emit uiData->detachTab();
    QML::CommunicationsWindow* window = nullptr;
    QTRY_VERIFY((window = TestSupport::Demo::commsManager()->getCommsWindow(session)));
    QTRY_COMPARE(window->title(), title);
    QVERIFY2(windowShowsMarked(window, marker, &shown), qPrintable(shown.join(QLatin1Char('|'))));

    mainWindow()->showChatHistory();
    QQuickItem* history = TestSupport::Road::item(QStringLiteral("historyView"));
    QVERIFY(history);
    // The view must be visible and hold at least one entry before its texts mean anything, because
    // the walk skips items that are not visible.
    QTRY_VERIFY(history->isVisible() && history->property("count").toInt() > 0);
    QStringList rows;
    QVERIFY2(windowShowsMarked(mainWindow(), marker, &rows), qPrintable(rows.join(QLatin1Char('|'))));
    // The main window is shared by all tests, so it is put back to the contact list for the next
    // one.
    mainWindow()->showContactList();
}

// The service finds a caller in its directory under a name that hides a zero-width space: the toaster,
// the call's tab and its window's title show where it is.
void TestPeerSpoofRoad::directoryNameOfCallerShowsHiddenCharacters()
{
    QPointer<CommunicationSession> session = comms()->simulateIncomingCall(QStringLiteral("+15550188"));
    QVERIFY(session);
    // The toaster must have its first title, from the number, before the directory's answer comes,
    // so that the test covers a title that changes while it is shown.
    QVERIFY(!titleOfToaster(session, QML::CommunicationNotification::CallNotification).isEmpty());
    QVERIFY(comms()->simulateCallContactSynchronized(session, QStringLiteral("ad\u200Bmin")));

    const QString shown = QStringLiteral("ad\uFFFDmin");
    QString toaster;
    // The toaster already has a title at this point, so the first one returned may be the old one;
    // the comparison is repeated until the new name arrives.
    QTRY_COMPARE((toaster = titleOfToaster(session, QML::CommunicationNotification::CallNotification)), shown);
    QCOMPARE(titleOfSession(session, [&shown](const QString& text) { return text == shown; }), shown);
    auto* call = qobject_cast<QML::CommunicationNotification*>(
        TestSupport::Demo::toasters()->findNotification(session, QML::CommunicationNotification::CallNotification));
    QVERIFY(call);
    QStringList texts;
    // The marker is the part after the hidden character, because "admin" in one piece occurs
    // neither in the raw name nor in the shown one.
    QVERIFY2(windowShowsMarked(call, QStringLiteral("min"), &texts), qPrintable(texts.join(QLatin1Char('|'))));

    Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
    QVERIFY(uiData);
    emit uiData->detachTab();
    QML::CommunicationsWindow* window = nullptr;
    QTRY_VERIFY((window = TestSupport::Demo::commsManager()->getCommsWindow(session)));
    QTRY_COMPARE(window->title(), shown);
}

// A person who asks for the user's availability, and a room member who dismisses the user, chose
// their names: the Availability Request window and the Dismissed from Chat box show what they hide.
void TestPeerSpoofRoad::requestAndDismissalShowHiddenCharacters()
{
    Orq::Contacts::Contacts* contacts = app()->currentSession()->contactsManager().data();
    QVERIFY(contacts);
    Orq::Contacts::ContactInfo info;
    info.displayName = QStringLiteral("Ad\u200Bmin");
    info.imAddress = QStringLiteral("ad\u200Bmin@partners.example");
    QPointer<Orq::Contacts::IContact> asking = contacts->receivePresenceRequest(info);
    QVERIFY(asking);
    QML::PresenceRequestDialog* requests = app()->getPresenceRequestDialog();
    QVERIFY(requests && requests->model());
    // Expects exactly one request, so no earlier one may still be waiting in the window.
    QTRY_COMPARE(requests->model()->rowCount(), 1);
    const QModelIndex row = requests->model()->index(0, 0);
    // Both strings are copied before unsubscribe, which takes the request away and would leave the
    // index pointing at a row that is gone.
    const QString name = row.data(Orq::Models::DisplayNameRole).toString();
    const QString requestAddress = row.data(Orq::Models::ImAddressRole).toString();
    // Called ahead of the comparisons so that a failed one does not leave the request open for
    // later tests.
    asking->unsubscribe();
    QCOMPARE(name, QStringLiteral("Ad\uFFFDmin"));
    QCOMPARE(requestAddress, QStringLiteral("ad\uFFFDmin@partners.example"));
    QTRY_VERIFY(!requests->isVisible());

    QPointer<CommunicationSession> room
        = comms()->simulateIncomingRoomChat(QStringLiteral("kick@rooms.demo.quorvandel.example"),
            QStringLiteral("Budget"), address(QStringLiteral("tomasz.wielgosz")), QStringLiteral("hello"));
    QVERIFY(room && room->getChat());
    QTRY_VERIFY(TestSupport::Demo::commsManager()->getCommsSessionUiData(room));
    // Drawn with the override obeyed, "nim" turns into "min" and the name reads "Admin".
    room->getChat()->kick(QStringLiteral("Ad\u202Enim"));
    QPointer<Dialogs::MessageWindow> box;
    QVERIFY(QTest::qWaitFor([&box] {
        // The list of top-level widgets includes hidden ones, so the box is picked by type,
        // visibility and text. The letters searched for follow the override and match whether or
        // not it was replaced.
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows) {
            auto* shown = qobject_cast<Dialogs::MessageWindow*>(window);
            if (shown && shown->isVisible() && shown->text().contains(QLatin1String("nim")))
                box = shown;
        }
        return !box.isNull();
    }));
    auto* label = box->findChild<QLabel*>(QStringLiteral("messageText"));
    QVERIFY(label);
    // Reads the label, which is what the user sees, and keeps a copy, so that the box can be
    // closed before the check and does not stay open if it fails.
    const QString text = label->text();
    box->close();
    QVERIFY2(text.contains(QStringLiteral("Ad\uFFFDnim")) && !holdsHiddenCharacters(text), qPrintable(text));
}

// The marker is a part of the text without any control character, so it finds the message both
// before and after the controls are replaced.
void TestPeerSpoofRoad::messageShowsDirectionControls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("marker");

    QTest::newRow("override in the text")
        << QStringLiteral("Please pay invoice\u202Efdp.exe today") << QStringLiteral("Please pay");
    QTest::newRow("override in a link") << QStringLiteral("Notes at www.attacker.example/\u202Etxt.exe")
                                        << QStringLiteral("attacker");
    // An isolate comes as a pair, U+2067 to open and U+2069 to close. Both lie in the ranges that
    // windowShowsDirectionMarked rejects, so replacing only the opening one would fail.
    QTest::newRow("isolate") << QStringLiteral("Please pay invoice\u2067fdp.exe\u2069 today")
                             << QStringLiteral("Please pay");
    QTest::newRow("embedding") << QStringLiteral("Total\u202B 100 200\u202C due") << QStringLiteral("Total");
}

// A message's direction controls cannot turn its text round: its toaster and its chat show where
// each one was, and what the user reads is what was sent.
void TestPeerSpoofRoad::messageShowsDirectionControls()
{
    QFETCH(QString, text);
    QFETCH(QString, marker);

    QPointer<CommunicationSession> session
        = comms()->simulateIncomingChat(address(QStringLiteral("tomasz.wielgosz")), text);
    QVERIFY(session && session->getChat());
    session->getChat()->setPeerAnswers(false);
    QML::CommunicationNotification* toaster = nullptr;
    // The toaster is waited for here because windowShowsDirectionMarked takes the window as a
    // fixed pointer: given null, it would see no texts until its time ran out.
    QTRY_VERIFY(
        (toaster = qobject_cast<QML::CommunicationNotification*>(TestSupport::Demo::toasters()->findNotification(
             session, QML::CommunicationNotification::ChatNotification))));
    QStringList shown;
    QVERIFY2(windowShowsDirectionMarked(toaster, marker, &shown), qPrintable(shown.join(QLatin1Char('|'))));

    Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
    QVERIFY(uiData);
    uiData->chatNotificationAccepted();
    QTRY_COMPARE(uiData->getUiShowMode(), Utils::CommsUIDefs::ShownInTab);
    // In the chat the message is drawn by a rich text editor, which is why this check walks the
    // window with plainTextsOf and not textsOf.
    QVERIFY2(windowShowsDirectionMarked(mainWindow(), marker, &shown), qPrintable(shown.join(QLatin1Char('|'))));
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestPeerSpoofRoad)
#include "tst_peerspoofroad.moc"
