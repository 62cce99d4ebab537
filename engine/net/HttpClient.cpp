#include "engine/net/HttpClient.h"

#include "engine/core/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <future>
#include <memory>
#include <thread>

namespace engine {
namespace {

std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > HttpClient::maxBodySize)
        return 0;
    body.append(bytes, count);
    return count;
}

/// Learns from the header lines whether the headers of the latest answer came to their end: each answer of
/// a redirect or an interim one begins with a status line, and its headers end with an empty line.
std::size_t noteHeaderLine(char* bytes, std::size_t, std::size_t count, void* target) {
    const std::string_view line(bytes, count);
    bool& ended = *static_cast<bool*>(target);
    if (line.starts_with("HTTP/"))
        ended = false;
    else if (line == "\r\n" || line == "\n")
        ended = true;
    return count;
}

/// Runs a transfer to its end, or until a stop is requested.
CURLcode perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), transfer);
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested())
        curl_multi_poll(multi.get(), nullptr, 0, 100, nullptr);

    int unread = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &unread);
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

HttpResponse fetch(const std::stop_token& stop, const std::string& url, std::chrono::milliseconds timeout) {
    HttpResponse response;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    CURL* handle = transfer.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L); // Do not wait for a name look-up that hangs.
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);
    // A connection closed within the headers is no error to curl, and would pass for an empty answer.
    bool headersEnded = false;
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, noteHeaderLine);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &headersEnded);

    const CURLcode result = perform(handle, stop);
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.succeeded = result == CURLE_OK && headersEnded && status / 100 == 2;
    log("GET {}: status {}, {}", url, status, curl_easy_strerror(result));
    return response;
}

} // namespace

struct HttpClient::Request {
    Callback callback;
    std::chrono::steady_clock::time_point started;
    std::future<HttpResponse> response;
    std::jthread worker;

    bool hasEnded() const { return response.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};

HttpClient::HttpClient(std::chrono::milliseconds timeout) : timeout_(timeout) {}

HttpClient::~HttpClient() = default;

void HttpClient::get(const std::string& url, Callback callback) {
    if (url.empty())
        return;
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    std::packaged_task<HttpResponse(std::stop_token)> task(
        [url, timeout = timeout_](const std::stop_token& stop) { return fetch(stop, url, timeout); });
    auto response = task.get_future();
    requests_.push_back({std::move(callback), std::chrono::steady_clock::now(), std::move(response),
                         std::jthread(std::move(task))});
}

void HttpClient::deliver() {
    // A callback may start or drop requests, so each search begins afresh.
    for (;;) {
        const auto ended = std::ranges::find_if(requests_, &Request::hasEnded);
        if (ended == requests_.end())
            return;
        Request request = std::move(*ended);
        requests_.erase(ended);
        request.callback(request.response.get());
    }
}

void HttpClient::dropPending() {
    requests_.clear();
}

void HttpClient::awaitAnswers(std::chrono::milliseconds patience) {
    for (const Request& request : requests_)
        request.response.wait_until(request.started + patience);
}

} // namespace engine
