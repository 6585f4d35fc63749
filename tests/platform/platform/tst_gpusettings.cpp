// The renderer probe: OpenGL that runs on the processor is told apart from a graphics card's, whose
// names may carry the same vendor words.
#include "../../common/testmain.h"

#include <Orq/Utils/System.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using Orq::Utils::GPUSettings::Backend;
// The Backend column of backendChoice_data passes through Qt's metatype system, so addColumn and
// QFETCH need this declaration. It has to stand at global scope, ahead of the first use of the
// type.
Q_DECLARE_METATYPE(Backend)

class TestGpuSettings : public QObject
{
    Q_OBJECT

private slots:
    void softwareRasteriser_data()
    {
        QTest::addColumn<QByteArray>("renderer");
        QTest::addColumn<bool>("software");
        QTest::newRow("llvmpipe") << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << true;
        QTest::newRow("softpipe") << QByteArray("softpipe") << true;
        // The name is matched whatever its case, and the word may stand anywhere in it.
        QTest::newRow("swrast, upper case") << QByteArray("Mesa DRI SWRAST") << true;
        QTest::newRow("named rasterizer") << QByteArray("Software Rasterizer") << true;
        // "Mesa" appears here and in the swrast row above, so that word alone must not decide the
        // answer.
        QTest::newRow("Mesa on a card") << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false;
        QTest::newRow("virtual card") << QByteArray("virgl (Mesa DRI)") << false;
        // An empty name counts as not software: without a name there is nothing to match.
        QTest::newRow("unknown") << QByteArray() << false;
    }
    void softwareRasteriser()
    {
        QFETCH(QByteArray, renderer);
        QFETCH(bool, software);
        QCOMPARE(Orq::Utils::GPUSettings::isSoftwareRasteriser(renderer), software);
    }

    void graphicsDevice_data()
    {
        QTest::addColumn<QStringList>("nodes");
        QTest::addColumn<bool>("device");
        QTest::newRow("none") << QStringList() << false;
        QTest::newRow("other devices") << QStringList{"null", "snd/pcmC0D0p", "nvme0"} << false;
        // The trailing slash makes graphicsDevice() create only the folder: a dri folder without a
        // node in it is no device.
        QTest::newRow("empty dri folder") << QStringList{"dri/"} << false;
        QTest::newRow("render node") << QStringList{"dri/renderD128"} << true;
        QTest::newRow("card node") << QStringList{"dri/card0"} << true;
        QTest::newRow("proprietary driver") << QStringList{"nvidia0", "nvidiactl"} << true;
        QTest::newRow("host's device in a guest") << QStringList{"dxg"} << true;
    }
    void graphicsDevice()
    {
        QFETCH(QStringList, nodes);
        QFETCH(bool, device);
        QTemporaryDir devices;
        for (const QString& node : nodes) {
            const QString path = devices.filePath(node);
            // For "dri/renderD128" the parent made is dri; for "dri/" the path before the last
            // slash is dri itself, so the folder exists though no file follows.
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            if (!node.endsWith('/')) {
                QFile file(path);
                // Opening for writing creates the empty file; a plain file is enough to stand for
                // a node.
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
        }
        QCOMPARE(Orq::Utils::GPUSettings::hasGraphicsDevice(devices.path()), device);
    }

    // OpenGL is only asked when its answer matters: loading its driver to ask costs memory for good.
    void backendChoice_data()
    {
        QTest::addColumn<bool>("userChose");
        QTest::addColumn<bool>("graphicsDevice");
        QTest::addColumn<bool>("openGL");
        QTest::addColumn<QByteArray>("renderer");
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<bool>("asked");
        QTest::newRow("user's choice") << true << true << true << QByteArray("llvmpipe") << Backend::AsChosen << false;
        QTest::newRow("user's choice, no device")
            << true << false << false << QByteArray() << Backend::AsChosen << false;
        // OpenGL would answer here, yet the missing device settles the choice first, so the probe
        // must stay uncalled.
        QTest::newRow("no device") << false << false << true << QByteArray("llvmpipe") << Backend::NoDevice << false;
        QTest::newRow("device, no OpenGL") << false << true << false << QByteArray() << Backend::NoOpenGL << true;
        QTest::newRow("device, rasteriser")
            << false << true << true << QByteArray("llvmpipe (LLVM 15.0.6)") << Backend::ProcessorOpenGL << true;
        QTest::newRow("card") << false << true << true << QByteArray("AMD Radeon RX 6600") << Backend::OpenGL << true;
    }
    void backendChoice()
    {
        QFETCH(bool, userChose);
        QFETCH(bool, graphicsDevice);
        QFETCH(bool, openGL);
        QFETCH(QByteArray, renderer);
        QFETCH(Backend, backend);
        QFETCH(bool, asked);
        bool wasAsked = false;
        // Stands for the real OpenGL query: it reports availability through the pointer, returns
        // the renderer's name, and notes that it was called.
        const auto probe = [&](bool* available) {
            wasAsked = true;
            *available = openGL;
            return openGL ? renderer : QByteArray();
        };
        QCOMPARE(Orq::Utils::GPUSettings::chooseBackend(userChose, graphicsDevice, probe), backend);
        QCOMPARE(wasAsked, asked);
    }
};

SOFTPHONE_TEST_MAIN_CORE(TestGpuSettings)
#include "tst_gpusettings.moc"
