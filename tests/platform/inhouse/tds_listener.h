// A loopback listener that plays a SQL Server's pre-login and nothing more,
// so the real driver's failures at setting up a connection can be met
// without a server.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

class PreLoginListener {
public:
    enum class Encryption : std::uint8_t { Off = 0, On = 1, NotSupported = 2 };
    // After answering the pre-login with `offered`: when the client goes on
    // with a TLS handshake, its first record is answered with bytes that are
    // no TLS at all.
    explicit PreLoginListener(Encryption offered);
    ~PreLoginListener();
    PreLoginListener(const PreLoginListener&) = delete;
    PreLoginListener& operator=(const PreLoginListener&) = delete;

    int port() const { return port_; }
    bool listening() const { return socket_ >= 0; }
    // True once a client's pre-login has come and is answered.
    bool answered() const { return answered_; }

private:
    void serve();

    Encryption offered_;
    int socket_ = -1;
    int port_ = 0;
    std::atomic<bool> answered_{false};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};
