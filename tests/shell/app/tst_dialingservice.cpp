// The default call kind of a signed-in user, chosen in the "Dialing Service" menu: the choice is
// kept in the user's store and announced to the add-ins of the local API as well as to the main
// window.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/testmain.h"

#include "Providers/default_call_action_provider.h"

#include <Orq/ApiProvider/Controller.h>
#include <Orq/Settings.h>

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using TestSupport::Demo::app;

namespace {

QString announced()
{
    return app()->apiProviderController()->settingCache().value(
        QString::fromLatin1(Orq::ApiProvider::Controller::KDefaultDialServiceKey));
}

QAction* actionIn(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

class TestDialingService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(TestSupport::Demo::signIn());
        QVERIFY(app()->apiProviderController());
        QVERIFY(app()->getDefaultCallActionProvider());
    }

    void choiceIsKeptAndAnnounced()
    {
        Providers::DefaultCallActionProvider* provider = app()->getDefaultCallActionProvider();
        // The session opened with a call from this computer, and the add-ins heard of it.
        QCOMPARE(int(provider->getSelectedAction()), int(Orq::Actions::Action::Call));
        QCOMPARE(announced(), QString("Call"));

        QMenu* menu = provider->getMenu();
        QVERIFY(menu);
        QAction* video = actionIn(menu, "Video Call");
        QAction* call = actionIn(menu, "Call");
        QVERIFY(video && call);
        QVERIFY(call->isChecked());

        QSignalSpy changes(provider, &Providers::DefaultCallActionProvider::defaultCallActionChanged);
        video->trigger();
        QCOMPARE(changes.count(), 1);
        QVERIFY(video->isChecked() && !call->isChecked());
        QCOMPARE(announced(), QString("VideoCall"));
        const Orq::Settings store(Orq::Settings::UserSettings, app()->currentSession()->userLocalData());
        QCOMPARE(store.value("settings/defaultCallAction").toInt(), int(Orq::Actions::Action::VideoCall));

        call->trigger();
        QCOMPARE(announced(), QString("Call"));
        QCOMPARE(store.value("settings/defaultCallAction").toInt(), int(Orq::Actions::Action::Call));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestDialingService)
#include "tst_dialingservice.moc"
