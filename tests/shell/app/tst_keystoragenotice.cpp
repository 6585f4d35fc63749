// A data folder that takes no new files: the credential store opens, but its key cannot be kept for
// the next start. The program still starts, and tells the user that saved options are lost.
#include "../../common/messagebox_answerer.h"
#include "../../common/testmain.h"

#include "application.h"
#include "libqml/utils/style.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Whether the folder takes no new entries: by its mode for a user, by the immutable flag for root,
// whom no mode stops. False where neither can be had.
bool setFolderLocked(const QString& path, bool locked)
{
    if (::geteuid() != 0) {
        const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        return QFile::setPermissions(path, locked ? open & ~QFile::Permissions(QFile::WriteOwner) : open);
    }
    const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = locked ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(folder, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(folder);
    return done;
}

} // namespace

class TestKeyStorageNotice : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    QTemporaryDir m_Dir;
    QString m_Locked;

private slots:
    void initTestCase()
    {
        QVERIFY(m_Dir.isValid());
        m_Locked = m_Dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(m_Locked));
        // The stores exist from an earlier start; the key was never written.
        for (const char* name : {"credentials_encrypted.db", "credentials.dat"}) {
            QFile store(m_Locked + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(store.open(QIODevice::WriteOnly));
        }
        if (!setFolderLocked(m_Locked, true))
            QSKIP("no way to keep this process from writing into a folder here");
        qputenv("QUORVANDEL_DATA_DIR", m_Locked.toUtf8());
    }

    void startTellsOfLostKey()
    {
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok});
        QVERIFY2(Application::instance()->initialize(), "a key that cannot be kept does not stop the start");
        QTRY_COMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().title, QCoreApplication::applicationName());
        QCOMPARE(answerer.seen().first().text, QStringLiteral("Saved options lost, please re-configure."));
        QCOMPARE(QFileInfo(m_Locked + QStringLiteral("/credentials_encrypted.db")).size(), qint64(0));
    }

    void cleanupTestCase()
    {
        if (!m_Locked.isEmpty())
            setFolderLocked(m_Locked, false);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestKeyStorageNotice)
#include "tst_keystoragenotice.moc"
