// A person's initials sit on a circle of the colour their name picks. Where that colour is the backdrop's
// own (erin's is the header's), a ring draws the circle; elsewhere there is none.
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <QColor>
#include <QQuickItem>
#include <QTest>
#include <QUrl>

namespace {

using TestSupport::Road::mainWindow;

QQuickItem* circleOf(QQuickItem* avatar)
{
    return avatar ? TestSupport::findItem(avatar, QStringLiteral("avatarInitials")) : nullptr;
}

} // namespace

class TestAvatarRingRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn(QStringLiteral("erin")));
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        // Until her profile comes she goes by her address, whose colour is another.
        QVERIFY(TestSupport::Demo::ownProfileArrived());
    }

    // The user's own state has icons of its own; the people listed show theirs, each a shipped picture.
    void presenceShowsItsIcon()
    {
        QQuickItem* own = TestSupport::findItem(mainWindow()->contentItem(), QStringLiteral("ownAvatar"));
        QQuickItem* ownIcon = own ? TestSupport::findItem(own, QStringLiteral("presenceIcon")) : nullptr;
        QVERIFY(ownIcon);
        QTRY_VERIFY2(
            ownIcon->property("source").toUrl().toString().startsWith(QLatin1String("qrc:/presence/ownpresence_")),
            qPrintable(ownIcon->property("source").toUrl().toString()));
        QTRY_COMPARE(ownIcon->property("status").toInt(), 1); // Image.Ready

        QList<QQuickItem*> icons;
        TestSupport::collect(mainWindow()->contentItem(), QStringLiteral("presenceIcon"), icons);
        int others = 0;
        for (QQuickItem* icon : qAsConst(icons)) {
            const QString source = icon->property("source").toUrl().toString();
            if (icon == ownIcon || !icon->isVisible() || source.isEmpty())
                continue;
            QVERIFY2(source.startsWith(QLatin1String("qrc:/presence/presence_")), qPrintable(source));
            QTRY_COMPARE(icon->property("status").toInt(), 1);
            ++others;
        }
        QVERIFY(others > 0);
    }

    void ringOnlyWhereTheCircleMeetsItsBackdrop()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QQuickItem* own = TestSupport::findItem(mainWindow()->contentItem(), QStringLiteral("ownAvatar"));
        QQuickItem* circle = circleOf(own);
        QVERIFY(circle);
        const QColor backdrop = own->property("ringColor").value<QColor>();
        QTRY_VERIFY(circle->isVisible());
        // The demo's erin is the case: her colour is the header's.
        QCOMPARE(circle->property("color").value<QColor>(), backdrop);
        QVERIFY(circle->property("border").value<QObject*>()->property("width").toInt() > 0);

        // Contacts on the list's white rows keep a plain circle.
        QList<QQuickItem*> circles;
        TestSupport::collect(mainWindow()->contentItem(), QStringLiteral("avatarInitials"), circles);
        int plain = 0;
        for (QQuickItem* other : qAsConst(circles)) {
            if (other == circle || !other->isVisible())
                continue;
            const QColor around = other->parentItem()->property("ringColor").value<QColor>();
            const int ring = other->property("border").value<QObject*>()->property("width").toInt();
            QCOMPARE(ring > 0, other->property("color").value<QColor>() == around);
            plain += ring == 0 ? 1 : 0;
        }
        QVERIFY(plain > 0);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestAvatarRingRoad)
#include "tst_avatarringroad.moc"
