#include "app/Paths.h"

#include <cstdlib>

namespace vellura {
namespace {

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
  return VELLURA_DEFAULT_DATA_DIR;
}

}  // namespace vellura
