/*
 * Starts the binary through the shell and reads its output to the end before pclose waits for it
 * and gives the exit status.
 */
#include "tests/e2e/Cli.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>

namespace vellura::test {

CliResult RunVellura(const std::string& arguments) {
  CliResult r;
  const std::string command = std::string(VELLURA_BINARY) + " " + arguments + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return r;
  std::array<char, 4096> buffer{};
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) r.output.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  // -1 also stands for a command that did not exit normally, such as one ended by a signal.
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace vellura::test
