#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/Resources.h"
#include "engine/io/Store.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(StoreTest, ValuesSurviveASaveAndANewWorld) {
  const std::string dir = TempDir("store");
  {
    auto world = MakeWorld(dir);
    Store& store = world->Get<Store>();
    EXPECT_EQ(store.GetInt("Stage_Index"), 0);
    store.SetInt("Stage_Index", 7);
    EXPECT_TRUE(store.Save());
  }
  auto world = MakeWorld(dir);
  EXPECT_EQ(world->Get<Store>().GetInt("Stage_Index"), 7);
  EXPECT_EQ(nlohmann::json::parse(Slurp(dir + "/store.json"))["Stage_Index"], 7);
}

TEST(StoreTest, DamagedStoreIsKeptAsideLoggedAndTheGameStartsEmpty) {
  for (const char* damaged : {"{\"Stage_Index\": 3", "[1, 2]", "{\"Stage_Index\": \"three\"}", "\x01\x02garbage"}) {
    const std::string dir = TempDir("damaged");
    std::ofstream(dir + "/store.json") << damaged;
    auto world = MakeWorld(dir);
    Store& store = world->Get<Store>();
    EXPECT_EQ(store.GetInt("Stage_Index"), 0);
    EXPECT_EQ(world->log().CountErrors(), 1);
    int kept = 0;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind("store.json.damaged-", 0) == 0) {
        ++kept;
        EXPECT_EQ(Slurp(e.path().string()), damaged);  // kept as it was
      }
    EXPECT_EQ(kept, 1);
    store.SetInt("Stage_Index", 1);
    EXPECT_TRUE(store.Save());
  }
}

TEST(StoreTest, UnwritableSaveFolderLogsOnceAndKeepsProgressInMemory) {
  if (::geteuid() == 0) {
    // root writes anywhere: use a path below a regular file instead.
  }
  const std::string dir = TempDir("blocked");
  std::ofstream(dir + "/file") << "x";
  auto world = MakeWorld(dir + "/file/below");
  Store& store = world->Get<Store>();
  store.SetInt("Stage_Index", 4);
  EXPECT_FALSE(store.Save());
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(world->log().CountErrors(), 1);
  EXPECT_EQ(store.GetInt("Stage_Index"), 4);
}

// A child process saves rising values as fast as it can, reporting each value
// once its save returned, and is killed at a moment that moves from round to
// round. The file left behind must always parse and hold the last reported value
// or the one after it (a save that finished before its report).
TEST(StoreTest, KillDuringRepeatedSavesLeavesTheLastOrThePreviousValue) {
  const std::string dir = TempDir("kill");
  for (int round = 0; round < 40; ++round) {
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(report[0]);
      auto world = MakeWorld(dir);
      Store& store = world->Get<Store>();
      for (int i = store.GetInt("n") + 1;; ++i) {
        store.SetInt("n", i);
        if (store.Save()) (void)!::write(report[1], &i, sizeof i);
      }
    }
    ::close(report[1]);
    ::usleep(2000 + (round * 997) % 9000);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    int last = -1, value = 0;
    while (::read(report[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) last = value;
    ::close(report[0]);
    if (last < 0) continue;  // killed before its first save was reported
    const auto j = nlohmann::json::parse(Slurp(dir + "/store.json"), nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << "round " << round;
    const int stored = j["n"].get<int>();
    EXPECT_TRUE(stored == last || stored == last + 1) << "stored " << stored << ", last reported " << last;
  }
  auto world = MakeWorld(dir);
  EXPECT_GT(world->Get<Store>().GetInt("n"), 0);
  EXPECT_EQ(world->log().CountErrors(), 0);
  // The temporary files of the killed saves go with the next save.
  ASSERT_TRUE(world->Get<Store>().Save());
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << "left behind: " << e.path();
}

std::vector<std::string> KeptAside(const std::string& dir) {
  std::vector<std::string> kept;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind("store.json.damaged-", 0) == 0) kept.push_back(e.path().string());
  return kept;
}

// Whatever stands where the store should be and is no store file: the start must
// neither hang (a FIFO) nor swallow a device (/dev/zero); it is kept aside with one
// line and a save writes a fresh regular file.
TEST(StoreTest, AStoreThatIsNoFileOrTooLargeIsKeptAsideWithOneLine) {
  const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> cases = {
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"a folder", [](const std::string& p) { fs::create_directory(p); }},
      {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
      {"over 1 MiB",
       [](const std::string& p) { std::ofstream(p) << "{\"Stage_Index\": 3" << std::string(2 << 20, ' ') << "}"; }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    const std::string dir = TempDir("nofile");
    make(dir + "/store.json");
    auto world = MakeWorld(dir);
    Store& store = world->Get<Store>();
    EXPECT_EQ(store.GetInt("Stage_Index"), 0);
    EXPECT_EQ(world->log().CountErrors(), 1);
    EXPECT_EQ(KeptAside(dir).size(), 1u);
    store.SetInt("Stage_Index", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir + "/store.json")));
    EXPECT_EQ(nlohmann::json::parse(Slurp(dir + "/store.json"))["Stage_Index"], 1);
  }
}

// An integer no int holds is one damaged value: that key is left out, with one line,
// and the rest of the store (the progress above all) loads as it is.
TEST(StoreTest, AnIntegerOutOfRangeCostsOnlyItsOwnKey) {
  for (const char* value : {"18446744073709551615", "2147483648", "-2147483649", "9223372036854775808"}) {
    SCOPED_TRACE(value);
    const std::string dir = TempDir("range");
    std::ofstream(dir + "/store.json") << "{\"Stage_Index\": 4, \"Best\": " << value << "}";
    auto world = MakeWorld(dir);
    Store& store = world->Get<Store>();
    EXPECT_EQ(store.GetInt("Stage_Index"), 4);
    EXPECT_FALSE(store.HasKey("Best"));
    EXPECT_EQ(world->log().CountErrors(), 1);
    EXPECT_TRUE(KeptAside(dir).empty());
  }
}

// Whatever is planted at the old temporary name is neither followed nor written.
TEST(StoreTest, ASaveNeverWritesThroughALinkPlantedInTheSaveFolder) {
  const std::string dir = TempDir("planted");
  const std::string victim = TempDir("victim") + "/precious";
  std::ofstream(victim) << "precious";
  fs::create_symlink(victim, dir + "/store.json.tmp");
  auto world = MakeWorld(dir);
  Store& store = world->Get<Store>();
  store.SetInt("Stage_Index", 5);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(Slurp(victim), "precious");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir + "/store.json")));
  EXPECT_EQ(nlohmann::json::parse(Slurp(dir + "/store.json"))["Stage_Index"], 5);
}

// A disk that fills up: the write fails, one error line, the game keeps its
// progress in memory and the old store file is untouched.
TEST(StoreTest, FailedWriteKeepsTheOldFileAndTheProgressInMemory) {
  class FullDisk : public StoreBackend {
   public:
    StoredText Read() override { return {StoredText::State::kText, "{\"Stage_Index\": 2}", ""}; }
    bool Update(const Merge&, std::string& error) override {
      error = "No space left on device";
      ++attempts;
      return false;
    }
    std::string KeepAside() override { return ""; }
    int attempts = 0;
  };
  auto world = MakeWorld();
  Store& store = world->Get<Store>();
  auto disk = std::make_unique<FullDisk>();
  FullDisk* raw = disk.get();
  store.UseBackend(std::move(disk));
  EXPECT_EQ(store.GetInt("Stage_Index"), 2);
  store.SetInt("Stage_Index", 3);
  EXPECT_FALSE(store.Save());
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(raw->attempts, 2);
  EXPECT_EQ(store.GetInt("Stage_Index"), 3);
  ASSERT_EQ(world->log().CountErrors(), 1);
  EXPECT_NE(world->log().lines().back().text.find("No space left on device"), std::string::npos);
}

TEST(ResourcesTest, TextResourcesLoadByNameAndAsynchronously) {
  const std::string dir = TempDir("res");
  fs::create_directories(dir + "/resources");
  std::ofstream(dir + "/resources/output.json") << "{\"sheets\": []}";
  WorldOptions options;
  options.echo_log = false;
  options.data_dir = dir;
  World world(options);
  Resources& res = world.Get<Resources>();
  EXPECT_EQ(res.LoadText("output"), std::optional<std::string>("{\"sheets\": []}"));
  EXPECT_FALSE(res.LoadText("missing"));
  EXPECT_FALSE(res.LoadText("../resources/output"));
  auto request = res.LoadTextAsync("output");
  EXPECT_FALSE(request->isDone());
  world.Frame(1.0 / 60);
  ASSERT_TRUE(request->isDone());
  EXPECT_TRUE(request->text());
}

}  // namespace
}  // namespace vellura::test
