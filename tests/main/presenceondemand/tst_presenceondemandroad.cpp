// A signed-in user searches for a colleague outside the contact list: the directory's row shows up
// without presence, then the presence and photo the service publishes for the person arrive in the
// row.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Models/Roles.h>
#include <Orq/Presence/PresenceOnDemandHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QPair>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QSize>
#include <QTest>

#include <algorithm>

namespace {

using TestSupport::Demo::app;
using TestSupport::Road::mainWindow;

const QColor KPhotoColour(200, 40, 120);

QQuickItem* root()
{
    return qobject_cast<QQuickItem*>(mainWindow()->rootObject());
}

// The avatar of the contact list's row of that person, or null while the list shows none.
QQuickItem* avatarOf(const QString& name)
{
    QList<QQuickItem*> avatars;
    TestSupport::collect(root(), QStringLiteral("contactAvatar"), avatars);
    for (QQuickItem* avatar : avatars) {
        if (avatar->property("name").toString() == name && avatar->isVisible())
            return avatar;
    }
    return nullptr;
}

int shownPresence(const QString& name)
{
    QQuickItem* avatar = avatarOf(name);
    return avatar ? avatar->property("presenceState").toInt() : -100;
}

// Texts at their heights in the window, the topmost first.
QStringList topFirst(QList<QPair<qreal, QString>> rows)
{
    std::sort(rows.begin(), rows.end());
    QStringList texts;
    for (const auto& row : qAsConst(rows))
        texts << row.second;
    return texts;
}

// What the shown rows of that person say of the presence, top row first: the dot's state and the
// status line.
QStringList shownRowsOf(const QString& name)
{
    QList<QQuickItem*> avatars;
    TestSupport::collect(root(), QStringLiteral("contactAvatar"), avatars);
    QList<QPair<qreal, QString>> rows;
    for (QQuickItem* avatar : avatars) {
        if (avatar->property("name").toString() != name || !avatar->isVisible())
            continue;
        const QQuickItem* status = TestSupport::findItem(avatar->parentItem(), QStringLiteral("contactStatusLine"));
        rows.append({avatar->mapToScene(QPointF()).y(),
            avatar->property("presenceState").toString() + QLatin1Char(' ')
                + (status ? status->property("text").toString() : QStringLiteral("(no status line)"))});
    }
    return topFirst(rows);
}

// The shown group headers' names, top first.
QStringList shownHeaders()
{
    QList<QQuickItem*> headers;
    TestSupport::collect(root(), QStringLiteral("groupHeaderName"), headers);
    QList<QPair<qreal, QString>> rows;
    for (QQuickItem* header : headers) {
        if (header->isVisible() && !header->property("text").toString().isEmpty())
            rows.append({header->mapToScene(QPointF()).y(), header->property("text").toString()});
    }
    return topFirst(rows);
}

} // namespace

class TestPresenceOnDemandRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase() { QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Log | TestSupport::Road::Shown)); }

    void searchedColleagueGetsPresenceAndPhoto()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        Orq::Presence::PresenceOnDemandHandler* handler = app()->currentSession()->presenceOnDemandHandler();
        QVERIFY2(handler, "the service enabled presence on demand at sign-in");
        const QString zoe = TestSupport::Demo::address(QStringLiteral("zoe.adler"));
        QImage photo(24, 24, QImage::Format_ARGB32);
        photo.fill(KPhotoColour);
        handler->setServicePresence(zoe, Orq::Models::PresenceBusy, QStringLiteral("On a call"), photo);
        // The service holds its answer until the row has been seen without presence.
        handler->setDelay(600000);
        // The directory view's people were asked for at sign-in already.
        const int asked = handler->requestsMade().count(zoe);

        mainWindow()->showContactList();
        QQuickItem* field = TestSupport::findItem(root(), QStringLiteral("searchField"));
        QVERIFY(field);
        QVERIFY(TestSupport::click(mainWindow(), field));
        QTRY_VERIFY(field->hasActiveFocus());
        TestSupport::typeText(mainWindow(), QStringLiteral("zoe"));

        const QString name = QStringLiteral("Zoe Adler");
        QTRY_VERIFY_WITH_TIMEOUT(avatarOf(name), 5000);
        QCOMPARE(shownPresence(name), int(Orq::Models::PresenceUnknown));
        QCOMPARE(handler->requestsMade().count(zoe), asked);
        handler->setDelay(0);

        QTRY_COMPARE_WITH_TIMEOUT(shownPresence(name), int(Orq::Models::PresenceBusy), 5000);
        QVERIFY(handler->requestsMade().count(zoe) > asked);
        QQuickItem* avatar = avatarOf(name);
        QCOMPARE(avatar->property("source").toString(), QStringLiteral("image://avatars/") + zoe);
        QQuickItem* picture = TestSupport::findItem(avatar, QStringLiteral("avatarPhoto"));
        QVERIFY(picture);
        QTRY_VERIFY(picture->isVisible());
        // The session's avatars provider hands out the published photo.
        auto* avatars
            = static_cast<QQuickImageProvider*>(mainWindow()->engine()->imageProvider(QStringLiteral("avatars")));
        QVERIFY(avatars);
        QSize size;
        const QImage shown = avatars->requestPixmap(zoe, &size, QSize()).toImage();
        QCOMPARE(size, photo.size());
        QCOMPARE(shown.pixelColor(12, 12), KPhotoColour);

        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Bob is in the user's list and in the directory: both rows show his one presence, and go on
    // showing it as it changes.
    void directoryRowFollowsTheContactsPresence()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        Orq::Presence::PresenceOnDemandHandler* handler = app()->currentSession()->presenceOnDemandHandler();
        QVERIFY(handler);
        handler->setDelay(0);
        const auto contacts = app()->currentSession()->contactsManager();
        const Orq::Contacts::IContact* bob
            = contacts->getContactByJid(TestSupport::Demo::address(QStringLiteral("bob")));
        QVERIFY(bob);

        mainWindow()->showContactList();
        QQuickItem* field = TestSupport::findItem(root(), QStringLiteral("searchField"));
        QVERIFY(field);
        QVERIFY(TestSupport::click(mainWindow(), field));
        QTRY_VERIFY(field->hasActiveFocus());
        QTest::keySequence(mainWindow(), QKeySequence::SelectAll);
        QTest::keyClick(mainWindow(), Qt::Key_Delete);
        TestSupport::typeText(mainWindow(), QStringLiteral("bob"));

        const QString name = QStringLiteral("Bob Tennant");
        const QString available = QStringLiteral("%1 Available").arg(int(Orq::Models::PresenceAvailable));
        QTRY_COMPARE_WITH_TIMEOUT(shownRowsOf(name), (QStringList{available, available}), 5000);
        // The upper row is the list's, the lower one the directory's.
        QCOMPARE(shownHeaders().mid(0, 2), (QStringList{QStringLiteral("My Contacts"), QStringLiteral("Directory")}));

        const struct
        {
            int state;
            QString text;
            QString shown;
        } changes[] = {
            {Orq::Models::PresenceBusy, QStringLiteral("In the weekly review"), QStringLiteral("In the weekly review")},
            {Orq::Models::PresenceAway, QString(), QStringLiteral("Away")}};
        for (const auto& change : changes) {
            contacts->setPresence(bob->getId(), change.state, change.text);
            const QString row = QString::number(change.state) + QLatin1Char(' ') + change.shown;
            QTRY_COMPARE(shownRowsOf(name), (QStringList{row, row}));
        }

        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestPresenceOnDemandRoad)
#include "tst_presenceondemandroad.moc"
