/*
 * Drives the web client against a local HTTP server and checks what its callbacks receive for good
 * answers, error answers, failed connections and cancelled requests, then checks text decoding on
 * its own. A test issues its requests and calls Finish, which waits for the transfers, runs a
 * frame and returns what the callbacks recorded, in the order they ran.
 */
#include "util/WebUtilClient.h"

#include "engine/platform/HttpRequest.h"
#include "engine/render/Texture.h"
#include "support/SceneTest.h"
#include "support/WebServer.h"

#include <gmock/gmock.h>

namespace Valdrenne {
namespace {

using namespace Engine;
using namespace std::string_literals;
using httplib::Request;
using httplib::Response;
using testing::ElementsAre;

class WebUtilClientTest : public Testing::SceneTest {
protected:
    WebUtilClientTest() {
        // Echoes the request's content type behind a UTF-8 byte order mark, so one answer shows
        // both the header sent and whether the mark is removed.
        Server.Get("/text", [](const Request& request, Response& response) {
            response.set_header("SESSIONID", "s1");
            response.set_content("\xEF\xBB\xBF" + request.get_header_value("Content-Type"), "text/plain");
        });
        Server.Get("/image", [](const Request&, Response& response) {
            response.set_content(Bitmap::Filled(3, 2).EncodePng(), "image/png");
        });
        // Answers with an error status but still echoes what was posted, so a test can tell an
        // error answer from no answer.
        Server.Post("/broken", [](const Request& request, Response& response) {
            response.status = 500;
            response.set_content(request.body + request.get_header_value("Content-Type"), "text/plain");
        });
        Server.Start();
    }

    /// What the requests made so far call back with. They must leave no object behind.
    std::vector<std::string> Finish() {
        while (HttpRequest::AnyPending()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Must follow the wait: requests with finished transfers call back and remove their
        // objects in this frame, before the root is checked.
        RunFrames();
        EXPECT_TRUE(Scene::Root().Children().empty());
        // Empties the list, so a second Finish in the same test returns only newer results.
        return std::exchange(Results, {});
    }

    Testing::WebServer<> Server;
    std::vector<std::string> Results;
    WebUtilClient::TextCallback NoteText = [this](bool ok, const std::string& text) {
        Results.push_back((ok ? "ok:" : "failed:") + text);
    };
};

TEST_F(WebUtilClientTest, APostIsOkWheneverAnAnswerArrives) {
    WebUtilClient::RequestWeb(Server.Url("/broken"), "{}", NoteText);
    WebUtilClient::RequestWeb("http://127.0.0.1:1/", "{}", NoteText);
    WebUtilClient::RequestWeb("", "{}", NoteText);
    // An empty callback is accepted; the request still runs, but adds no result.
    WebUtilClient::RequestWeb(Server.Url("/broken"), "{}", {});
    EXPECT_THAT(Finish(), ElementsAre("ok:{}application/json;charset=UTF-8", "failed:"));
    EXPECT_EQ(WebUtilClient::ErrorPacketWeb(), R"({"result":1})");
}

TEST_F(WebUtilClientTest, GetsAreOkOnlyOnSuccess) {
    // Every path gives two results, session first. "/text" has a session but its body is no
    // picture, "/image" has no session but a picture 3 wide, and "/missing" has neither.
    for (const char* path : {"/text", "/image", "/missing"}) {
        WebUtilClient::RequestSessionID(Server.Url(path),
                                        [&](const auto& id) { Results.push_back(id.value_or("none")); });
        WebUtilClient::RequestWebImage(Server.Url(path), [&](bool ok, const std::shared_ptr<Texture>& image) {
            Results.push_back(ok ? std::to_string(image->Width()) : "no image");
        });
    }
    EXPECT_THAT(Finish(), ElementsAre("s1", "no image", "none", "3", "none", "no image"));

    WebUtilClient::RequestWebText(Server.Url("/text"), NoteText);
    WebUtilClient::RequestWebText(Server.Url("/missing"), NoteText);
    EXPECT_THAT(Finish(), ElementsAre("ok:text/plain", "failed:"));
}

TEST_F(WebUtilClientTest, ARequestGoesWithItsScene) {
    WebUtilClient::RequestWebText(Server.Url("/text"), NoteText);
    EXPECT_NE(Scene::Find("RequestWebText"), nullptr);
    // The transfer may still be running, but its object is gone, so Finish waits it out and no
    // callback comes.
    Scene::Clear();
    EXPECT_TRUE(Finish().empty());
}

TEST(WebData, IsDecodedByItsByteOrderMark) {
    // In turn: nothing, UTF-16 little endian, UTF-16 big endian, UTF-32 little endian, and UTF-8
    // without a mark. D8 3D DE 00 is a surrogate pair for U+1F600, and the odd byte after it
    // becomes U+FFFD. The UTF-32 mark begins with the UTF-16 one, so the longer has to be tried
    // first. The s suffix keeps the zero bytes in the strings.
    const std::pair<std::string, const char*> cases[] = {{"", ""},
                                                         {"\xFF\xFE\x5C\xD5x\0"s, "한x"},
                                                         {"\xFE\xFF\xD8\x3D\xDE\x00\x00"s, "\U0001F600\uFFFD"},
                                                         {"\xFF\xFE\0\0x\0\0\0"s, "x"},
                                                         {"x\xFFy", "x\uFFFDy"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(WebUtilClient::GetStringFromWebData(bytes), text);
    }
}

} // namespace
} // namespace Valdrenne
