/*
 * Checks that HttpService is driven by the world's frames and takes its default time-out from the
 * scene settings. The first test never calls Poll itself, so the request can finish only if Frame
 * does that work.
 */
#include "engine/http/HttpService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/World.h"
#include "tests/engine/http/LocalHttpServer.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

TEST(HttpServiceTest, FramesPollTheRequest) {
  LocalHttpServer server([](const std::string&) { return LocalHttpServer::Response(200, "stage list"); });
  auto world = MakeWorld();
  auto request = world->Get<HttpService>().Get(server.Url("/stages"), 5.0);
  for (int frame = 0; frame < 5000 && !request->done(); ++frame) {
    world->Frame(1.0 / 60.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(request->done());
  EXPECT_EQ(request->body(), "stage list");
}

TEST(HttpServiceTest, SceneSettingSetsTheDefaultTimeOut) {
  auto world = MakeWorld();
  // Written before the service is first fetched from this world.
  world->settings()["http_timeout_seconds"] = 2.5;
  EXPECT_EQ(world->Get<HttpService>().client().defaultTimeout(), 2.5);
  auto other = MakeWorld();
  // Text in place of a number falls back to the built-in default and logs one error.
  other->settings()["http_timeout_seconds"] = "soon";
  EXPECT_EQ(other->Get<HttpService>().client().defaultTimeout(), HttpClient::kDefaultTimeoutSeconds);
  EXPECT_EQ(other->log().CountErrors(), 1);
}

}  // namespace
}  // namespace vellura::test
