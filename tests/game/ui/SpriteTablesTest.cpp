// Sprite tables: first match wins, absent tables and unknown keys give no sprite,
// and the asset files are read strictly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Error.h"
#include "game/ui/IntSprites.h"
#include "game/ui/SpriteTableFile.h"
#include "game/ui/StringSprites.h"
#include "tests/support/TestWorld.h"

namespace vellura::AppScript::Data {
namespace {

// Key 3 is listed twice and gives "A", the earlier entry. -1 is a key like any other and not a
// marker for "none". An entry without a sprite (7) and a missing key (4) give the same result, so
// a caller cannot tell them apart.
TEST(SpriteTablesTest, FirstEntryOfAKeyWinsAndUnknownKeysGiveNoSprite) {
  IntSprites table;
  table.data = {{3, "A"}, {3, "B"}, {-1, "none"}, {7, ""}};
  EXPECT_EQ(table.Get(3), "A");
  EXPECT_EQ(table.Get(-1), "none");
  EXPECT_EQ(table.Get(4), "");
  EXPECT_EQ(table.Get(7), "") << "an entry may hold no sprite";
}

// A table has two empty states: data that was never set, and a list that is set but has no
// entries. Get must cope with both and answer alike.
TEST(SpriteTablesTest, AnAbsentTableGivesNoSpriteForAnyKey) {
  IntSprites never_filled;
  StringSprites never_filled_too;
  EXPECT_FALSE(never_filled.data.has_value());
  EXPECT_EQ(never_filled.Get(0), "");
  EXPECT_EQ(never_filled_too.Get(""), "");
  IntSprites empty;
  // Makes the list present but leaves it without entries.
  empty.data.emplace();
  EXPECT_EQ(empty.Get(0), "");
}

// Nothing is folded or trimmed: "Home" and "home" are two keys, and a trailing space is enough to
// miss "Fail".
TEST(SpriteTablesTest, StringKeysMatchByteForByte) {
  StringSprites table;
  table.data = {{"Home", "home"}, {"home", "lower"}, {"Fail", "fail"}};
  EXPECT_EQ(table.Get("Home"), "home");
  EXPECT_EQ(table.Get("home"), "lower");
  EXPECT_EQ(table.Get("FAIL"), "");
  EXPECT_EQ(table.Get("Fail "), "");
}

// 0.25 and 0.5 can be held exactly in a float, so comparing them with plain equality is dependable
// here. 0.3 lies between the two keys and must not be rounded to the nearer one.
TEST(SpriteTablesTest, KeysOfAnyTypeUseTheirOwnEquality) {
  KeySprites<float> table;
  table.data = {{0.5f, "half"}, {0.25f, "quarter"}};
  EXPECT_TRUE(KeySprites<float>::KeyEqual(0.25f, 0.25f));
  EXPECT_EQ(table.Get(0.25f), "quarter");
  EXPECT_EQ(table.Get(0.3f), "");
}

// The order of the file is kept, which matters because the first of two equal keys wins: 2 gives
// "b". Both entries stay in the list, so a repeated key is no error when reading.
TEST(SpriteTablesTest, ReadsEntriesInOrderAndTablesThatWereNeverFilled) {
  const IntSprites table = SpriteTableFile::Parse<IntSprites>(
      R"({"type": "IntSprites", "data": [{"key": 2, "sprite": "b"}, {"key": 2, "sprite": "c"}]})", "t.json");
  ASSERT_TRUE(table.data.has_value());
  ASSERT_EQ(table.data->size(), 2u);
  EXPECT_EQ(table.Get(2), "b");
  // A missing "data" and a null one mean the same, a table never filled, and both are accepted.
  for (const char* text : {R"({"type": "StringSprites"})", R"({"type": "StringSprites", "data": null})"}) {
    const StringSprites absent = SpriteTableFile::Parse<StringSprites>(text, "t.json");
    EXPECT_FALSE(absent.data.has_value()) << text;
  }
}

// Each text has one thing wrong, and the message must say where, down to the entry: "data[1].key"
// is the second row, counted from zero. Unknown keys are refused too, so a misspelt field cannot
// pass unnoticed.
TEST(SpriteTablesTest, BadFilesAreRefusedWithTheFileAndThePlace) {
  struct Case {
    const char* text;
    const char* expected;  // part of the message
  };
  const Case cases[] = {
      {R"({"type": "StringSprites", "data": []})", "type: expected \"IntSprites\""},
      {R"({"data": []})", "type: expected \"IntSprites\""},
      {R"({"type": "IntSprites", "rows": []})", "rows: unknown key"},
      {R"({"type": "IntSprites", "data": [{"key": 1, "sprite": "a"}, {"key": "2", "sprite": "b"}]})",
       "data[1].key: expected an integer"},
      {R"({"type": "IntSprites", "data": [{"key": 1, "image": "a"}]})", "data[0].image: unknown field"},
      {R"({"type": "IntSprites", "data": {"key": 1}})", "data: expected a list"},
      {R"({"type": "IntSprites", "data": [)", "not JSON"},
      {R"([1, 2])", "expected an object"},
  };
  for (const Case& c : cases) {
    try {
      SpriteTableFile::Parse<IntSprites>(c.text, "bad.json");
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const SceneError& e) {
      const std::string message = e.what();
      // rfind with position 0 looks only at the start of the text, so this asks whether the
      // message begins with the file name.
      EXPECT_EQ(message.rfind("bad.json: ", 0), 0u) << message;
      EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
  }
  // A file that cannot be opened raises the same error type as a bad one, so a caller needs only
  // one handler.
  EXPECT_THROW(SpriteTableFile::Load<IntSprites>(test::DataDir() + "/sprites/no_such_table.json"), SceneError);
}

// Every authored table reads with the reader its type names, and each entry names a sprite.
TEST(SpriteTablesTest, AuthoredTablesRead) {
  int tables = 0;
  // Generic, so that one body serves both table types. The ASSERT inside leaves only this lambda:
  // the table is then not counted, and the loop goes on to the next file.
  auto check = [&](const auto& table, const std::string& path) {
    ASSERT_TRUE(table.data.has_value()) << path;
    EXPECT_FALSE(table.data->empty()) << path;
    for (const auto& entry : *table.data) EXPECT_FALSE(entry.sprite.empty()) << path;
    ++tables;
  };
  for (const auto& file : std::filesystem::directory_iterator(test::DataDir() + "/sprites")) {
    const std::string path = file.path().string();
    std::ifstream in(path);
    // The file is parsed here only to learn its type, and Load then reads it again in full. A file
    // without a type ends in the last branch and is reported.
    const std::string type = Json::parse(in).value("type", "");
    if (type == IntSprites::kAssetType) {
      check(SpriteTableFile::Load<IntSprites>(path), path);
    } else if (type == StringSprites::kAssetType) {
      check(SpriteTableFile::Load<StringSprites>(path), path);
    } else {
      // A failure that does not end the test, so one run names all the files without a reader.
      ADD_FAILURE() << path << ": no reader for type '" << type << "'";
    }
  }
  // Without this, an empty directory would pass, as the loop would have nothing to check.
  EXPECT_GE(tables, 2);
}

}  // namespace
}  // namespace vellura::AppScript::Data
