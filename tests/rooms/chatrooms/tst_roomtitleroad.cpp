// A chat room goes by its name wherever the program titles it: its tab, the header of its
// conversation and its entry in the Conversations menu, from the moment it opens, whether the user
// joins it from the rooms view or makes it there.
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "roomsview.h"

#include "Dialogs/configure_room.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "libqml/utils/style.h"

#include <QLineEdit>
#include <QQmlListReference>
#include <QSignalSpy>

using namespace RoomsView;
using TestSupport::findItem;
using TestSupport::Road::sessionItem;
using TestSupport::Road::tabOf;

namespace {

QString textOf(QQuickItem* item)
{
    return item ? item->property("text").toString() : QStringLiteral("<not shown>");
}

// The titles of the sessions in the Conversations menu, opened with the mouse.
QStringList conversationsMenuTitles()
{
    Utils::Menu::MenuItem* top = mainWindow()->getMenuBarHandler()->getMenuItem(Utils::MenuBar::MenuId::EConversations);
    QObject* menu = top ? TestSupport::openBarMenu(mainWindow(), top) : nullptr;
    QStringList titles;
    if (!menu)
        return titles;
    QQmlListReference entries(menu, "items");
    for (int i = 0; i < entries.count(); ++i) {
        // A session is a submenu, titled; plain entries carry a text.
        const QObject* entry = entries.at(i);
        if (entry->property("visible").toBool())
            titles << entry->property("title").toString() + entry->property("text").toString();
    }
    TestSupport::closeMenus();
    return titles;
}

} // namespace

class TestRoomTitleRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

    // What the user reads of the room in each place that titles it.
    void compareTitles(Utils::CommunicationSessionUiData* uiData, const QString& title)
    {
        QTRY_COMPARE(textOf(findItem(tabOf(uiData), QStringLiteral("tabTitle"))), title);
        QTRY_COMPARE(textOf(sessionItem(uiData, QStringLiteral("sessionHeaderTitle"))), title);
        QTRY_VERIFY2(conversationsMenuTitles().contains(title), qPrintable(conversationsMenuTitles().join('|')));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown));
        mainWindow()->resize(1100, 760);
    }

    void init() { QVERIFY(showRooms()); }

    void cleanup()
    {
        closeWidgetWindows();
        QVERIFY(TestSupport::closeMenus());
        QVERIFY(TestSupport::Road::endCommunications());
    }

    void joinedRoomsAreTitledByTheirNames_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("title");
        // The demo's rooms: one of the user's own, whose subject does not title it, and one of a
        // colleague's, without a subject.
        QTest::newRow("own room") << "Design Review"
                                  << "Design Review (Owner)";
        QTest::newRow("a colleague's room") << "Project Falcon"
                                            << "Project Falcon";
    }

    void joinedRoomsAreTitledByTheirNames()
    {
        QFETCH(QString, room);
        QFETCH(QString, title);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        const QString jid = jidOf(room);
        QVERIFY(!jid.isEmpty());
        QVERIFY(pickRoomEntry(room, QStringLiteral("Join Room")));
        Utils::CommunicationSessionUiData* uiData = shownRoom(jid);
        QVERIFY(uiData);
        // Named from the first frame on, not only once the server let the user in.
        QVERIFY2(uiData->getTitle().startsWith(QString(title).remove(QStringLiteral(" (Owner)"))),
            qPrintable(uiData->getTitle()));
        compareTitles(uiData, title);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A room the user makes: named in the dialog, made with Return.
    void aNewRoomIsTitledByItsName()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        const QString jid = makeRoom(QStringLiteral("Launch Plan"));
        QVERIFY(!jid.isEmpty());
        Utils::CommunicationSessionUiData* uiData = shownRoom(jid);
        QVERIFY(uiData);
        compareTitles(uiData, QStringLiteral("Launch Plan (Owner)"));
        QVERIFY(roomRow(QStringLiteral("Launch Plan")));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Renamed by its owner, the open room takes the new name at once.
    void aRenamedRoomTakesTheNewName()
    {
        const QString jid = makeRoom(QStringLiteral("Budget Talk"));
        QVERIFY(!jid.isEmpty());
        Utils::CommunicationSessionUiData* uiData = shownRoom(jid);
        QVERIFY(uiData);
        // The owner edits the room once the server has let them in.
        compareTitles(uiData, QStringLiteral("Budget Talk (Owner)"));
        QVERIFY(pickRoomEntry(QStringLiteral("Budget Talk"), QStringLiteral("Edit Room")));
        auto* dialog = shownWindow<Dialogs::ConfigureRoom>();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto* name = child<QLineEdit>(dialog, "nameEdit");
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Budget Review"));
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_COMPARE(rooms()->room(jid).name, QStringLiteral("Budget Review"));
        compareTitles(uiData, QStringLiteral("Budget Review (Owner)"));
    }

private:
    // Makes a room through Add Room, named in the dialog and made with Return; its address once the
    // server has it, or empty.
    QString makeRoom(const QString& roomName)
    {
        auto* dialog = pickAddRoom() ? shownWindow<Dialogs::ConfigureRoom>() : nullptr;
        if (!dialog || !QTest::qWaitForWindowActive(dialog))
            return QString();
        QTest::keyClicks(child<QLineEdit>(dialog, "nameEdit"), roomName);
        QTest::keyClick(child<QLineEdit>(dialog, "nameEdit"), Qt::Key_Return);
        if (!QTest::qWaitFor([&roomName] { return !jidOf(roomName).isEmpty(); }))
            return QString();
        return jidOf(roomName);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestRoomTitleRoad)
#include "tst_roomtitleroad.moc"
