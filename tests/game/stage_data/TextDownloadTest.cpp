/*
 * Runs real downloads by ResourceCacheText against an HTTP server inside the test process. Each
 * test gives a loader a path, starts its network routine and runs frames until the state is READY
 * or ERROR, while Answer decides by path and attempt what the server sends. A run makes up to
 * three attempts, logs a line for each failed one and calls back only on success. The server's
 * handler and the tests share the request counts, so both take the mutex.
 */
#include "game/stage_data/ResourceCacheText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "tests/engine/http/LocalHttpServer.h"
#include "tests/game/stage_data/StageDataTesting.h"

namespace vellura {
namespace {

using STATE = ResourceCache::STATE;
using test::LocalHttpServer;

// Answers by path and by how often the path was asked for (from 1).
std::optional<std::string> Answer(const std::string& path, int attempt) {
  if (path == "/third-time")
    return attempt < 3 ? LocalHttpServer::Response(500, "busy") : LocalHttpServer::Response(200, "sheet text");
  if (path == "/down") return LocalHttpServer::Response(503, "");
  if (path == "/missing") return LocalHttpServer::Response(404, "not here");
  // Without a response the request can end only through the loader's time-out.
  if (path == "/silent") return std::nullopt;
  if (path == "/silent-once")
    return attempt == 1 ? std::nullopt : std::optional(LocalHttpServer::Response(200, "late"));
  // Three failures use up one run of the routine, so the fourth request, the first to succeed,
  // belongs to a second run.
  if (path == "/after-four")
    return attempt <= 3 ? LocalHttpServer::Response(500, "") : LocalHttpServer::Response(200, "back");
  return LocalHttpServer::Response(404, "");
}

class TextDownloadTest : public ::testing::Test {
 protected:
  ResourceCacheText& NewLoader(const std::string& path, double timeout_seconds = 5.0) {
    ResourceCacheText& loader = world_->CreateObject("Loader").AddComponent<ResourceCacheText>();
    loader.asset_path = server_.Url(path);
    loader.timeout_seconds_ = timeout_seconds;
    loader.callback_ready = [this] { ++calls_; };
    return loader;
  }

  // Runs frames, in real time as the transfers need, until the read has ended.
  void RunUntilEnded(const ResourceCacheText& loader) {
    // The limit is in real time, so a download that hangs fails the test after 15 seconds and does
    // not block it.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!loader.IsReady() && !loader.IsError() && std::chrono::steady_clock::now() < limit) {
      // Each pass advances the world by 1/60 s but sleeps only 1 ms, so world time runs ahead of
      // real time here.
      world_->Frame(1.0 / 60.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(loader.IsReady() || loader.IsError()) << "the download never ended";
    for (int i = 0; i < 20; ++i) {  // and a little longer: no attempt may follow
      world_->Frame(1.0 / 60.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  int Requests(const std::string& path) {
    std::lock_guard lock(mutex_);
    // operator[] adds a zero for a path nobody asked for, which is why this method is not const.
    return requests_[path];
  }

  std::vector<std::string> FailureLines() const {
    std::vector<std::string> lines;
    for (const LogLine& line : world_->log().lines()) {
      // Other log lines are passed over; those that match must also have been logged as errors.
      if (line.text.starts_with("request failed. ")) {
        EXPECT_EQ(line.level, LogLevel::kError) << line.text;
        lines.push_back(line.text);
      }
    }
    return lines;
  }

  // mutex_ and requests_ are declared before server_ because its handler uses them: they exist
  // before it starts and outlive it. world_ comes after the server, so the loaders are destroyed
  // first.
  std::mutex mutex_;
  std::map<std::string, int> requests_;
  LocalHttpServer server_{[this](const std::string& path) {
    int attempt = 0;
    {
      // The lock covers only the count. Answer then works from the local copy.
      std::lock_guard lock(mutex_);
      // A new path starts at zero, so its first request is attempt 1.
      attempt = ++requests_[path];
    }
    return Answer(path, attempt);
  }};
  std::unique_ptr<World> world_ = test::MakeStageDataWorld();
  int calls_ = 0;
};

TEST_F(TextDownloadTest, TwoFailedAttemptsThenSuccessEndsReadyWithOneCallback) {
  ResourceCacheText& loader = NewLoader("/third-time");
  ASSERT_TRUE(loader.IsNetworkDownload());
  loader.StartRoutine(loader._StartReadFromNetwork());
  RunUntilEnded(loader);
  EXPECT_EQ(loader.current_state, STATE::READY);
  EXPECT_EQ(calls_, 1);
  ASSERT_NE(loader.GetAsset(""), nullptr);
  EXPECT_EQ(loader.GetAsset("")->text(), "sheet text");
  // Attempts 1 and 2 get a 500 and leave a line each; attempt 3 succeeds and adds none, giving two
  // lines for three requests.
  EXPECT_EQ(FailureLines(),
            (std::vector<std::string>{"request failed. HTTP error 500", "request failed. HTTP error 500"}));
  EXPECT_EQ(Requests("/third-time"), 3);
}

TEST_F(TextDownloadTest, ThreeFailedAttemptsEndInErrorWithoutCallback) {
  struct Case {
    const char* path;
    double timeout;
    const char* failure;  // the start of each log line
  };
  // A 404 is tried again like a 503, so each row expects three requests. The silent row waits out
  // its time-out three times, about 0.45 s in all, hence the small value.
  const Case cases[] = {{"/down", 5.0, "request failed. HTTP error 503"},
                        {"/missing", 5.0, "request failed. HTTP error 404"},
                        {"/silent", 0.15, "request failed. timed out"}};
  for (const Case& c : cases) {
    // The rows share one world. Without clearing, the second row would count six failure lines
    // instead of three.
    world_->log().ClearCapture();
    calls_ = 0;
    ResourceCacheText& loader = NewLoader(c.path, c.timeout);
    loader.StartRoutine(loader._StartReadFromNetwork());
    RunUntilEnded(loader);
    EXPECT_EQ(loader.current_state, STATE::ERROR) << c.path;
    EXPECT_EQ(calls_, 0) << c.path;
    EXPECT_EQ(loader.GetAsset(""), nullptr) << c.path;
    EXPECT_EQ(Requests(c.path), 3) << c.path;
    const std::vector<std::string> failures = FailureLines();
    EXPECT_EQ(failures.size(), 3u) << c.path;
    for (const std::string& line : failures) EXPECT_TRUE(line.starts_with(c.failure)) << line;
  }
}

TEST_F(TextDownloadTest, ServerThatNeverAnswersIsAFailedAttemptAfterTheTimeOut) {
  ResourceCacheText& loader = NewLoader("/silent-once", 0.2);
  loader.StartRoutine(loader._StartReadFromNetwork());
  RunUntilEnded(loader);
  EXPECT_EQ(loader.current_state, STATE::READY);
  EXPECT_EQ(loader.GetAsset("")->text(), "late");
  const std::vector<std::string> failures = FailureLines();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_TRUE(failures[0].starts_with("request failed. timed out")) << failures[0];
  // One request timed out and one was answered, so the time-out used up a single attempt and the
  // next one went ahead.
  EXPECT_EQ(Requests("/silent-once"), 2);
}

// Without a time-out of its own a loader takes the world's request time-out.
TEST_F(TextDownloadTest, WorldRequestTimeOutAppliesWhenTheLoaderSetsNone) {
  world_->settings()["http_timeout_seconds"] = 0.2;
  // Zero stands for no time-out of the loader's own, so the 0.2 s from the settings has to end the
  // unanswered first request.
  ResourceCacheText& loader = NewLoader("/silent-once", 0.0);
  loader.StartRoutine(loader._StartReadFromNetwork());
  RunUntilEnded(loader);
  EXPECT_EQ(loader.current_state, STATE::READY);
  EXPECT_EQ(FailureLines().size(), 1u);
}

TEST_F(TextDownloadTest, RunningTheRoutineAgainReplacesTheOutcome) {
  ResourceCacheText& loader = NewLoader("/after-four");
  loader.StartRoutine(loader._StartReadFromNetwork());
  RunUntilEnded(loader);
  ASSERT_EQ(loader.current_state, STATE::ERROR);
  loader.StartRoutine(loader._StartReadFromNetwork());
  RunUntilEnded(loader);
  EXPECT_EQ(loader.current_state, STATE::READY);
  EXPECT_EQ(loader.GetAsset("")->text(), "back");
  // The first run ended in an error and did not call back; only the second run counts.
  EXPECT_EQ(calls_, 1);
  // Three requests from the failed run and one from the second: the attempts start again with each
  // run.
  EXPECT_EQ(Requests("/after-four"), 4);
}

}  // namespace
}  // namespace vellura
