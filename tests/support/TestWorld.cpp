/*
 * Gives tests a world on the game's data and steps it at 1/60 s. MakeWorld takes its data folder
 * from DataDir, while the save folder is the caller's choice.
 */
#include "tests/support/TestWorld.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>

namespace vellura::test {

std::string DataDir() {
  const char* data = std::getenv("VELLURA_DATA");
  return data != nullptr ? data : "data";
}

std::unique_ptr<World> MakeWorld(const std::string& save_dir) {
  WorldOptions options;
  options.echo_log = false;
  options.save_dir = save_dir;
  options.data_dir = DataDir();
  return std::make_unique<World>(options);
}

std::string TempDir(const std::string& label) {
  // The process id keeps test processes that run side by side apart, the counter keeps calls
  // within one process apart.
  static std::atomic<int> counter{0};
  const auto dir = std::filesystem::temp_directory_path() /
                   ("vellura-" + label + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

void RunFrames(World& world, int frames) {
  for (int i = 0; i < frames; ++i) world.Frame(1.0 / 60.0);
}

}  // namespace vellura::test
