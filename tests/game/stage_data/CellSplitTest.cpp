#include <gtest/gtest.h>

#include <regex>

#include "game/stage_data/ResourceCacheSimpleCSV.h"

namespace vellura {
namespace {

using Cell = ResourceCacheSimpleCSV::SHEET_CELL;

// The split as the three regular expressions state it. Safe here: the texts are short.
Cell SplitByRegex(const std::string& text) {
  static const std::regex whole(R"(^[^\-]+\-.+$)");
  static const std::regex from_hyphen(R"(\-.+$)");
  static const std::regex to_hyphen(R"(^[^\-]+\-)");
  Cell cell;
  cell.txt = text;
  if (std::regex_search(text, whole)) {
    cell.txt_0 = std::regex_replace(text, from_hyphen, "");
    cell.txt_1 = std::regex_replace(text, to_hyphen, "");
  } else {
    cell.txt_0 = text;
  }
  return cell;
}

struct SplitCase {
  std::string text, txt_0, txt_1;
};

TEST(CellSplitTest, SplitsAtTheFirstHyphenWhenTextStandsOnBothSides) {
  const SplitCase cases[] = {
      {"stage-12", "stage", "12"}, {"a-b-c", "a", "b-c"},  {"-a", "-a", ""},          {"a-", "a-", ""},
      {"abc", "abc", ""},          {"", "", ""},           {"箱-支柱", "箱", "支柱"}, {"a\n-b", "a\n", "b"},
      {"a-b\nc", "a-b\nc", ""},    {"a-b\r", "a-b\r", ""}, {"--a", "--a", ""},
  };
  for (const SplitCase& c : cases) {
    const Cell cell = Cell::CreateCell(c.text);
    EXPECT_EQ(cell.txt, c.text);
    EXPECT_EQ(cell.txt_0, c.txt_0) << "text: " << c.text;
    EXPECT_EQ(cell.txt_1, c.txt_1) << "text: " << c.text;
  }
}

// Every text up to seven characters long over a letter, the hyphen, both line
// breaks and a byte of a multi-byte character: the cases where the expressions
// could differ from a scan for the first hyphen.
TEST(CellSplitTest, AgreesWithTheRegularExpressionsOnEveryShortText) {
  const std::string alphabet = "a-\n\r\xE7";
  std::vector<std::string> texts = {""};
  for (size_t begin = 0, length = 0; length < 7; ++length) {
    const size_t end = texts.size();
    for (size_t i = begin; i < end; ++i)
      for (char c : alphabet) texts.push_back(texts[i] + c);
    begin = end;
  }
  for (const std::string& text : texts) {
    const Cell expected = SplitByRegex(text);
    const Cell actual = Cell::CreateCell(text);
    ASSERT_EQ(actual.txt_0, expected.txt_0) << "text bytes: " << ::testing::PrintToString(text);
    ASSERT_EQ(actual.txt_1, expected.txt_1) << "text bytes: " << ::testing::PrintToString(text);
  }
}

TEST(CellSplitTest, SplitsAMegabyteCellWithoutRunningOutOfStack) {
  const std::string before(1 << 20, 'x');
  const std::string after(1 << 20, 'y');
  const Cell split = Cell::CreateCell(before + "-" + after);
  EXPECT_EQ(split.txt_0, before);
  EXPECT_EQ(split.txt_1, after);
  const Cell kept = Cell::CreateCell(before + "-" + after + "\n");
  EXPECT_EQ(kept.txt_0.size(), before.size() + after.size() + 2);
  EXPECT_TRUE(kept.txt_1.empty());
}

}  // namespace
}  // namespace vellura
