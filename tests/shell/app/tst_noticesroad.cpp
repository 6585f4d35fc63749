// The notices a person trying the program reaches through the demo events file: the emergency-calling
// disclaimer, a newer version, lost key-storage data and a proxy that asks for credentials. Each line
// is played by the client's event player against the signed-in session, and the program's own box
// answers the service.
#include "../../common/demosession.h"
#include "../../common/eventplaying.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/testmain.h"

#include "Dialogs/simple_credentials_dialog.h"
#include "application.h"
#include "libqml/utils/style.h"

#include <Orq/Client.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/Properties.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MyRoom/Controller.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/EventPlayer.h>
#include <Orq/Simulation/Service.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using Orq::Simulation::EventPlayer;

namespace {

using TestSupport::Demo::app;

// The events file that the program plays; the first sign-in finds it through the environment.
class EventsFile
{
public:
    // The variable belongs to the whole process, so it must be set before the sign-in that reads
    // it. The member m_Dir already exists when this body runs, so path() can be used here.
    EventsFile() { qputenv("QUORVANDEL_DEMO_EVENTS", path().toUtf8()); }
    ~EventsFile() { qunsetenv("QUORVANDEL_DEMO_EVENTS"); }

    // The name stays the same for the object's life, so each write replaces the text of the one
    // file that the environment names.
    QString path() const { return m_Dir.filePath(QStringLiteral("events.txt")); }
    // Earlier text is truncated away, so a test's lines never mix with those of the test before.
    // The result compares bytes, not characters: "é" is one QChar but two bytes in UTF-8. The
    // local QFile closes on return, which flushes the text before a caller loads it.
    bool write(const QString& text) const
    {
        QFile file(path());
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(text.toUtf8()) == text.toUtf8().size();
    }

private:
    // Removes the folder and the events file when the object is destroyed, so the path is good
    // only as long as this object lives.
    QTemporaryDir m_Dir;
};

using TestSupport::Events::player;

// The file holds the text, and the client's player plays it from now.
bool play(const EventsFile& file, const QString& text)
{
    // The order matters: the text is on disk before load() reads it, and a null player stops the
    // chain before it is used. On false nothing has been started.
    if (!file.write(text) || !player() || !player()->load(file.path()))
        return false;
    // Time in the file counts from here, so a caller that spies on the player's signals creates
    // its spy before calling play().
    player()->start();
    return true;
}

// Polls until a credentials dialog is visible, and gives null if none shows within the default
// timeout of qWaitFor. The caller doesn't own the dialog.
Dialogs::SimpleCredentialsDialog* shownProxyDialog()
{
    Dialogs::SimpleCredentialsDialog* found = nullptr;
    // qWaitFor runs the event loop between its checks, which lets the player's event arrive and
    // the dialog open meanwhile.
    const bool shown = QTest::qWaitFor([&found] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<Dialogs::SimpleCredentialsDialog*>(widget);
            // A dialog that exists but is hidden doesn't count. If several were visible, the last
            // in the list would be taken.
            if (dialog && dialog->isVisible())
                found = dialog;
        }
        return found != nullptr;
    });
    return shown ? found : nullptr;
}

} // namespace

// The tests share the one session that initTestCase signs in, and they run in the order declared.
// Each therefore has to leave no box or room session open for the next.
class TestNoticesRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    // Built together with the test object, so the environment variable is in place before
    // initTestCase signs in.
    EventsFile m_Events;

private slots:
    void initTestCase()
    {
        // The file has to exist before the sign-in, which looks for it. Its single line gives the
        // player nothing to play.
        QVERIFY(m_Events.write(QStringLiteral("# nothing until a test plays its line\n")));
        // Add-ins may act on the session, as the user allows on the Extensions page.
        Orq::Settings(Orq::Settings::ApplicationSettings)
            .setValue(QStringLiteral("settings/api_provider_enabled"), true);
        QVERIFY(TestSupport::Demo::signIn());
        QVERIFY2(player(), "the session plays the file that the environment names");
    }

    // Rows pair a line with whether the parser keeps it and the arguments it yields. Kinds are
    // matched without regard to case and stored in lower case: "Optional" becomes "optional" and
    // "HTTPS" becomes "https".
    void noticeEventsRead_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QStringList>("args");

        const QString address = QStringLiteral("https://d.example/v2");
        QTest::newRow("optional version")
            << "3 newversion Optional " + address << true << QStringList{"optional", address};
        QTest::newRow("mandatory version")
            << "3 newversion mandatory " + address << true << QStringList{"mandatory", address};
        QTest::newRow("version without address") << "3 newversion optional" << false << QStringList();
        QTest::newRow("version of no kind") << "3 newversion soon " + address << false << QStringList();
        QTest::newRow("disclaimer") << "3 disclaimer" << true << QStringList();
        QTest::newRow("disclaimer with words") << "3 disclaimer now" << false << QStringList();
        QTest::newRow("proxy with user") << "3 proxy HTTPS pat" << true << QStringList{"https", "pat"};
        // A user left out becomes an empty second argument rather than a shorter list, so the list
        // has two entries either way.
        QTest::newRow("proxy without user") << "3 proxy http" << true << QStringList{"http", ""};
        QTest::newRow("proxy of no protocol") << "3 proxy socks pat" << false << QStringList();
        QTest::newRow("proxy with two users") << "3 proxy http pat sam" << false << QStringList();
        QTest::newRow("key storage") << "3 keystorage Chat" << true << QStringList{"chat"};
        QTest::newRow("key storage of no kind") << "3 keystorage passwords" << false << QStringList();
        QTest::newRow("key storage without kind") << "3 keystorage" << false << QStringList();
        // Add-in arguments are the room's address, then the ids. The user's own room has an empty
        // address, and "3,4" stays one string.
        QTest::newRow("add-in opens my room") << "3 addin MyRoom 3,4" << true << QStringList{"", "3,4"};
        QTest::newRow("add-in opens my room alone") << "3 addin myroom" << true << QStringList{"", ""};
        QTest::newRow("add-in joins a room")
            << "3 addin joinroom a@b.example 3" << true << QStringList{"a@b.example", "3"};
        QTest::newRow("add-in joins no one's room") << "3 addin joinroom" << false << QStringList();
        QTest::newRow("add-in of no kind") << "3 addin meeting" << false << QStringList();
    }

    // A line is kept with its arguments, or skipped as bad.
    void noticeEventsRead()
    {
        QFETCH(QString, line);
        QFETCH(bool, read);
        QFETCH(QStringList, args);
        // Built with two null pointers, as this reader just parses and is never started.
        EventPlayer reader(nullptr, nullptr);
        // parse() returns the number of bad lines, so a good line gives 0 and a bad one gives 1.
        QCOMPARE(reader.parse(line), read ? 0 : 1);
        QCOMPARE(reader.events().size(), read ? 1 : 0);
        if (!read)
            return;
        // The file gives time in seconds and the event holds milliseconds: "3" becomes 3000.
        QCOMPARE(reader.events().first().msecs, 3000);
        QCOMPARE(reader.events().first().args, args);
    }

    // An empty text means that the box's text isn't compared. The last column is what the service
    // should hold once the box has closed.
    void boxNotices_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("disclaimerAnswer");

        // Declared as int because a row's values must have exactly the type of their column; the
        // enum itself wouldn't match.
        const int ok = QDialogButtonBox::Ok;
        QTest::newRow("disclaimer accepted") << "0 disclaimer"
                                             << "E911 Disclosure" << QString() << ok << 1;
        QTest::newRow("newer version declined")
            << "0 newversion optional https://downloads.example/softphone"
            << "New Version Available"
            << "New version available, would you like to upgrade now?" << int(QDialogButtonBox::No) << 0;
        QTest::newRow("chat history lost") << "0 keystorage chat" << QCoreApplication::applicationName()
                                           << "Chat history lost, due to \"key storage\" corruption." << ok << 0;
        QTest::newRow("extension configuration lost")
            << "0 keystorage extension" << QCoreApplication::applicationName()
            << "Extension configuration data lost, please go to Options to re-configure." << ok << 0;
        QTest::newRow("saved options lost") << "0.5 keystorage options" << QCoreApplication::applicationName()
                                            << "Saved options lost, please re-configure." << ok << 0;
    }

    // The line's box shows once, with its title and text, and the answer reaches the service.
    void boxNotices()
    {
        QFETCH(QString, event);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(int, answer);
        QFETCH(int, disclaimerAnswer);
        Orq::Simulation::Service* service = app()->client()->service();
        // The service outlives a row, so the 1 left by an accepted disclaimer would otherwise
        // still be there for the rows that expect 0.
        service->setDisclaimerAnswer(0);
        // The answerer and the spy exist before the line is played, so neither the box nor the
        // signal can come too early for them.
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::StandardButton(answer)});
        QSignalSpy finished(player(), &EventPlayer::finished);

        QVERIFY(play(m_Events, event));
        // wait() notices only a signal that arrives while it runs; the second half covers one that
        // was emitted during play().
        QVERIFY(finished.wait() || !finished.isEmpty());
        QTRY_COMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().title, title);
        if (!text.isEmpty())
            QCOMPARE(answerer.seen().first().text, text);
        QTRY_VERIFY(TestSupport::openMessageBoxes().isEmpty());
        QCOMPARE(service->disclaimerAnswer(), disclaimerAnswer);
        QVERIFY2(app()->currentSession(), "no notice of the file ends the session");
    }

    // Two notices at once: the later box steps aside from the first, rather than hiding it whole, and
    // each has a fixed size, which window managers draw without a resize handle along the edge.
    void boxesAtOnceShowEach()
    {
        // No answerer is created here, so both boxes stay open together until the test clicks
        // them.
        QSignalSpy finished(player(), &EventPlayer::finished);
        QVERIFY(play(m_Events, QStringLiteral("0 keystorage chat\n0 keystorage options\n")));
        QList<Dialogs::MessageWindow*> boxes;
        // The assignment is repeated at each poll, so on success the list holds the two boxes that
        // were counted.
        QTRY_COMPARE((boxes = TestSupport::openMessageBoxes()).size(), 2);
        for (Dialogs::MessageWindow* box : qAsConst(boxes)) {
            QVERIFY(QTest::qWaitForWindowExposed(box));
            QCOMPARE(box->minimumSize(), box->maximumSize());
            QCOMPARE(box->size(), box->minimumSize());
        }
        // Both axes must differ by at least 16 pixels, in either direction: (-20, 20) passes,
        // while (40, 0) fails because the boxes are level.
        const QPoint apart = boxes.at(0)->pos() - boxes.at(1)->pos();
        QVERIFY2(qAbs(apart.x()) >= 16 && qAbs(apart.y()) >= 16,
            qPrintable(QStringLiteral("%1,%2").arg(apart.x()).arg(apart.y())));
        for (Dialogs::MessageWindow* box : qAsConst(boxes))
            box->buttonBox()->button(QDialogButtonBox::Ok)->click();
        QTRY_VERIFY(TestSupport::openMessageBoxes().isEmpty());
        // The signal has probably come while the boxes were awaited, so the spy is checked before
        // waiting for a new one.
        QVERIFY(!finished.isEmpty() || finished.wait());
    }

    // An empty owner selects the user's own room and the "myroom" line; a name selects that
    // contact's room and "joinroom".
    void addInRoomEvents_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::newRow("the user's own room") << QString();
        QTest::newRow("a contact's room") << QStringLiteral("hannah.lindqvist");
    }

    // The add-ins' room requests of the file open the room's session, as an add-in's own would.
    void addInRoomEvents()
    {
        QFETCH(QString, owner);
        Orq::Sessions::SessionManagerBase* session = app()->currentSession();
        QString chat = session->myroomController()->room().chat;
        QString line = QStringLiteral("0 addin myroom 3");
        if (!owner.isEmpty()) {
            const QString address = TestSupport::Demo::address(owner);
            Orq::Contacts::IContact* contact = session->contactsManager()->getContactByJid(address);
            QVERIFY(contact);
            chat = contact->getContactProperty(Orq::Contacts::Properties::MyRoomChat).toString();
            line = QStringLiteral("0 addin joinroom ") + address;
        }
        QVERIFY(!chat.isEmpty());
        // Asks for the sessions afresh at each call, so the same check serves before the line is
        // played and while polling afterwards.
        const auto roomOpen = [&chat] {
            const QList<Orq::Controllers::CommunicationSession*> sessions = TestSupport::Demo::comms()->sessions();
            return std::any_of(
                sessions.cbegin(), sessions.cend(), [&chat](Orq::Controllers::CommunicationSession* open) {
                    // An ended session may still be listed, so it is ruled out explicitly.
                    return !open->hasEnded() && open->isMyRoomSession()
                        && open->address().compare(chat, Qt::CaseInsensitive) == 0;
                });
        };
        // If the room were already open, the check after play() would pass without the event
        // having done anything.
        QVERIFY(!roomOpen());
        QVERIFY(play(m_Events, line));
        QTRY_VERIFY(roomOpen());
        // The "3" in the own-room line is the id to invite; the contact's line carries no ids.
        if (owner.isEmpty())
            QCOMPARE(session->myroomController()->invitedIds(), QStringList{QStringLiteral("3")});
        // Closes the room so that the next row again starts without it.
        TestSupport::Demo::comms()->endAllSessions();
    }

    // The proxy's box asks for the user's credentials, and what the user types reaches the service.
    void proxyNotice()
    {
        QSignalSpy answered(player(), &EventPlayer::proxyCredentialsAnswered);
        QVERIFY(play(m_Events, QStringLiteral("0 proxy https proxyuser")));
        Dialogs::SimpleCredentialsDialog* dialog = shownProxyDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("HTTPS Connectivity"));
        auto* user = dialog->findChild<QLineEdit*>(QStringLiteral("usernameEdit"));
        auto* password = dialog->findChild<QLineEdit*>(QStringLiteral("passwordEdit"));
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("okButton"));
        QVERIFY(user && password && ok);
        QCOMPARE(user->text(), QStringLiteral("proxyuser"));
        // The window must be active for the click to give the password field the keyboard focus
        // before the typing.
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::mouseClick(password, Qt::LeftButton);
        QTest::keyClicks(password, QStringLiteral("s3cret"));
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(answered.wait() || answered.size() == 1);
        QCOMPARE(answered.size(), 1);
        QCOMPARE(player()->proxyUser(), QStringLiteral("proxyuser"));
        // Checks that a password arrived, without comparing its text.
        QVERIFY(player()->proxyPasswordGiven());
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestNoticesRoad)
#include "tst_noticesroad.moc"
