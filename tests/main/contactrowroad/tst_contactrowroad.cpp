// The contact list's rows and group headers as a signed-in user works them with the mouse and the
// keys: a row's call button while another call runs asks to hold it and then calls, the
// keyboard shows where it stands also when it stops on a group header, and the Delete key asks
// before it removes the selected person.
#include "../../common/demosession.h"
#include "../../common/hoverpointer.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/sceneturns.h"
#include "../../common/testmain.h"

#include "Dialogs/message_window.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAbstractItemModel>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QQuickItem>
#include <QScreen>
#include <QTest>

using Orq::Controllers::CommunicationSession;
using TestSupport::shownMessageWindow;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;
namespace Hover = TestSupport::Hover;

namespace {

QQuickItem* contactList()
{
    return item(QStringLiteral("contactList"));
}

QQuickItem* shownRow(int row)
{
    return Hover::shownRow(contactList(), row);
}

// The running call with the address, or null.
CommunicationSession* callWith(const QString& address)
{
    for (CommunicationSession* session : TestSupport::Demo::comms()->sessions()) {
        if (!session->hasEnded() && session->getCall() && session->address().compare(address, Qt::CaseInsensitive) == 0)
            return session;
    }
    return nullptr;
}

// The window as the screen shows it once it has painted what changed before: the software scene
// graph paints into the window's backing store, which the screen reads.
QImage grabbed()
{
    if (!TestSupport::nextFrame(mainWindow()))
        return QImage();
    return mainWindow()->screen()->grabWindow(mainWindow()->winId()).toImage();
}

// The row's left half: the list's scroll bar, which shows and fades as the list moves, stays out.
QImage regionOf(const QImage& image, QQuickItem* row)
{
    const QRectF scene = row->mapRectToScene(QRectF(0, 0, row->width() / 2, row->height()));
    const qreal ratio = image.devicePixelRatio();
    return image.copy(QRectF(scene.topLeft() * ratio, scene.size() * ratio).toRect());
}

int headerRole()
{
    return mainWindow()->contactModel()->roleNames().key("isGroupHeader", -1);
}

bool isHeader(int row)
{
    return mainWindow()->contactModel()->index(row, 0).data(headerRole()).toBool();
}

} // namespace

class TestContactRowRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown | TestSupport::Road::PeersAnswerOnRequest));
        mainWindow()->resize(1100, 760);
        mainWindow()->showContactList();
        QTRY_VERIFY(!Hover::contactRows(mainWindow()).isEmpty());
    }

    void cleanup()
    {
        for (Dialogs::MessageWindow* box : TestSupport::openMessageBoxes())
            box->close();
        QVERIFY(TestSupport::Road::endCommunications());
        mainWindow()->showContactList();
    }

    // Another call runs: the row's call button asks to put it on hold; yes calls the person.
    void callButtonDuringAnotherCall()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> first;
        QVERIFY(TestSupport::Road::shownCall(QStringLiteral("bob"), first));
        mainWindow()->showContactList();
        const int row = Hover::firstContactRow(mainWindow(), [](const Orq::Contacts::IContact* contact) {
            return contact->getId() > 0 && !contact->callableAddress().isEmpty()
                && contact->callableAddress() != TestSupport::Demo::address(QStringLiteral("bob"));
        });
        QVERIFY(row >= 0);
        const QString address = Hover::contactAt(mainWindow(), row)->callableAddress();
        QQuickItem* drawn = shownRow(row);
        QVERIFY(drawn);
        QVERIFY(TestSupport::click(mainWindow(), drawn));
        QQuickItem* button = TestSupport::findItem(drawn, QStringLiteral("contactCallButton"));
        QVERIFY(button);
        QTRY_VERIFY(button->isVisible());
        QVERIFY(TestSupport::click(mainWindow(), button));

        QPointer<Dialogs::MessageWindow> box;
        QTRY_VERIFY((box = shownMessageWindow()));
        QCOMPARE(box->windowTitle(), QStringLiteral("Confirm Call"));
        QPushButton* yes = box->buttonBox()->button(QDialogButtonBox::Yes);
        QVERIFY(yes);
        QTest::mouseClick(yes, Qt::LeftButton, Qt::NoModifier, yes->rect().center());
        QTRY_VERIFY(callWith(address));
        QVERIFY(first && !first->hasEnded());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The keys that stop on a group header: the header shows that the keyboard stands there.
    void keyboardOnHeaderIsShown_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("home") << int(Qt::Key_Home);
        QTest::newRow("up from the first contact") << int(Qt::Key_Up);
        QTest::newRow("down onto the next group") << int(Qt::Key_Down);
    }

    void keyboardOnHeaderIsShown()
    {
        QFETCH(int, key);
        QAbstractItemModel* model = mainWindow()->contactModel();
        QVERIFY(isHeader(0));
        // The row the key starts from: the first contact, or the last row before the second header.
        int start = 1;
        int header = 0;
        if (key == Qt::Key_Down) {
            header = -1;
            for (int row = 1; row < model->rowCount() && header < 0; ++row) {
                if (isHeader(row))
                    header = row;
            }
            QVERIFY2(header > 1, "the list shows a second group");
            start = header - 1;
        }
        QVERIFY(!isHeader(start));
        QQuickItem* startRow = shownRow(start);
        QVERIFY(startRow);
        QVERIFY(TestSupport::click(mainWindow(), startRow));
        QTRY_VERIFY(contactList()->hasActiveFocus());
        QTRY_COMPARE(contactList()->property("currentIndex").toInt(), start);

        QQuickItem* headerRow = shownRow(header);
        QVERIFY(headerRow);
        QTRY_VERIFY(headerRow->isVisible());
        const QImage before = regionOf(grabbed(), headerRow);
        QVERIFY(!before.isNull());

        QTest::keyClick(mainWindow(), Qt::Key(key));
        QTRY_COMPARE(contactList()->property("currentIndex").toInt(), header);
        headerRow = shownRow(header);
        QVERIFY(headerRow);
        QImage after;
        QTRY_VERIFY((after = regionOf(grabbed(), headerRow)) != before);
        if (qEnvironmentVariableIsSet("CONTACTROW_SHOTS"))
            grabbed().save(qEnvironmentVariable("CONTACTROW_SHOTS") + QStringLiteral("/header-%1.png").arg(key));

        // The keyboard moves on: the header looks as before.
        QTest::keyClick(mainWindow(), Qt::Key_Down);
        QTRY_COMPARE(contactList()->property("currentIndex").toInt(), header + 1);
        headerRow = shownRow(header);
        QVERIFY(headerRow);
        QTRY_COMPARE(regionOf(grabbed(), headerRow), before);
    }

    // Delete on a selected person asks as the menu's Delete does; only Yes removes them from the service.
    void deleteKeyAsksBeforeRemoving_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("removed");
        QTest::newRow("No keeps") << int(QDialogButtonBox::No) << false;
        QTest::newRow("Yes removes") << int(QDialogButtonBox::Yes) << true;
    }

    void deleteKeyAsksBeforeRemoving()
    {
        QFETCH(int, answer);
        QFETCH(bool, removed);
        Orq::Contacts::Contacts* store = TestSupport::Demo::app()->currentSession()->contactsManager().data();
        const int row = Hover::firstContactRow(mainWindow(), [store](const Orq::Contacts::IContact* contact) {
            return contact->getId() > 0 && !contact->isReadOnly() && store->isListed(contact);
        });
        QVERIFY(row >= 0);
        const int id = Hover::contactAt(mainWindow(), row)->getId();
        const QString name = Hover::contactAt(mainWindow(), row)->displayName();
        QQuickItem* drawn = shownRow(row);
        QVERIFY(drawn);
        QVERIFY(TestSupport::click(mainWindow(), drawn));
        QTRY_VERIFY(contactList()->hasActiveFocus());
        QTRY_COMPARE(contactList()->property("currentIndex").toInt(), row);

        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::StandardButton(answer)});
        QTest::keyClick(mainWindow(), Qt::Key_Delete);
        QTRY_COMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().title, QStringLiteral("Confirm Deletion"));
        QCOMPARE(answerer.seen().first().text,
            QStringLiteral("Are you sure you want to remove %1 from your contact list?").arg(name));
        QTRY_VERIFY(!TestSupport::shownMessageWindow());
        QCOMPARE(store->getContact(id) == nullptr, removed);
        QCOMPARE(Hover::firstContactRow(
                     mainWindow(), [id](const Orq::Contacts::IContact* contact) { return contact->getId() == id; })
                < 0,
            removed);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestContactRowRoad)
#include "tst_contactrowroad.moc"
