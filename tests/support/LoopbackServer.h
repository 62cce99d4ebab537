#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace vortanel::test {

/// A real HTTP server on a free loopback port that gives every request the same answer.
class LoopbackServer {
public:
    /// As a status: accept the request and never answer.
    static constexpr int hang = 0;

    /// Bytes sent as they stand, however cut short, before the connection is closed. None is a hang.
    struct RawAnswer {
        std::string bytes;
    };

    LoopbackServer(int status, const std::string& body, const std::string& headers = "");
    explicit LoopbackServer(const RawAnswer& answer);
    ~LoopbackServer();

    /// Scheme, host and port.
    std::string url() const;
    int requestCount() const { return requestCount_; }
    /// The first line of the latest request, such as "GET /a.txt HTTP/1.1".
    std::string lastRequest() const;

private:
    void serve(const std::string& answer);

    int listener_;
    int port_ = 0;
    std::atomic<int> requestCount_ = 0;
    mutable std::mutex mutex_;
    std::string lastRequest_;
    std::thread thread_;
};

} // namespace vortanel::test
