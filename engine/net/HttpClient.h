#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <string>

namespace engine {

struct HttpResponse {
    /// True only for a complete answer with a 2xx status.
    bool succeeded = false;
    /// 0 when no answer came.
    int status = 0;
    std::string body;
};

/// Fetches small files over http or https in the background. For use on the main thread.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// A longer body is a failure.
    static constexpr std::size_t maxBodySize = std::size_t{64} * 1024;

    explicit HttpClient(std::chrono::milliseconds timeout = std::chrono::seconds(15));
    ~HttpClient();

    /// Starts a request; `callback` runs in a later `deliver`. An empty address means no request and no call.
    void get(const std::string& url, Callback callback);

    /// Runs the callbacks of the requests that have ended.
    void deliver();

    /// Breaks off every request at once, without running its callback.
    void dropPending();

    /// Blocks until every request has ended or is `patience` old, so that a virtual clock need not outrun
    /// them.
    void awaitAnswers(std::chrono::milliseconds patience);

private:
    struct Request;

    std::chrono::milliseconds timeout_;
    std::list<Request> requests_;
};

} // namespace engine
