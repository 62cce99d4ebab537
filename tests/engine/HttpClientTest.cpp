#include "engine/net/HttpClient.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <optional>

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace vortanel::test;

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
    const LoopbackServer front(302, "moved", "Location: " + target.url() + "/b.txt\r\n");
    const HttpResponse response = fetch(front.url() + "/a.txt");
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.body, "42\n");
    EXPECT_EQ(front.lastRequest(), "GET /a.txt HTTP/1.1");
}

TEST(HttpClient, AnythingButACompleteSmallAnswerFails) {
    EXPECT_FALSE(fetch(LoopbackServer(404, "0").url()).succeeded);
    EXPECT_FALSE(fetch(LoopbackServer(200, std::string(HttpClient::maxBodySize + 1, '0')).url()).succeeded);
    EXPECT_FALSE(fetch(LoopbackServer(LoopbackServer::hang, "").url(), 200ms).succeeded);
    EXPECT_EQ(fetch("file://" VORTANEL_SOURCE_DIR "/CMakeLists.txt").body, "");
}

TEST(HttpClient, AnAnswerCutShortFailsAndOneEndedByClosingDoesNot) {
    const struct {
        const char* bytes;
        bool succeeds;
    } answers[] = {
        {"HTTP/1.1 20", false},
        {"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n", false},
        {"HTTP/1.1 200 OK\r\nContent-Ty", false},
        {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n0", false},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\n0\r\n", false},
        {"HTTP/1.1 200 OK\r\n\r\n0", true},
    };
    for (const auto& [bytes, succeeds] : answers) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(fetch(LoopbackServer({bytes}).url()).succeeded, succeeds);
    }
}

TEST(HttpClient, DroppingDoesNotWaitForAHangingServerAndCallsNobody) {
    const LoopbackServer hanging(LoopbackServer::hang, "");
    const LoopbackServer prompt(200, "");
    HttpClient client(60s);
    const auto unwanted = [](const HttpResponse&) { ADD_FAILURE(); };
    client.get(prompt.url(), unwanted);
    client.awaitAnswers(30s);
    client.get(hanging.url(), unwanted);
    ASSERT_TRUE(eventually([&] { return hanging.requestCount() == 1; }));

    const auto start = std::chrono::steady_clock::now();
    client.dropPending();
    client.deliver();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

} // namespace
} // namespace engine
