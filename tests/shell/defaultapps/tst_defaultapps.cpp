/*
 * Checks how installed programs are found and whether a protocol such as mailto has a default
 * program, without touching the real system. The environment variables for programs, data and
 * configuration are pointed into one temporary folder, which is filled with a few small programs
 * before the first test. Each data row then writes its own registry values or desktop files there
 * and asks a single yes-or-no question. What a row wrote is deleted after it, while the programs
 * stay for the whole run. A row that expects "no" therefore rests on its own entries and not on
 * what the machine happens to have installed.
 */
#include "Utils/Shell/default_apps.h"
#include "testmain.h"

#include <Os/Registry.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// The probes read the registry file and the desktop's associations of a private system: a search
// path, a program folder and an applications folder inside a temporary folder.
class TestDefaultApps : public QObject
{
    Q_OBJECT

private:
    // Root of the private system; the folder and all it holds go away with the test object.
    QTemporaryDir m_System;

    // Turns a relative path into a full one below the root: "bin/onpath" becomes the root's path,
    // a slash and "bin/onpath".
    QString at(const QString& relative) const { return m_System.path() + QLatin1Char('/') + relative; }

    void makeProgram(const QString& relative)
    {
        QVERIFY(QDir().mkpath(QFileInfo(at(relative)).absolutePath()));
        QFile file(at(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        // The execute bit is added to the permissions the file already has; on Unix a file without
        // it does not count as a program.
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    }

    // Creates the folders above the file as needed and replaces any earlier content. The file is
    // closed when the function returns, so the text is on disk before a probe reads it.
    void writeFile(const QString& relative, const QString& text)
    {
        QVERIFY(QDir().mkpath(QFileInfo(at(relative)).absolutePath()));
        QFile file(at(relative));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    // "key|name|value", with "@" standing for the private system's folder.
    void writeRegistry(const QStringList& entries)
    {
        for (const QString& entry : entries) {
            const QStringList parts = entry.split(QLatin1Char('|'));
            // Empty parts are kept, so "key|name|" is a valid entry with an empty value. A value
            // must not contain "|" itself, as it would make a fourth part.
            QCOMPARE(parts.size(), 3);
            // "@" is replaced in the value alone: "@/installed/writer" becomes the full path of
            // that program, while key and name are written as they stand.
            Os::Registry::setValue(parts.at(0), parts.at(1), QString(parts.at(2)).replace('@', m_System.path()));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_System.isValid());
        // The variables are replaced, not extended, so programs of the machine running the test
        // cannot answer a lookup. They hold for the whole process and must be set before the first
        // probe.
        qputenv("PATH", at(QStringLiteral("bin")).toUtf8());
        qputenv("PROGRAMFILES", at(QStringLiteral("programs")).toUtf8());
        qputenv("XDG_DATA_HOME", at(QStringLiteral("home")).toUtf8());
        qputenv("XDG_DATA_DIRS", at(QStringLiteral("share")).toUtf8());
        qputenv("XDG_CONFIG_HOME", at(QStringLiteral("config")).toUtf8());
        qputenv("XDG_CONFIG_DIRS", at(QStringLiteral("etc")).toUtf8());
        // Three programs for three ways of being found: "onpath" through the search path, "mailer"
        // in a subfolder of the program folder, and "writer" in a folder that neither covers, so
        // that it needs its full path.
        makeProgram(QStringLiteral("bin/onpath"));
        makeProgram(QStringLiteral("programs/Mailer/mailer"));
        makeProgram(QStringLiteral("installed/writer"));
        writeFile(QStringLiteral("share/applications/shortcut.desktop"), QStringLiteral("[Desktop Entry]\n"));
        // A plain folder with no desktop entry in it, for the row that looks up "Suite.exe".
        QVERIFY(QDir().mkpath(at(QStringLiteral("share/applications/Suite"))));
    }

    // Runs after each data row. It removes the registry file and the "home" and "config" folders,
    // which the rows fill; "bin", "programs", "installed" and "share" come from initTestCase() and
    // have to survive.
    void cleanup()
    {
        QFile::remove(Os::Registry::fileName());
        QDir(at(QStringLiteral("home"))).removeRecursively();
        QDir(at(QStringLiteral("config"))).removeRecursively();
    }

    void lookupExecutable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");

        QTest::newRow("a full path") << at(QStringLiteral("installed/writer")) << true;
        QTest::newRow("a full path that is gone") << at(QStringLiteral("installed/gone")) << false;
        QTest::newRow("on the search path") << "onpath" << true;
        // The Windows suffix is dropped whatever its case, so "onpath.EXE" finds bin/onpath.
        QTest::newRow("on the search path, with .exe") << "onpath.EXE" << true;
        QTest::newRow("in a program folder's subfolder") << "mailer.exe" << true;
        // There is no program called "shortcut"; the file shortcut.desktop in the shared
        // applications folder is enough for a yes.
        QTest::newRow("an entry of the applications menu") << "shortcut.exe" << true;
        QTest::newRow("a folder of the applications menu") << "Suite.exe" << true;
        QTest::newRow("nowhere") << "nowhere.exe" << false;
    }

    void lookupExecutable()
    {
        QFETCH(QString, name);
        QFETCH(bool, found);
        QCOMPARE(Utils::lookupExecutable(name), found);
    }

    void lookupExecutableFromCmd_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("found");

        const QString writer = at(QStringLiteral("installed/writer"));
        QTest::newRow("a program") << writer << true;
        // The form in which Windows names an icon, program and index parted by a comma; the part
        // before the comma is looked up.
        QTest::newRow("a program and its icon index") << writer + ",0" << true;
        // One part after dropping the empty one: looked up with its comma.
        QTest::newRow("a program and a comma") << writer + "," << false;
        // More than two parts give a no, although the first one names an installed program.
        QTest::newRow("three parts") << writer + ",0,1" << false;
        QTest::newRow("empty") << QString() << false;
    }

    void lookupExecutableFromCmd()
    {
        QFETCH(QString, command);
        QFETCH(bool, found);
        QCOMPARE(Utils::lookupExecutableFromCmd(command), found);
    }

    // The working directory is no program folder, whatever the environment says.
    void unsetProgramFolderSearchesNoWorkingDirectory()
    {
        // Kept because the variable belongs to the whole process and later tests need it again.
        const QByteArray programFiles = qgetenv("PROGRAMFILES");
        qunsetenv("PROGRAMFILES");
        const QString previous = QDir::currentPath();
        // Here the working directory holds Planted/planted, the same layout as a program folder.
        // If an unset variable were read as an empty path, and so as the working directory, the
        // lookup would find it.
        QVERIFY(QDir::setCurrent(at(QStringLiteral("programs"))));
        makeProgram(QStringLiteral("programs/Planted/planted"));
        QVERIFY(!Utils::lookupExecutable(QStringLiteral("planted.exe")));
        QVERIFY(QDir::setCurrent(previous));
        qputenv("PROGRAMFILES", programFiles);
        // The counter-check: with the variable back the same name is found, so the miss above came
        // from the unset variable and not from a badly made program.
        QVERIFY(Utils::lookupExecutable(QStringLiteral("planted.exe")));
    }

    void protocolProbe_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QStringList>("registry");
        QTest::addColumn<bool>("found");

        const QString mru = QStringLiteral(
            "HKEY_CURRENT_"
            "USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\mailto\\OpenWithList");
        const QString userClass = QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes\\mailto");
        const QString machineClass = QStringLiteral("HKEY_CLASSES_ROOT\\mailto");
        const QString clients = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Clients\\Mail");
        // Name and value already joined by "|"; rows put a class key and another "|" in front to
        // get a full entry. The command names an installed program throughout, so where a class
        // row expects a no, its icon is the cause.
        const QString command = QStringLiteral("shell/open/command/.|@/installed/writer -compose %1");
        // The tail of a value name, put after a client's own name: "|Writer" plus this reads the
        // mailto command of the client Writer.
        const QString mailClient = QStringLiteral("/Protocols/mailto/shell/open/command/.");

        QTest::newRow("nothing registered") << "mailto" << QStringList() << false;
        // The class has a usable icon, so the no comes from the empty protocol and not from an
        // empty registry.
        QTest::newRow("no protocol") << QString() << QStringList{userClass + "|DefaultIcon/.|@/installed/writer"}
                                     << false;
        // MRUList gives the order of the letters. With "ba", b comes first but has an empty value,
        // so a is taken, and its program is installed.
        QTest::newRow("open-with list: the first letter with a value")
            << "mailto" << QStringList{mru + "|MRUList|ba", mru + "|b|", mru + "|a|@/installed/writer"} << true;
        // Letter a names a program that is gone. That settles the list with a no, but the search
        // goes on to the user class, whose icon and command name an installed program.
        QTest::newRow("open-with list: a program that is gone, then the class")
            << "mailto"
            << QStringList{mru + "|MRUList|ab", mru + "|a|@/installed/gone", mru + "|b|@/installed/writer",
                   userClass + "|DefaultIcon/.|@/installed/writer,0", userClass + '|' + command}
            << true;
        // The same list without a class to fall back on: b would be installed, yet it is not
        // consulted because a already had a value.
        QTest::newRow("open-with list: the first value decides")
            << "mailto" << QStringList{mru + "|MRUList|ab", mru + "|a|@/installed/gone", mru + "|b|@/installed/writer"}
            << false;
        QTest::newRow("user class with its icon and command")
            << "mailto" << QStringList{userClass + "|DefaultIcon/.|@/installed/writer,0", userClass + '|' + command}
            << true;
        // An empty icon value makes the class fail even though its command names an installed
        // program.
        QTest::newRow("user class without an icon")
            << "mailto" << QStringList{userClass + "|DefaultIcon/.|", userClass + '|' + command} << false;
        QTest::newRow("user class whose program is gone")
            << "mailto" << QStringList{userClass + "|DefaultIcon/.|@/installed/gone", userClass + '|' + command}
            << false;
        // The icon may be a bare name as well; "onpath" is then found through the search path.
        QTest::newRow("machine class") << "mailto"
                                       << QStringList{machineClass + "|DefaultIcon/.|onpath",
                                              machineClass + '|' + command}
                                       << true;
        // The program ends at its closing quote, so the arguments after it do not become part of
        // the path.
        QTest::newRow("a mail client with a quoted program")
            << "mailto" << QStringList{clients + "|Writer" + mailClient + "|\"@/installed/writer\" -compose \"%1\""}
            << true;
        // AWriter is installed, but ZWriter comes later and its answer replaces the earlier one.
        // The next row swaps the two programs and expects the opposite.
        QTest::newRow("two mail clients: the last listed decides (gone)")
            << "mailto"
            << QStringList{clients + "|AWriter" + mailClient + "|\"@/installed/writer\"",
                   clients + "|ZWriter" + mailClient + "|\"@/installed/gone\""}
            << false;
        QTest::newRow("two mail clients: the last listed decides (installed)")
            << "mailto"
            << QStringList{clients + "|AWriter" + mailClient + "|\"@/installed/gone\"",
                   clients + "|ZWriter" + mailClient + "|\"@/installed/writer\""}
            << true;
        QTest::newRow("mail clients answer only for mail")
            << "callto" << QStringList{clients + "|Writer" + mailClient + "|\"@/installed/writer\""} << false;
    }

    void protocolProbe()
    {
        QFETCH(QString, protocol);
        QFETCH(QStringList, registry);
        QFETCH(bool, found);
        // Written before the probe runs; for an empty list no registry file content is made at
        // all.
        writeRegistry(registry);
        QCOMPARE(Utils::DefaultApps::isDefaultAppSetForProtocol(protocol), found);
    }

    // Where the registry file holds nothing, the desktop's associations answer as Windows would.
    void desktopAssociations_data()
    {
        QTest::addColumn<QString>("mimeApps"); // the user's mimeapps.list; empty: none
        QTest::addColumn<QString>("entry"); // the user's desktop entry "mail.desktop"
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<bool>("found");

        const QString defaults = QStringLiteral("[Default Applications]\nx-scheme-handler/mailto=mail.desktop\n");
        // arg() fills in %1 and leaves %u, the desktop entry's own placeholder for the link:
        // "onpath" gives "Exec=onpath %u". The text ends with a newline, so rows can append
        // further keys.
        const QString entry = QStringLiteral("[Desktop Entry]\nName=Mail\nExec=%1 %u\n");
        QTest::newRow("the default handler") << defaults << entry.arg("onpath") << "mailto" << true;
        QTest::newRow("the default handler, program gone") << defaults << entry.arg("gone") << "mailto" << false;
        QTest::newRow("the default handler, quoted path")
            << defaults << entry.arg("\"@/installed/writer\"") << "mailto" << true;
        // The program exists, but Hidden=true makes the entry count as deleted.
        QTest::newRow("a hidden default handler") << defaults << entry.arg("onpath") + "Hidden=true\n"
                                                  << "mailto" << false;
        // Without a default, the MimeType list of an installed entry decides; the scheme is found
        // though it is not first in the list.
        QTest::newRow("an installed mail program, no default")
            << QString() << entry.arg("onpath") + "MimeType=text/plain;x-scheme-handler/mailto;\n"
            << "mailto" << true;
        QTest::newRow("an installed mail program is no handler of another scheme")
            << QString() << entry.arg("onpath") + "MimeType=x-scheme-handler/mailto;\n"
            << "callto" << false;
        QTest::newRow("an installed handler of another scheme")
            << QString() << entry.arg("onpath") + "MimeType=x-scheme-handler/callto;\n"
            << "callto" << true;
    }

    void desktopAssociations()
    {
        QFETCH(QString, mimeApps);
        QFETCH(QString, entry);
        QFETCH(QString, protocol);
        QFETCH(bool, found);
        // An empty text means no mimeapps.list at all, which is not the same as an empty file.
        if (!mimeApps.isEmpty())
            writeFile(QStringLiteral("config/mimeapps.list"), mimeApps);
        writeFile(QStringLiteral("home/applications/mail.desktop"), QString(entry).replace('@', m_System.path()));
        QCOMPARE(Utils::DefaultApps::isDefaultAppSetForProtocol(protocol), found);
    }

    // The registry file's own values come before the desktop's.
    void registryFileComesFirst()
    {
        writeFile(QStringLiteral("config/mimeapps.list"),
            QStringLiteral("[Default Applications]\nx-scheme-handler/mailto=mail.desktop\n"));
        writeFile(QStringLiteral("home/applications/mail.desktop"),
            QStringLiteral("[Desktop Entry]\nName=Mail\nExec=onpath %u\n"));
        const QString key = QStringLiteral("HKEY_CLASSES_ROOT\\mailto");
        // The registry file holds nothing yet, so this answer is made from the desktop entry:
        // "Mail" is its Name.
        QCOMPARE(Os::Registry::value(key, QStringLiteral("FriendlyTypeName")).toString(), QStringLiteral("Mail"));
        // From here on the registry file has an icon of its own, naming a program that is gone.
        // The desktop entry alone would give a yes, as "onpath" is installed, so the final no
        // shows which source was asked first.
        Os::Registry::setValue(key, QStringLiteral("DefaultIcon/."), at(QStringLiteral("installed/gone")));
        QCOMPARE(
            Os::Registry::value(key, QStringLiteral("DefaultIcon/.")).toString(), at(QStringLiteral("installed/gone")));
        QVERIFY(!Utils::DefaultApps::isDefaultAppSetForProtocol(QStringLiteral("mailto")));
    }
};

SOFTPHONE_TEST_MAIN_CORE(TestDefaultApps)
#include "tst_defaultapps.moc"
