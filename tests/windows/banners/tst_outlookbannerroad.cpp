// The Outlook add-in as a user meets it when Outlook disabled it: right after sign-in the main
// window shows the add-in's banner, and "More" explains what mends it.
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Dialogs/message_window.h"
#include "Models/error_info_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/OutlookPlugin.h>
#include <Os/Registry.h>

#include <QApplication>
#include <QPushButton>
#include <QQuickItem>
#include <QTest>

namespace {

using TestSupport::findItem;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

Dialogs::MessageWindow* openDetailWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<Dialogs::MessageWindow*>(widget);
        if (box && box->isVisible() && box->windowTitle() == QLatin1String("Outlook Plugin Error"))
            return box;
    }
    return nullptr;
}

} // namespace

class TestOutlookBannerRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        // Outlook lowered the add-in's load behaviour after it failed to load.
        Os::Registry::setValue(Orq::OutlookPlugin::registryKey(), QStringLiteral("LoadBehavior"), 2);
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown));
    }

    void disabledAddinShowsItsBannerAtSignIn()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QTRY_VERIFY(item(QStringLiteral("errorInfoRow0")));
        QQuickItem* row = item(QStringLiteral("errorInfoRow0"));
        QCOMPARE(findItem(row, QStringLiteral("errorInfoTitle"))->property("text").toString(),
            QStringLiteral("Outlook Plugin Error"));
        // Nothing the user can dismiss: only a re-installation mends it.
        QVERIFY(!findItem(row, QStringLiteral("errorInfoClose"))->isVisible());

        QQuickItem* more = findItem(row, QStringLiteral("errorInfoMore"));
        QVERIFY(more);
        QTRY_VERIFY(item(QStringLiteral("errorInfo"))->height() >= 28);
        QVERIFY(TestSupport::click(mainWindow(), more));
        QTRY_VERIFY(openDetailWindow());
        Dialogs::MessageWindow* detail = openDetailWindow();
        QCOMPARE(detail->text(),
            QStringLiteral("There is a setup error in outlook plugin. Please re-install outlook plugin."));
        QTest::mouseClick(detail->buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QTRY_VERIFY(!openDetailWindow());

        // The banner stays while the add-in is broken.
        QCOMPARE(mainWindow()->getErrorInfoModel()->idAt(0), int(Models::ErrorInfoModel::OutlookPlugin));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestOutlookBannerRoad)
#include "tst_outlookbannerroad.moc"
