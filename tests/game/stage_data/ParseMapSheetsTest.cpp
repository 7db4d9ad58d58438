/*
 * Feeds JSON text to ParseMapSheets and checks the tree it fills, the error it gives and what it
 * leaves alone. A successful read replaces the whole list; a failed one returns false, sets a
 * one-line error and keeps the list as it was. The failure tests therefore start from a list that
 * already holds a sheet and compare it afterwards, which an empty list could not show as well. The
 * last test reads the shipped sheets and checks their contents.
 */
#include "game/stage_data/ParseMapSheets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/game/stage_data/StageDataTesting.h"

namespace vellura {
namespace {

// A tree that a failed read must leave alone.
BlockDataList Untouched() {
  BlockDataList list;
  list.block_data.push_back(test::Sheet("kept", {{"G", {{1, 2}}}}));
  return list;
}

// The ASSERTs guard the indexing after them. A failed one leaves only this function, so the
// calling test goes on to its next case.
void ExpectUntouched(const BlockDataList& list) {
  ASSERT_EQ(list.block_data.size(), 1u);
  EXPECT_EQ(list.block_data[0].name, "kept");
  ASSERT_EQ(list.block_data[0].data.size(), 1u);
  EXPECT_EQ(list.block_data[0].data[0].pos_list[0].y, 2);
}

TEST(ParseMapSheetsTest, ReadsSheetsGroupsAndPositionsInFileOrder) {
  const std::string text = R"({"block_data": [
      {"name": "one", "data": [{"text": "S→", "pos_list": [{"x": 0, "y": 2}]},
                               {"text": "箱", "pos_list": [{"x": 3, "y": 1}, {"x": 1023, "y": 0}]}]},
      {"name": "two", "data": []}]})";
  BlockDataList list;
  std::string error;
  ASSERT_TRUE(ParseMapSheets(text, list, error)) << error;
  ASSERT_EQ(list.block_data.size(), 2u);
  const auto& one = list.block_data[0];
  EXPECT_EQ(one.name, "one");
  ASSERT_EQ(one.data.size(), 2u);
  EXPECT_EQ(one.data[0].text, "S→");
  EXPECT_EQ(one.data[1].text, "箱");
  ASSERT_EQ(one.data[1].pos_list.size(), 2u);
  EXPECT_EQ(one.data[1].pos_list[0].x, 3);
  EXPECT_EQ(one.data[1].pos_list[0].y, 1);
  // 1023 is the largest position accepted; the table of bad input below has 1024 rejected.
  EXPECT_EQ(one.data[1].pos_list[1].x, 1023);
  EXPECT_EQ(list.block_data[1].name, "two");
  EXPECT_TRUE(list.block_data[1].data.empty());
}

TEST(ParseMapSheetsTest, MissingNullAndUnknownKeysKeepTheDefaults) {
  // "version", "comment" and "z" are unknown keys and are skipped. The empty position still counts
  // as an entry, at (0, 0), and a null text reads like a missing one.
  const std::string text = R"({"version": 7, "block_data": [
      {"comment": "no name", "data": [{"pos_list": [{"y": 4, "z": 9}, {}]}, {"text": null}]},
      {"name": "bare"}]})";
  BlockDataList list;
  std::string error;
  ASSERT_TRUE(ParseMapSheets(text, list, error)) << error;
  ASSERT_EQ(list.block_data.size(), 2u);
  const auto& first = list.block_data[0];
  EXPECT_EQ(first.name, "");
  ASSERT_EQ(first.data.size(), 2u);
  EXPECT_EQ(first.data[0].text, "");
  ASSERT_EQ(first.data[0].pos_list.size(), 2u);
  EXPECT_EQ(first.data[0].pos_list[0].x, 0);
  EXPECT_EQ(first.data[0].pos_list[0].y, 4);
  EXPECT_TRUE(first.data[1].pos_list.empty());
  EXPECT_TRUE(list.block_data[1].data.empty());

  // All three forms are successful reads of no sheets. The list starts with one sheet, so the
  // check also shows that a read replaces and does not append.
  for (const char* empty : {"{}", R"({"block_data": null})", R"({"block_data": []})"}) {
    BlockDataList none = Untouched();
    ASSERT_TRUE(ParseMapSheets(empty, none, error)) << empty << ": " << error;
    EXPECT_TRUE(none.block_data.empty()) << empty;
  }
}

TEST(ParseMapSheetsTest, BadInputGivesOneLineNamingThePlaceAndChangesNothing) {
  struct Case {
    std::string text;
    std::string error;  // exact, or the start of it when it ends in "..."
  };
  // The shared opening stops right before the value of "x"; a row that uses it supplies the value
  // and closes the four objects and three lists.
  const std::string at = R"({"block_data": [{"data": [{"pos_list": [{"x": )";
  // Paths count from zero, so a fault in the second sheet is reported under block_data[1]. 1e30
  // has no fraction but is still refused as a whole number. 18446744073709551615 is 2^64 - 1 and
  // must be reported with its own digits; a signed 64-bit conversion would turn it into -1. The
  // \xff row is not a raw string because the escape has to become a real byte, one that UTF-8
  // never contains.
  const Case cases[] = {
      {"", "not valid JSON: ..."},
      {R"({"block_data": [)", "not valid JSON: ..."},
      {"{\"block_data\": [{\"name\": \"\xff\"}]}", "not valid JSON: ..."},
      {"[]", "expected an object at the top level"},
      {R"({"block_data": {}})", "block_data: expected a list"},
      {R"({"block_data": [1]})", "block_data[0]: expected an object"},
      {R"({"block_data": [{"name": 3}]})", "block_data[0].name: expected a string"},
      {R"({"block_data": [{}, {"data": [{"text": []}]}]})", "block_data[1].data[0].text: expected a string"},
      {at + R"("1"}]}]}]})", "block_data[0].data[0].pos_list[0].x: expected a whole number"},
      {at + R"(1.5}]}]}]})", "block_data[0].data[0].pos_list[0].x: expected a whole number"},
      {at + R"(1e30}]}]}]})", "block_data[0].data[0].pos_list[0].x: expected a whole number"},
      {at + R"(-1}]}]}]})", "block_data[0].data[0].pos_list[0].x: -1 is outside 0 to 1023"},
      {at + R"(1024}]}]}]})", "block_data[0].data[0].pos_list[0].x: 1024 is outside 0 to 1023"},
      {at + R"(18446744073709551615}]}]}]})",
       "block_data[0].data[0].pos_list[0].x: 18446744073709551615 is outside 0 to 1023"},
  };
  for (const Case& c : cases) {
    BlockDataList list = Untouched();
    std::string error;
    EXPECT_FALSE(ParseMapSheets(c.text, list, error)) << c.text;
    if (c.error.ends_with("...")) {
      // Drops the three dots and compares only the beginning, leaving the rest of the message
      // open.
      EXPECT_TRUE(error.starts_with(c.error.substr(0, c.error.size() - 3))) << error;
    } else {
      EXPECT_EQ(error, c.error) << c.text;
    }
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    // Bytes from 0x80 up fail whether char is signed or not: they are either negative or above
    // 0x7e. An offending input byte therefore may not be echoed as it is.
    for (char ch : error) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << "unprintable byte in: " << error;
    ExpectUntouched(list);
  }
}

// A file cut short anywhere (a broken download, a truncated write) is rejected,
// never half read.
TEST(ParseMapSheetsTest, EveryTruncatedFileIsRejected) {
  const std::string text =
      R"({"block_data":[{"name":"a","data":[{"text":"箱","pos_list":[{"x":12,"y":3}]}]},{"name":"b"}]})";
  BlockDataList whole;
  std::string error;
  // The whole text has to parse first, or the rejections below would prove nothing about the cut.
  ASSERT_TRUE(ParseMapSheets(text, whole, error)) << error;
  // The lengths run from empty text to all but the closing brace. Cuts are made by byte, so some
  // fall inside the encoded "箱".
  for (size_t length = 0; length < text.size(); ++length) {
    BlockDataList list = Untouched();
    EXPECT_FALSE(ParseMapSheets(text.substr(0, length), list, error)) << length;
    EXPECT_FALSE(error.empty());
    ExpectUntouched(list);
  }
}

TEST(ParseMapSheetsTest, NestingFarDeeperThanTheFormatIsRejectedWithoutRecursion) {
  // The brackets balance, so this is valid JSON and the error is about its shape: the first entry
  // of block_data is a list, not an object. A reader that called itself for each of the 200000
  // levels could run out of stack.
  const std::string deep = R"({"block_data": )" + std::string(200000, '[') + std::string(200000, ']') + "}";
  BlockDataList list = Untouched();
  std::string error;
  EXPECT_FALSE(ParseMapSheets(deep, list, error));
  EXPECT_EQ(error, "block_data[0]: expected an object");
  ExpectUntouched(list);
}

// The authored sheets: each has exactly one goal and at least one start.
TEST(ParseMapSheetsTest, TheShippedSheetsAreWellFormed) {
  std::ifstream in(test::DataDir() + "/resources/output.json");
  std::stringstream text;
  // If the file cannot be opened the text stays empty, and the ASSERT below fails on it.
  text << in.rdbuf();
  BlockDataList list;
  std::string error;
  ASSERT_TRUE(ParseMapSheets(text.str(), list, error)) << error;
  ASSERT_GE(list.block_data.size(), 4u);
  for (const auto& sheet : list.block_data) {
    int goals = 0, starts = 0;
    for (const auto& d : sheet.data) {
      // Positions are counted, not groups, since one group can hold several cells and a text can
      // stand in several groups.
      if (d.text == "G") goals += static_cast<int>(d.pos_list.size());
      if (d.text == "S→" || d.text == "S←") starts += static_cast<int>(d.pos_list.size());
    }
    EXPECT_EQ(goals, 1) << sheet.name;
    EXPECT_GE(starts, 1) << sheet.name;
  }
}

}  // namespace
}  // namespace vellura
