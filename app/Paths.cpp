/*
 * Works out the folders for saves, state and game data from the environment, the binary's own
 * place and a path fixed at build time. These functions only build names; none of them creates a
 * folder.
 */
#include "app/Paths.h"

#include <cstdlib>
#include <filesystem>

namespace vellura {
namespace {

// A variable set to nothing counts as unset. Without HOME the result is relative to the working
// directory, as in "./.local/share/vellura".
std::string XdgDir(const char* variable, const char* fallback) {
  if (const char* v = std::getenv(variable); v != nullptr && *v != '\0') return std::string(v) + "/vellura";
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : ".") + "/" + fallback + "/vellura";
}

}  // namespace

std::string DefaultSaveDir() { return XdgDir("XDG_DATA_HOME", ".local/share"); }
std::string DefaultStateDir() { return XdgDir("XDG_STATE_HOME", ".local/state"); }

std::string DefaultDataDir() {
  if (const char* v = std::getenv("VELLURA_DATA"); v != nullptr && *v != '\0') return v;
  if (std::string installed = InstalledDataDir(); !installed.empty()) return installed;
  return VELLURA_DEFAULT_DATA_DIR;
}

std::string InstalledDataDir() {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The binary's own path, not argv[0]: the game may be started through PATH or a link.
  const fs::path binary = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  // A binary at /usr/bin/vellura looks for /usr/share/vellura.
  const fs::path data = binary.parent_path().parent_path() / "share" / "vellura";
  return fs::is_directory(data, ec) ? data.string() : std::string();
}

}  // namespace vellura
