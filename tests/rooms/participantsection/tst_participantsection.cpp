// The participants section of a session's Communication menu: one submenu per participant in the
// list's order, following joins, departures, renames and reorders, shown while the session is a
// group, and gone with a participant that dies without leaving the list.
#include "../../common/demosession.h"
#include "../../common/testmain.h"

#include "Utils/Menu/comms_participants_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/Models/Roles.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>

#include <memory>

using Orq::Controllers::CommunicationSession;
using Orq::Data::CommsSessionParticipant;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using Utils::Menu::MenuItem;

namespace {

// A participant list as the session's model gives it: the participant object under role 321.
class ParticipantList : public QAbstractListModel
{
public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_Rows.size();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Orq::Models::ParticipantRole)
            return QVariant();
        return QVariant::fromValue<QObject*>(m_Rows.at(index.row()));
    }

    void insert(int row, QObject* participant)
    {
        beginInsertRows(QModelIndex(), row, row);
        m_Rows.insert(row, participant);
        endInsertRows();
    }
    void remove(int first, int last)
    {
        beginRemoveRows(QModelIndex(), first, last);
        m_Rows.erase(m_Rows.begin() + first, m_Rows.begin() + last + 1);
        endRemoveRows();
    }
    // The new order, announced as a layout change or a reset.
    void reorder(const QList<QObject*>& rows, bool reset)
    {
        if (reset) {
            beginResetModel();
            m_Rows = rows;
            endResetModel();
        } else {
            emit layoutAboutToBeChanged();
            m_Rows = rows;
            emit layoutChanged();
        }
    }

private:
    QList<QObject*> m_Rows;
};

Orq::Contacts::Contacts& store()
{
    return *app()->currentSession()->contactsManager();
}

Orq::Contacts::IContact* person(const QString& name)
{
    return store().getContactByJid(address(name));
}

// The texts of the model's visible submenus, in menu order.
QStringList shown(const Utils::Menu::MenuModel& menu)
{
    QStringList texts;
    for (const MenuItem* item : menu.getItems()) {
        if (item->isVisible())
            texts << item->getText();
    }
    return texts;
}

} // namespace

class TestParticipantSection : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

    // One fixture per test: a group session, its participant list and the section filling a menu.
    struct Fixture
    {
        Fixture()
            : session(CommunicationSession::Call | CommunicationSession::Group)
            , menu(new Utils::Menu::MenuModel(nullptr, Utils::MenuBar::WindowContext::ECommsWindow))
        {
            handler = new Utils::CommsParticipantsHandler(menu.get(), &list, app()->currentSession()->contactsManager(),
                app()->providersFactory(), nullptr, &session, menu.get());
        }
        CommsSessionParticipant* join(int row, const QString& name)
        {
            auto* participant = new CommsSessionParticipant(address(name), name, person(name), &owner);
            list.insert(row, participant);
            return participant;
        }

        QObject owner;
        CommunicationSession session;
        ParticipantList list;
        std::unique_ptr<Utils::Menu::MenuModel> menu;
        QPointer<Utils::CommsParticipantsHandler> handler;
    };

private slots:
    void initTestCase() { QVERIFY(TestSupport::Demo::signIn()); }

    // Each case starts from Yuki, Mei and Arjun in that order.
    void followsTheList_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("submenus");
        QTest::newRow("one joins in the middle")
            << "join" << QStringList{"Yuki Tanaka", "Diego Salazar", "Mei Chen", "Arjun Mehta"};
        QTest::newRow("one leaves") << "leave" << QStringList{"Yuki Tanaka", "Arjun Mehta"};
        QTest::newRow("two leave at once") << "leave two" << QStringList{"Arjun Mehta"};
        QTest::newRow("one is renamed") << "rename" << QStringList{"Yuki Tanaka", "May Chen", "Arjun Mehta"};
        QTest::newRow("a long name is cut")
            << "long name"
            << QStringList{"Yuki Tanaka", QString(59, QLatin1Char('M')) + QStringLiteral("..."), "Arjun Mehta"};
        QTest::newRow("the layout changes") << "reorder" << QStringList{"Arjun Mehta", "Yuki Tanaka", "Mei Chen"};
        QTest::newRow("a reset reorders and shrinks") << "reset" << QStringList{"Mei Chen", "Yuki Tanaka"};
    }

    void followsTheList()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, submenus);
        Fixture f;
        QObject* yuki = f.join(0, "yuki.tanaka");
        QObject* mei = f.join(1, "mei.chen");
        QObject* arjun = f.join(2, "arjun.mehta");
        QCOMPARE(shown(*f.menu), (QStringList{"Yuki Tanaka", "Mei Chen", "Arjun Mehta"}));
        const QList<MenuItem*> before = f.menu->getItems();

        Orq::Contacts::IContact* meiContact = person("mei.chen");
        const Orq::Contacts::ContactInfo meiInfo = meiContact->info();
        if (change == "join") {
            f.join(1, "diego.salazar");
        } else if (change == "leave") {
            f.list.remove(1, 1);
        } else if (change == "leave two") {
            f.list.remove(0, 1);
        } else if (change == "rename" || change == "long name") {
            Orq::Contacts::ContactInfo info = meiInfo;
            info.displayName = change == "rename" ? QStringLiteral("May Chen") : QString(61, QLatin1Char('M'));
            store().updateContact(meiContact->getId(), info);
        } else if (change == "reorder") {
            f.list.reorder({arjun, yuki, mei}, false);
        } else if (change == "reset") {
            f.list.reorder({mei, yuki}, true);
        }
        const QStringList texts = shown(*f.menu);
        store().updateContact(meiContact->getId(), meiInfo);

        QCOMPARE(texts, submenus);
        QCOMPARE(f.menu->rowCount(), submenus.size());
        // Reorders move the submenus they have; nothing is rebuilt.
        if (change == "reorder" || change == "reset") {
            for (MenuItem* item : f.menu->getItems())
                QVERIFY(before.contains(item));
        }
    }

    // Every submenu shows while the session is a group session, and hides when it is not.
    void followsTheGroupState()
    {
        Fixture f;
        f.join(0, "yuki.tanaka");
        f.join(1, "mei.chen");
        QCOMPARE(shown(*f.menu).size(), 2);
        f.session.setState(CommunicationSession::Call);
        QCOMPARE(shown(*f.menu), QStringList());
        QCOMPARE(f.menu->rowCount(), 2);
        f.session.setState(CommunicationSession::Call | CommunicationSession::Group);
        QCOMPARE(shown(*f.menu).size(), 2);
    }

    // The user's own contact (id 0) gets a hidden, empty submenu.
    void ownContactHidden()
    {
        Fixture f;
        f.list.insert(0,
            new CommsSessionParticipant(
                QStringLiteral("alice"), QStringLiteral("Alice"), store().getContact(0), &f.owner));
        QCOMPARE(f.menu->rowCount(), 1);
        QVERIFY(!f.menu->getItemAt(0)->isVisible());
        QCOMPARE(f.menu->getItemAt(0)->getText(), QString());
    }

    // A participant that dies while still listed takes its submenu, and the submenu's title
    // binding, along: a language change afterwards reaches only the living.
    void participantDeathRemovesItsSubmenu()
    {
        Fixture f;
        f.join(0, "yuki.tanaka");
        CommsSessionParticipant* mei = f.join(1, "mei.chen");
        QPointer<MenuItem> meiItem = f.menu->getItemAt(1);
        QVERIFY(meiItem);
        QCOMPARE(meiItem->getText(), QStringLiteral("Mei Chen"));

        delete mei;

        QVERIFY2(!f.menu->getItems().contains(meiItem.data()), "the submenu goes with its participant");
        QCOMPARE(shown(*f.menu), QStringList{"Yuki Tanaka"});
        QTRY_VERIFY2(!meiItem, "the menu deletes the submenu it let go");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(f.handler, &change);
        QCOMPARE(shown(*f.menu), QStringList{"Yuki Tanaka"});
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestParticipantSection)
#include "tst_participantsection.moc"
