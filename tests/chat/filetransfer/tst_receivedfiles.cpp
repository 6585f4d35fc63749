// A file a peer sends lands where only the user can read it, under a name no one else can choose for
// it, and only when its type is one the user may receive, however the peer dresses up the name; a
// name longer than the file system takes is shortened, keeping its type.
#include "testmain.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/FtController.h>
#include <Orq/Data/FTAdapter.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

using Orq::Controllers::FtController;
using Orq::Data::FTAdapter;

namespace {

const QString KSender = QStringLiteral("ann@demo.example");
// It has the type QFileInfo::size() returns, because QCOMPARE takes two values of one type.
const qlonglong KSize = 2048;
// Mode 0600 in octal; the two folder modes below build on it, 0700 for the owner alone and 0755
// for a folder others may list and enter.
const QFileDevice::Permissions KOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
const QFileDevice::Permissions KOwnerOnlyFolder = KOwnerOnlyFile | QFileDevice::ExeOwner;
const QFileDevice::Permissions KSharedFolder = KOwnerOnlyFolder | QFileDevice::ReadGroup | QFileDevice::ExeGroup
    | QFileDevice::ReadOther | QFileDevice::ExeOther;

// QFileInfo::permissions() reports the owner's rights twice (as owner and as user).
QFileDevice::Permissions modeOf(const QString& path)
{
    // Taking the user bits off leaves a value that can be compared with the constants above, which
    // name owner bits only. A 0600 file reports read and write for owner and user, and just the
    // owner pair stays. Group and other bits pass through, so a mode that is too wide still fails
    // a comparison.
    return QFileInfo(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

// The name limit of the file systems the tests expect, in bytes of UTF-8.
const int KNameBytes = 255;

QString times(const QString& text, int count)
{
    return text.repeated(count);
}

QStringList filesIn(const QString& folder)
{
    // System adds links whose target is gone and Hidden adds names that start with a dot, so a
    // stray leftover is counted too. A folder that does not exist gives an empty list.
    return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
}

} // namespace

// Runs each data row in a home folder and session of its own: init() builds them, the test plants
// what it needs and passes a name to receive(), then compares the returned adapter with what is on
// disk. Because nothing carries over between rows, a number such as " (1)" in an expected name
// comes only from files that the same row put there.
class TestReceivedFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void receivedFileIsNewAndPrivate_data();
    void receivedFileIsNewAndPrivate();
    void madeDownloadFolderIsPrivate_data();
    void madeDownloadFolderIsPrivate();
    void prohibitedTypeIsCheckedOnTheNormalisedName_data();
    void prohibitedTypeIsCheckedOnTheNormalisedName();
    void prohibitedIncomingFileIsRejectedUnsaved_data();
    void prohibitedIncomingFileIsRejectedUnsaved();
    void longNameIsShortened_data();
    void longNameIsShortened();

private:
    FTAdapter* receive(const QString& name);

    std::unique_ptr<QTemporaryDir> m_Home;
    // Just a path after init(); the folder itself is not there until a test or a received file
    // makes it.
    QString m_Downloads;
    std::unique_ptr<Orq::Sessions::SessionManagerBase> m_Session;
    // Declared after the session, so plain member destruction would delete it first; cleanup()
    // resets both by hand in the other order.
    std::unique_ptr<Orq::Configuration::Config> m_Config;
    // Comes from the contacts manager of the current session, so each init() sets it anew.
    Orq::Contacts::IContact* m_Peer = nullptr;
};

void TestReceivedFiles::init()
{
    m_Home.reset(new QTemporaryDir);
    QVERIFY(m_Home->isValid());
    // The download folder follows the home folder when no user-dirs.dirs names another one.
    qputenv("HOME", m_Home->path().toUtf8());
    // QStandardPaths looks for user-dirs.dirs in this folder. Pointing it into the new, empty home
    // keeps the settings of whoever runs the tests out of the result.
    qputenv("XDG_CONFIG_HOME", m_Home->filePath(QStringLiteral(".config")).toUtf8());
    // Has to follow both environment changes, as the path is worked out from them at the time of
    // the call.
    m_Downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // Stops the row before anything is received if the path still lies outside the temporary home,
    // so that no test writes to a real download folder.
    QVERIFY2(m_Downloads.startsWith(m_Home->path()), qPrintable(m_Downloads));

    m_Session.reset(new Orq::Sessions::SessionManagerBase(QStringLiteral("alice")));
    m_Config.reset(new Orq::Configuration::Config);
    // Extensions are listed without a dot and in lower case; the rows with "evil.ExE" or hidden
    // characters must still match them.
    m_Config->setValue(Orq::Configuration::ConfigId::ProhibitedFileExtensions,
        QStringList{QStringLiteral("exe"), QStringLiteral("bat"), QStringLiteral("scr")});
    m_Session->setConfiguration(m_Config.get());
    Orq::Contacts::ContactInfo ann;
    ann.displayName = QStringLiteral("Ann Archer");
    ann.imAddress = KSender;
    m_Peer = m_Session->contactsManager()->addContact(ann, nullptr);
    QVERIFY(m_Peer);
}

void TestReceivedFiles::cleanup()
{
    // The session was handed a bare pointer to the configuration, so it goes before the
    // configuration. The home folder goes last, since deleting it removes the files from disk.
    m_Session.reset();
    m_Config.reset();
    m_Home.reset();
}

FTAdapter* TestReceivedFiles::receive(const QString& name)
{
    // The tests read the state and the path straight after this call without running an event
    // loop, so they rely on the simulated transfer having ended by the time it returns.
    return FtController::forSession(m_Session.get())->simulateIncomingFile(m_Peer, name, KSize);
}

void TestReceivedFiles::receivedFileIsNewAndPrivate_data()
{
    QTest::addColumn<QString>("sentName");
    QTest::addColumn<QString>("planted"); // "", "file" or "link" under the received name
    // The name the adapter reports; it differs from savedName only where the name was already
    // taken.
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("savedName");

    QTest::newRow("plain") << "report.pdf"
                           << ""
                           << "report.pdf"
                           << "report.pdf";
    QTest::newRow("folders of the sender dropped") << "../../etc/report.pdf"
                                                   << ""
                                                   << "report.pdf"
                                                   << "report.pdf";
    // A backslash is an ordinary character in a Unix file name, so this row shows that it is
    // treated as a separator all the same.
    QTest::newRow("folders of a windows sender dropped") << "..\\..\\report.pdf"
                                                         << ""
                                                         << "report.pdf"
                                                         << "report.pdf";
    // No usable name is left here, so a fixed one takes its place.
    QTest::newRow("only dots") << ".."
                               << ""
                               << "received file"
                               << "received file";
    // A C string path ends at the NUL, so a name kept whole would show .pdf while a .txt was
    // saved.
    QTest::newRow("cut at a NUL, shown as saved")
        << QStringLiteral("notes.txt") + QChar(0) + QStringLiteral(".pdf") << ""
        << "notes.txt"
        << "notes.txt";
    // The number goes before the whole "tar.gz", not between its two parts.
    QTest::newRow("existing file kept") << "report.tar.gz"
                                        << "file"
                                        << "report.tar.gz"
                                        << "report (1).tar.gz";
    QTest::newRow("planted link not followed") << "report.pdf"
                                               << "link"
                                               << "report.pdf"
                                               << "report (1).pdf";
}

void TestReceivedFiles::receivedFileIsNewAndPrivate()
{
    QFETCH(QString, sentName);
    QFETCH(QString, planted);
    QFETCH(QString, shownName);
    QFETCH(QString, savedName);

    // Lies outside the download folder, so it can change only if something writes through the
    // planted link.
    const QString target = m_Home->filePath(QStringLiteral("victim"));
    const QString takenPath = QDir(m_Downloads).filePath(shownName);
    // Rows with nothing planted leave the download folder unmade, so they also cover its creation
    // on receipt.
    if (!planted.isEmpty()) {
        QVERIFY(QDir().mkpath(m_Downloads));
        QFile victim(target);
        QVERIFY(victim.open(QIODevice::WriteOnly));
        QCOMPARE(victim.write("keep"), qint64(4));
        victim.close();
        if (planted == QLatin1String("link"))
            QVERIFY(QFile::link(target, takenPath));
        else
            QVERIFY(QFile::copy(target, takenPath));
    }

    FTAdapter* ft = receive(sentName);
    QVERIFY(ft);
    QCOMPARE(ft->state(), int(FTAdapter::Completed));
    QCOMPARE(ft->fileName(), shownName);
    const QString saved = QDir(m_Downloads).filePath(savedName);
    QCOMPARE(ft->localFilePath(), saved);
    const QFileInfo info(saved);
    // isFile() follows links and would be true for a link to a file, hence the separate check.
    QVERIFY2(info.isFile() && !info.isSymLink(), qPrintable(saved));
    QCOMPARE(info.size(), KSize);
    QCOMPARE(modeOf(saved), KOwnerOnlyFile);
    // A write through the link would have replaced the four bytes of the victim. The last check
    // shows that the taken name is still the kind of entry that was planted.
    if (!planted.isEmpty()) {
        QFile victim(target);
        QVERIFY(victim.open(QIODevice::ReadOnly));
        QCOMPARE(victim.readAll(), QByteArray("keep"));
        QCOMPARE(QFileInfo(takenPath).isSymLink(), planted == QLatin1String("link"));
    }
}

void TestReceivedFiles::madeDownloadFolderIsPrivate_data()
{
    QTest::addColumn<bool>("exists");
    // Carried as int, a type the test data can hold without registering the permission flags.
    QTest::addColumn<int>("mode");

    QTest::newRow("made by the program") << false << int(KOwnerOnlyFolder);
    QTest::newRow("the user's own kept as it is") << true << int(KSharedFolder);
}

void TestReceivedFiles::madeDownloadFolderIsPrivate()
{
    QFETCH(bool, exists);
    QFETCH(int, mode);

    if (exists) {
        QVERIFY(QDir().mkpath(m_Downloads));
        // mkpath() makes a folder whose mode depends on the umask, so the mode is set outright to
        // make the expected value certain.
        QVERIFY(QFile::setPermissions(m_Downloads, KSharedFolder));
    }
    FTAdapter* ft = receive(QStringLiteral("report.pdf"));
    QVERIFY(ft);
    QCOMPARE(ft->state(), int(FTAdapter::Completed));
    QCOMPARE(int(modeOf(m_Downloads)), mode);
}

void TestReceivedFiles::prohibitedTypeIsCheckedOnTheNormalisedName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("prohibited") << "evil.exe" << false;
    QTest::newRow("other case") << "evil.ExE" << false;
    QTest::newRow("in a folder") << "/home/a/evil.bat" << false;
    QTest::newRow("trailing dot") << "evil.exe." << false;
    QTest::newRow("trailing blank") << "evil.exe " << false;
    QTest::newRow("trailing dots and blanks") << "evil.exe. . " << false;
    QTest::newRow("trailing no-break space") << QStringLiteral("evil.exe\u00A0") << false;
    QTest::newRow("zero-width space inside") << QStringLiteral("evil.ex\u200Be") << false;
    QTest::newRow("zero-width joiner before") << QStringLiteral("evil.\u200Dexe") << false;
    QTest::newRow("byte order mark after") << QStringLiteral("evil.exe\uFEFF") << false;
    QTest::newRow("soft hyphen inside") << QStringLiteral("evil.e\u00ADxe") << false;
    QTest::newRow("bidi override") << QStringLiteral("evil.\u202Eexe") << false;
    QTest::newRow("variation selector") << QStringLiteral("evil.scr\uFE0F") << false;
    QTest::newRow("object replacement after") << QStringLiteral("evil.exe\uFFFC") << false;
    QTest::newRow("object replacement inside") << QStringLiteral("evil.e\uFFFCxe") << false;
    QTest::newRow("private use after") << QStringLiteral("evil.exe\uE000") << false;
    QTest::newRow("private use inside") << QStringLiteral("evil.\uF8FFexe") << false;
    // In UTF-16 this is a surrogate pair, so a test of single QChars would see two surrogates and
    // no private use character; the check has to go by code point.
    QTest::newRow("supplementary private use after") << QStringLiteral("evil.exe\U000F0000") << false;
    QTest::newRow("unassigned after") << QStringLiteral("evil.exe\u0378") << false;
    QTest::newRow("noncharacter after") << QStringLiteral("evil.exe\uFFFF") << false;
    QTest::newRow("private use, a dot and a blank") << QStringLiteral("evil.exe\uE000. \u3000") << false;
    // Without the private use character the name is "evil.exe.pdf", whose last extension is pdf.
    QTest::newRow("allowed after private use") << QStringLiteral("evil.exe\uE000.pdf") << true;
    // U+FFFD is drawn as a visible sign, so it stays part of the extension, which is then not
    // "exe".
    QTest::newRow("replacement character is seen") << QStringLiteral("evil.exe\uFFFD") << true;
    QTest::newRow("allowed") << "report.pdf" << true;
    QTest::newRow("prohibited one inside") << "evil.exe.pdf" << true;
    QTest::newRow("longer extension") << "notes.exercise" << true;
    // With no dot the whole name is a base name, even though it spells a prohibited extension.
    QTest::newRow("no extension") << "exe" << true;
    QTest::newRow("only a dot") << "." << true;
}

void TestReceivedFiles::prohibitedTypeIsCheckedOnTheNormalisedName()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);

    QCOMPARE(FtController::forSession(m_Session.get())->isAcceptedFile(name), accepted);
}

void TestReceivedFiles::prohibitedIncomingFileIsRejectedUnsaved_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("prohibited") << "evil.exe";
    QTest::newRow("trailing dot") << "evil.exe.";
    QTest::newRow("zero-width space") << QStringLiteral("evil.ex\u200Be");
    QTest::newRow("object replacement") << QStringLiteral("evil.exe\uFFFC");
    QTest::newRow("private use") << QStringLiteral("evil.exe\uE000");
    QTest::newRow("unassigned") << QStringLiteral("evil.exe\u0378");
    // The name is cut at the NUL before its type is judged, which leaves "evil.exe"; the .pdf
    // behind it must not count.
    QTest::newRow("allowed type after a NUL") << QStringLiteral("evil.exe") + QChar(0) + QStringLiteral(".pdf");
}

void TestReceivedFiles::prohibitedIncomingFileIsRejectedUnsaved()
{
    QFETCH(QString, name);

    FTAdapter* ft = receive(name);
    QVERIFY(ft);
    QCOMPARE(ft->state(), int(FTAdapter::Rejected));
    QVERIFY(ft->localFilePath().isEmpty());
    QVERIFY(!ft->fileName().contains(QChar(0)));
    // Holds whether the folder was never made or was made and left empty.
    QCOMPARE(filesIn(m_Downloads), QStringList());
}

void TestReceivedFiles::longNameIsShortened_data()
{
    QTest::addColumn<QString>("sentName");
    QTest::addColumn<int>("earlier"); // files of that name received before
    QTest::addColumn<QString>("savedName");

    const QString a = QStringLiteral("a");
    QTest::newRow("ascii, no extension") << times(a, 300) << 0 << times(a, 255);
    // 251 letters and the 4 bytes of ".pdf" make 255.
    QTest::newRow("ascii, extension kept") << times(a, 300) + ".pdf" << 0 << times(a, 251) + ".pdf";
    QTest::newRow("whole extension kept") << times(a, 300) + ".tar.gz" << 0 << times(a, 248) + ".tar.gz";
    // The number takes its room from the base name: 247 letters and the 8 bytes of " (1).pdf" make
    // 255.
    QTest::newRow("numbered, still fits") << times(a, 300) + ".pdf" << 1 << times(a, 247) + " (1).pdf";
    QTest::newRow("exactly at the limit") << times(a, 251) + ".pdf" << 0 << times(a, 251) + ".pdf";
    // 125 characters of 2 bytes and ".txt" make 254 bytes; one more would make 256. The cut falls
    // between characters, so a saved name may end up short of the limit.
    QTest::newRow("two-byte characters") << times(QStringLiteral("\u00E9"), 200) + ".txt" << 0
                                         << times(QStringLiteral("\u00E9"), 125) + ".txt";
    QTest::newRow("three-byte characters")
        << times(QStringLiteral("\u20AC"), 100) + ".txt" << 0 << times(QStringLiteral("\u20AC"), 83) + ".txt";
    // Each character is two QChars and four bytes. 62 of them and ".txt" make 252 bytes, and a
    // 63rd would make 256.
    QTest::newRow("four-byte characters not split")
        << times(QStringLiteral("\U0001F600"), 70) + ".txt" << 0 << times(QStringLiteral("\U0001F600"), 62) + ".txt";
    // The extension is 5 characters but 9 bytes, a dot and four letters of 2 bytes, which leaves
    // 246 for the base name.
    QTest::newRow("multibyte extension") << times(a, 300) + QStringLiteral(".\u0434\u0430\u0442\u0430") << 0
                                         << times(a, 246) + QStringLiteral(".\u0434\u0430\u0442\u0430");
    // Everything after the first dot is too long to keep whole, so only ".pdf" is held on to and
    // the x part is cut: 7 + 244 + 4 = 255.
    QTest::newRow("long extension, last part kept") << "report." + times(QStringLiteral("x"), 300) + ".pdf" << 0
                                                    << "report." + times(QStringLiteral("x"), 244) + ".pdf";
    QTest::newRow("extension too long to keep") << "report." + times(QStringLiteral("x"), 300) << 0 << "report";
    // Cutting the long extension down to its first letters could leave ".exe". The saved name
    // loses its leading dot instead and is a plain base name of 3 + 252 bytes.
    QTest::newRow("no cut makes a type") << ".exe" + times(QStringLiteral("b"), 300) << 0
                                         << "exe" + times(QStringLiteral("b"), 252);
}

void TestReceivedFiles::longNameIsShortened()
{
    QFETCH(QString, sentName);
    QFETCH(int, earlier);
    QFETCH(QString, savedName);

    // pathconf() needs an existing folder to ask about. The expected names are worked out for 255
    // bytes, so the rows mean nothing under another limit.
    QVERIFY(QDir().mkpath(m_Downloads));
    if (::pathconf(QFile::encodeName(m_Downloads).constData(), _PC_NAME_MAX) != KNameBytes)
        QSKIP("The file system of the temporary folder takes names of another length");
    // These take the shortened name first, so that the file under test has to be numbered.
    for (int i = 0; i < earlier; ++i)
        QCOMPARE(receive(sentName)->state(), int(FTAdapter::Completed));

    FTAdapter* ft = receive(sentName);
    QVERIFY(ft);
    QCOMPARE(ft->state(), int(FTAdapter::Completed));
    // Only the name on disk is shortened; the adapter goes on showing the name as it was sent.
    QCOMPARE(ft->fileName(), sentName);
    const QString saved = QDir(m_Downloads).filePath(savedName);
    QCOMPARE(ft->localFilePath(), saved);
    // Measured on the encoded name, since the limit counts bytes: 125 two-byte characters and
    // ".txt" are 129 QChars but 254 bytes.
    QVERIFY(QFile::encodeName(savedName).size() <= KNameBytes);
    const QFileInfo info(saved);
    QVERIFY2(info.isFile(), qPrintable(saved));
    QCOMPARE(info.size(), KSize);
    QCOMPARE(modeOf(saved), KOwnerOnlyFile);
    // One file for each receipt: none replaced an earlier one, and no partial file was left
    // behind.
    QCOMPARE(filesIn(m_Downloads).size(), earlier + 1);
}

SOFTPHONE_TEST_MAIN_CORE(TestReceivedFiles)
#include "tst_receivedfiles.moc"
