/*
 * Gives clients on loopback one fixed answer, or silence, from a thread of its own. The
 * constructor readies the socket before it starts that thread, which takes clients one at a time
 * until the destructor shuts the listener down. The mutex guards the request line, which the
 * thread writes and callers read.
 */
#include "tests/support/LoopbackServer.h"

#include <fmt/format.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>
#include <vector>

namespace vortanel::test {

LoopbackServer::LoopbackServer(int status, const std::string& body, const std::string& headers)
    : LoopbackServer(RawAnswer{
          status == hang
              ? ""
              : fmt::format("HTTP/1.1 {} Test\r\nConnection: close\r\n{}Content-Length: {}\r\n\r\n{}", status,
                            headers, body.size(), body)}) {}

LoopbackServer::LoopbackServer(const RawAnswer& answer)
    : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The address names port 0, so bind() lets the kernel choose a free one, and getsockname()
    // writes it back for url().
    if (::bind(listener_, generic, size) || ::listen(listener_, 8) ||
        ::getsockname(listener_, generic, &size))
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    port_ = ntohs(address.sin_port);

    thread_ = std::thread(&LoopbackServer::serve, this, answer.bytes);
}

LoopbackServer::~LoopbackServer() {
    ::shutdown(listener_, SHUT_RDWR);
    // The shutdown makes accept4() fail, which ends the loop; the descriptor is closed only once
    // the thread no longer uses it.
    thread_.join();
    ::close(listener_);
}

std::string LoopbackServer::url() const {
    return fmt::format("http://127.0.0.1:{}", port_);
}

std::string LoopbackServer::lastRequest() const {
    const std::lock_guard lock(mutex_);
    return lastRequest_;
}

void LoopbackServer::serve(const std::string& answer) {
    // Clients of a hang stay connected until the server goes, since closing one would end its
    // wait.
    std::vector<int> waiting;
    for (int client; (client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        std::string request(4096, '\0');
        if (::recv(client, request.data(), request.size(), 0) > 0) {
            const std::lock_guard lock(mutex_);
            lastRequest_ = request.substr(0, request.find('\r'));
            ++requestCount_;
        }
        if (answer.empty()) {
            waiting.push_back(client);
        } else {
            ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }
    for (const int client : waiting)
        ::close(client);
}

} // namespace vortanel::test
