#include "content/world/text_map.h"
#include "engine/assets/assets.h"
#include "support/engine_test.h"

namespace {

using ShippedData = EngineTest;

// The sweeps play most of these, but they are too slow to run everywhere.
TEST_F(ShippedData, EveryMapAndTableIsWellFormed) {
  const std::vector<std::string> maps = Assets::List("levels", ".txt");
  const std::vector<std::string> tables = Assets::List("config", ".json");
  ASSERT_FALSE(maps.empty() || tables.empty());
  for (const std::string& path : maps) EXPECT_NO_THROW(TextMap::Load(path));
  for (const std::string& path : tables) EXPECT_NO_THROW(Assets::ReadJson(path));
}

}  // namespace
