#pragma once
// Command callbacks: how a screen or controller reports to its owner. Every
// callback field starts as one that does nothing, so a call never needs a test.
#include <functional>
#include <string>

namespace vellura {

using CommandCallback = std::function<void(const std::string& command)>;
using CommandIntCallback = std::function<void(const std::string& command, int value)>;
using Action = std::function<void()>;

inline CommandCallback NoCommand() {
  return [](const std::string&) {};
}
inline CommandIntCallback NoCommandInt() {
  return [](const std::string&, int) {};
}
inline Action NoAction() {
  return [] {};
}

}  // namespace vellura
