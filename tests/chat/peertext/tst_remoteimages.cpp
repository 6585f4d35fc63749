// A view on the shared engine loads its own local pictures, but a picture or a rich text that names a
// remote address never makes the program connect to it: such addresses come from peers.
#include "../../common/logwatch.h"
#include "../../common/testmain.h"

#include "Utils/Shell/shared_qml_engine.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

// Image.status of Qt Quick.
const int KImageReady = 1;
const int KImageError = 3;

} // namespace

class TestRemoteImages : public QObject
{
    Q_OBJECT

private slots:
    void remoteAddressesAreNeverContacted();
};

void TestRemoteImages::remoteAddressesAreNeverContacted()
{
    QVERIFY(TestSupport::startLog());
    const TestSupport::LogWatch log;
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    int connections = 0;
    connect(&server, &QTcpServer::newConnection, this, [&] {
        ++connections;
        delete server.nextPendingConnection();
    });
    const QString remote = QStringLiteral("http://127.0.0.1:%1/face.png").arg(server.serverPort());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString local = dir.filePath(QStringLiteral("face.png"));
    QImage face(8, 8, QImage::Format_ARGB32);
    face.fill(Qt::red);
    QVERIFY(face.save(local));

    QObject owner;
    new Utils::SharedQmlEngineHelper(&owner);
    QQmlComponent component(Utils::SharedQmlEngineHelper::engine());
    component.setData(QStringLiteral("import QtQuick 2.5\n"
                                     "Item {\n"
                                     "  property alias localStatus: localImage.status\n"
                                     "  property alias remoteStatus: remoteImage.status\n"
                                     "  Image { id: localImage; source: '%1' }\n"
                                     "  Image { id: remoteImage; source: '%2' }\n"
                                     "  Text { textFormat: Text.RichText; text: '<img src=\"%3\">' }\n"
                                     "}\n")
                          .arg(QUrl::fromLocalFile(local).toString(), remote, remote + QStringLiteral("?text"))
                          .toUtf8(),
        QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));

    QTRY_COMPARE(root->property("localStatus").toInt(), KImageReady);
    QTRY_COMPARE(root->property("remoteStatus").toInt(), KImageError);
    // Each of the two remote addresses was turned away where a request would have gone out, so none can
    // reach the server later.
    const auto refused
        = [&log] { return log.texts().filter(QStringLiteral("Refused a remote resource for a view")).size(); };
    QTRY_COMPARE(refused(), 2);
    QCOMPARE(connections, 0);
}

SOFTPHONE_TEST_MAIN_GUI(TestRemoteImages)
#include "tst_remoteimages.moc"
