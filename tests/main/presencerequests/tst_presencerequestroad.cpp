// People ask to see the user's availability: the "Availability Request" window lists them, sized
// to its rows within the screen, and the user's Accept or Decline reaches the service.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"
#include "libqml/window/presence_request_dialog.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Models/Roles.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAbstractItemModel>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

using TestSupport::findItem;
using TestSupport::Demo::app;

QML::PresenceRequestDialog* dialog()
{
    return app()->getPresenceRequestDialog();
}

Orq::Contacts::Contacts* contacts()
{
    return app()->currentSession()->contactsManager().data();
}

QQuickItem* childNamed(QQuickItem* parent, const char* name)
{
    return findItem(parent, QString::fromLatin1(name));
}

QQuickItem* sceneRoot()
{
    return qobject_cast<QQuickItem*>(dialog()->rootObject());
}

// The row's delegate, once the list has made it.
QQuickItem* requestRow(int row)
{
    QQuickItem* list = childNamed(sceneRoot(), "presenceRequestList");
    QQuickItem* found = nullptr;
    const bool made = QTest::qWaitFor([list, row, &found] {
        if (list)
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, found), Q_ARG(int, row));
        return found != nullptr;
    });
    return made ? found : nullptr;
}

// A click in the middle of a row's button, as the mouse gives it. The list keeps the delegates of
// answered rows until their deferred deletion, so TestSupport::click's walk may meet one of those.
bool clickNamedButton(QQuickItem* row, const char* name)
{
    QQuickItem* button = childNamed(row, name);
    if (!button || !button->isVisible())
        return false;
    const QPointF centre(button->width() / 2, button->height() / 2);
    QTest::mouseClick(dialog(), Qt::LeftButton, Qt::NoModifier, button->mapToScene(centre).toPoint());
    return true;
}

Orq::Contacts::ContactInfo person(const QString& name, const QString& address)
{
    Orq::Contacts::ContactInfo info;
    info.displayName = name;
    info.imAddress = address;
    return info;
}

// Whether the main window's contact list shows a row with that name.
bool listedInMainWindow(const QString& name)
{
    const QAbstractItemModel* model = app()->getMainWindow()->contactModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(Orq::Models::DisplayNameRole).toString() == name)
            return true;
    }
    return false;
}

// Answers every waiting request through the platform, as if refused elsewhere.
void clearRequests()
{
    QAbstractItemModel* model = contacts()->getModel(Orq::Contacts::Contacts::PresenceRequests);
    while (model->rowCount() > 0)
        qobject_cast<Orq::Contacts::IContact*>(model->index(0, 0).data(Orq::Models::ContactRole).value<QObject*>())
            ->unsubscribe();
}

} // namespace

class TestPresenceRequestRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn());
        QVERIFY(dialog());
        QVERIFY(!dialog()->isVisible());
        QCOMPARE(dialog()->title(), QStringLiteral("Availability Request"));
        QVERIFY(sceneRoot());
    }

    void cleanup()
    {
        clearRequests();
        QTRY_VERIFY(!dialog()->isVisible());
    }

    // The window is as high as its rows and the header speaks of one user or of several.
    void sizedToRequests_data()
    {
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("header");
        QTest::newRow("one") << 1 << 86 << "The following user wants to share availability information with you:";
        QTest::newRow("three") << 3 << 186 << "The following users want to share availability information with you:";
    }

    void sizedToRequests()
    {
        QFETCH(int, requests);
        QFETCH(int, height);
        QFETCH(QString, header);
        TestSupport::QmlMessages qml(dialog()->engine());
        for (int i = 0; i < requests; ++i)
            contacts()->receivePresenceRequest(
                person(QStringLiteral("Asker %1").arg(i), QStringLiteral("asker%1@partners.example").arg(i)));
        QTRY_VERIFY(dialog()->isVisible());
        QCOMPARE(dialog()->height(), height);
        QTRY_COMPARE(childNamed(sceneRoot(), "presenceRequestHeader")->property("text").toString(), header);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Accept by keyboard: the requester becomes a watched contact of the list and the window goes.
    void acceptedRequesterJoinsTheList()
    {
        QSignalSpy answered(contacts(), &Orq::Contacts::Contacts::presenceRequestAnswered);
        contacts()->receivePresenceRequest(
            person(QStringLiteral("Jun Okafor"), QStringLiteral("jun@partners.example")));
        QTRY_VERIFY(dialog()->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(dialog()));
        QVERIFY(!contacts()->getContactByJid(QStringLiteral("jun@partners.example")));
        QVERIFY(!listedInMainWindow(QStringLiteral("Jun Okafor")));

        dialog()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(dialog()));
        // A list hidden since its last rows went lays out the new ones when it shows again.
        QTRY_COMPARE(childNamed(requestRow(0), "presenceRequestName")->property("text").toString(),
            QStringLiteral("Jun Okafor"));
        QQuickItem* accept = childNamed(requestRow(0), "acceptButton");
        QVERIFY(accept);
        accept->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(dialog(), Qt::Key_Return);

        QCOMPARE(answered.count(), 1);
        QCOMPARE(answered.at(0).at(0).toString(), QStringLiteral("jun@partners.example"));
        QCOMPARE(answered.at(0).at(1).toBool(), true);
        Orq::Contacts::IContact* contact = contacts()->getContactByJid(QStringLiteral("jun@partners.example"));
        QVERIFY(contact);
        QVERIFY(contacts()->isListed(contact));
        QVERIFY(contact->isSubscribed());
        QVERIFY(!contact->isTemporary());
        QTRY_VERIFY(listedInMainWindow(QStringLiteral("Jun Okafor")));
        QTRY_VERIFY(!dialog()->isVisible());
    }

    // Decline by the space bar on the second row: only that one goes, refused; the other stays listed.
    void declinedRequesterIsRefused()
    {
        QSignalSpy answered(contacts(), &Orq::Contacts::Contacts::presenceRequestAnswered);
        contacts()->receivePresenceRequest(person(QStringLiteral("Ola Berg"), QStringLiteral("ola@partners.example")));
        contacts()->receivePresenceRequest(
            person(QStringLiteral("Ines Vidal"), QStringLiteral("ines@partners.example")));
        QTRY_VERIFY(dialog()->isVisible());
        dialog()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(dialog()));
        QCOMPARE(dialog()->height(), 136);

        QTRY_COMPARE(childNamed(requestRow(1), "presenceRequestName")->property("text").toString(),
            QStringLiteral("Ines Vidal"));
        QQuickItem* decline = childNamed(requestRow(1), "declineButton");
        QVERIFY(decline);
        decline->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(dialog(), Qt::Key_Space);

        QCOMPARE(answered.count(), 1);
        QCOMPARE(answered.at(0).at(0).toString(), QStringLiteral("ines@partners.example"));
        QCOMPARE(answered.at(0).at(1).toBool(), false);
        QVERIFY(!contacts()->getContactByJid(QStringLiteral("ines@partners.example")));
        QTRY_COMPARE(dialog()->height(), 86);
        QVERIFY(dialog()->isVisible());
        QCOMPARE(
            childNamed(requestRow(0), "presenceRequestName")->property("text").toString(), QStringLiteral("Ola Berg"));
    }

    // More requests than the screen holds: the window stops at the screen and the list scrolls.
    void manyRequestsScrollInsideTheScreen()
    {
        TestSupport::QmlMessages qml(dialog()->engine());
        for (int i = 0; i < 40; ++i)
            contacts()->receivePresenceRequest(
                person(QStringLiteral("Many %1").arg(i), QStringLiteral("many%1@partners.example").arg(i)));
        QTRY_VERIFY(dialog()->isVisible());
        const int available = dialog()->screen()->availableGeometry().height();
        QVERIFY2(40 * 50 + 36 > available, "the screen must be shorter than the rows");
        QCOMPARE(dialog()->height(), available);

        QQuickItem* list = childNamed(sceneRoot(), "presenceRequestList");
        QTRY_VERIFY(list->property("contentHeight").toReal() > list->height());
        QQuickItem* bar = childNamed(sceneRoot(), "presenceRequestScrollBar");
        QVERIFY(bar);
        QTRY_VERIFY(bar->isVisible() && bar->property("overflows").toBool());
        // The last request can be reached and answered with the mouse.
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QTRY_VERIFY(requestRow(39));
        QVERIFY(clickNamedButton(requestRow(39), "acceptButton"));
        QTRY_VERIFY(contacts()->getContactByJid(QStringLiteral("many39@partners.example")));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The main window's Always on Top, by its menu entry or its key, takes the waiting requests along
    // and lets them go again.
    void alwaysOnTopTakesTheRequestsAlong_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Window menu") << false;
        QTest::newRow("Ctrl+T") << true;
    }

    void alwaysOnTopTakesTheRequestsAlong()
    {
        QFETCH(bool, byKey);
        QML::MainWindow* main = TestSupport::Road::mainWindow();
        contacts()->receivePresenceRequest(
            person(QStringLiteral("Noor Haddad"), QStringLiteral("noor@partners.example")));
        QTRY_VERIFY(dialog()->isVisible());
        QVERIFY(!main->alwaysOnTop());
        QVERIFY(!dialog()->alwaysOnTop());
        // Wide enough for the Window menu to have its own header.
        main->resize(1100, 760);
        main->show();
        Utils::Menu::MenuItem* entry = main->getMenuBarHandler()->getMenuItem(Utils::MenuBar::ActionId::EAlwaysOnTop);
        QVERIFY(entry);
        const auto choose = [main, entry, byKey] {
            main->requestActivate();
            if (!QTest::qWaitForWindowActive(main))
                return false;
            if (!byKey)
                return TestSupport::Road::clickNestedBarEntry(main, entry);
            QTest::keyClick(main, Qt::Key_T, Qt::ControlModifier);
            return true;
        };

        for (const bool onTop : {true, false}) {
            QVERIFY(choose());
            QTRY_COMPARE(main->alwaysOnTop(), onTop);
            QTRY_COMPARE(dialog()->alwaysOnTop(), onTop);
            QCOMPARE(dialog()->flags().testFlag(Qt::WindowStaysOnTopHint), onTop);
            QCOMPARE(entry->isChecked(), onTop);
        }
    }

    // The system close button only hides the window; the next request brings it back.
    void closingOnlyHides()
    {
        contacts()->receivePresenceRequest(person(QStringLiteral("Kai Lund"), QStringLiteral("kai@partners.example")));
        QTRY_VERIFY(dialog()->isVisible());
        QPointer<QML::PresenceRequestDialog> guard(dialog());
        QCloseEvent close;
        QCoreApplication::sendEvent(dialog(), &close);
        QVERIFY(!close.isAccepted());
        QVERIFY(!dialog()->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard);

        contacts()->receivePresenceRequest(person(QStringLiteral("Liv Aas"), QStringLiteral("liv@partners.example")));
        QTRY_VERIFY(dialog()->isVisible());
        QCOMPARE(dialog()->height(), 136);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestPresenceRequestRoad)
#include "tst_presencerequestroad.moc"
