// The renderer probe: OpenGL that runs on the processor is told apart from a graphics card's, whose
// names may carry the same vendor words.
#include "../../common/testmain.h"

#include <Orq/Utils/System.h>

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
        QTest::newRow("swrast, upper case") << QByteArray("Mesa DRI SWRAST") << true;
        QTest::newRow("named rasterizer") << QByteArray("Software Rasterizer") << true;
        QTest::newRow("Mesa on a card") << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false;
        QTest::newRow("virtual card") << QByteArray("virgl (Mesa DRI)") << false;
        QTest::newRow("unknown") << QByteArray() << false;
    }
    void softwareRasteriser()
    {
        QFETCH(QByteArray, renderer);
        QFETCH(bool, software);
        QCOMPARE(Orq::Utils::GPUSettings::isSoftwareRasteriser(renderer), software);
    }
};

SOFTPHONE_TEST_MAIN_CORE(TestGpuSettings)
#include "tst_gpusettings.moc"
