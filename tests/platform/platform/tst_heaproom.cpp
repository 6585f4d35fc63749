// Room on the heap for the sign-in's burst: it is made at the heap's top in one step, backed by huge
// pages where the kernel has them, serves the burst's small blocks, survives frees until released, and
// goes back to the system after.
#include "../../common/testmain.h"

#include <Orq/Utils/HeapRoom.h>

#include <QFile>
#include <QRegularExpression>

#include <malloc.h>
#include <sys/mman.h>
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

// A field of the kernel's account of the mapping holding address, empty when there is none.
QString mappingField(std::uintptr_t address, const QString& field)
{
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return QString();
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
        } else if (inside && line.startsWith(field + QLatin1Char(':'))) {
            return line.mid(field.size() + 1).trimmed();
        }
    }
    return QString();
}

// Whether the kernel may back the mapping holding address with huge pages.
bool hugePagesEligible(std::uintptr_t address)
{
    return mappingField(address, QStringLiteral("THPeligible")).contains(QLatin1Char('1'));
}

// What of the mapping holding address is in memory.
std::size_t residentBytes(std::uintptr_t address)
{
    return mappingField(address, QStringLiteral("Rss")).section(QLatin1Char(' '), 0, 0).toULongLong() * 1024;
}

// Whether the kernel fills pages in ahead on request (since Linux 5.14).
bool kernelPopulates()
{
#if defined(MADV_POPULATE_WRITE)
    const long page = sysconf(_SC_PAGESIZE);
    void* probe = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (probe == MAP_FAILED)
        return false;
    const bool populates = madvise(probe, page, MADV_POPULATE_WRITE) == 0;
    munmap(probe, page);
    return populates;
#else
    return false;
#endif
}

// What of the whole process is in memory.
std::size_t processResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toULongLong() * 1024;
    }
    return 0;
}

struct Session
{
    // The last block of the burst, which outlives the session well inside the room; the caller frees it.
    void* survivor = nullptr;
    // Whether its page could take a huge page while the room was held.
    bool hugeInRoom = false;
};

// A session: a burst of small blocks in a reserved room, all freed and given back but the last.
Session sessionWithSurvivor(std::size_t room)
{
    HeapRoom::reserve(room);
    std::vector<void*> blocks;
    std::uintptr_t kept = 0;
    while (kept < heapEnd() - room / 2) {
        blocks.push_back(malloc(1000));
        kept = reinterpret_cast<std::uintptr_t>(blocks.back());
    }
    Session session;
    session.hugeInRoom = hugePagesEligible(kept);
    HeapRoom::release();
    session.survivor = blocks.back();
    blocks.pop_back();
    for (void* block : blocks)
        free(block);
    HeapRoom::giveBack();
    return session;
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

    // A fault each would cost the burst far more than having the room in memory before it comes.
    void roomIsInMemoryBeforeTheBurstTouchesIt()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("A sanitizer's allocator stands in for the C library's heap.");
#endif
        if (!kernelPopulates())
            QSKIP("The kernel fills no pages in ahead.");
        const std::size_t room = 48 * KMiB;
        const std::size_t before = processResidentBytes();
        HeapRoom::reserve(room);
        QTRY_VERIFY2(processResidentBytes() >= before + room - 4 * KMiB,
            qPrintable(QString::number((processResidentBytes() - before) / KMiB)));
        HeapRoom::release();
        HeapRoom::giveBack();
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
        const Session session = sessionWithSurvivor(48 * KMiB);
        void* survivor = session.survivor;
        const auto kept = reinterpret_cast<std::uintptr_t>(survivor);
        QVERIFY(session.hugeInRoom);
        QVERIFY(!hugePagesEligible(kept));
        free(survivor);
        HeapRoom::giveBack();
    }

    // The next session's burst refills the holes the last one left: they take huge pages again, and
    // are in memory before the burst comes.
    void laterBurstRefillsTheGivenBackRange()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("A sanitizer's allocator stands in for the C library's heap.");
#endif
        if (hugePagesOff())
            QSKIP("The kernel lends no huge pages here.");
        const std::size_t room = 48 * KMiB;
        void* survivor = sessionWithSurvivor(room).survivor;
        const auto kept = reinterpret_cast<std::uintptr_t>(survivor);
        QVERIFY(!hugePagesEligible(kept));
        const std::size_t givenBack = residentBytes(kept);

        HeapRoom::reserve(room);
        QVERIFY(hugePagesEligible(kept));
        QTRY_VERIFY2(
            residentBytes(kept) >= givenBack + room / 4, qPrintable(QString::number(residentBytes(kept) / KMiB)));
        HeapRoom::release();
        free(survivor);
        HeapRoom::giveBack();
    }
};

SOFTPHONE_TEST_MAIN_CORE(TestHeapRoom)
#include "tst_heaproom.moc"
