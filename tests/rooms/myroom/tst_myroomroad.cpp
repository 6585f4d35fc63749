// My Room for a signed-in user: the invitation copied from the menu bar parses back in both
// clipboard forms, the mail invitation survives its URL, and a click-to-join link handed over by a
// second start of the program asks before it joins, waits for the session, and is refused when
// malformed. The URL scheme's desktop entry is written and removed.
#include "../../common/demosession.h"
#include "../../common/eventturns.h"
#include "../../common/logwatch.h"
#include "../../common/menuwalk.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Dialogs/message_window.h"
#include "Providers/factory.h"
#include "Utils/MainWindow/my_room_helper.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Shell/zorv_url_handler.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Actions/Enabler.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/Properties.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MyRoom/Controller.h>
#include <Orq/Services/Xmpp/XmppContactDataService.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/SubSession.h>
#include <Os/Registry.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDataStream>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QUrl>
#include <QUrlQuery>
#include <QtEndian>

#include <algorithm>

using Config = Orq::Configuration::ConfigId;

using TestSupport::shownMessageWindow;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::setConfig;
using TestSupport::Road::mainWindow;
using Utils::Menu::MenuItem;
namespace MenuBar = Utils::MenuBar;

namespace {

enum Answer { AnswerYesWithTheMouse, AnswerWithEnter, AnswerWithEscape };

Orq::Sessions::SessionManagerBase* session()
{
    return app()->currentSession();
}

Orq::Contacts::IContact* ownContact()
{
    return session()->contactsManager()->getContact(0);
}

Orq::MyRoom::Controller* myRoom()
{
    return session()->myroomController();
}

// A listed person other than the user, with the chat address of a room of theirs.
Orq::Contacts::IContact* roomOwner()
{
    for (Orq::Contacts::IContact* contact : session()->contactsManager()->contacts()) {
        if (contact->getId() > 0
            && !contact->getContactProperty(Orq::Contacts::Properties::MyRoomChat).toString().isEmpty())
            return contact;
    }
    return nullptr;
}

QString payloadOf(const QString& attributes)
{
    return QString::fromLatin1(attributes.toLatin1().toBase64());
}

int myRoomSessionsWith(const QString& chat)
{
    int count = 0;
    for (Orq::Controllers::CommunicationSession* s : comms()->sessions())
        count += s->isMyRoomSession() && !s->hasEnded() && s->address() == chat;
    return count;
}

// Catches what the program hands to the desktop's mail program.
class MailCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

} // namespace

class TestMyRoomRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    MailCatcher m_Mail;

    // Picks Conversations / My Room Invitations / <entry> with the mouse.
    bool pickInvitationEntry(MenuBar::ActionId::Value id)
    {
        Utils::MenuBarHandler* bar = mainWindow()->getMenuBarHandler();
        MenuItem* top = bar->getMenuItem(MenuBar::MenuId::EConversations);
        MenuItem* invitations = bar->getMenuItem(MenuBar::MenuId::EMyRoomInvitations);
        MenuItem* entry = bar->getMenuItem(id);
        if (!top || !invitations || !entry || !entry->isEnabled())
            return false;
        QObject* menu = TestSupport::openBarMenu(mainWindow(), top);
        if (!menu)
            return false;
        QObject* submenu = TestSupport::drawnEntries(menu).value(top->getMenuModel()->indexOf(invitations));
        auto* subVisual = submenu ? submenu->property("__visualItem").value<QQuickItem*>() : nullptr;
        if (!subVisual || !QTest::qWaitFor([subVisual] { return subVisual->isVisible() && subVisual->height() > 0; }))
            return false;
        TestSupport::clickNow(subVisual->window(), subVisual);
        if (!QTest::qWaitFor([submenu] { return submenu->property("__popupVisible").toBool(); }))
            return false;
        QObject* drawn = TestSupport::drawnEntries(submenu).value(invitations->getMenuModel()->indexOf(entry));
        auto* visual = drawn ? drawn->property("__visualItem").value<QQuickItem*>() : nullptr;
        if (!visual || !QTest::qWaitFor([visual] { return visual->isVisible() && visual->height() > 0; }))
            return false;
        TestSupport::clickNow(visual->window(), visual);
        return QTest::qWaitFor([menu] { return !menu->property("__popupVisible").toBool(); });
    }

    // Starts the program a second time with the link, as the desktop does for a clicked link;
    // true when that start handed the link over and ended.
    static bool secondStart(const QString& payload)
    {
        QTemporaryDir data;
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QUORVANDEL_DATA_DIR"), data.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(SOFTPHONE_EXECUTABLE), {QStringLiteral("--zorv:") + payload});
        // The running instance answers from this process's event loop.
        return QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 60000)
            && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(TestSupport::Demo::signIn());
        // The tests set the user's own name; the profile arriving later would put hers back.
        QVERIFY(TestSupport::Demo::ownProfileArrived());
        QVERIFY(myRoom() && myRoom()->isReady());
        setConfig(Config::Chat, true);
        setConfig(Config::ChatProtocols, QStringLiteral("im"));
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_Mail, "open");
        // The catcher stands for the user's mail program.
        app()->providersFactory()->getDefaultEmailAppEnabler()->setDefaultMailApp(true);
        mainWindow()->show();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }

    void cleanup()
    {
        QVERIFY(TestSupport::closeMenus());
        comms()->endAllSessions();
    }

    // Both clipboard forms from the menu bar; the HTML form shows the user's name and the guest
    // link as text, whatever characters they hold, and its join link reads back as the room.
    void copyInvitationFromTheMenuBar()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        Orq::Contacts::ContactInfo info = ownContact()->info();
        const Orq::Contacts::ContactInfo before = info;
        info.displayName = QStringLiteral("Alice <b>&amp; Co</b>");
        info.firstName.clear();
        info.lastName.clear();
        ownContact()->setInfo(info);
        QGuiApplication::clipboard()->clear();

        QVERIFY(pickInvitationEntry(MenuBar::ActionId::ECopyMyRoomInvitation));
        QTRY_VERIFY(QGuiApplication::clipboard()->mimeData()->hasHtml());
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        const QString html = copied->html();
        const QString text = copied->text();
        ownContact()->setInfo(before);

        const QString guestLink = myRoom()->room().guestLink;
        QVERIFY(guestLink.contains(QLatin1Char('&')));
        QVERIFY2(text.contains(QStringLiteral("You have been invited to join Alice <b>&amp; Co</b>'s Session.")),
            qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Guest Participants: ") + guestLink), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Audio Only: ") + myRoom()->room().dialInNumber), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("zorv:")), qPrintable(text));

        // What a mail program shows of the HTML form is the same text, markup of names included.
        QTextDocument shown;
        shown.setHtml(html);
        const QString rendered = shown.toPlainText();
        QVERIFY2(rendered.contains(QStringLiteral("Alice <b>&amp; Co</b>'s Session.")), qPrintable(rendered));
        QVERIFY2(rendered.contains(guestLink), qPrintable(rendered));
        QVERIFY2(
            html.contains(QStringLiteral("href=\"") + guestLink.toHtmlEscaped() + QLatin1Char('"')), qPrintable(html));

        const QRegularExpressionMatch link = QRegularExpression(QStringLiteral("href=\"zorv:([^\"]+)\"")).match(html);
        QVERIFY2(link.hasMatch(), qPrintable(html));
        const QString attributes = Utils::ZorvUrlHandler::decodePayload(link.captured(1));
        QCOMPARE(Utils::ZorvUrlHandler::getAttribute(attributes, QStringLiteral("chat")), myRoom()->room().chat);
        QCOMPARE(Utils::ZorvUrlHandler::getAttribute(attributes, QStringLiteral("jid")), ownContact()->imAddress());
        const QString call = Utils::ZorvUrlHandler::getAttribute(attributes, QStringLiteral("call"));
        QVERIFY2(call.startsWith(QLatin1String("sip:")) && call.endsWith(myRoom()->room().participantCode + "#"),
            qPrintable(call));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The mail body arrives whole: the "#" of the dial-in codes and the "&" of the guest link are
    // encoded, not taken as the URL's fragment or next field.
    void emailInvitationKeepsItsBody()
    {
        m_Mail.opened.clear();
        QVERIFY(pickInvitationEntry(MenuBar::ActionId::EEmailMyRoomInvitation));
        QTRY_COMPARE(m_Mail.opened.size(), 1);
        const QUrl mail = m_Mail.opened.first();
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QVERIFY2(mail.fragment().isEmpty(), qPrintable(mail.toString()));
        const QUrlQuery query(mail);
        const QString body = query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
        QCOMPARE(query.allQueryItemValues(QStringLiteral("body")).size(), 1);
        QVERIFY2(body.contains(QStringLiteral("Guest Participants: ") + myRoom()->room().guestLink), qPrintable(body));
        QVERIFY2(body.contains(QStringLiteral("Conference ID: ") + myRoom()->room().conferenceId + QLatin1Char('#')),
            qPrintable(body));
        QVERIFY2(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded)
                     .endsWith(QLatin1String(": Join My Room")),
            qPrintable(mail.toString()));
    }

    // The dial-in part of the HTML invitation holds the room's numbers as text: markup in them is
    // shown, never taken as the mail's own.
    void invitationAudioPartIsText_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("conferenceId");

        QTest::newRow("image in the number") << "+15550100 <img src=x onerror=alert(1)>"
                                             << "4711";
        QTest::newRow("script in the conference ID") << "+15550100"
                                                     << "</b><script>alert(1)</script>";
        QTest::newRow("link in the conference ID") << "+15550100"
                                                   << "<a href=\"https://evil.example\">join</a>";
        QTest::newRow("entities and quotes") << "+1 555 & \"0100\""
                                             << "&lt;7&gt; 'x'";
    }

    void invitationAudioPartIsText()
    {
        QFETCH(QString, number);
        QFETCH(QString, conferenceId);
        namespace Properties = Orq::Contacts::Properties;
        Orq::Contacts::IContact* own = ownContact();
        const QVariant numberBefore = own->getContactProperty(Properties::ConferenceNumber);
        const QVariant idBefore = own->getContactProperty(Properties::ConferenceId);
        const auto restore = qScopeGuard([&] {
            own->setContactProperty(Properties::ConferenceNumber, numberBefore);
            own->setContactProperty(Properties::ConferenceId, idBefore);
        });
        own->setContactProperty(Properties::ConferenceNumber, number);
        own->setContactProperty(Properties::ConferenceId, conferenceId);

        const Utils::MyRoomHelper helper(session(), nullptr);
        const QString html = helper.composeInvitation(own, true, false, QString());
        QTextDocument shown;
        shown.setHtml(html);
        const QString rendered = shown.toPlainText().replace(QChar::Nbsp, QLatin1Char(' '));
        QVERIFY2(rendered.contains(QStringLiteral("Audio Only: ") + number), qPrintable(html));
        QVERIFY2(
            rendered.contains(QStringLiteral("Conference ID: ") + conferenceId + QLatin1Char('#')), qPrintable(html));
        // The only link is the join link.
        QCOMPARE(html.count(QStringLiteral("<a ")), 1);
    }

    // Which addresses the join link carries follows the configuration.
    void joinLinkFollowsConfiguration_data()
    {
        QTest::addColumn<bool>("calls");
        QTest::addColumn<QString>("protocols");
        QTest::addColumn<bool>("hasCall");
        QTest::addColumn<bool>("hasChat");

        QTest::newRow("calls and chat") << true << "xmpp" << true << true;
        QTest::newRow("chat only") << false << "xmpp" << false << true;
        QTest::newRow("protocols in upper case") << true << "IM" << true << false;
    }

    void joinLinkFollowsConfiguration()
    {
        QFETCH(bool, calls);
        QFETCH(QString, protocols);
        QFETCH(bool, hasCall);
        QFETCH(bool, hasChat);
        setConfig(Config::SoftphoneCalls, calls);
        setConfig(Config::ChatProtocols, protocols);
        const Utils::MyRoomHelper helper(session(), nullptr);
        const QString html = helper.composeInvitation(ownContact(), true, false, QString());
        setConfig(Config::SoftphoneCalls, true);
        setConfig(Config::ChatProtocols, QStringLiteral("im"));

        const QString payload = QRegularExpression(QStringLiteral("href=\"zorv:([^\"]+)\"")).match(html).captured(1);
        const QString attributes = Utils::ZorvUrlHandler::decodePayload(payload);
        QCOMPARE(!Utils::ZorvUrlHandler::getAttribute(attributes, QStringLiteral("call")).isEmpty(), hasCall);
        QCOMPARE(!Utils::ZorvUrlHandler::getAttribute(attributes, QStringLiteral("chat")).isEmpty(), hasChat);
        QCOMPARE(!Utils::ZorvUrlHandler::getAttribute(attributes, QStringLiteral("jid")).isEmpty(), hasChat);
        if (hasCall && hasChat)
            QCOMPARE(attributes.count(QLatin1Char(';')), 3); // two between attributes, one in the call
    }

    // A link clicked while the program runs: the second start hands it over and the user is
    // asked. Only a yes joins; the question's default answer, taken with Enter, and closing it
    // with Escape join nothing.
    void clickToJoinAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("joins");
        QTest::newRow("yes clicked") << int(AnswerYesWithTheMouse) << true;
        QTest::newRow("enter on the default") << int(AnswerWithEnter) << false;
        QTest::newRow("escape") << int(AnswerWithEscape) << false;
    }

    void clickToJoinAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, joins);
        Orq::Contacts::IContact* owner = roomOwner();
        QVERIFY(owner);
        const QString chat = owner->getContactProperty(Orq::Contacts::Properties::MyRoomChat).toString();

        QVERIFY(secondStart(payloadOf(QStringLiteral("call=\"sip:+15550199@demo.quorvandel.example;42#\";jid=\"")
            + owner->imAddress() + QLatin1Char('"'))));
        QPointer<Dialogs::MessageWindow> box;
        QTRY_VERIFY((box = shownMessageWindow()));
        QCOMPARE(box->windowTitle(), QStringLiteral("Join Room"));
        QVERIFY2(box->text().contains(owner->displayName()), qPrintable(box->text()));
        QCOMPARE(box->buttonBox()->standardButtons(), QDialogButtonBox::Yes | QDialogButtonBox::No);
        QPushButton* yes = box->buttonBox()->button(QDialogButtonBox::Yes);
        switch (answer) {
        case AnswerYesWithTheMouse:
            QTest::mouseClick(yes, Qt::LeftButton, Qt::NoModifier, yes->rect().center());
            break;
        case AnswerWithEnter:
            QVERIFY(box->focusWidget());
            QTest::keyClick(box->focusWidget(), Qt::Key_Return);
            break;
        case AnswerWithEscape:
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box.data(), Qt::Key_Escape);
            break;
        }
        QTRY_VERIFY(!box || !box->isVisible());
        if (joins) {
            QTRY_COMPARE(myRoomSessionsWith(chat), 1);
        } else {
            QCoreApplication::processEvents();
            QCOMPARE(myRoomSessionsWith(chat), 0);
        }
    }

    // A link with the owner's address only: where the contact list does not have the owner's room,
    // the owner's vCard from the chat server gives it, asked for once the chat connection is up.
    void joinLinkFindsTheRoomInTheOwnersVCard_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("vcardRoom");
        QTest::addColumn<bool>("chatUpAtFirst");
        QTest::addColumn<bool>("joins");

        QTest::newRow("listed owner without the room") << true << QString() << true << true;
        QTest::newRow("chat connection comes up later") << true << QString() << false << true;
        QTest::newRow("owner the server does not know") << false << QString() << true << false;
        QTest::newRow("markup in the vCard's room") << true << QStringLiteral("<img src=x>@h") << true << false;
    }

    void joinLinkFindsTheRoomInTheOwnersVCard()
    {
        QFETCH(bool, listed);
        QFETCH(QString, vcardRoom);
        QFETCH(bool, chatUpAtFirst);
        QFETCH(bool, joins);
        Orq::Contacts::IContact* owner = roomOwner();
        QVERIFY(owner);
        const QString jid = listed ? owner->imAddress() : QStringLiteral("nobody.known@demo.quorvandel.example");
        const QString chat = owner->getContactProperty(Orq::Contacts::Properties::MyRoomChat).toString();
        Orq::Services::Xmpp::XmppContactDataService* server = session()->addXmppContactDataService();
        QXmppVCardIq vcard(jid);
        if (!vcardRoom.isEmpty()) {
            Orq::Services::Xmpp::setConfChat(vcard, QString::fromLatin1(vcardRoom.toUtf8().toBase64()));
            server->setVCard(jid, vcard);
        }
        owner->setContactProperty(Orq::Contacts::Properties::MyRoomChat, QVariant());
        const auto restore = qScopeGuard([&] {
            owner->setContactProperty(Orq::Contacts::Properties::MyRoomChat, chat);
            Orq::Services::Xmpp::setConfChat(vcard, QString::fromLatin1(chat.toUtf8().toBase64()));
            server->setVCard(owner->imAddress(), vcard);
            session()->xmppSession()->setState(Orq::Sessions::SubSession::Connected);
        });
        QSignalSpy answered(server, &Orq::Services::Xmpp::XmppContactDataService::vCardReceived);
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Yes});

        if (!chatUpAtFirst)
            session()->xmppSession()->setState(Orq::Sessions::SubSession::Disconnected);
        // The room a link names beside the owner is not the one joined.
        app()->onMessageReceived(QStringLiteral("--zorv:")
            + payloadOf(
                QStringLiteral("chat=\"room-other@myroom.demo.quorvandel.example\";jid=\"") + jid + QLatin1Char('"')));
        QVERIFY(app()->urlHandler() && !app()->urlHandler()->isRefused());
        if (!chatUpAtFirst) {
            QCoreApplication::processEvents();
            QCOMPARE(answered.count(), 0);
            session()->xmppSession()->setState(Orq::Sessions::SubSession::Connected);
        }
        QTRY_COMPARE(answered.count(), 1);
        QCOMPARE(answered.first().first().toString(), jid);
        if (joins) {
            QTRY_COMPARE(answerer.seen().size(), 1);
            QCOMPARE(answerer.seen().first().title, QStringLiteral("Join Room"));
            QTRY_COMPARE(myRoomSessionsWith(chat), 1);
        } else {
            // The answer reaches the handler on the next turn; without a room it waits for none.
            QVERIFY(TestSupport::queuedCallsRan());
            QVERIFY(app()->urlHandler()->chat().isEmpty());
            QVERIFY(!app()->urlHandler()->isWaiting());
            QCOMPARE(answerer.seen().size(), 0);
        }
        QCOMPARE(myRoomSessionsWith(QStringLiteral("room-other@myroom.demo.quorvandel.example")), 0);
    }

    // Links a start hands over are each taken up (decoded, looked up); only the last of a hand-over
    // can come to anything, and a hand-over of more than a start's few is refused whole.
    void handOverTakesUpOnlyTheLastLink_data()
    {
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("takenUp");
        QTest::newRow("one link") << 1 << 1;
        QTest::newRow("three links") << 3 << 1;
        QTest::newRow("1,500 links in one argument") << 1500 << 0;
    }

    void handOverTakesUpOnlyTheLastLink()
    {
        QFETCH(int, links);
        QFETCH(int, takenUp);
        const TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::No});
        const TestSupport::LogWatch log;
        QStringList pieces;
        // Short ones, so that even the many fit into a command line of a start.
        for (int i = 0; i < links; ++i)
            pieces << QStringLiteral("p%1").arg(i);
        // One argument: the pieces follow each other without a blank.
        QVERIFY(secondStart(pieces.join(QStringLiteral("--zorv:"))));
        QVERIFY(TestSupport::queuedCallsRan());
        const QStringList decoded = log.texts(2).filter(QRegularExpression(QStringLiteral("^uri: ")));
        QCOMPARE(decoded.size(), takenUp);
        if (takenUp > 0)
            QCOMPARE(app()->urlHandler()->payload(), pieces.constLast());
    }

    // A hand-over far larger than a command line is cut off unread.
    void oversizedHandOverIsCutOff()
    {
        const TestSupport::LogWatch log;
        const QString link
            = QStringLiteral("--zorv:") + payloadOf(QStringLiteral("chat=\"room-big@myroom.demo.quorvandel.example\""));
        QByteArray payload;
        {
            QDataStream out(&payload, QIODevice::WriteOnly);
            out << (link + QLatin1Char(' ') + QString(900 * 1024, QLatin1Char('x')));
        }
        QByteArray frame(4, Qt::Uninitialized);
        qToBigEndian(quint32(payload.size()), frame.data());
        frame += payload;

        QLocalSocket client;
        client.connectToServer(app()->serverName());
        QVERIFY(client.waitForConnected(5000));
        QSignalSpy closed(&client, &QLocalSocket::disconnected);
        client.write(frame);
        QVERIFY(closed.wait());
        QVERIFY(client.readAll().isEmpty());
        QVERIFY(TestSupport::queuedCallsRan());
        QCOMPARE(log.texts(2).filter(QRegularExpression(QStringLiteral("^uri: "))), QStringList());
    }

    // Values that are not what a link carries are never used: no question, nothing joined.
    void malformedLinkIsRefused_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::newRow("markup in the chat") << payloadOf(QStringLiteral("chat=\"<img src=x>@h\""));
        QTest::newRow("blank in the call") << payloadOf(QStringLiteral("call=\"a b\";chat=\"room-x@myroom.h\""));
        QTest::newRow("chat without a domain") << payloadOf(QStringLiteral("chat=\"room-x\""));
        QTest::newRow("overlong value") << payloadOf(
            QStringLiteral("chat=\"") + QString(300, QLatin1Char('a')) + QStringLiteral("@h\""));
        QTest::newRow("overlong payload") << QString(5000, QLatin1Char('Q'));
    }

    void malformedLinkIsRefused()
    {
        QFETCH(QString, payload);
        const TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Yes});
        const int before = comms()->sessions().size();
        const QPointer<Utils::ZorvUrlHandler> pending = app()->urlHandler();
        app()->onMessageReceived(QStringLiteral("--zorv:") + payload);
        // Dropped: the link before it, if any, stays the one pursued.
        QCOMPARE(app()->urlHandler(), pending.data());
        QVERIFY(!app()->urlHandler() || !app()->urlHandler()->isWaiting());
        // A question would be asked from a queued call.
        QVERIFY(TestSupport::queuedCallsRan());
        QCOMPARE(answerer.seen().size(), 0);
        QCOMPARE(comms()->sessions().size(), before);
    }

    // A malformed link clicked while the user is asked about a valid one leaves the question open,
    // and what it decodes to never reaches the log: the question's Yes still joins.
    void malformedLinkKeepsThePendingQuestion()
    {
        Orq::Contacts::IContact* owner = roomOwner();
        QVERIFY(owner);
        const QString chat = owner->getContactProperty(Orq::Contacts::Properties::MyRoomChat).toString();
        const TestSupport::LogWatch log;
        QVERIFY(secondStart(payloadOf(QStringLiteral("chat=\"") + chat + QLatin1Char('"'))));
        QPointer<Dialogs::MessageWindow> box;
        QTRY_VERIFY((box = shownMessageWindow()));
        QCOMPARE(box->windowTitle(), QStringLiteral("Join Room"));

        // Control characters and bytes that are no UTF-8 around a value that is no address.
        const QByteArray garbage("\x1b[2J\xff\xfe\x01"
                                 "chat=\"<img src=x>@h\"\x07");
        QVERIFY(secondStart(QString::fromLatin1(garbage.toBase64())));
        QTRY_VERIFY(log.texts(3).filter(QStringLiteral("Link refused")).size() == 1);
        QVERIFY(TestSupport::queuedCallsRan());
        QVERIFY2(box && box->isVisible(), "the malformed link closed the question");
        const QStringList decoded = log.texts().filter(QRegularExpression(QStringLiteral("^uri: ")));
        QCOMPARE(decoded.size(), 1);
        for (const QString& record : decoded) {
            const bool printable = std::all_of(record.cbegin(), record.cend(),
                [](QChar c) { return c.isPrint() && c != QChar::ReplacementCharacter; });
            QVERIFY2(printable, qPrintable(record.toUtf8().toPercentEncoding(" :\"=;@<>")));
        }

        QPushButton* yes = box->buttonBox()->button(QDialogButtonBox::Yes);
        QTest::mouseClick(yes, Qt::LeftButton, Qt::NoModifier, yes->rect().center());
        QTRY_COMPARE(myRoomSessionsWith(chat), 1);
    }

    // The question waits until the chat connection is up; a connection that does not come back
    // ends in the failure message, naming the room's owner.
    void joinWaitsForTheChatConnection()
    {
        Orq::Contacts::IContact* owner = roomOwner();
        QVERIFY(owner);
        const QString chat = owner->getContactProperty(Orq::Contacts::Properties::MyRoomChat).toString();
        const QString payload = payloadOf(QStringLiteral("chat=\"") + chat + QLatin1Char('"'));
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok, QDialogButtonBox::Yes});

        session()->xmppSession()->setState(Orq::Sessions::SubSession::Disconnected);
        app()->onMessageReceived(QStringLiteral("--zorv:") + payload);
        Utils::ZorvUrlHandler* handler = app()->urlHandler();
        QVERIFY(handler && handler->isWaiting());
        // The wait is long; its end is what the timer would bring.
        handler->onTimeout();
        QTRY_COMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().title, QStringLiteral("Failed to Join Room"));
        QVERIFY2(answerer.seen().first().text.contains(owner->displayName()), qPrintable(answerer.seen().first().text));
        QCOMPARE(myRoomSessionsWith(chat), 0);

        // The same link again joins once the connection is back.
        app()->onMessageReceived(QStringLiteral("--zorv:") + payload);
        QVERIFY(app()->urlHandler()->isWaiting());
        session()->xmppSession()->setState(Orq::Sessions::SubSession::Connected);
        QTRY_COMPARE(answerer.seen().size(), 2);
        QCOMPARE(answerer.seen().last().title, QStringLiteral("Join Room"));
        QTRY_COMPARE(myRoomSessionsWith(chat), 1);
        QVERIFY(!app()->urlHandler()->isWaiting());
    }

    // A web button's link is pursued only while My Room is ready.
    void webButtonLinkNeedsAReadyRoom()
    {
        Orq::Contacts::IContact* owner = roomOwner();
        QVERIFY(owner);
        const QString chat = owner->getContactProperty(Orq::Contacts::Properties::MyRoomChat).toString();
        const QString link = QStringLiteral("zorv:") + payloadOf(QStringLiteral("chat=\"") + chat + QLatin1Char('"'));
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Yes});
        Utils::ZorvUrlHandler* previous = app()->urlHandler();

        myRoom()->setReady(false);
        emit mainWindow()->zorvLinkClicked(link);
        QCOMPARE(app()->urlHandler(), previous);
        myRoom()->setReady(true);
        emit mainWindow()->zorvLinkClicked(link);
        QTRY_COMPARE(answerer.seen().size(), 1);
        QTRY_COMPARE(myRoomSessionsWith(chat), 1);
    }

    // The scheme is registered with the desktop for this user, and the registration goes again.
    void desktopEntryIsWrittenAndRemoved()
    {
        const QString entry = Application::urlSchemeDesktopEntry(QStringLiteral("zorv"));
        QVERIFY2(entry.startsWith(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"))), qPrintable(entry));
        const QString mimeApps = QFileInfo(entry).absolutePath() + QStringLiteral("/mimeapps.list");
        const auto read = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        const QString key = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\CLASSES\\zorv\\shell\\open\\command");

        // Written at start-up.
        const QString text = read(entry);
        QVERIFY2(text.contains(QStringLiteral("\nMimeType=x-scheme-handler/zorv;\n")), qPrintable(text));
        QVERIFY2(text.contains(
                     QStringLiteral("Exec=\"") + QCoreApplication::applicationFilePath() + QStringLiteral("\" --%u\n")),
            qPrintable(text));
        QVERIFY2(read(mimeApps).contains(QStringLiteral("x-scheme-handler/zorv=") + QFileInfo(entry).fileName()),
            qPrintable(read(mimeApps)));
        QVERIFY(Os::Registry::contains(key, QStringLiteral("Default")));

        app()->registerUrlHandlers(false);
        QVERIFY(!QFile::exists(entry));
        QVERIFY2(!read(mimeApps).contains(QStringLiteral("x-scheme-handler/zorv=")), qPrintable(read(mimeApps)));
        QVERIFY(!Os::Registry::contains(key, QStringLiteral("Default")));

        app()->registerUrlHandlers(true);
        QVERIFY(QFile::exists(entry));
        QCOMPARE(read(mimeApps).count(QStringLiteral("x-scheme-handler/zorv=")), 1);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestMyRoomRoad)
#include "tst_myroomroad.moc"
