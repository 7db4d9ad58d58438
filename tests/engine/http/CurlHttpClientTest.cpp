/*
 * Runs the curl client against a local server and checks the status, body and error text for the
 * ways a request can end. Get only starts a request; PollUntilDone then drives the client until
 * that request is done, and the results are read afterwards. Serve supplies the canned answers,
 * including a silent path for the time-out and cancel tests. The fixture builds a new server and
 * client for each test, so a limit set in one does not reach another.
 */
#include "engine/http/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/engine/http/LocalHttpServer.h"

namespace vellura {
namespace {

using test::LocalHttpServer;

// Joins "0,1,2," and so on until the text reaches 300000 bytes. The changing numbers make a lost
// or swapped chunk show up in the comparison, which one repeated character would not.
const std::string kBigBody = [] {
  std::string body;
  for (int i = 0; body.size() < 300000; ++i) body += std::to_string(i) + ",";
  return body;
}();

// Runs on the server's thread, so it reads nothing but constants and its argument. Unlisted paths
// echo their own name, which lets a test tell answers apart.
std::optional<std::string> Serve(const std::string& path) {
  if (path == "/hello") return LocalHttpServer::Response(200, "hello world");
  if (path == "/missing") return LocalHttpServer::Response(404, "no such page");
  if (path == "/broken") return LocalHttpServer::Response(500, "");
  if (path == "/big") return LocalHttpServer::Response(200, kBigBody);
  if (path == "/moved") return LocalHttpServer::Response(302, "", "Location: /hello\r\n");
  if (path == "/silent") return std::nullopt;
  return LocalHttpServer::Response(200, "path " + path);
}

// Polls as a frame loop would, with a generous bound so a broken client fails
// the test instead of hanging it.
void PollUntilDone(HttpClient& client, const HttpRequest& request) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!request.done() && std::chrono::steady_clock::now() < limit) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A failed ASSERT leaves only this helper, so the calling test still runs its remaining checks.
  ASSERT_TRUE(request.done()) << request.url() << " never finished";
}

class CurlHttpClientTest : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the client goes first and the server outlives its
  // connections.
  LocalHttpServer server_{Serve};
  CurlHttpClient client_;
};

struct Answer {
  const char* path;
  bool success;
  int status;
  std::string body;
  const char* error;
};

class CurlHttpClientAnswers : public CurlHttpClientTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(CurlHttpClientAnswers, ReportsStatusBodyAndOutcome) {
  const Answer& a = GetParam();
  // The 5 second limit is below the 10 second bound in PollUntilDone, so a stalled request should
  // end with its own error before the helper gives up.
  auto request = client_.Get(server_.Url(a.path), 5.0);
  EXPECT_FALSE(request->done()) << "a GET must not finish before it is polled";
  PollUntilDone(client_, *request);
  EXPECT_EQ(request->success(), a.success);
  EXPECT_EQ(request->status(), a.status);
  EXPECT_EQ(request->body(), a.body);
  EXPECT_EQ(request->error(), a.error);
  EXPECT_EQ(client_.InFlight(), 0);
}

// An error status is a failure but keeps its body, as /missing shows. The redirect is followed:
// /moved answers 302, yet the caller sees 200 and the body of /hello.
INSTANTIATE_TEST_SUITE_P(Statuses, CurlHttpClientAnswers,
                         ::testing::Values(Answer{"/hello", true, 200, "hello world", ""},
                                           Answer{"/missing", false, 404, "no such page", "HTTP error 404"},
                                           Answer{"/broken", false, 500, "", "HTTP error 500"},
                                           Answer{"/big", true, 200, kBigBody, ""},
                                           Answer{"/moved", true, 200, "hello world", ""}));

TEST_F(CurlHttpClientTest, ServerThatNeverAnswersTimesOut) {
  auto request = client_.Get(server_.Url("/silent"), 0.2);
  PollUntilDone(client_, *request);
  EXPECT_FALSE(request->success());
  // Status 0 means that no response status ever arrived.
  EXPECT_EQ(request->status(), 0);
  EXPECT_EQ(request->error(), "timed out after 0.2 s");
}

TEST_F(CurlHttpClientTest, DefaultTimeOutAppliesWhenNoneIsGiven) {
  EXPECT_EQ(client_.defaultTimeout(), HttpClient::kDefaultTimeoutSeconds);
  // The default must be changed before Get here, as the request is started without a limit of its
  // own. The error text shows 0.15, proving which limit applied.
  client_.SetDefaultTimeout(0.15);
  auto request = client_.Get(server_.Url("/silent"));
  PollUntilDone(client_, *request);
  EXPECT_EQ(request->error(), "timed out after 0.15 s");
}

TEST_F(CurlHttpClientTest, RefusedConnectionEndsWithErrorText) {
  const int port = LocalHttpServer::UnusedPort();
  auto request = client_.Get("http://127.0.0.1:" + std::to_string(port) + "/hello", 5.0);
  PollUntilDone(client_, *request);
  EXPECT_FALSE(request->success());
  EXPECT_EQ(request->status(), 0);
  // Only the port is looked for, which leaves the rest of the wording free to change.
  EXPECT_NE(request->error().find(std::to_string(port)), std::string::npos) << request->error();
}

TEST_F(CurlHttpClientTest, RequestsInFlightTogetherKeepTheirOwnAnswers) {
  std::vector<std::shared_ptr<HttpRequest>> requests;
  for (int i = 0; i < 4; ++i) requests.push_back(client_.Get(server_.Url("/n" + std::to_string(i)), 5.0));
  requests.push_back(client_.Get(server_.Url("/silent"), 0.3));
  // Requests count as in flight from Get on, before the first Poll.
  EXPECT_EQ(client_.InFlight(), 5);
  // Poll belongs to the client, not to one request, so waiting for the first request can move the
  // others along too.
  for (auto& r : requests) PollUntilDone(client_, *r);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(requests[i]->body(), "path /n" + std::to_string(i));
  EXPECT_FALSE(requests[4]->success());
}

TEST_F(CurlHttpClientTest, DroppedRequestIsCancelled) {
  // The returned pointer dies at the end of this statement. With no time-out and a silent path,
  // dropping it is what has to end the request, and the count falls only at the next Poll.
  client_.Get(server_.Url("/silent"), HttpClient::kNoTimeout);
  EXPECT_EQ(client_.InFlight(), 1);
  client_.Poll();
  EXPECT_EQ(client_.InFlight(), 0);
}

TEST_F(CurlHttpClientTest, OversizedBodyFailsClearly) {
  client_.SetMaxBodyBytes(1000);
  auto request = client_.Get(server_.Url("/big"), 5.0);
  PollUntilDone(client_, *request);
  EXPECT_FALSE(request->success());
  EXPECT_EQ(request->error(), "response body larger than 1000 bytes");
}

TEST_F(CurlHttpClientTest, UnusableUrlsFailWithoutTouchingTheNetwork) {
  struct Case {
    std::string url;
    std::string error_part;
  };
  for (const Case& c : {Case{"", "no URL given"}, Case{"ftp://127.0.0.1/file", "ftp"}, Case{"http://", "URL"}}) {
    auto request = client_.Get(c.url, 5.0);
    // Going through the usual polling keeps the test valid whether a bad URL fails inside Get or
    // at a later Poll.
    PollUntilDone(client_, *request);
    EXPECT_FALSE(request->success()) << c.url;
    EXPECT_NE(request->error().find(c.error_part), std::string::npos) << c.url << ": " << request->error();
  }
  EXPECT_EQ(server_.connections(), 0);
}

}  // namespace
}  // namespace vellura
