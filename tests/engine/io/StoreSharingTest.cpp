// Several games sharing one save folder: two windows, or a second start while the
// first still runs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/io/Store.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProgress = "Stage_Index";

std::unique_ptr<World> GameWorld(const std::string& dir) {
  auto world = MakeWorld(dir);
  world->Get<Store>().SetMergeRule(kProgress, Store::MergeRule::kLargest);
  return world;
}

nlohmann::json StoredJson(const std::string& dir) {
  std::ifstream in(dir + "/store.json");
  return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
}

// Runs `body` in a child process, which prints what it found wrong and fails.
pid_t Spawn(const std::function<std::string()>& body) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  const std::string wrong = body();
  if (!wrong.empty()) std::fprintf(stderr, "child: %s\n", wrong.c_str());
  ::_exit(wrong.empty() ? 0 : 1);
}

bool EndedWell(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

// Window A clears stages while window B only toggles the sound: neither erases what
// the other saved, and progress never goes down.
TEST(StoreSharingTest, EachSaveWritesOnlyItsOwnChangesAndProgressNeverGoesDown) {
  const std::string dir = TempDir("share");
  std::ofstream(dir + "/store.json") << R"({"Stage_Index": 14, "Sound_Enabled": 1, "Old": 3})";
  auto a = GameWorld(dir);
  auto b = GameWorld(dir);
  Store& sa = a->Get<Store>();
  Store& sb = b->Get<Store>();

  sa.SetInt(kProgress, 15);
  ASSERT_TRUE(sa.Save());
  sb.SetInt("Sound_Enabled", 0);  // B still holds Stage_Index 14
  ASSERT_TRUE(sb.Save());
  EXPECT_EQ(sb.GetInt(kProgress), 15);  // B now plays from A's progress
  sb.SetInt(kProgress, 2);              // a stale or lower value loses
  sb.DeleteKey("Old");                  // a setting follows its last writer, a deletion too
  ASSERT_TRUE(sb.Save());
  sa.SetInt("New", 7);
  ASSERT_TRUE(sa.Save());

  EXPECT_EQ(StoredJson(dir), (nlohmann::json{{kProgress, 15}, {"Sound_Enabled", 0}, {"New", 7}}));
  EXPECT_EQ(sa.GetInt("Sound_Enabled"), 0);
  EXPECT_FALSE(sa.HasKey("Old"));
  EXPECT_EQ(a->log().CountErrors() + b->log().CountErrors(), 0);
}

// A rule for a key pattern ("Stars_*") covers every key of that prefix; an exact
// rule wins over it; a key a game deletes stays deleted whatever its rule.
TEST(StoreSharingTest, PatternRulesCoverAPrefixAndDeletionsAreKept) {
  const std::string dir = TempDir("pattern");
  std::ofstream(dir + "/store.json") << R"({"Stars_1": 3, "Stars_2": 3, "Stars_Seen": 4, "Damaged": 40})";
  auto b = GameWorld(dir);
  Store& sb = b->Get<Store>();
  sb.SetMergeRule("Stars_*", Store::MergeRule::kLargest);
  sb.SetMergeRule("Stars_Seen", Store::MergeRule::kLastWriter);
  sb.SetMergeRule("Damaged", Store::MergeRule::kLargest);
  auto a = GameWorld(dir);  // holds the old values
  sb.SetInt("Stars_1", 1);
  sb.SetInt("Stars_Seen", 1);
  sb.DeleteKey("Damaged");
  ASSERT_TRUE(sb.Save());
  a->Get<Store>().SetInt("Other", 1);
  ASSERT_TRUE(a->Get<Store>().Save());  // A still holds "Damaged" but never changed it
  EXPECT_EQ(StoredJson(dir), (nlohmann::json{{"Stars_1", 3}, {"Stars_2", 3}, {"Stars_Seen", 1}, {"Other", 1}}));
}

// Two processes save in a loop against one folder while this one reads the file
// as fast as it can: every read is a whole store, progress never goes down, and at
// the end each process's last values are there.
TEST(StoreSharingTest, TwoProcessesSavingInALoopLoseNothingAndAReaderNeverSeesAHalfStore) {
  const std::string dir = TempDir("race");
  {
    auto world = GameWorld(dir);
    world->Get<Store>().SetInt(kProgress, 0);
    ASSERT_TRUE(world->Get<Store>().Save());
  }
  constexpr int kSaves = 400;
  auto saver = [&](const std::string& own_key, int progress_step) {
    return [&, own_key, progress_step] {
      auto world = GameWorld(dir);
      Store& store = world->Get<Store>();
      for (int i = 1; i <= kSaves; ++i) {
        store.SetInt(own_key, i);
        store.SetInt(kProgress, i * progress_step);
        if (!store.Save()) return "save " + std::to_string(i) + " of " + own_key + " failed";
      }
      return world->log().CountErrors() == 0 ? std::string() : "errors logged by " + own_key;
    };
  };
  const pid_t a = Spawn(saver("a", 1));
  const pid_t b = Spawn(saver("b", 2));
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  int highest = 0, reads = 0, bad_reads = 0, went_down = 0;
  int status_a = 0, status_b = 0;
  for (bool a_runs = true, b_runs = true; a_runs || b_runs;) {
    if (a_runs) a_runs = ::waitpid(a, &status_a, WNOHANG) == 0;
    if (b_runs) b_runs = ::waitpid(b, &status_b, WNOHANG) == 0;
    const nlohmann::json j = StoredJson(dir);
    ++reads;
    if (j.is_discarded() || !j.is_object() || !j.contains(kProgress)) {
      ++bad_reads;
      continue;
    }
    const int seen = j[kProgress].get<int>();
    if (seen < highest) ++went_down;
    highest = std::max(highest, seen);
  }
  EXPECT_TRUE(EndedWell(status_a));
  EXPECT_TRUE(EndedWell(status_b));
  EXPECT_EQ(bad_reads, 0) << "of " << reads << " reads";
  EXPECT_EQ(went_down, 0) << "of " << reads << " reads";
  EXPECT_EQ(StoredJson(dir), (nlohmann::json{{"a", kSaves}, {"b", kSaves}, {kProgress, 2 * kSaves}}));
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << "left behind: " << e.path();
}

// A store that is there but cannot be read is never replaced: the game plays from
// memory and every save is refused, with one line in all, until it can be read;
// then the first save keeps the larger progress of the two.
TEST(StoreSharingTest, UnreadableStoreIsNeverOverwrittenAndSavesResumeOnceItCanBeRead) {
  const std::string dir = TempDir("unreadable");
  const std::string path = dir + "/store.json";
  std::ofstream(path) << R"({"Stage_Index": 9})";
  ::chmod(dir.c_str(), 0777);
  // root reads anything: the game plays as an ordinary user, who owns the store.
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  }
  ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  const pid_t child = Spawn([&]() -> std::string {
    if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return "cannot drop root";
    auto world = GameWorld(dir);
    Store& store = world->Get<Store>();
    if (store.GetInt(kProgress) != 0) return "read an unreadable store";
    store.SetInt(kProgress, 1);
    if (store.Save() || store.Save()) return "saved over an unreadable store";
    if (world->log().CountErrors() != 1) return std::to_string(world->log().CountErrors()) + " error lines";
    if (store.GetInt(kProgress) != 1) return "lost the progress in memory";
    if (::chmod(path.c_str(), 0644) != 0) return "cannot make the store readable";
    if (!store.Save()) return "the save after the store became readable failed";
    if (store.GetInt(kProgress) != 9) return "took the lower progress";
    return "";
  });
  ASSERT_GT(child, 0);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(EndedWell(status));
  EXPECT_EQ(StoredJson(dir), (nlohmann::json{{kProgress, 9}}));
}

}  // namespace
}  // namespace vellura::test
