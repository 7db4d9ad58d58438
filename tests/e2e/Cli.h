#pragma once
// Runs the real vellura binary and collects what it printed.
#include <string>

namespace vellura::test {

struct CliResult {
  int exit_code = -1;
  std::string output;  // stdout and stderr together
};

// `arguments` are appended to the binary's path as they stand (shell syntax).
CliResult RunVellura(const std::string& arguments);
std::string ReadFile(const std::string& path);

}  // namespace vellura::test
