// A person added to the contacts from a number (a call of the history) takes the name and
// details the company directory holds of that number, as the contact list then shows them.
#include "../../common/demosession.h"
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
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
#include <Orq/Models/Roles.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>

#include <QAbstractItemModel>
#include <QDateTime>
#include <QMetaObject>
#include <QPointF>
#include <QQuickItem>
#include <QTest>

namespace {

using Orq::Models::TimelineEntry;
using TestSupport::findItem;
using TestSupport::Demo::app;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

// A colleague of the company directory whom the demo user's list does not hold.
const QString KNumber = QStringLiteral("+1 555 0140");
const QString KDirectoryName = QStringLiteral("Carla Pereira");

Orq::Contacts::Contacts* store()
{
    return app()->currentSession()->contactsManager().data();
}

QQuickItem* rowItem(QQuickItem* list, int row)
{
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 1 /* ListView.Contain */));
    QQuickItem* found = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, found), Q_ARG(int, row));
    return found;
}

// Whether an item under item shows text.
bool showsText(QQuickItem* item, const QString& text)
{
    if (item->isVisible() && item->property("text").toString() == text)
        return true;
    const auto children = item->childItems();
    return std::any_of(children.begin(), children.end(), [&text](QQuickItem* child) { return showsText(child, text); });
}

// The row of the main window's contact list that holds contact, or -1.
int contactRow(const Orq::Contacts::IContact* contact)
{
    const QAbstractItemModel* model = mainWindow()->contactModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(Orq::Models::ContactRole).value<QObject*>() == contact)
            return row;
    }
    return -1;
}

// The entries of the window's context menu by their texts.
QMap<QString, Utils::Menu::MenuItem*> entriesByText(const Utils::Menu::MenuModel* model)
{
    QMap<QString, Utils::Menu::MenuItem*> entries;
    for (Utils::Menu::MenuItem* entry : model ? model->getItems() : QList<Utils::Menu::MenuItem*>())
        entries.insert(entry->getText(), entry);
    return entries;
}

} // namespace

class TestContactSyncRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn());
        mainWindow()->resize(900, 700);
        mainWindow()->show();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    // The road: a missed call from a number nobody in the list has; New Contact from the entry's
    // menu stores the number, and the directory's name and details replace it.
    void addedNumberTakesTheDirectorysDetails()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        // The caller, as the service makes one for a number it cannot place.
        Orq::Contacts::IContact* caller = store()->getCreateContact(KNumber, true, true);
        QVERIFY(caller && !store()->isListed(caller));
        app()->currentSession()->timelineData()->addEntry(TimelineEntry::Call, TimelineEntry::Missed,
            QDateTime::currentDateTime().addSecs(60), 0, caller, KNumber, KNumber, true);
        mainWindow()->showCallHistory();
        QQuickItem* history = item("historyView");
        QVERIFY(history);
        QTRY_VERIFY(history->isVisible() && history->property("count").toInt() > 0);
        QQuickItem* row = rowItem(history, 0);
        QVERIFY(row);
        QTest::mouseClick(mainWindow(), Qt::RightButton, Qt::NoModifier,
            row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
        QTRY_VERIFY(mainWindow()->menuModel());
        Utils::Menu::MenuItem* add = nullptr;
        QTRY_VERIFY2((add = entriesByText(mainWindow()->menuModel()).value(QStringLiteral("New Contact"))),
            qPrintable(entriesByText(mainWindow()->menuModel()).keys().join(QLatin1Char('|'))));
        QVERIFY(add->isEnabled());
        QVERIFY(TestSupport::clickContextMenuEntry(mainWindow(), add));

        Orq::Contacts::IContact* added = nullptr;
        QTRY_VERIFY((added = store()->getContactByJid(KNumber)) && store()->isListed(added));
        QTRY_COMPARE(added->displayName(), KDirectoryName);
        QCOMPARE(added->title(), QStringLiteral("Office Manager"));
        QCOMPARE(added->department(), QStringLiteral("Facilities"));
        QCOMPARE(added->firstName(), QStringLiteral("Carla"));

        // The contact list shows the directory's name, not the number.
        mainWindow()->showContactList();
        QQuickItem* list = item("contactList");
        QVERIFY(list);
        QTRY_VERIFY(contactRow(added) >= 0);
        QQuickItem* shown = nullptr;
        QTRY_VERIFY((shown = rowItem(list, contactRow(added))));
        QTRY_VERIFY(showsText(shown, KDirectoryName));
        QVERIFY(!showsText(shown, KNumber));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestContactSyncRoad)
#include "tst_contactsyncroad.moc"
