// Links on a computer where no program opens them: Help (F1), the licence link of About and Show
// Logs tell the user so, in one box that shows the address and copies it with its button.
#include "../../common/demosession.h"
#include "../../common/menuwalk.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Dialogs/message_window.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Shell/link_opener.h"
#include "application.h"
#include "libqml/components/about.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/Service.h>
#include <Orq/Utils/Path.h>

#include <QClipboard>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

using TestSupport::Demo::app;
using TestSupport::Road::mainWindow;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;

namespace {

enum LinkRoad { HelpKey, LicenceLink, ShowLogs };

const QString KBoxTitle = QStringLiteral("Unable to Open Link");
const int KNoQuit = 120000;

// The entry of the bar's tree whose text, without its hotkey mark, starts with the text.
MenuItem* entryStartingWith(const MenuModel* model, const QString& text)
{
    for (MenuItem* entry : model ? model->getItems() : QList<MenuItem*>()) {
        if (QString(entry->getText()).remove(QLatin1Char('&')).startsWith(text))
            return entry;
        if (MenuItem* inner = entryStartingWith(entry->getMenuModel(), text))
            return inner;
    }
    return nullptr;
}

QML::About* shownAbout()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* about = qobject_cast<QML::About*>(window); about && about->isExposed())
            return about;
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(LinkRoad)

class TestLinkFeedbackRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    // An empty search path: no browser and no file manager can be found.
    QTemporaryDir m_NoPrograms;

    // Takes the road as the user does; false when a step could not be made.
    static bool take(LinkRoad road)
    {
        switch (road) {
        case HelpKey:
            mainWindow()->requestActivate();
            if (!QTest::qWaitForWindowActive(mainWindow()))
                return false;
            QTest::keyClick(mainWindow(), Qt::Key_F1);
            return true;
        case LicenceLink: {
            MenuItem* about = entryStartingWith(mainWindow()->getMenuBarHandler()->getMenuModel(), "About");
            if (!about || !TestSupport::clickBarEntry(mainWindow(), about))
                return false;
            QML::About* window = nullptr;
            if (!QTest::qWaitFor([&window] { return (window = shownAbout()) != nullptr; }))
                return false;
            QQuickItem* link = TestSupport::findItem(window->contentItem(), QStringLiteral("licenceLink"));
            return TestSupport::click(window, link);
        }
        case ShowLogs:
            // The Advanced page's button asks the application for the folder.
            app()->openLogFolder();
            return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_NoPrograms.isValid());
        qputenv("PATH", m_NoPrograms.path().toLocal8Bit());
        qunsetenv("BROWSER");
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown));
    }

    void cleanup()
    {
        if (Dialogs::MessageWindow* box = Utils::LinkOpener::noProgramBox())
            box->close();
        QTRY_VERIFY(!Utils::LinkOpener::noProgramBox());
        if (QML::About* about = shownAbout())
            about->close();
    }

    void noProgramShowsTheAddress_data()
    {
        QTest::addColumn<LinkRoad>("road");
        QTest::addColumn<QString>("address");

        QTest::newRow("help key") << HelpKey << QUrl::fromUserInput(Orq::Settings::KHelpFileUrl).toString();
        QTest::newRow("licence link") << LicenceLink << QString::fromLatin1(QML::About::KLicenceUrl);
        QTest::newRow("show logs") << ShowLogs << Orq::Utils::Path::writableDataPath() + QStringLiteral("/logs");
    }

    void noProgramShowsTheAddress()
    {
        QFETCH(LinkRoad, road);
        QFETCH(QString, address);
        TestSupport::QmlMessages qml(mainWindow()->engine());

        QVERIFY(take(road));
        QPointer<Dialogs::MessageWindow> box;
        QTRY_VERIFY((box = Utils::LinkOpener::noProgramBox()) && box->isVisible());
        QCOMPARE(box->windowTitle(), KBoxTitle);
        QVERIFY2(box->text().contains(address), qPrintable(box->text()));

        auto* copy = box->findChild<QPushButton*>(QStringLiteral("copyAddressButton"));
        QVERIFY(copy && copy->isVisible());
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(copy, Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.startsWith(address), qPrintable(copied));
        QVERIFY2(box->text().contains(copied), qPrintable(box->text()));
        QVERIFY(box->isVisible());

        // The same address again brings the same box forward instead of a second one.
        QVERIFY(take(road));
        QVERIFY(box);
        QCOMPARE(Utils::LinkOpener::noProgramBox(), box.data());
        int titled = 0;
        for (Dialogs::MessageWindow* open : TestSupport::openMessageBoxes())
            titled += open->windowTitle() == KBoxTitle;
        QCOMPARE(titled, 1);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The service announces a version the user must have; no browser takes its download address, so
    // the last box before the program goes gives the address to copy.
    void newVersionAddressToCopy()
    {
        const QString address = QStringLiteral("https://downloads.demo.quorvandel.example/softphone/latest");
        const QString errorTitle = QStringLiteral("Error Downloading New Version");
        QStringList titles;
        QString errorText;
        bool copyOffered = false;
        // The boxes come one after the other, each waited for: they are answered as they show.
        QTimer answering;
        connect(&answering, &QTimer::timeout, this, [&] {
            for (Dialogs::MessageWindow* box : TestSupport::openMessageBoxes()) {
                if (!titles.isEmpty() && titles.last() == box->windowTitle())
                    continue;
                titles << box->windowTitle();
                if (box->windowTitle() == errorTitle) {
                    errorText = box->text();
                    copyOffered = box->findChild<QPushButton*>(QStringLiteral("copyAddressButton")) != nullptr;
                    box->close();
                } else if (QPushButton* yes = box->buttonBox()->button(QDialogButtonBox::Yes)) {
                    yes->click();
                } else if (QPushButton* ok = box->buttonBox()->button(QDialogButtonBox::Ok)) {
                    ok->click();
                }
            }
        });
        answering.start(10);
        QEventLoop running;
        QTimer::singleShot(0, &running, [&] { app()->client()->service()->announceNewVersion(true, QUrl(address)); });
        // A program that never quits would hold the test.
        QTimer::singleShot(KNoQuit, &running, [&running] { running.exit(1); });
        QCOMPARE(running.exec(), 0);
        answering.stop();
        // The program quit: its own loop runs briefly so that later loops run again.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();

        QCOMPARE(titles.size(), 3);
        QCOMPARE(titles.last(), errorTitle);
        QVERIFY2(errorText.contains(address), qPrintable(errorText));
        QVERIFY2(copyOffered, "the address can be copied");
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestLinkFeedbackRoad)
#include "tst_linkfeedbackroad.moc"
