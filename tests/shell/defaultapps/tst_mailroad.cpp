// E-mail to a contact as a user with a mail program meets it: the desktop lists a program for
// mailto links, so after sign-in the contact's menu offers Email, and choosing it hands the
// contact's address to that program.
#include "../../common/hoverpointer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Contacts/IContact.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QPointF>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

namespace {

using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

QObject* drawnMenu()
{
    QQuickItem* host = item(QStringLiteral("contextMenuHost"));
    return host ? host->property("menu").value<QObject*>() : nullptr;
}

bool popupVisible(QObject* menu)
{
    return menu && menu->property("__popupVisible").toBool();
}

} // namespace

// Stands in for the mail program: the links the desktop would hand it are recorded.
class MailCatcher : public QObject
{
    Q_OBJECT
public:
    MailCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open"); }
    ~MailCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

class TestMailRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        // A mail program installed for the user (the data folder of the tests is a private one).
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
        QVERIFY(folder.startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
        QVERIFY(QDir().mkpath(folder));
        QFile entry(folder + QStringLiteral("/test-mailer.desktop"));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Test Mailer\nExec=sh -c true %u\n"
                    "MimeType=x-scheme-handler/mailto;\n");
        entry.close();
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown));
    }

    void emailFromTheContactMenuReachesTheMailProgram()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        MailCatcher mailer;
        mainWindow()->showContactList();
        QTRY_VERIFY(!TestSupport::Hover::contactRows(mainWindow()).isEmpty());
        const int row = TestSupport::Hover::firstContactRow(
            mainWindow(), [](const Orq::Contacts::IContact* contact) { return !contact->imAddress().isEmpty(); });
        QVERIFY(row >= 0);
        const QString address = TestSupport::Hover::contactAt(mainWindow(), row)->imAddress();
        QQuickItem* list = item(QStringLiteral("contactList"));
        QVERIFY(list);
        QVERIFY(TestSupport::Hover::rightClickContactRow(mainWindow(), list, row));
        QObject* menu = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return popupVisible(menu = drawnMenu()); }));
        QVERIFY(TestSupport::Road::clickDrawnEntry(menu, QStringLiteral("Email")));
        QTRY_COMPARE(mailer.opened.size(), 1);
        QCOMPARE(mailer.opened.constFirst().scheme(), QStringLiteral("mailto"));
        QCOMPARE(mailer.opened.constFirst().path(), address);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestMailRoad)
#include "tst_mailroad.moc"
