// Room on the heap for the sign-in's burst: it is made at the heap's top in one step, backed by huge
// pages where the kernel has them, serves the burst's small blocks, survives frees until released, and
// goes back to the system after.
#include "../../common/testmain.h"

#include <Orq/Utils/HeapRoom.h>

#include <QFile>
#include <QRegularExpression>

#include <malloc.h>
#include <unistd.h>

#include <vector>

namespace HeapRoom = Orq::Utils::HeapRoom;

namespace {

const std::size_t KMiB = std::size_t(1) << 20;

std::uintptr_t heapEnd()
{
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

// The free room at the heap's top.
std::size_t topRoom()
{
    return mallinfo2().keepcost;
}

bool hugePagesOff()
{
    QFile setting(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    return !setting.open(QIODevice::ReadOnly) || setting.readAll().contains("[never]");
}

// Whether the kernel may back the mapping holding address with huge pages.
bool hugePagesEligible(std::uintptr_t address)
{
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    static const QRegularExpression range(QStringLiteral("^([0-9a-f]+)-([0-9a-f]+) "));
    bool inside = false;
    // The kernel's files have no size: read to the end rather than asking whether it is reached.
    const QList<QByteArray> lines = maps.readAll().split('\n');
    for (const QByteArray& bytes : lines) {
        const QString line = QString::fromLatin1(bytes);
        const QRegularExpressionMatch match = range.match(line);
        if (match.hasMatch()) {
            inside = match.captured(1).toULongLong(nullptr, 16) <= address
                && address < match.captured(2).toULongLong(nullptr, 16);
        } else if (inside && line.startsWith(QLatin1String("THPeligible:"))) {
            return line.contains(QLatin1Char('1'));
        }
    }
    return false;
}

} // namespace

class TestHeapRoom : public QObject
{
    Q_OBJECT

private slots:
    void smallRoomLeavesTheHeapAlone()
    {
        const std::uintptr_t before = heapEnd();
        HeapRoom::reserve(KMiB);
        QCOMPARE(heapEnd(), before);
        HeapRoom::release();
    }

    void roomServesTheBurstUntilReleased()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("A sanitizer's allocator stands in for the C library's heap.");
#endif
        const std::size_t room = 48 * KMiB;
        const std::uintptr_t before = heapEnd();
        const std::size_t inUse = mallinfo2().uordblks;
        HeapRoom::reserve(room);
        const std::uintptr_t after = heapEnd();
        QVERIFY2(topRoom() >= room, qPrintable(QString::number(topRoom())));
        // Room, not a block kept.
        QVERIFY(mallinfo2().uordblks < inUse + KMiB);
        if (!hugePagesOff())
            QVERIFY(hugePagesEligible(after - KMiB));

        // Large blocks still get mappings of their own, outside the heap.
        void* large = malloc(64 * KMiB);
        QVERIFY(reinterpret_cast<std::uintptr_t>(large) > after || reinterpret_cast<std::uintptr_t>(large) < before);
        free(large);

        // Many small blocks, a fifth of the room, fit without the heap growing again.
        std::vector<void*> blocks;
        blocks.reserve(75000);
        for (int i = 0; i < 75000; ++i)
            blocks.push_back(malloc(100 + i % 64));
        QCOMPARE(heapEnd(), after);
        // Freed from the top down, they stay as room for the rest of the burst.
        for (auto block = blocks.rbegin(); block != blocks.rend(); ++block)
            free(*block);
        blocks.clear();
        QVERIFY(heapEnd() >= after - KMiB);

        // Once released, the next free at the top gives the untouched rest of the room back.
        HeapRoom::release();
        void* last = malloc(200 * 1024);
        free(last);
        QVERIFY2(heapEnd() < after - room / 2, qPrintable(QString::number(after - heapEnd())));
        QVERIFY(topRoom() < 8 * KMiB);
    }

    // What is given back stays given back: a range still advised for huge pages would let the kernel
    // merge whole huge pages around the few blocks a session leaves behind.
    void givenBackRoomTakesNoHugePages()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("A sanitizer's allocator stands in for the C library's heap.");
#endif
        if (hugePagesOff())
            QSKIP("The kernel lends no huge pages here.");
        const std::size_t room = 48 * KMiB;
        HeapRoom::reserve(room);
        // Blocks of the burst, the last of which outlives the session well inside the room.
        std::vector<void*> blocks;
        std::uintptr_t kept = 0;
        while (kept < heapEnd() - room / 2) {
            blocks.push_back(malloc(1000));
            kept = reinterpret_cast<std::uintptr_t>(blocks.back());
        }
        QVERIFY(hugePagesEligible(kept));
        HeapRoom::release();
        void* survivor = blocks.back();
        blocks.pop_back();
        for (void* block : blocks)
            free(block);
        HeapRoom::giveBack();
        QCOMPARE(reinterpret_cast<std::uintptr_t>(survivor), kept);
        QVERIFY(!hugePagesEligible(kept));
        free(survivor);
        HeapRoom::giveBack();
    }
};

SOFTPHONE_TEST_MAIN_CORE(TestHeapRoom)
#include "tst_heaproom.moc"
