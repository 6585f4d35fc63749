// Second process for tst_localservers: another user of the machine, started under another user id,
// who sends one request per connection to a loopback port, as fast as the server closes them.
//
//   localserver_stranger <port> <request in base64> <count>
//       Sends the request on count connections, one after the other (0: until standard input ends).
//       Prints "STARTED" once the first connection has ended, and at the end
//       "DONE <connections> <answered> <failed>": the connections made, those that received any
//       byte of an answer, and those that could not connect.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A server that keeps the connection open this long is taken as answering nothing more.
const int KReadTimeoutSeconds = 10;

std::string fromBase64(const char* text)
{
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    unsigned int buffer = 0;
    int bits = 0;
    for (const char* c = text; *c != '\0' && *c != '='; ++c) {
        const size_t value = alphabet.find(*c);
        if (value == std::string::npos)
            continue;
        buffer = (buffer << 6) | unsigned(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(char((buffer >> bits) & 0xff));
        }
    }
    return bytes;
}

bool inputEnded()
{
    pollfd entry{0, POLLIN, 0};
    if (::poll(&entry, 1, 0) <= 0)
        return false;
    char buffer[64];
    return ::read(0, buffer, sizeof buffer) <= 0;
}

// -1 when the connection could not be made; otherwise the bytes of the answer.
long exchange(const sockaddr_in& address, const std::string& request)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    timeval timeout{KReadTimeoutSeconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    // A server that closes at once makes the send fail; that is its answer.
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    long received = 0;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        received += long(got);
    }
    ::close(fd);
    return received;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: localserver_stranger <port> <request in base64> <count>\n", stderr);
        return 64;
    }
    const int port = std::atoi(argv[1]);
    const std::string request = fromBase64(argv[2]);
    const long count = std::atol(argv[3]);
    if (port <= 0 || port > 65535 || count < 0)
        return 64;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);

    long connections = 0;
    long answered = 0;
    long failed = 0;
    while (count == 0 ? !inputEnded() : connections + failed < count) {
        const long received = exchange(address, request);
        if (received < 0) {
            ++failed;
        } else {
            ++connections;
            answered += received > 0 ? 1 : 0;
        }
        if (connections + failed == 1) {
            std::puts("STARTED");
            std::fflush(stdout);
        }
    }
    std::printf("DONE %ld %ld %ld\n", connections, answered, failed);
    std::fflush(stdout);
    return 0;
}
