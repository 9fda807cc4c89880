#include "tds_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <vector>

namespace {

constexpr std::uint8_t kPreLogin = 0x12;
constexpr std::uint8_t kTabularResult = 0x04;

// Waits for the socket to be readable; false on time-out.
bool readable(int socket, int milliseconds = 1000) {
    pollfd p{socket, POLLIN, 0};
    return poll(&p, 1, milliseconds) > 0;
}

// One TDS packet: its eight-byte header gives its whole length.
std::vector<std::uint8_t> readPacket(int socket) {
    std::vector<std::uint8_t> packet(8);
    std::size_t have = 0;
    while (have < packet.size()) {
        if (!readable(socket)) return {};
        const ssize_t n = recv(socket, packet.data() + have, packet.size() - have, 0);
        if (n <= 0) return {};
        have += std::size_t(n);
        if (have == 8) packet.resize(std::max<std::size_t>(8, (packet[2] << 8) | packet[3]));
    }
    return packet;
}

void sendAll(int socket, const std::vector<std::uint8_t>& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += std::size_t(n);
    }
}

std::vector<std::uint8_t> packet(std::uint8_t type, const std::vector<std::uint8_t>& payload) {
    const std::size_t length = 8 + payload.size();
    std::vector<std::uint8_t> bytes{type, 0x01, std::uint8_t(length >> 8), std::uint8_t(length), 0, 0, 1, 0};
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

// The server's pre-login: its version (SQL Server 2012) and its encryption.
std::vector<std::uint8_t> preLoginAnswer(std::uint8_t encryption) {
    const std::vector<std::pair<std::uint8_t, std::vector<std::uint8_t>>> options{
        {0x00, {11, 0, 0x0C, 0x38, 0, 0}},  // version
        {0x01, {encryption}},
        {0x02, {0}},  // instance
        {0x03, {}},   // thread id
        {0x04, {0}},  // MARS
    };
    std::vector<std::uint8_t> head, data;
    const std::size_t dataStart = 5 * options.size() + 1;
    for (const auto& [token, value] : options) {
        const std::size_t offset = dataStart + data.size();
        head.insert(head.end(),
                    {token, std::uint8_t(offset >> 8), std::uint8_t(offset), 0, std::uint8_t(value.size())});
        data.insert(data.end(), value.begin(), value.end());
    }
    head.push_back(0xFF);
    head.insert(head.end(), data.begin(), data.end());
    return packet(kTabularResult, head);
}

}  // namespace

PreLoginListener::PreLoginListener(Encryption offered) : offered_(offered) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(s, 4) != 0 ||
        getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (s >= 0) close(s);
        return;
    }
    socket_ = s;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

PreLoginListener::~PreLoginListener() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    if (socket_ >= 0) close(socket_);
}

void PreLoginListener::serve() {
    while (!stopping_) {
        if (!readable(socket_, 20)) continue;  // so that stopping is seen soon
        const int client = accept(socket_, nullptr, nullptr);
        if (client < 0) continue;
        if (const auto preLogin = readPacket(client); !preLogin.empty() && preLogin[0] == kPreLogin) {
            answered_ = true;  // before the answer, which the client may act on at once
            sendAll(client, preLoginAnswer(std::uint8_t(offered_)));
            // The client's TLS hello comes inside a pre-login packet.
            if (const auto hello = readPacket(client); !hello.empty() && hello[0] == kPreLogin) {
                static const std::array<std::uint8_t, 16> noTls{'n', 'o', ' ', 't', 'l', 's', ' ', 'h',
                                                                'e', 'r', 'e', ' ', 'a', 't', ' ', '!'};
                sendAll(client, packet(kPreLogin, {noTls.begin(), noTls.end()}));
                readPacket(client);  // until the client gives up
            }
        }
        close(client);
    }
}
