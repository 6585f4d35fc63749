// Profile photos through the signed-in application: the contact list and the call toaster show the
// photo of a contact who has one and the initials of one who has none, the "Show Profile Photos"
// entry of the menu bar hides and shows them, and the image provider goes with the session.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Shell/shared_qml_engine.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"
#include "notificationmanager.h"

#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>

#include <QAction>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

using Orq::Controllers::CommunicationSession;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::toasters;
using TestSupport::Road::mainWindow;

namespace {

// The scene of a window of the program.
template <typename Window> QQuickItem* rootOf(Window* window)
{
    return window ? qobject_cast<QQuickItem*>(window->rootObject()) : nullptr;
}

// The avatar of the contact list's row for the person, once the row is drawn.
QQuickItem* contactAvatar(const QString& name)
{
    QList<QQuickItem*> avatars;
    TestSupport::collect(rootOf(mainWindow()), QStringLiteral("contactAvatar"), avatars);

    for (QQuickItem* avatar : qAsConst(avatars)) {
        if (avatar->property("name").toString() == name && avatar->isVisible())
            return avatar;
    }
    return nullptr;
}

// Whether an avatar shows a photo rather than the initials.
bool showsPhoto(QQuickItem* avatar)
{
    QQuickItem* photo = TestSupport::findItem(avatar, QStringLiteral("avatarPhoto"));
    QQuickItem* initials = TestSupport::findItem(avatar, QStringLiteral("avatarInitials"));
    return photo && initials && photo->property("ready").toBool() && photo->isVisible() && !initials->isVisible();
}

bool showsInitials(QQuickItem* avatar)
{
    QQuickItem* photo = TestSupport::findItem(avatar, QStringLiteral("avatarPhoto"));
    QQuickItem* initials = TestSupport::findItem(avatar, QStringLiteral("avatarInitials"));
    return photo && initials && !photo->isVisible() && initials->isVisible();
}

} // namespace

class TestAvatarRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(TestSupport::Demo::signIn());
        comms()->setPeerAnswerDelay(-1);
        mainWindow()->showContactList();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void cleanup()
    {
        comms()->endAllSessions();
        QTRY_VERIFY(TestSupport::Demo::commsManager()->getAllCommsSessionUiData().isEmpty());
    }

    void contactListShowsPhotosAndInitials()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QTRY_VERIFY(contactAvatar(QStringLiteral("Priya Raman")));
        QTRY_VERIFY(showsPhoto(contactAvatar(QStringLiteral("Priya Raman"))));
        QTRY_VERIFY(contactAvatar(QStringLiteral("Ines Carvalho")));
        QVERIFY(showsInitials(contactAvatar(QStringLiteral("Ines Carvalho"))));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void toasterShowsPhotoOrInitials_data()
    {
        QTest::addColumn<QString>("caller");
        QTest::addColumn<bool>("photo");
        QTest::newRow("contact with a photo") << "priya.raman" << true;
        QTest::newRow("contact without a photo") << "ines.carvalho" << false;
    }

    void toasterShowsPhotoOrInitials()
    {
        QFETCH(QString, caller);
        QFETCH(bool, photo);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> session = comms()->simulateIncomingCall(address(caller));
        QVERIFY(session);
        auto* toaster = qobject_cast<QML::CommunicationNotification*>(
            toasters()->findNotification(session, QML::CommunicationNotification::CallNotification));
        QVERIFY(toaster);
        QQuickItem* picture = TestSupport::findItem(rootOf(toaster), QStringLiteral("toasterPhoto"));
        QVERIFY(picture);
        if (photo) {
            QTRY_VERIFY(picture->property("ready").toBool() && picture->isVisible());
        } else {
            QTRY_VERIFY(toaster->isVisible());
            QVERIFY(!picture->isVisible());
        }
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A call grown into a conference shows each person's photo beside the name, and the initials of
    // one who has none.
    void conferenceShowsPhotosOrInitials()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> session;
        QVERIFY(TestSupport::Road::shownCall(QStringLiteral("ines.carvalho"), session));
        session->addParticipants(QString(), address(QStringLiteral("priya.raman")));
        QVERIFY(session->isConference());
        const auto participantAvatar = [](const QString& name) -> QQuickItem* {
            QList<QQuickItem*> avatars;
            TestSupport::collect(rootOf(mainWindow()), QStringLiteral("participantAvatar"), avatars);
            for (QQuickItem* avatar : qAsConst(avatars)) {
                if (avatar->isVisible() && avatar->property("name").toString() == name)
                    return avatar;
            }
            return nullptr;
        };
        QTRY_VERIFY(
            participantAvatar(QStringLiteral("Priya Raman")) && participantAvatar(QStringLiteral("Ines Carvalho")));
        QTRY_VERIFY(showsPhoto(participantAvatar(QStringLiteral("Priya Raman"))));
        QVERIFY(showsInitials(participantAvatar(QStringLiteral("Ines Carvalho"))));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The Contacts menu's switch, clicked as the user does, hides the photos and brings them back.
    void photoSwitchHidesPhotos()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        auto* top = qobject_cast<Utils::Menu::MenuItem*>(
            mainWindow()->getMenuBarHandler()->getMenuItem(Utils::MenuBar::MenuId::EContacts));
        QVERIFY(top);
        Utils::Menu::MenuItem* entry = TestSupport::findShown(
            top->getMenuModel(), Utils::MenuBar::WindowContext::EMainWindow, QStringLiteral("Show Profile Photos"));
        QVERIFY(entry);
        QTRY_VERIFY(contactAvatar(QStringLiteral("Priya Raman")));
        QTRY_VERIFY(showsPhoto(contactAvatar(QStringLiteral("Priya Raman"))));

        QVERIFY(TestSupport::clickBarEntry(mainWindow(), entry));
        QTRY_VERIFY(showsInitials(contactAvatar(QStringLiteral("Priya Raman"))));
        QVERIFY(TestSupport::clickBarEntry(mainWindow(), entry));
        QTRY_VERIFY(showsPhoto(contactAvatar(QStringLiteral("Priya Raman"))));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Runs last: the session's provider is there while signed in and gone after signing out.
    void providerGoesWithTheSession()
    {
        QQmlEngine* engine = Utils::SharedQmlEngineHelper::engine();
        QVERIFY(engine);
        QVERIFY(engine->imageProvider(QStringLiteral("avatars")));
        app()->getMenuActionProvider()->getAction(Providers::ActionSignOut)->trigger();
        QTRY_VERIFY(!app()->currentSession());
        QVERIFY(!engine->imageProvider(QStringLiteral("avatars")));

        // A new session brings a new one.
        QVERIFY(TestSupport::Demo::signInAgain());
        QVERIFY(engine->imageProvider(QStringLiteral("avatars")));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestAvatarRoad)
#include "tst_avatarroad.moc"
