// Second process for tst_localservers: another user of the machine, who opens connections to a
// loopback port and holds them.
//
//   localserver_flood <port> <count> <batch>
//       Opens count connections to 127.0.0.1:<port>, a batch at a time. After each batch it prints
//       "OPEN <connections so far> <connections that failed so far>" and waits for a line on standard
//       input before the next one; after the last it prints "HELD <count> <failed>" and holds them
//       until standard input ends. Prints "LIMIT <descriptors>" and exits 2 when it may not hold that
//       many descriptors.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A connection whose handshake takes longer has failed: the kernel gave up retrying long before.
const int KBatchTimeoutMs = 60000;
// The connections come from this many addresses of 127.0.0.0/8: from one, the kernel would search
// ever longer for a free port as they fill its range.
const int KSourceAddresses = 64;

bool allowDescriptors(rlim_t wanted)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return false;
    if (limit.rlim_cur >= wanted)
        return true;
    limit.rlim_cur = wanted;
    // Only root may raise the ceiling.
    if (limit.rlim_max < wanted)
        limit.rlim_max = wanted;
    return ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

bool bindSource(int fd, int index)
{
    const int noPort = 1;
    sockaddr_in source{};
    source.sin_family = AF_INET;
    source.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 1 + uint32_t(index % KSourceAddresses));
    return ::setsockopt(fd, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &noPort, sizeof noPort) == 0
        && ::bind(fd, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0;
}

// Starts the connections of one batch and waits until each has connected or failed; returns the
// number that failed.
int connectBatch(const sockaddr_in& address, int count, std::vector<int>& held)
{
    std::vector<pollfd> pending;
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            ++failed;
            continue;
        }
        held.push_back(fd);
        if (!bindSource(fd, int(held.size()))) {
            ++failed;
            continue;
        }
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            continue;
        if (errno == EINPROGRESS)
            pending.push_back(pollfd{fd, POLLOUT, 0});
        else
            ++failed;
    }
    while (!pending.empty()) {
        if (::poll(pending.data(), pending.size(), KBatchTimeoutMs) <= 0)
            return failed + int(pending.size());
        std::vector<pollfd> still;
        for (const pollfd& entry : pending) {
            if (entry.revents == 0) {
                still.push_back(pollfd{entry.fd, POLLOUT, 0});
                continue;
            }
            int error = 0;
            socklen_t length = sizeof error;
            if (::getsockopt(entry.fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
                ++failed;
        }
        pending.swap(still);
    }
    return failed;
}

bool waitForLine()
{
    char line[64];
    return std::fgets(line, sizeof line, stdin) != nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: localserver_flood <port> <count> <batch>\n", stderr);
        return 64;
    }
    const int port = std::atoi(argv[1]);
    const int count = std::atoi(argv[2]);
    const int batch = std::atoi(argv[3]);
    if (port <= 0 || port > 65535 || count <= 0 || batch <= 0)
        return 64;
    const rlim_t wanted = rlim_t(count) + 16;
    if (!allowDescriptors(wanted)) {
        std::printf("LIMIT %llu\n", static_cast<unsigned long long>(wanted));
        return 2;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);

    std::vector<int> held;
    held.reserve(size_t(count));
    int opened = 0;
    int failed = 0;
    while (opened < count) {
        const int now = batch < count - opened ? batch : count - opened;
        failed += connectBatch(address, now, held);
        opened += now;
        if (opened == count)
            break;
        std::printf("OPEN %d %d\n", opened, failed);
        std::fflush(stdout);
        if (!waitForLine())
            return 0;
    }
    std::printf("HELD %d %d\n", opened, failed);
    std::fflush(stdout);
    while (waitForLine()) { }
    return 0;
}
