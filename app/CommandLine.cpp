/*
 * Turns the program's arguments into a CommandLine, or throws std::invalid_argument with text
 * meant for the user. Parse walks the list once, and an option that takes a value consumes the
 * next argument through a shared lambda before a helper checks it as a number, size or language.
 * Options that depend on or exclude each other are compared after the walk, so their order on the
 * command line does not matter.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <stdexcept>

#include "game/common/Texts.h"

namespace vellura {
namespace {

// from_chars must succeed and also stop at the very end of the text, so "12px", " 12" and "+12"
// are refused along with an empty value. A number too large for an int sets err, and "-5" parses
// but fails the range test.
int ParsePositive(const std::string& flag, const std::string& value) {
  int n = 0;
  auto [end, err] = std::from_chars(value.data(), value.data() + value.size(), n);
  if (err != std::errc() || end != value.data() + value.size() || n <= 0)
    throw std::invalid_argument(flag + " needs a positive whole number, not '" + value + "'");
  return n;
}

// Splits at the first 'x': "1080x1920" gives 1080 and 1920. In "10x20x30" the second half is
// "20x30", which ParsePositive refuses, as it does the empty half of "1080x".
std::pair<int, int> ParseSize(const std::string& value) {
  const size_t x = value.find('x');
  if (x == std::string::npos) throw std::invalid_argument("--screen needs WIDTHxHEIGHT, not '" + value + "'");
  return {ParsePositive("--screen", value.substr(0, x)), ParsePositive("--screen", value.substr(x + 1))};
}

std::string ParseLanguage(const std::string& value) {
  if (!Texts::IsLanguage(value)) throw std::invalid_argument("--lang needs en or ja, not '" + value + "'");
  return value;
}

}  // namespace

const char* CommandLine::Usage() {
  return "usage: vellura [--save-dir DIR] [--data DIR] [--record FILE] [--developer] [--safe-area X,Y,W,H]\n"
         "               [--lang en|ja]\n"
         "       vellura --screenshot FILE --frames N [--input FILE] [--screen WxH] ...\n"
         "       vellura --headless [--data DIR] [--save-dir DIR] [--screen WxH] [--frames N]\n"
         "               [--input FILE] [--dump-state FILE] [--log FILE] [--validate-stages] [--developer]\n"
         "               [--lang en|ja] [--stage-sample N]\n"
         "       vellura --headless --lay-out-sheet NAME [--frames N] ...   (prints the map sheet laid out)\n"
         "       vellura --help | --version\n"
         "  --lang shows the game in English or Japanese for this run only; without it the\n"
         "  game speaks the player's chosen language, else the system's (LC_ALL, LC_MESSAGES, LANG).\n"
         "  --stage-sample N has --validate-stages play stages 1, N+1, 2N+1, ... only.\n";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLine c;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i onto the value, so the loop's own ++i then steps past it. The value is taken
    // whatever it looks like: "--data --help" names a folder "--help".
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
      return args[++i];
    };
    // An empty name would quietly mean the default folder or no file at all.
    auto path = [&]() -> const std::string& {
      const std::string& v = value();
      if (v.empty()) throw std::invalid_argument(a + " needs a name, not an empty one");
      return v;
    };
    if (a == "--headless") c.headless = true;
    else if (a == "--help" || a == "-h") c.help = true;
    else if (a == "--version") c.version = true;
    else if (a == "--validate-stages") c.validate_stages = true;
    else if (a == "--stage-sample") c.stage_sample = ParsePositive(a, value());
    else if (a == "--developer") c.developer_menu = true;
    else if (a == "--data") c.data_dir = path();
    else if (a == "--save-dir") c.save_dir = path();
    else if (a == "--screen") c.screen = ParseSize(value());
    else if (a == "--frames") c.frames = ParsePositive(a, value());
    else if (a == "--input") c.input_file = path();
    else if (a == "--dump-state") c.dump_state_file = path();
    else if (a == "--log") c.log_file = path();
    else if (a == "--record") c.record_file = path();
    else if (a == "--screenshot") c.screenshot_file = path();
    else if (a == "--safe-area") c.safe_area = value();
    else if (a == "--lay-out-sheet") c.lay_out_sheet = value();
    else if (a == "--lang") c.language = ParseLanguage(value());
    else throw std::invalid_argument("unknown argument '" + a + "'");
  }
  if (!c.headless && !c.lay_out_sheet.empty()) throw std::invalid_argument("--lay-out-sheet needs --headless");
  // 1 is also the default, so an explicit "--stage-sample 1" passes here without
  // --validate-stages.
  if (c.stage_sample != 1 && !c.validate_stages) throw std::invalid_argument("--stage-sample needs --validate-stages");
  if (c.headless && !c.record_file.empty()) throw std::invalid_argument("--record needs a window, not --headless");
  if (c.headless && !c.screenshot_file.empty())
    throw std::invalid_argument("--screenshot renders in a window; leave out --headless");
  return c;
}

}  // namespace vellura
