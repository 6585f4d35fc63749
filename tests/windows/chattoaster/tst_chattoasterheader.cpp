// The header of a chat toaster names what the message came in: a My Room by its person, another
// group chat by its title, a chat with one person by that person.
#include "testmain.h"

#include "logwatch.h"
#include "qmlwarnings.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Shell/shared_qml_engine.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "notificationmanager.h"

#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommunicationSession.h>

#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <memory>

using Orq::Controllers::CommunicationSession;
using QML::CommunicationNotification;

// Builds a session and its UI data by hand, without signing in, and has a notification manager
// show a chat toaster for them. Each data row sets the kind of chat and the header expected, which
// must appear both in the QML root and as the window's title.
class TestChatToasterHeader : public QObject
{
    Q_OBJECT

    std::unique_ptr<QML::Style> m_Style;

private slots:
    void initTestCase()
    {
        m_Style = std::make_unique<QML::Style>();
        // QML looks types up when it loads a component, so they must be registered before the
        // first toaster.
        Application::registerQmlTypes();
        QVERIFY(TestSupport::startLog());
    }

    void header_data()
    {
        QTest::addColumn<bool>("group");
        QTest::addColumn<bool>("myRoom");
        QTest::addColumn<QString>("header");
        // The room's name must come from the contact: the title set below says "Owner", so a
        // header built from the title would fail this row.
        QTest::newRow("a My Room") << true << true << "My Room (Dana Whitfield)";
        QTest::newRow("another group chat") << true << false << "Group Chat (Design review)";
        QTest::newRow("one person") << false << false << "Dana Whitfield";
    }

    void header()
    {
        QFETCH(bool, group);
        QFETCH(bool, myRoom);
        QFETCH(QString, header);
        Orq::Contacts::IContact person;
        person.setDisplayName(QStringLiteral("Dana Whitfield"));
        const uint state = group ? uint(CommunicationSession::Chat) | uint(CommunicationSession::Group)
                                 : uint(CommunicationSession::Chat);
        // Person, session and UI data each receive the address of the one before; declared in this
        // order, they are destroyed in reverse.
        CommunicationSession session(state);
        session.setMyRoomSession(myRoom);
        session.setCardContact(&person);
        Utils::CommunicationSessionUiData uiData(&session);
        // The one-person row also gets "Design review", which its header must ignore.
        uiData.setTitle(myRoom ? QStringLiteral("My Room (Owner)") : QStringLiteral("Design review"));

        NotificationManager manager;
        TestSupport::QmlMessages qml(Utils::SharedQmlEngineHelper::engine());
        QPointer<CommunicationNotification> toaster
            = manager.showNotification(&uiData, CommunicationNotification::ChatNotification);
        QVERIFY(toaster);
        auto* root = qobject_cast<QQuickItem*>(toaster->rootObject());
        QVERIFY(root);
        QCOMPARE(root->property("header").toString(), header);
        QCOMPARE(toaster->title(), header);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
        // The toaster must be deleted, not just hidden, while the session and UI data it was given
        // still exist.
        manager.removeNotifications();
        QTRY_VERIFY(toaster.isNull());
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestChatToasterHeader)
#include "tst_chattoasterheader.moc"
