// The banners as a signed-in user meets them: a lost connection shows the network banner above
// the contacts and greys their presence, its return removes it, and "More" on a directory banner
// opens one detail window whose Ok opens the credential settings once.
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Dialogs/message_window.h"
#include "Models/error_info_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Sessions/SubSession.h>
#include <Orq/Simulation/Service.h>

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

using TestSupport::findItem;
using TestSupport::Demo::app;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

Orq::Simulation::Service* service()
{
    return app()->client()->service();
}

QList<Dialogs::MessageWindow*> openDetailWindows()
{
    QList<Dialogs::MessageWindow*> open;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<Dialogs::MessageWindow*>(widget); box && box->isVisible())
            open << box;
    }
    return open;
}

} // namespace

class TestBannerRoad : public QObject
{
    Q_OBJECT
    // The theme the windows read their colours and fonts from.
    QML::Style m_Style;

private slots:
    void initTestCase() { QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown)); }
    void lostConnectionShowsTheNetworkBanner();
    void moreOpensOneDetailWindow();
};

void TestBannerRoad::lostConnectionShowsTheNetworkBanner()
{
    TestSupport::QmlMessages qml(mainWindow()->engine());
    QQuickItem* banners = item(QStringLiteral("errorInfo"));
    QVERIFY(banners);
    QCOMPARE(banners->property("height").toReal(), 0.0);

    service()->dropConnection();
    QTRY_VERIFY(item(QStringLiteral("errorInfoRow0")));
    QQuickItem* title = findItem(item(QStringLiteral("errorInfoRow0")), QStringLiteral("errorInfoTitle"));
    QVERIFY(title);
    QCOMPARE(title->property("text").toString(), QStringLiteral("Network connection lost"));
    QCOMPARE(mainWindow()->getErrorInfoModel()->rowCount(), 1);
    QTRY_VERIFY(banners->height() >= 28);
    QVERIFY(mainWindow()->connectionLost());
    QCOMPARE(item(QStringLiteral("ownPresenceText"))->property("text").toString(), QStringLiteral("No connection"));

    service()->restoreConnection();
    QTRY_COMPARE(mainWindow()->getErrorInfoModel()->rowCount(), 0);
    QTRY_COMPARE(banners->height(), 0.0);
    QVERIFY(item(QStringLiteral("ownPresenceText"))->property("text").toString() != QStringLiteral("No connection"));
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

void TestBannerRoad::moreOpensOneDetailWindow()
{
    TestSupport::QmlMessages qml(mainWindow()->engine());
    QSignalSpy settings(mainWindow(), &QML::MainWindow::openSettingsPage);
    service()->setDirectoryAuthenticated(false, true);
    service()->setConnectionState(Orq::Sessions::SubSession::Sip, Orq::Sessions::SubSession::Authenticating);
    service()->setConnectionState(Orq::Sessions::SubSession::Sip, Orq::Sessions::SubSession::Connected);
    QTRY_VERIFY(item(QStringLiteral("errorInfoRow0")));
    QCOMPARE(mainWindow()->getErrorInfoModel()->idAt(0), int(Models::ErrorInfoModel::LDAP));

    QQuickItem* more = findItem(item(QStringLiteral("errorInfoRow0")), QStringLiteral("errorInfoMore"));
    QVERIFY(more);
    // The banner area grows to its rows before the link can be clicked.
    QTRY_VERIFY(item(QStringLiteral("errorInfo"))->height() >= 28);
    QVERIFY(TestSupport::click(mainWindow(), more));
    QTRY_COMPARE(openDetailWindows().size(), 1);
    Dialogs::MessageWindow* detail = openDetailWindows().constFirst();
    QCOMPARE(detail->windowTitle(), mainWindow()->getErrorInfoModel()->index(0).data().toString());
    // Once more while it is open: the same window comes to the front.
    QVERIFY(TestSupport::click(mainWindow(), more));
    QVERIFY(TestSupport::click(mainWindow(), more));
    QCoreApplication::processEvents();
    QCOMPARE(openDetailWindows().size(), 1);

    QTest::mouseClick(detail->buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QTRY_COMPARE(openDetailWindows().size(), 0);
    QCOMPARE(settings.count(), 1);
    QCOMPARE(settings.at(0).at(1).toInt(), int(Utils::Settings::SettingsSectionType::Credentials));

    service()->setDirectoryAuthenticated(true, false);
    service()->setConnectionState(Orq::Sessions::SubSession::Sip, Orq::Sessions::SubSession::Authenticating);
    service()->setConnectionState(Orq::Sessions::SubSession::Sip, Orq::Sessions::SubSession::Connected);
    QTRY_COMPARE(mainWindow()->getErrorInfoModel()->rowCount(), 0);
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestBannerRoad)
#include "tst_bannerroad.moc"
