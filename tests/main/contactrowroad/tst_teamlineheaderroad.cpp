// A group of the contact list that holds a colleague's ringing team line: Answer Call in its header's
// menu picks that call up with a call from this computer.
#include "../../common/demosession.h"
#include "../../common/menuwalk.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAbstractItemModel>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

using Orq::Controllers::CommunicationSession;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::mainWindow;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;

namespace {

const char KGroup[] = "Front Desk";
// A colleague whose team line the service reports ringing, and who calls there.
const char KRingingLine[] = "kwame.asante@demo.quorvandel.example";
const char KCaller[] = "+15550147";

int headerRow(const QString& name)
{
    const QAbstractItemModel* model = mainWindow()->contactModel();
    const int headerRole = model->roleNames().key("isGroupHeader", -1);
    const int nameRole = model->roleNames().key("displayName", -1);
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(headerRole).toBool() && index.data(nameRole).toString() == name)
            return row;
    }
    return -1;
}

// Right-clicks the group's header and picks the entry with that text; true once picked.
bool pickFromHeaderMenu(const QString& group, const QString& text)
{
    QQuickItem* list = TestSupport::Road::item(QStringLiteral("contactList"));
    const int row = headerRow(group);
    QQuickItem* header = nullptr;
    if (!list || row < 0 || !QTest::qWaitFor([&] {
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 1));
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, header), Q_ARG(int, row));
            return header && header->height() > 0;
        }))
        return false;
    const auto centre = [header] { return QPointF(header->width() / 2, header->height() / 2); };
    if (!TestSupport::waitUntilReachable(mainWindow(), header, centre))
        return false;
    QTest::mouseClick(mainWindow(), Qt::RightButton, Qt::NoModifier, header->mapToScene(centre()).toPoint());
    MenuItem* entry = nullptr;
    const bool offered = QTest::qWaitFor([&entry, &text] {
        MenuModel* menu = mainWindow()->menuModel();
        for (int i = 0; menu && i < menu->rowCount(); ++i) {
            if (menu->getItemAt(i)->getText() == text && menu->getItemAt(i)->isEnabled())
                entry = menu->getItemAt(i);
        }
        return entry != nullptr;
    });
    return offered && TestSupport::clickContextMenuEntry(mainWindow(), entry);
}

// The running call to the address, or null.
CommunicationSession* callTo(const QString& address)
{
    for (CommunicationSession* session : comms()->sessions()) {
        if (!session->hasEnded() && session->getCall() && session->address() == address)
            return session;
    }
    return nullptr;
}

// The addresses of the running calls, for a failure's message.
QString runningCalls()
{
    QStringList addresses;
    for (CommunicationSession* session : comms()->sessions()) {
        if (!session->hasEnded() && session->getCall())
            addresses << session->address();
    }
    return addresses.join(QLatin1Char(' '));
}

} // namespace

class TestTeamLineHeaderRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn(QStringLiteral("bob")));
        comms()->setPeerAnswerDelay(-1);
        mainWindow()->show();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        mainWindow()->resize(1100, 760);
        mainWindow()->showContactList();

        Orq::Contacts::Contacts* contacts = app()->currentSession()->contactsManager().data();
        Orq::Contacts::IContact* line = contacts->getContactByJid(QString::fromLatin1(KRingingLine));
        QVERIFY(line);
        QCOMPARE(line->blfState(), Orq::Contacts::IContact::BlfIncomingCall);
        Orq::Contacts::IGroup* group = contacts->addGroup(QString::fromLatin1(KGroup));
        QVERIFY(group);
        contacts->addToGroup(line, group);
        QTRY_VERIFY(headerRow(QString::fromLatin1(KGroup)) >= 0);
    }

    void cleanup()
    {
        QVERIFY(TestSupport::closeMenus());
        QVERIFY(TestSupport::Road::endCommunications());
        mainWindow()->showContactList();
    }

    // The line rings: Answer Call in the header's menu connects the user with the caller there.
    void answerCallPicksUpTheLine()
    {
        QVERIFY(pickFromHeaderMenu(QString::fromLatin1(KGroup), QStringLiteral("Answer Call")));
        // The service connects the pickup with the caller at the line.
        QTRY_VERIFY2(callTo(QString::fromLatin1(KCaller)), qPrintable(runningCalls()));
        const Orq::Contacts::IContact* line
            = app()->currentSession()->contactsManager()->getContactByJid(QString::fromLatin1(KRingingLine));
        QVERIFY(line);
        QCOMPARE(line->blfState(), Orq::Contacts::IContact::BlfAvailable);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestTeamLineHeaderRoad)
#include "tst_teamlineheaderroad.moc"
