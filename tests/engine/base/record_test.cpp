/*
 * Checks how records turn into JSON and back, which dates parse, and that a failed write keeps the
 * old file. Fruit, Basket and Stall nest an enum and a list inside records, so that one text takes
 * the conversion through each level.
 */
#include "engine/base/record.h"

#include <gtest/gtest.h>

#include "engine/base/date_time.h"
#include "engine/base/files.h"
#include "support/temp_dir.h"

namespace {

NAMED_ENUM(Fruit, Apple, Pear = 5, Plum);

struct Basket {
  Fruit fruit = Fruit::Apple;
  float weight = 0.2f;
  std::vector<bool> ripe;
  RECORD_FIELDS(fruit, weight, ripe);
};

struct Stall {
  std::string owner;
  int rent = 3;
  std::vector<Basket> baskets;
  RECORD_FIELDS(owner, rent, baskets);
};

TEST(Records, KeepFieldOrderAndDefaultWhatIsMissing) {
  // The unknown key "x" is passed over, rent and weight keep their defaults, and Plum is written
  // as 6, one past Pear.
  const auto stall = FromJson<Stall>(Json::Parse(R"({"baskets":[{"fruit":"Plum","ripe":[true]}],"owner":"A","x":1})"));
  EXPECT_EQ(ToJson(stall).Dump(), R"({"owner":"A","rent":3,"baskets":[{"fruit":6,"weight":0.2,"ripe":[true]}]})");
  EXPECT_EQ(NameOf(stall.baskets[0].fruit), "Plum");
}

TEST(Records, RefuseWhatDoesNotFit) {
  // 1e12 is a number but too large for an int; the 5000 nested brackets must end in a JsonError,
  // not in an exhausted stack.
  for (const std::string& text :
       std::vector<std::string>{"", "{", "[]", R"({"rent":"3"})", R"({"rent":1e12})",
                                R"({"baskets":[{"fruit":"Fig"}]})", std::string(5000, '[') + std::string(5000, ']')}) {
    EXPECT_THROW(FromJson<Stall>(Json::Parse(text)), JsonError) << text.substr(0, 40);
  }
}

TEST(Dates, ParseOnlyRealOnes) {
  EXPECT_EQ(DateTime::Parse("2028-12-31 23:59")->DayOfYear(), 366);
  EXPECT_EQ(DateTime::Parse("2026-12-31")->AddDays(1).ToString(), "2027-01-01 00:00:00");
  for (const char* text : {"", "2026-02-30", "2026-01-01 25:00", "2026-01-01x", "yesterday!"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(Files, AFailedWriteLeavesTheOldBytes) {
  const TempDir folder;
  ASSERT_TRUE(WriteFile(folder / "save", "old"));
  // A directory in the temporary's place makes the write fail before "save" is replaced.
  ASSERT_EQ(mkdir(TemporaryOf(folder / "save").c_str(), 0755), 0);
  EXPECT_FALSE(WriteFile(folder / "save", "new"));
  EXPECT_EQ(ReadFile(folder / "save"), "old");
}

}  // namespace
