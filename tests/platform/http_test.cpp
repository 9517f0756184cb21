/*
 * Sends real requests to a local test server and checks both the answer the caller gets and what
 * the server saw. Replies are set with On before a request is sent, and Requests then lists the
 * arrivals in order, which the tests rely on when they index them. Failures are also checked
 * through the log lines kept by the platform fixture.
 */
#include "platform/configuration.h"
#include "platform/http.h"
#include "platform/platform_test.h"
#include "support/test_server.h"

namespace tobbin {
namespace {

class Web : public PlatformTest {
protected:
    // A call must not be finished when Send returns, even if it is bound to fail. The answer is
    // copied out once Await has seen it done.
    static HttpResponse Fetch(HttpRequest request) {
        const HttpCall call = Http::Send(std::move(request));
        EXPECT_FALSE(call->isDone);
        EXPECT_TRUE(TestServer::Await([&] { return call->isDone; }));
        return *call;
    }

    TestServer server;
};

TEST_F(Web, EachMethodCarriesItsBodyAndHeaders) {
    server.On("/x", {.body = "answer"});
    // The explicit length of 6 is needed because the text starts with a null byte, at which a
    // plain C string would end.
    const std::string bytes("\0\xff raw", 6);
    EXPECT_EQ(Fetch({.url = server.Url("/x"), .headers = {{"X-Test", "1"}}}).body, "answer");
    EXPECT_TRUE(Fetch(HttpRequest::Form(server.Url("/x"), {{"n", "a&b=c +é"}, {"t", ""}})).Succeeded());
    EXPECT_TRUE(Fetch({server.Url("/x"), HttpMethod::Put, bytes}).Succeeded());
    const HttpResponse head = Fetch({server.Url("/x"), HttpMethod::Head});
    EXPECT_EQ(head.body, "");
    // The 6 is the length of "answer": a HEAD reply announces the body without carrying it.
    EXPECT_THAT(head.headers, testing::Contains(testing::Pair("content-length", "6")));

    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 4U);
    EXPECT_EQ(seen[0].headers.at("X-Test"), "1");
    EXPECT_EQ(seen[1].method, "POST");
    EXPECT_EQ(seen[1].parameters, (TestServer::Fields{{"n", "a&b=c +é"}, {"t", ""}}));
    EXPECT_EQ(seen[2].method, "PUT");
    EXPECT_EQ(seen[2].body, bytes);
}

TEST_F(Web, BadAnswersAreErrorsAndNoQueryIsLogged) {
    server.On("/broken", {.status = 500});
    server.On("/slow", {.delaySeconds = 60});
    server.On("/huge", {.body = std::string(2000, 'x')});
    server.On("/cut", {.body = "half of this", .cutShort = true});
    server.On("/file", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    server.On("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});

    for (const std::string path : {"/missing", "/broken", "/slow", "/huge", "/cut", "/file", "/loop"}) {
        // Only the slow path gets a short limit, 0.2 against a delay of 60 seconds. The huge body
        // fails on size instead, with 2000 bytes against 1000.
        const float timeout = path == "/slow" ? 0.2f : 30;
        const HttpResponse response =
            Fetch({.url = server.Url(path + "?token=SECRET"), .timeoutSeconds = timeout, .maxBytes = 1000});
        EXPECT_FALSE(response.Succeeded()) << path;
        EXPECT_EQ(response.body, "") << path;
        EXPECT_EQ(LinesWith(path), 1);
    }
    EXPECT_EQ(LinesWith("SECRET"), 0);
    EXPECT_EQ(Http::Redact("https://me:pw@host/a@b?key=1#c"), "https://host/a@b");
}

TEST_F(Web, WithNoWebAddressOrOfflineItFailsOnTheNextFrame) {
    const auto failsAtOnce = [](const std::string& url) {
        const HttpCall call = Http::Get(url);
        Frame();
        return call->isDone && !call->Succeeded();
    };
    for (const char* url : {"", "/api/me", "file:///etc/passwd", "ftp://host/x", "http:///x", "http://a\nb"}) {
        EXPECT_TRUE(failsAtOnce(url)) << url;
    }
    Config().offline = true;
    EXPECT_TRUE(failsAtOnce(server.Url("/x")));
    // No request arrived, so the valid address was stopped before it reached the network.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Web, CookiesLastUntilClearedAndHandlersMaySendMore) {
    server.On("/x", {.headers = {{"Set-Cookie", "id=7"}}});
    bool isDone = false;
    Http::Send({server.Url("/x")}, [&](const HttpResponse&) {
        // Sent from inside the first handler, this request must already carry the cookie that the
        // first answer set.
        Http::Send({server.Url("/x")}, [&](const HttpResponse&) { isDone = true; });
    });
    ASSERT_TRUE(TestServer::Await([&] { return isDone; }));
    Http::ClearCookies();
    Fetch({server.Url("/x")});

    const auto seen = server.Requests();
    EXPECT_EQ(seen.at(1).headers.at("Cookie"), "id=7");
    EXPECT_FALSE(seen.at(2).headers.contains("Cookie"));
}

} // namespace
} // namespace tobbin
