// End to end: bob switches the options of his team telephony window on the Services page, and the
// window follows: hidden and shown again, off and on top.
#include "servicesroad.h"

#include "../../common/testmain.h"

#include "Utils/Calls/team_telephony_settings.h"
#include "application.h"
#include "libqml/components/blf_window.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Settings.h>

#include <QTest>

using namespace ServicesRoad;
using TestSupport::Demo::app;
using Id = Utils::Settings::SettingsItemTextId;

namespace {

QML::BlfWindow* blfWindow()
{
    QML::MainWindow* main = app()->getMainWindow();
    return main ? main->getBlfWindow() : nullptr;
}

bool onTop(const QWindow* window)
{
    return window->flags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace

class TestTeamTelephonyOptionsRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn(QStringLiteral("bob")));
        QVERIFY(QTest::qWaitFor([] { return blfWindow() && blfWindow()->isVisible(); }));
        // Tall enough for the whole team telephony section.
        mainWindow()->resize(mainWindow()->width(), 900);
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void switchTheWindowOptions()
    {
        TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
        QVERIFY(openServices());
        QQuickItem* show = shown(QStringLiteral("settingsSwitch"), Id::ShowTeamTelephonyWindow);
        QVERIFY(show);
        QVERIFY(show->property("checked").toBool());

        QVERIFY(clickOn(show));
        QTRY_VERIFY(!blfWindow()->isVisible());
        const Orq::Settings store(Orq::Settings::UserSettings, app()->currentSession()->userLocalData());
        QCOMPARE(store.value(QStringLiteral("settings/showTeamTelephonyWindow")), QVariant(false));
        QVERIFY(clickOn(show));
        QTRY_VERIFY(blfWindow()->isVisible());

        QVERIFY(onTop(blfWindow()));
        QQuickItem* alwaysOnTop = shown(QStringLiteral("settingsSwitch"), Id::AlwaysOnTop);
        QVERIFY(clickOn(alwaysOnTop));
        QTRY_VERIFY(!onTop(blfWindow()));
        QVERIFY(!alwaysOnTop->property("checked").toBool());
        QVERIFY(clickOn(alwaysOnTop));
        QTRY_VERIFY(onTop(blfWindow()));

        // The team telephony window came up again; the user goes back to the preferences.
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        // The team line's ring signal: none at all.
        QQuickItem* sound = shown(QStringLiteral("settingsDropDown"), Id::ChooseSound);
        QVERIFY(sound);
        QVERIFY(choose(sound, sound->property("model").toStringList().last()));
        // What the team line's ring alert reads.
        QTRY_VERIFY(
            !Utils::TeamTelephonySettings::isOn(app()->currentSession(), Utils::TeamTelephonySettings::KPlayAlert));
        QVERIFY2(preferencesWarnings(qml.seen()).isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestTeamTelephonyOptionsRoad)
#include "tst_teamtelephonyoptionsroad.moc"
