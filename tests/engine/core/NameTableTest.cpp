#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/NameTable.h"

namespace vellura::test {
namespace {

// Many names make the table grow several times: every name keeps its number, its
// text stays where it was, and a name never kept is not found.
TEST(NameTableTest, NamesKeepTheirNumberAndTextAcrossGrowth) {
  NameTable names;
  const NameId point = names.Intern("Point");
  const std::string& point_text = names.Text(point);
  std::vector<NameId> ids;
  for (int i = 0; i < 1000; ++i) ids.push_back(names.Intern("Point (" + std::to_string(i) + ")"));
  EXPECT_EQ(names.Intern("Point"), point);
  EXPECT_EQ(&names.Text(point), &point_text);
  for (int i = 0; i < 1000; ++i) {
    const std::string text = "Point (" + std::to_string(i) + ")";
    EXPECT_EQ(names.Lookup(text), ids[static_cast<size_t>(i)]);
    EXPECT_EQ(names.Text(ids[static_cast<size_t>(i)]), text);
  }
  EXPECT_EQ(names.Lookup("Point (1000)"), NameTable::kUnknown);
  EXPECT_EQ(names.Lookup("Poin"), NameTable::kUnknown);
}

TEST(NameTableTest, AnEmptyTableFindsNothingAndNearlyEqualNamesStayApart) {
  NameTable names;
  EXPECT_EQ(names.Lookup("Point"), NameTable::kUnknown);
  const std::string_view texts[] = {"", "a", "A", "a ", std::string_view("a\0b", 3), std::string_view("a\0c", 3)};
  std::vector<NameId> ids;
  for (std::string_view t : texts) ids.push_back(names.Intern(t));
  for (size_t i = 0; i < ids.size(); ++i) {
    EXPECT_EQ(names.Lookup(texts[i]), ids[i]) << i;
    EXPECT_EQ(names.Text(ids[i]), texts[i]) << i;
    for (size_t j = 0; j < i; ++j) EXPECT_NE(ids[i], ids[j]) << i << " " << j;
  }
}

}  // namespace
}  // namespace vellura::test
