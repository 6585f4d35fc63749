#include "../credentials/keptaside.h"
#include "demosession.h"
#include "messagebox_answerer.h"
#include "testmain.h"

#include "application.h"
#include "libqml/components/loginwindow.h"

#include <Orq/Settings.h>
#include <Orq/Utils/Path.h>
#include <Os/Registry.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// The program starting over damaged settings files and an unreadable credential store: it starts
// on the seeded defaults, keeps the damaged files aside and tells the user once, after the login
// window shows.

namespace {

const char KStartUser[] = "alice";

using TestSupport::dataFolder;

QString userFolder()
{
    return dataFolder() + "/" + TestSupport::Demo::address(KStartUser);
}

// Readable lines among bytes of an image.
const char KGarbageBytes[] = "[settings]\nloggingenabled=false\n\x89PNG\r\n\x1a\n\0\0\0\rIHDR";
const QByteArray KGarbage(KGarbageBytes, sizeof(KGarbageBytes) - 1);

bool writeGarbage(const QString& file, const QByteArray& data)
{
    QFile device(file);
    return device.open(QIODevice::WriteOnly) && device.write(data) == data.size();
}

QStringList keptAside(const QString& folder, const QString& name)
{
    return QDir(folder).entryList({name + ".bad-*"}, QDir::AllEntries | QDir::System);
}

int openMessageBoxes()
{
    int open = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        open += qobject_cast<Dialogs::MessageWindow*>(widget) && widget->isVisible() ? 1 : 0;
    return open;
}

} // namespace

class TestSettingsFileStart : public QObject
{
    Q_OBJECT

private slots:
    void startsOnDefaultsAndKeepsTheDamagedFilesAside()
    {
        // The application file was checked while the program was being made.
        QCOMPARE(keptAside(dataFolder(), Orq::Settings::KFileName).size(), 1);
        QCOMPARE(Orq::Settings(Orq::Settings::ApplicationSettings).value("settings/loggingenabled").toString(),
            QString("true"));
        QVERIFY(QFileInfo(dataFolder() + "/" + Orq::Settings::KFileName).isFile());
    }

    void tellsTheUserOnceAfterTheLoginWindowShows()
    {
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok});
        QVERIFY(TestSupport::Demo::app()->initialize());
        QTRY_COMPARE(answerer.seen().size(), 1);
        QCOMPARE(keptAside(dataFolder(), "credentials.dat").size(), 1);
        QVERIFY(QFileInfo(dataFolder() + "/credentials.dat").isFile());
        QVERIFY(TestSupport::Demo::app()->loginWindow()->isVisible());
        QVERIFY2(answerer.seen().first().text.contains("settings could not be read"),
            qPrintable(answerer.seen().first().text));
        QCOMPARE(answerer.seen().first().buttons, QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
        // Registering the program's links read the registry file, which went aside as well.
        QCOMPARE(keptAside(dataFolder(), "registry.ini").size(), 1);
        QCOMPARE(Os::Registry::value("HKEY_CURRENT_USER\\SOFTWARE\\CLASSES\\zorv", "Default").toString(),
            QString("URL:ZORV Protocol"));

        // The user's own file, damaged too, goes aside at sign-in without a second message.
        QSignalSpy setAside(Orq::Settings::getNotifier(), &Orq::SettingsNotifier::settingsFileSetAside);
        QVERIFY(TestSupport::Demo::signIn(KStartUser));
        QCOMPARE(Orq::Settings::path(Orq::Settings::UserSettings), userFolder());
        QCOMPARE(setAside.count(), 1);
        QCOMPARE(keptAside(userFolder(), Orq::Settings::KFileName).size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(openMessageBoxes(), 0);
        QCOMPARE(answerer.seen().size(), 1);
    }
};

SOFTPHONE_TEST_ENTRY(argc, argv)
{
    TestSupport::TemporaryDataFolder data;
    // Damaged before the program starts: its settings, its registry, its credential store (a folder
    // in its place) and the demo user's settings.
    QDir().mkpath(userFolder());
    if (!writeGarbage(dataFolder() + "/application_setting.ini", KGarbage)
        || !writeGarbage(dataFolder() + "/registry.ini", KGarbage)
        || !writeGarbage(userFolder() + "/application_setting.ini", KGarbage)
        || !QDir().mkpath(dataFolder() + "/credentials.dat"))
        return 1;
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestSettingsFileStart test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingsfilestart.moc"
