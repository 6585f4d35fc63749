// The owner of a chat room works its people from the room's participant list: a right click on a
// person offers what the owner's rank allows (promote or demote a moderator, dismiss), each acts at
// the room server, and the list shows the person's new rank or lets the person go. People the owner
// invited into the room are offered the same as those who were members before. A person the user
// keeps no contact of has no profile to offer, but can be added as a contact.
#include "../../common/eventplaying.h"
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "../chatrooms/roomsview.h"

#include "Utils/Comms/contact_card_data.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"
#include "libqml/window/qml_window.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Models/CommsSessionParticipants.h>

#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextDocument>

using namespace RoomsView;
using TestSupport::findItem;

namespace {

const QString KPromoteEntry = QStringLiteral("Promote to Moderator");
const QString KDemoteEntry = QStringLiteral("Demote from Moderator");
const QString KDismissEntry = QStringLiteral("Dismiss from Chat");

// The row of the room's participant list that shows the person, and the window it is in; or null.
QQuickItem* personRow(Utils::CommunicationSessionUiData* uiData, const QString& name, QQuickWindow** host = nullptr)
{
    QQuickWindow* window = nullptr;
    QQuickItem* list = TestSupport::Road::sessionItem(uiData, QStringLiteral("roomParticipantList"), &window);
    QList<QQuickItem*> rows;
    if (list && list->isVisible())
        TestSupport::collect(list, QStringLiteral("participantRow"), rows);
    for (QQuickItem* row : qAsConst(rows)) {
        if (row->property("name").toString() == name) {
            if (host)
                *host = window;
            return row;
        }
    }
    return nullptr;
}

QString rankShown(QQuickItem* row)
{
    QQuickItem* state = row ? findItem(row, QStringLiteral("participantState")) : nullptr;
    return state ? state->property("text").toString() : QStringLiteral("<no row>");
}

// The shown entries of the window's context menu.
QList<Utils::Menu::MenuItem*> shownMenuEntries(QQuickWindow* window)
{
    QList<Utils::Menu::MenuItem*> entries;
    auto* qmlWindow = qobject_cast<QML::Window*>(window);
    if (const Utils::Menu::MenuModel* model = qmlWindow ? qmlWindow->menuModel() : nullptr) {
        for (Utils::Menu::MenuItem* entry : model->getItems()) {
            if (entry->isVisible() && !entry->isSeparator())
                entries << entry;
        }
    }
    return entries;
}

// The plain texts of the information lines the window's conversations show.
QStringList chatNotes(QQuickWindow* window)
{
    QList<QQuickItem*> lines;
    TestSupport::collect(window->contentItem(), QStringLiteral("infoText"), lines);
    QStringList texts;
    for (const QQuickItem* line : qAsConst(lines)) {
        QTextDocument document;
        document.setHtml(line->property("text").toString());
        texts << document.toPlainText();
    }
    return texts;
}

QString plain(const Utils::Menu::MenuItem* entry)
{
    return QString(entry->getText()).remove(QLatin1Char('&'));
}

// A right click on the person's row and the entries of the menu that opens; the window that shows
// the menu, or null when none opened.
QQuickWindow* rightClickPerson(Utils::CommunicationSessionUiData* uiData, const QString& name, QStringList& entries)
{
    entries.clear();
    QQuickWindow* host = nullptr;
    QQuickItem* row = personRow(uiData, name, &host);
    const QPoint at = row ? TestSupport::Road::pointerOnItem(host, row) : QPoint();
    if (at.isNull())
        return nullptr;
    QTest::mouseClick(host, Qt::RightButton, Qt::NoModifier, at);
    QQuickItem* menuHost = TestSupport::findItem(host->contentItem(), QStringLiteral("contextMenuHost"));
    const bool open = QTest::qWaitFor([menuHost] {
        QObject* menu = menuHost ? menuHost->property("menu").value<QObject*>() : nullptr;
        return menu && menu->property("__popupVisible").toBool();
    });
    if (!open)
        return nullptr;
    for (const Utils::Menu::MenuItem* entry : shownMenuEntries(host))
        entries << plain(entry);
    return host;
}

// Picks the entry of the window's open context menu with the mouse.
bool pick(QQuickWindow* window, const QString& text)
{
    for (Utils::Menu::MenuItem* entry : shownMenuEntries(window)) {
        if (plain(entry) == text)
            return entry->isEnabled() && TestSupport::clickContextMenuEntry(window, entry);
    }
    return false;
}

const QString KYukiShown = QStringLiteral("Yuki Tanaka");

QString rect(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Opens Conversations, the room's entry and the person's submenu with the mouse; the drawn submenu
// and its model.
bool openPersonMenu(const QString& name, QObject*& drawn, Utils::Menu::MenuModel*& model)
{
    Utils::Menu::MenuItem* top = mainWindow()->getMenuBarHandler()->getMenuItem(Utils::MenuBar::MenuId::EConversations);
    QObject* menu = top ? TestSupport::openBarMenu(mainWindow(), top) : nullptr;
    if (!menu)
        return false;
    const QList<Utils::Menu::MenuItem*> sessions = top->getMenuModel()->getItems();
    for (int row = 0; row < sessions.size(); ++row) {
        if (!sessions.at(row)->getText().startsWith(QLatin1String("Design Review")))
            continue;
        QObject* session = TestSupport::Road::openSubmenu(menu, row);
        const QList<Utils::Menu::MenuItem*> entries = sessions.at(row)->getMenuModel()->getItems();
        for (int entry = 0; session && entry < entries.size(); ++entry) {
            if (entries.at(entry)->getText() == name && entries.at(entry)->isVisible()) {
                model = entries.at(entry)->getMenuModel();
                drawn = TestSupport::Road::openSubmenu(session, entry);
                return drawn && model;
            }
        }
    }
    return false;
}

// The drawn, shown entry of an open menu that reads the text, or null.
QQuickItem* entryVisual(QObject* drawn, Utils::Menu::MenuModel* model, const QString& text)
{
    const QList<Utils::Menu::MenuItem*> entries = model->getItems();
    for (int row = 0; row < entries.size(); ++row) {
        if (entries.at(row)->isVisible() && entries.at(row)->isEnabled() && plain(entries.at(row)) == text)
            return TestSupport::Road::drawnItem(drawn, row);
    }
    return nullptr;
}

Orq::Controllers::CommunicationSession* oneToOneChatWith(const QString& address)
{
    for (Orq::Controllers::CommunicationSession* session : TestSupport::Demo::comms()->sessions()) {
        if (!session->hasEnded() && !session->isGroup() && session->getChat()
            && session->address().compare(address, Qt::CaseInsensitive) == 0)
            return session;
    }
    return nullptr;
}

} // namespace

class TestParticipantMenuRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    QTemporaryDir m_Events;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Events::useQuietEventsFile(m_Events));
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown));
        mainWindow()->resize(1100, 760);
    }

    void cleanup()
    {
        QVERIFY(TestSupport::closeMenus());
        QVERIFY(TestSupport::Road::endCommunications());
    }

    void ownerPromotesDemotesAndDismisses_data()
    {
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("invited");
        QTest::newRow("a member of the room") << "Bob Tennant"
                                              << "bob" << false;
        QTest::newRow("someone the owner invited") << "Yuki Tanaka"
                                                   << "yuki.tanaka" << true;
    }

    void ownerPromotesDemotesAndDismisses()
    {
        QFETCH(QString, person);
        QFETCH(QString, address);
        QFETCH(bool, invited);
        const QString jid = TestSupport::Demo::address(address);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QVERIFY(showRooms());
        const QString room = jidOf(QStringLiteral("Design Review"));
        QVERIFY(pickRoomEntry(QStringLiteral("Design Review"), QStringLiteral("Join Room")));
        Utils::CommunicationSessionUiData* uiData = shownRoom(room);
        QVERIFY(uiData);
        // The owner invites once the server has let the owner in, as from the room's picker.
        QTRY_COMPARE(roomSession(room)->getChat()->status(), int(Orq::Controllers::ChatInterface::Active));
        if (invited)
            RoomsView::rooms()->inviteToRoom(room, {jid});
        QTRY_VERIFY(personRow(uiData, person));
        QCOMPARE(rankShown(personRow(uiData, person)), QString());

        // Each pick, as the user makes it: the menu's offer, the entry, what the list then shows.
        struct Step
        {
            QString entry;
            QString offeredAlso;
            QString notOffered;
            QString rankAfter;
        };
        const Step steps[] = {
            {KPromoteEntry, KDismissEntry, KDemoteEntry, QStringLiteral("Moderator")},
            {KDemoteEntry, KDismissEntry, KPromoteEntry, QString()},
        };
        for (const Step& step : steps) {
            QStringList entries;
            QQuickWindow* host = rightClickPerson(uiData, person, entries);
            QVERIFY2(host && entries.contains(step.entry) && entries.contains(step.offeredAlso)
                    && !entries.contains(step.notOffered),
                qPrintable(entries.join('|')));
            QVERIFY(pick(host, step.entry));
            QTRY_COMPARE(rankShown(personRow(uiData, person)), step.rankAfter);
            QCOMPARE(RoomsView::rooms()->room(room).moderators.contains(jid, Qt::CaseInsensitive),
                !step.rankAfter.isEmpty());
        }

        QStringList entries;
        QQuickWindow* host = rightClickPerson(uiData, person, entries);
        QVERIFY(host);
        QVERIFY(pick(host, KDismissEntry));
        QTRY_VERIFY(!personRow(uiData, person));
        QVERIFY(!RoomsView::rooms()->room(room).members.contains(jid, Qt::CaseInsensitive));
        // The conversation says what became of the person.
        const QString dismissed = person + QStringLiteral(" was dismissed.");
        QTRY_VERIFY2(!chatNotes(host)
                          .filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(dismissed)))
                          .isEmpty(),
            qPrintable(chatNotes(host).join(QLatin1Char('|'))));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The same from the main window's Conversations menu: the room, then the person's submenu, which
    // shows whole, and its entries act.
    void conversationsMenuActsOnAPerson()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QVERIFY(showRooms());
        const QString room = jidOf(QStringLiteral("Design Review"));
        QVERIFY(pickRoomEntry(QStringLiteral("Design Review"), QStringLiteral("Join Room")));
        Utils::CommunicationSessionUiData* uiData = shownRoom(room);
        QVERIFY(uiData);
        const QString yuki = TestSupport::Demo::address(QStringLiteral("yuki.tanaka"));
        QTRY_COMPARE(roomSession(room)->getChat()->status(), int(Orq::Controllers::ChatInterface::Active));
        RoomsView::rooms()->inviteToRoom(room, {yuki});
        QTRY_VERIFY(personRow(uiData, KYukiShown));

        QObject* personMenu = nullptr;
        Utils::Menu::MenuModel* person = nullptr;
        QVERIFY(openPersonMenu(KYukiShown, personMenu, person));
        QQuickItem* promote = entryVisual(personMenu, person, KPromoteEntry);
        QVERIFY(promote);
        QVERIFY(entryVisual(personMenu, person, QStringLiteral("Dismiss Participant")));
        QVERIFY(entryVisual(personMenu, person, QStringLiteral("Private Chat")));
        // Whole: inside the screen, with no strip to scroll the rest into view.
        QQuickWindow* popup = promote->window();
        QVERIFY2(popup->screen()->availableGeometry().contains(popup->geometry()),
            qPrintable(
                QStringLiteral("%1 on %2").arg(rect(popup->geometry()), rect(popup->screen()->availableGeometry()))));
        QVERIFY(!TestSupport::menuScrollArrow(popup->contentItem(), Qt::DownArrow));
        QVERIFY(!TestSupport::menuScrollArrow(popup->contentItem(), Qt::UpArrow));
        TestSupport::clickNow(popup, promote);
        QTRY_COMPARE(rankShown(personRow(uiData, KYukiShown)), QStringLiteral("Moderator"));
        QVERIFY(RoomsView::rooms()->room(room).moderators.contains(yuki, Qt::CaseInsensitive));

        // A private chat with the person, beside the room.
        QVERIFY(openPersonMenu(KYukiShown, personMenu, person));
        QQuickItem* privateChat = entryVisual(personMenu, person, QStringLiteral("Private Chat"));
        QVERIFY(privateChat);
        TestSupport::clickNow(privateChat->window(), privateChat);
        QTRY_VERIFY(oneToOneChatWith(yuki));
        QVERIFY(roomSession(room));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A colleague brings the user into a room, where someone the user keeps no contact of dials in:
    // the stranger's row offers New Contact, which opens an empty card to add them, and no profile;
    // the colleague's row offers the profile, which opens beside the room.
    void strangerOffersNewContactInsteadOfProfile()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        const QString room = RoomsView::rooms()->roomAddress(QStringLiteral("release"));
        const QString tomasz = TestSupport::Demo::address(QStringLiteral("tomasz.wielgosz"));
        const QString stranger = QStringLiteral("lena.brandt@partners.example");
        QVERIFY(TestSupport::Events::play(
            QStringLiteral("0 room %1 %2 Release 4.2\n0 roomjoin %1 %3\n").arg(room, tomasz, stranger)));
        QPointer<Orq::Controllers::CommunicationSession> session = roomSession(room);
        QVERIFY(session);
        Utils::CommunicationSessionUiData* uiData = TestSupport::Road::openFromToaster(session);
        QVERIFY(uiData);
        QTRY_VERIFY(personRow(uiData, stranger));

        QStringList entries;
        QQuickWindow* host = rightClickPerson(uiData, stranger, entries);
        QVERIFY(host);
        QVERIFY2(entries.contains(QStringLiteral("New Contact")) && !entries.contains(QStringLiteral("View Profile"))
                && !entries.contains(QStringLiteral("Edit Profile")),
            qPrintable(entries.join('|')));
        QVERIFY(pick(host, QStringLiteral("New Contact")));
        Utils::ContactCardData* card = uiData->getContactCardData();
        QTRY_COMPARE(int(card->getMode()), int(Orq::Utils::ContactCardModes::AddMode));
        QVERIFY(card->getContact() && card->getContact()->isTemporary());
        QCOMPARE(card->getContact()->imAddress(), stranger);
        // The list gives way to the card in a narrow window and comes back when the card closes.
        QQuickItem* close = TestSupport::Road::sessionItem(uiData, QStringLiteral("contactCardCloseButton"));
        QVERIFY(close && TestSupport::click(host, close));
        QTRY_COMPARE(int(card->getMode()), int(Orq::Utils::ContactCardModes::None));
        QTRY_VERIFY(personRow(uiData, QStringLiteral("Tomasz Wielgosz")));

        host = rightClickPerson(uiData, QStringLiteral("Tomasz Wielgosz"), entries);
        QVERIFY(host);
        QVERIFY2(entries.contains(QStringLiteral("View Profile")) && entries.contains(QStringLiteral("Edit Profile"))
                && !entries.contains(QStringLiteral("New Contact")),
            qPrintable(entries.join('|')));
        QVERIFY(pick(host, QStringLiteral("View Profile")));
        QTRY_COMPARE(int(card->getMode()), int(Orq::Utils::ContactCardModes::ViewMode));
        QVERIFY(card->getContact() && card->getContact()->imAddress().compare(tomasz, Qt::CaseInsensitive) == 0);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // While the service keeps the contact list read-only nobody can be added: the stranger's row
    // offers neither New Contact nor a profile, which a stranger has none of; once the list takes
    // edits again, New Contact is back.
    void readOnlyListOffersNoNewContact()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        const QString room = RoomsView::rooms()->roomAddress(QStringLiteral("release"));
        const QString tomasz = TestSupport::Demo::address(QStringLiteral("tomasz.wielgosz"));
        const QString stranger = QStringLiteral("noor.haddad@partners.example");
        QVERIFY(TestSupport::Events::play(QStringLiteral("0 readonlycontacts on\n0 room %1 %2 Release 4.3\n"
                                                         "0 roomjoin %1 %3\n")
                                              .arg(room, tomasz, stranger)));
        QPointer<Orq::Controllers::CommunicationSession> session = roomSession(room);
        QVERIFY(session);
        Utils::CommunicationSessionUiData* uiData = TestSupport::Road::openFromToaster(session);
        QVERIFY(uiData);
        QTRY_VERIFY(personRow(uiData, stranger));
        const auto editable
            = [] { return !TestSupport::Demo::app()->currentSession()->contactsManager()->isReadOnly(); };
        QTRY_VERIFY(!editable());
        const auto editableAgain = qScopeGuard([&editable] {
            if (!editable())
                TestSupport::Events::play(QStringLiteral("0 readonlycontacts off\n"));
        });

        // A menu without an entry does not open at all.
        QStringList entries;
        QQuickWindow* host = rightClickPerson(uiData, stranger, entries);
        QVERIFY2(!entries.contains(QStringLiteral("New Contact")) && !entries.contains(QStringLiteral("View Profile"))
                && !entries.contains(QStringLiteral("Edit Profile")),
            qPrintable(entries.join('|')));
        QVERIFY(TestSupport::closeMenus());

        QVERIFY(TestSupport::Events::play(QStringLiteral("0 readonlycontacts off\n")));
        QTRY_VERIFY(editable());
        host = rightClickPerson(uiData, stranger, entries);
        QVERIFY(host);
        QVERIFY2(entries.contains(QStringLiteral("New Contact")), qPrintable(entries.join('|')));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A card opened beside a room's chat from its participant list leaves the chat a width to read
    // and write in, with the window at its narrowest and at an ordinary width; no pane covers another.
    void cardBesideRoomLeavesTheChatItsWidth_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::newRow("narrowest window") << 0;
        QTest::newRow("ordinary window") << 1100;
    }

    void cardBesideRoomLeavesTheChatItsWidth()
    {
        QFETCH(int, windowWidth);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        // The main window at its width without tabs, which its left area keeps beside them.
        const int height = mainWindow()->height();
        mainWindow()->resize(QML::MainWindow::KDefaultWidth, height);
        QTRY_COMPARE(mainWindow()->leftAreaWidth(), QML::MainWindow::KDefaultWidth);
        const QString room = RoomsView::rooms()->roomAddress(QStringLiteral("release"));
        const QString tomasz = TestSupport::Demo::address(QStringLiteral("tomasz.wielgosz"));
        const QString stranger = QStringLiteral("lena.brandt@partners.example");
        QVERIFY(TestSupport::Events::play(
            QStringLiteral("0 room %1 %2 Release 4.2\n0 roomjoin %1 %3\n").arg(room, tomasz, stranger)));
        QPointer<Orq::Controllers::CommunicationSession> session = roomSession(room);
        QVERIFY(session);
        Utils::CommunicationSessionUiData* uiData = TestSupport::Road::openFromToaster(session);
        QVERIFY(uiData);
        mainWindow()->resize(qMax(windowWidth, mainWindow()->minimumWidth()), height);
        QTRY_COMPARE(mainWindow()->width(), qMax(windowWidth, mainWindow()->minimumWidth()));
        QTRY_VERIFY(personRow(uiData, stranger));

        QStringList entries;
        QQuickWindow* host = rightClickPerson(uiData, stranger, entries);
        QVERIFY(host);
        QVERIFY(pick(host, QStringLiteral("New Contact")));
        QTRY_VERIFY(TestSupport::Road::sessionItem(uiData, QStringLiteral("contactCard")));

        // Below this a line of the chat holds a word or two.
        const qreal chatMinimum = 200;
        QQuickItem* scene = TestSupport::Road::sessionItem(uiData, QStringLiteral("communicationUi"));
        QVERIFY(scene);
        const auto sceneRect = [](QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
        QQuickItem* chat = TestSupport::Road::sessionItem(uiData, QStringLiteral("chatPane"));
        QVERIFY(chat);
        QTRY_VERIFY2(sceneRect(chat).width() >= chatMinimum, qPrintable(rect(sceneRect(chat).toRect())));
        QList<QQuickItem*> panes{chat};
        for (const char* name : {"contactCard", "roomParticipants"}) {
            QQuickItem* pane = TestSupport::Road::sessionItem(uiData, QLatin1String(name));
            if (pane && pane->isVisible() && pane->width() > 0)
                panes << pane;
        }
        QVERIFY(panes.size() > 1);
        for (int one = 0; one < panes.size(); ++one) {
            const QRectF area = sceneRect(panes.at(one));
            QVERIFY2(sceneRect(scene).contains(area),
                qPrintable(panes.at(one)->objectName() + QLatin1Char(' ') + rect(area.toRect())));
            for (int other = one + 1; other < panes.size(); ++other) {
                QVERIFY2(!area.intersects(sceneRect(panes.at(other))),
                    qPrintable(QStringLiteral("%1 %2 over %3 %4")
                                   .arg(panes.at(one)->objectName(), rect(area.toRect()), panes.at(other)->objectName(),
                                       rect(sceneRect(panes.at(other)).toRect()))));
            }
        }
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestParticipantMenuRoad)
#include "tst_participantmenuroad.moc"
