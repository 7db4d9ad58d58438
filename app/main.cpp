// The vellura binary: a window session, a screenshot, or a headless run.
#include <iostream>
#include <stdexcept>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/WindowRunner.h"
#include "game/flow/ReleaseVersion.h"

int main(int argc, char** argv) {
  using vellura::CommandLine;
  CommandLine command_line;
  try {
    // Skips argv[0], the program name, so Parse sees only the arguments.
    command_line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::cerr << "vellura: " << e.what() << '\n' << CommandLine::Usage();
    // Bad arguments print the usage to stderr and give 2, while a request for help prints it to
    // stdout and gives 0.
    return 2;
  }
  // Help wins when both help and version are given, and both return before any runner starts.
  if (command_line.help) {
    std::cout << CommandLine::Usage();
    return 0;
  }
  if (command_line.version) {
    std::cout << "vellura " << vellura::ReleaseVersion::VERSION << '\n';
    return 0;
  }
  if (command_line.headless) return vellura::HeadlessRunner::Run(command_line);
  return vellura::WindowRunner::Run(command_line);
}
