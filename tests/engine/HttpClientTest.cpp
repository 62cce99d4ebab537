/*
 * Checks, over loopback connections, which answers HttpClient counts as a success and when it
 * calls back. The first three tests go through `fetch`, which takes one request from start to
 * delivery on a client of its own. The servers play back a status and body or raw bytes, so an
 * answer can break off at a chosen point. The last test drives a client directly, since it needs a
 * finished and an open request at once.
 */
#include "engine/net/HttpClient.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <optional>

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace vortanel::test;

// Needs the callback to have run: `value()` throws if `deliver()` brought no answer. The default
// timeout of 20s lies below the 30s wait, so a request that times out can still be answered, as a
// failure, before the wait ends.
HttpResponse fetch(const std::string& url, std::chrono::milliseconds timeout = 20s) {
    std::optional<HttpResponse> answer;
    HttpClient client(timeout);
    client.get(url, [&](const HttpResponse& response) { answer = response; });
    client.awaitAnswers(30s);
    EXPECT_FALSE(answer) << "callbacks run only in deliver()";
    client.deliver();
    return answer.value();
}

TEST(HttpClient, FollowsARedirectToTheBody) {
    const LoopbackServer target(200, "42\n");
    // The two bodies differ, so "42\n" can only have come from the target and not from the
    // redirect itself.
    const LoopbackServer front(302, "moved", "Location: " + target.url() + "/b.txt\r\n");
    const HttpResponse response = fetch(front.url() + "/a.txt");
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.body, "42\n");
    EXPECT_EQ(front.lastRequest(), "GET /a.txt HTTP/1.1");
}

TEST(HttpClient, AnythingButACompleteSmallAnswerFails) {
    EXPECT_FALSE(fetch(LoopbackServer(404, "0").url()).succeeded);
    // One byte over the limit is enough to fail. Each server here is a temporary that lives until
    // its full expression ends, and so outlasts the fetch.
    EXPECT_FALSE(fetch(LoopbackServer(200, std::string(HttpClient::maxBodySize + 1, '0')).url()).succeeded);
    EXPECT_FALSE(fetch(LoopbackServer(LoopbackServer::hang, "").url(), 200ms).succeeded);
    EXPECT_EQ(fetch("file://" VORTANEL_SOURCE_DIR "/CMakeLists.txt").body, "");
}

TEST(HttpClient, AnAnswerCutShortFailsAndOneEndedByClosingDoesNot) {
    // Interim answers and redirects come before the answer that counts, each with its own empty line. The
    // second server, if any, stands at {target}.
    const std::string redirect = "HTTP/1.1 302 Found\r\nLocation: {target}\r\nContent-Length: 5\r\n\r\nmoved";
    // It announces neither a length nor chunks, so its body lasts until the server closes the
    // connection, and "0" is a whole answer. A body that announces two bytes and brings one is
    // not.
    const std::string complete = "HTTP/1.1 200 OK\r\n\r\n0";
    const struct {
        std::string bytes;
        bool succeeds;
        std::string target = "";
    } answers[] = {
        {"HTTP/1.1 20", false},
        {"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n", false},
        {"HTTP/1.1 200 OK\r\nContent-Ty", false},
        {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n0", false},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\n0\r\n", false},
        {complete, true},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n0", true},
        {"HTTP/1.1 103 Early Hints\r\nLink: </a.css>\r\n\r\nHTTP/1.1 100 Continue\r\n\r\n" + complete, true},
        {"HTTP/1.1 100 Continue\r\n\r\n", false},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n", false},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n0", false},
        {redirect, true, complete},
        {redirect, true, "HTTP/1.1 100 Continue\r\n\r\n" + complete},
        {redirect, false, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"},
        {redirect, false, "HTTP/1.1 100 Continue\r\n\r\n"},
        {redirect, false, "HTTP/1.1 404 Not Found\r\n\r\n0"},
        // Cut within the address, which is not followed; without one; round in a circle; to a file.
        {"HTTP/1.1 302 Found\r\nLocation: {target}/a.t", false, complete},
        {"HTTP/1.1 302 Found\r\nContent-Length: 0\r\n\r\n", false},
        {"HTTP/1.1 302 Found\r\nLocation: /again\r\nContent-Length: 0\r\n\r\n", false},
        {"HTTP/1.1 302 Found\r\nLocation: file://" VORTANEL_SOURCE_DIR "/CMakeLists.txt\r\n\r\n", false},
    };
    for (const auto& [bytes, succeeds, target] : answers) {
        SCOPED_TRACE(bytes + " then " + target);
        // Started for each row, also for those that have no use for it, because its address must
        // be known before the first server's bytes can be completed.
        const LoopbackServer second({target});
        std::string first = bytes;
        if (const auto at = first.find("{target}"); at != std::string::npos)
            first.replace(at, std::string_view("{target}").size(), second.url());
        const HttpResponse response = fetch(LoopbackServer({first}).url());
        EXPECT_EQ(response.succeeded, succeeds);
        if (succeeds) {
            EXPECT_EQ(response.body, "0");
        }
        // What the last answer brought, at the most: never a redirect's body, nor a file's.
        EXPECT_LE(response.body.size(), 1);
    }
}

TEST(HttpClient, DroppingDoesNotWaitForAHangingServerAndCallsNobody) {
    const LoopbackServer hanging(LoopbackServer::hang, "");
    const LoopbackServer prompt(200, "");
    HttpClient client(60s);
    const auto unwanted = [](const HttpResponse&) { ADD_FAILURE(); };
    client.get(prompt.url(), unwanted);
    // Waits here so that the first answer is finished but undelivered when the second request
    // starts. Dropping must silence both kinds.
    client.awaitAnswers(30s);
    client.get(hanging.url(), unwanted);
    // Without this the drop could come before the request has reached the server, and the test
    // would not cover an open connection.
    ASSERT_TRUE(eventually([&] { return hanging.requestCount() == 1; }));

    const auto start = std::chrono::steady_clock::now();
    client.dropPending();
    client.deliver();
    // Far below the client's timeout of 60s, so a drop that sat out the hanging request would
    // show.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

} // namespace
} // namespace engine
