// The emergency address on a computer where no browser opens: the waiting box says so and shows
// the page's address with a button that copies it; the copied address, pasted into a browser,
// opens the page once and the address is verified. No address and no log line carries the password,
// and no log line the code that opens the page.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/testmain.h"
#include "verificationboxes.h"

#include "Dialogs/message_window.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Simulation/AddressVerification.h>
#include <Orq/Simulation/Service.h>
#include <ZQ/Core/Logging/ApacheLogger.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using TestSupport::Demo::app;
using TestSupport::Verification::boxTitled;

namespace {

const QString KAccount = QStringLiteral("dave@demo.quorvandel.example");
const QString KPassword = QStringLiteral("Dave-S3cret#41");

QString fetch(QNetworkReply* reply)
{
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000))
        return QString();
    const QString body = QString::fromUtf8(reply->readAll());
    reply->deleteLater();
    return body;
}

} // namespace

class TestEmergencyAddressNoBrowserRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;
    // An empty search path: no browser program can be found.
    QTemporaryDir m_NoPrograms;

private slots:
    void initTestCase()
    {
        QVERIFY(m_NoPrograms.isValid());
        qputenv("PATH", m_NoPrograms.path().toLocal8Bit());
        qunsetenv("BROWSER");
        QVERIFY(TestSupport::startLog());
        QVERIFY(app()->initialize());
        Orq::Simulation::Service* service = app()->client()->service();
        Orq::Simulation::Account dave = service->account(KAccount);
        QCOMPARE(dave.userName, KAccount);
        dave.password = KPassword;
        service->addAccount(dave);
        service->setStepDelay(0);
    }

    void copiedAddressOpensThePage()
    {
        const qint64 logStart = QFile(ZQ::Core::Logging::ApacheLogger::currentLogFile()).size();
        app()->signin(QStringLiteral("dave"), KPassword, QString());
        QVERIFY(QTest::qWaitFor([] { return app()->getMainWindow() != nullptr; }));

        QTRY_VERIFY(boxTitled(QStringLiteral("Address Verification")));
        Dialogs::MessageWindow* question = boxTitled(QStringLiteral("Address Verification"));
        QVERIFY(QTest::qWaitForWindowExposed(question));
        QTest::mouseClick(question->buttonBox()->button(QDialogButtonBox::Yes), Qt::LeftButton);

        // The box tells that no browser came and shows where the page is.
        QTRY_VERIFY(boxTitled(QStringLiteral("Waiting...")));
        QPointer<Dialogs::MessageWindow> waiting = boxTitled(QStringLiteral("Waiting..."));
        QTRY_VERIFY2(waiting->text().contains(QStringLiteral("No browser opened")), qPrintable(waiting->text()));
        auto* copy = waiting->findChild<QPushButton*>(QStringLiteral("copyAddressButton"));
        QVERIFY(copy);
        QVERIFY(copy->isVisible());
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(copy, Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(!copied.isEmpty(), "nothing was copied");
        QVERIFY2(waiting->text().contains(copied), qPrintable(waiting->text()));
        QVERIFY(waiting->isVisible());
        // With QUORVANDEL_TEST_SHOTS naming a folder, the box's picture goes there to be looked at.
        const QString shots = qEnvironmentVariable("QUORVANDEL_TEST_SHOTS");
        if (!shots.isEmpty())
            waiting->grab().save(shots + QStringLiteral("/emergency-no-browser.png"));

        // The address as a user pastes it into a browser: the page, without the password.
        const QUrl page(copied);
        QVERIFY(page.isValid());
        QVERIFY2(
            !copied.contains(KPassword) && !copied.contains(QUrl::toPercentEncoding(KPassword)), qPrintable(copied));
        QVERIFY2(page.password().isEmpty(), qPrintable(copied));
        QNetworkAccessManager net;
        QUrl plain = page;
        plain.setUserInfo(QString());
        QVERIFY(fetch(net.get(QNetworkRequest(plain))).contains(QStringLiteral("name=\"street\"")));
        // The copied address opens the page once: pasted again, or by someone who saw it, it is spent.
        QNetworkAccessManager another;
        const QString again = fetch(another.get(QNetworkRequest(plain)));
        QVERIFY2(!again.contains(QStringLiteral("name=\"street\"")), qPrintable(again));

        QUrlQuery form;
        form.addQueryItem(QStringLiteral("street"), QStringLiteral("7%20Quay%20Street"));
        form.addQueryItem(QStringLiteral("city"), QStringLiteral("Springfield"));
        form.addQueryItem(QStringLiteral("postcode"), QStringLiteral("54321"));
        QUrl target = plain;
        target.setQuery(QString());
        QNetworkRequest request(target);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        const QString answer = fetch(net.post(request, form.toString(QUrl::FullyEncoded).toLatin1()));
        QVERIFY2(answer.contains(QStringLiteral("has been verified")), qPrintable(answer));

        QTRY_VERIFY(waiting.isNull());
        QCOMPARE(app()->client()->service()->addressVerification()->verifiedAddress(KAccount),
            QStringLiteral("7 Quay Street\nSpringfield\n54321"));
        QVERIFY(app()->currentSession());

        // Nothing the program wrote, its own records or the toolkit's, carries the password.
        QFile log(ZQ::Core::Logging::ApacheLogger::currentLogFile());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.seek(logStart));
        const QByteArray written = log.readAll();
        QVERIFY(!written.isEmpty());
        QVERIFY2(!written.contains(KPassword.toUtf8()), "the log carries the password");
        QVERIFY2(!written.contains(QUrl::toPercentEncoding(KPassword)), "the log carries the encoded password");
        // Nor what opens the page in the address.
        const QString code = QUrlQuery(page).queryItems().value(0).second;
        QVERIFY(!code.isEmpty());
        QVERIFY2(!written.contains(code.toUtf8()), "the log carries the page's code");
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestEmergencyAddressNoBrowserRoad)
#include "tst_emergencyaddressnobrowserroad.moc"
