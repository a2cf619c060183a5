/*
 * Sends real requests to a web server that runs inside the test. Most tests go through Fetch,
 * which blocks until the request has ended one way or the other; the timeout test holds the
 * request itself and moves the clock by hand. Refusals show in the response's error text, not as
 * exceptions.
 */
#include "engine/platform/HttpRequest.h"

#include "base/Clock.h"
#include "support/TempFolder.h"
#include "support/WebServer.h"

#include <future>
#include <gmock/gmock.h>

namespace Valdrenne::Engine {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

// Polls until done. Failures end the wait too, as they also arrive as a response.
HttpResponse Fetch(HttpOptions options) {
    HttpRequest request(std::move(options));
    while (!request.IsDone()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return request.Response();
}

TEST(HttpRequest, PostsAndFollowsRedirects) {
    Testing::WebServer server;
    server.Post("/echo", [](const Request& request, Response& response) {
        response.set_header("X-Type", request.get_header_value("Content-Type"));
        response.set_content(request.body, "text/plain");
    });
    // Status 307 obliges the client to repeat the same method and body, so the echo shows whether
    // both survived.
    server.Post("/old", [](const Request&, Response& response) { response.set_redirect("/echo", 307); });
    server.Start();

    // The explicit length keeps the zero byte, at which a plain literal would end.
    const std::string body("a\0b", 3);
    const HttpResponse response =
        Fetch({.Url = server.Url("/old"), .Headers = {{"Content-Type", "x/y"}}, .Body = body});
    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.Body, body);
    EXPECT_EQ(response.Header("x-type"), "x/y");
    // Location belonged to the redirect, and only the last answer's headers may remain.
    EXPECT_EQ(response.Header("Location"), std::nullopt);
    EXPECT_EQ(Fetch({.Url = server.Url("/missing")}).Status, 404);
}

TEST(HttpRequest, RefusesOtherSchemesInjectedHeadersAndOversizedAnswers) {
    const Testing::TempFolder folder;
    const std::string file = "file://" + folder.Write("secret", "secret").string();
    Testing::WebServer server;
    server.Get("/file", [&](const Request&, Response& response) { response.set_redirect(file); });
    server.Get("/ftp", [](const Request&, Response& response) { response.set_redirect("ftp://127.0.0.1:1/"); });
    server.Get("/big", [](const Request&, Response& response) { response.set_content(std::string(1001, 'x'), "x/y"); });
    server.Start();

    for (const std::string& url : {file, server.Url("/file"), server.Url("/ftp")}) {
        EXPECT_THAT(Fetch({.Url = url}).Error, HasSubstr("Unsupported protocol")) << url;
    }
    // The line break would smuggle in a second header, so no answer may come of it.
    EXPECT_FALSE(Fetch({.Url = server.Url("/big"), .Headers = {{"A", "b\r\nC: d"}}}).Answered());
    const HttpResponse tooLarge = Fetch({.Url = server.Url("/big"), .MaxBodyBytes = 1000});
    EXPECT_THAT(tooLarge.Error, HasSubstr("too large"));
    // The server did respond, which sets this apart from a failed connection, yet the cut-off
    // answer doesn't count as one.
    EXPECT_TRUE(tooLarge.Responded);
    EXPECT_FALSE(tooLarge.Answered());
    // The limit is inclusive: 1001 bytes pass at 1001.
    EXPECT_TRUE(Fetch({.Url = server.Url("/big"), .MaxBodyBytes = 1001}).Succeeded());
}

TEST(HttpRequest, TimesOutOnTheGamesClock) {
    ManualClock clock;
    std::promise<void> release;
    Testing::WebServer server;
    // Holds the answer back until the end of the test, so only the clock can finish the request.
    server.Get("/slow", [&](const Request&, Response&) { release.get_future().wait(); });
    server.Start();

    HttpRequest request({.Url = server.Url("/slow"), .TimeoutSeconds = 5});
    clock.Advance(4.9);
    EXPECT_TRUE(HttpRequest::AnyPending());
    // The total is now 5.1 seconds, just past the limit of 5.
    clock.Advance(0.2);
    EXPECT_FALSE(HttpRequest::AnyPending());
    EXPECT_THAT(request.Response().Error, HasSubstr("timed out"));
    EXPECT_FALSE(request.Response().Responded);
    // Frees the handler's thread, which would otherwise wait forever. The checks above are all
    // EXPECTs, so a failure doesn't skip this.
    release.set_value();
}

TEST(HttpRequest, RefusesACertificateThatNobodyVouchesFor) {
    const Testing::TempFolder folder;
    const std::string pem = folder.Path() / "server.pem";
    // The certificate signs itself but names the right address and is in date, which leaves the
    // missing issuer as the reason to refuse it.
    const std::string command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
                                "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
                                pem + "' -out '" + pem + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    Testing::WebServer<httplib::SSLServer> server(pem.c_str(), pem.c_str());
    server.Get("/", [](const Request&, Response& response) { response.set_content("hello", "text/plain"); });
    server.Start();

    const HttpResponse response = Fetch({.Url = server.Url("/")});
    EXPECT_FALSE(response.Answered());
    EXPECT_THAT(response.Error, HasSubstr("certificate"));
}

} // namespace
} // namespace Valdrenne::Engine
