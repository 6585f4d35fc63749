// Where a remembered password ends up: a user signs in through the login window with "Remember
// password", confirms the emergency address, opens the hub and the preferences and signs out. The
// password, in any of the spellings it travels in, is then nowhere in the data folder but in the
// credential store, and every file there is the user's alone.
#include "../../common/hubserver.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/preferencesroad.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Dialogs/message_window.h"
#include "Providers/menu_action_provider.h"
#include "application.h"
#include "libqml/components/loginwindow.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/AddressVerification.h>
#include <Orq/Simulation/Service.h>
#include <Orq/Utils/Path.h>
#include <ZQ/Core/Logging/ApacheLogger.h>

#include <QAction>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPointF>
#include <QPushButton>
#include <QQuickItem>
#include <QStringList>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

using TestSupport::Demo::app;

namespace {

// Typed by the test, so plain ASCII; "+" and "/" make its Base64 and percent spellings differ.
const QString KPassword = QStringLiteral("Rm8+Secret/Pw?");
const QString KUser = QStringLiteral("dave");

// The files that keep the remembered password, scrambled.
const QStringList KCredentialStore{QStringLiteral("credentials_encrypted.db"), QStringLiteral("credentials.dat")};

// Desktop entries the program registers go to the desktop's folder, and the single-instance lock
// to the user's runtime folder; the tests place both here.
const QString KDesktopFolder = QStringLiteral("xdg-data");
const QString KInstanceLock = QStringLiteral("qtsingleapp-");

QQuickItem* formItem(const char* name)
{
    QML::LoginWindow* window = app()->loginWindow();
    return window ? TestSupport::findItem(window->contentItem(), QString::fromLatin1(name)) : nullptr;
}

void click(QQuickItem* item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(app()->loginWindow(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

bool typeInto(const char* name, const QString& text)
{
    QQuickItem* field = formItem(name);
    if (!field || !field->isVisible())
        return false;
    click(field);
    QTest::keyClick(app()->loginWindow(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(app()->loginWindow(), Qt::Key_Delete);
    for (const QChar c : text)
        QTest::keyClick(app()->loginWindow(), c.toLatin1());
    return field->property(name == QByteArray("usernameBox") ? "editText" : "text").toString() == text;
}

Dialogs::MessageWindow* boxTitled(const QString& title)
{
    for (Dialogs::MessageWindow* box : TestSupport::openMessageBoxes()) {
        if (box->windowTitle() == title)
            return box;
    }
    return nullptr;
}

int fileMode(const QString& path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// The password as it may be written: typed, in Base64 (with or without percent-encoding), and
// percent-encoded.
QList<QByteArray> spellings()
{
    const QByteArray base64 = KPassword.toUtf8().toBase64();
    return {KPassword.toUtf8(), base64, QUrl::toPercentEncoding(QString::fromLatin1(base64)),
        QUrl::toPercentEncoding(KPassword), KPassword.toUtf8().toBase64(QByteArray::Base64UrlEncoding)};
}

} // namespace

// Stands in for the user's browser: the web addresses the program opens there.
class BrowserStandIn : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;

    BrowserStandIn()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    }
    ~BrowserStandIn() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

public slots:
    void open(const QUrl& url) { opened << url; }
};

class TestSecretsRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    TestSupport::HubServer m_Hub;
    mode_t m_Umask = 022;

private slots:
    void initTestCase()
    {
        // The usual mask, under which a file or folder made without care is open to everyone.
        m_Umask = ::umask(022);
        QVERIFY(m_Hub.listen(QHostAddress::LocalHost));
        QVERIFY(TestSupport::startLog());
        QVERIFY(app()->initialize());
        Orq::Simulation::Service* service = app()->client()->service();
        service->setStepDelay(0);
        Orq::Simulation::Account account = service->account(TestSupport::Demo::address(KUser));
        account.password = KPassword;
        account.configuration.insert(Orq::Configuration::ConfigId::Hub, true);
        account.configuration.insert(Orq::Configuration::ConfigId::HubUrl,
            QStringLiteral("http://127.0.0.1:%1/hub?user=%(UserName)&p=%(Password)").arg(m_Hub.serverPort()));
        service->addAccount(account);
        Orq::Settings(Orq::Settings::ApplicationSettings)
            .setValue(QStringLiteral("settings/hub/hub_service_enabled"), true);
    }

    void cleanupTestCase() { ::umask(m_Umask); }

    void rememberedPasswordStaysInTheStore()
    {
        BrowserStandIn browser;
        // Sign-in through the login window, the password remembered.
        QML::LoginWindow* login = app()->loginWindow();
        QVERIFY(login && QTest::qWaitForWindowExposed(login));
        QVERIFY(typeInto("usernameBox", KUser));
        QVERIFY(typeInto("passwordField", KPassword));
        QQuickItem* remember = formItem("rememberPasswordBox");
        QVERIFY(remember);
        if (!remember->property("checked").toBool())
            click(remember);
        QVERIFY(login->rememberPasswordChecked());
        click(formItem("signInButton"));
        QTRY_VERIFY_WITH_TIMEOUT(app()->getMainWindow(), 30000);

        // The emergency address: the question, the provider's page in the browser, the service's
        // verdict.
        QTRY_VERIFY(boxTitled(QStringLiteral("Address Verification")));
        boxTitled(QStringLiteral("Address Verification"))->buttonBox()->button(QDialogButtonBox::Yes)->click();
        QTRY_VERIFY(boxTitled(QStringLiteral("Waiting...")));
        QTRY_COMPARE(browser.opened.size(), 1);
        QTRY_COMPARE(app()->client()->service()->addressVerification()->openStatusStreams(), 1);
        app()->client()->service()->addressVerification()->endVerifications(0);
        QTRY_VERIFY(!boxTitled(QStringLiteral("Waiting...")));

        // The hub.
        QML::MainWindow* main = app()->getMainWindow();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        main->showHub();
        QQuickItem* web = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((web = TestSupport::Road::item(QStringLiteral("hubWebView"))), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(web->property("title").toString(), QStringLiteral("hub ready"), 60000);

        // The preferences, on the pages that deal with the account.
        namespace Preferences = TestSupport::Preferences;
        QVERIFY(Preferences::openFromMenu());
        QVERIFY(Preferences::choosePage(Preferences::SettingsPageType::General));
        QVERIFY(Preferences::choosePage(Preferences::SettingsPageType::Advanced));

        app()->getMenuActionProvider()->getAction(Providers::ActionSignOut)->trigger();
        QTRY_VERIFY(!app()->currentSession());
        QTRY_VERIFY(app()->loginWindow() && app()->loginWindow()->isVisible());

        // What left the program for other programs: the browser's address and the hub's requests.
        QVERIFY(!browser.opened.isEmpty());
        QStringList travelled{browser.opened.first().toString(QUrl::FullyEncoded)};
        travelled += m_Hub.requests();
        for (const QString& address : qAsConst(travelled)) {
            for (const QByteArray& spelling : spellings())
                QVERIFY2(!address.toUtf8().contains(spelling), qPrintable(address));
        }

        // Every file of the data folder, the logs among them.
        const QString data = Orq::Utils::Path::writableDataPath();
        QVERIFY(QFileInfo(ZQ::Core::Logging::ApacheLogger::currentLogFile()).absolutePath().startsWith(data));
        int files = 0;
        QStringList found;
        QDirIterator it(
            data, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = QDir(data).relativeFilePath(path);
            const QFileInfo info = it.fileInfo();
            const int mode = fileMode(path);
            const bool elsewhereOutsideTests
                = relative.startsWith(KDesktopFolder) || relative.startsWith(KInstanceLock);
            if (!elsewhereOutsideTests && (mode & 077) != 0)
                found << QStringLiteral("%1 has mode %2").arg(relative).arg(mode, 4, 8, QLatin1Char('0'));
            if (!info.isFile() || KCredentialStore.contains(relative))
                continue;
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(relative));
            const QByteArray content = file.readAll();
            for (const QByteArray& spelling : spellings()) {
                if (content.contains(spelling))
                    found << relative + QStringLiteral(" holds ") + QString::fromLatin1(spelling);
            }
            ++files;
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        QVERIFY2(files > 3, qPrintable(QString::number(files)));
        QVERIFY(fileMode(data) >= 0 && (fileMode(data) & 077) == 0);
        for (const QString& store : KCredentialStore)
            QCOMPARE(fileMode(data + QLatin1Char('/') + store), 0600);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestSecretsRoad)
#include "tst_secretsroad.moc"
