#pragma once
// The command line of the vellura binary: a window session by default, or a
// headless run for tests, replays and stage validation.
#include <optional>
#include <string>
#include <vector>

namespace vellura {

struct CommandLine {
  bool headless = false;
  bool help = false;
  bool version = false;
  bool validate_stages = false;
  int stage_sample = 1;  // --stage-sample N: the validator plays every Nth stage from the first
  bool developer_menu = false;
  std::string data_dir;
  std::string save_dir;
  std::optional<std::pair<int, int>> screen;
  std::optional<int> frames;
  std::string input_file;
  std::string dump_state_file;
  std::string log_file;
  std::string record_file;
  std::string screenshot_file;
  std::string safe_area;      // "x,y,w,h" in pixels, for testing notched screens
  std::string lay_out_sheet;  // a map sheet to lay out and print (headless)
  std::string language;       // "en" or "ja" for this run; empty: the player's or the platform's

  // Throws std::invalid_argument with a message for the user on bad arguments.
  static CommandLine Parse(const std::vector<std::string>& args);
  static const char* Usage();
};

}  // namespace vellura
