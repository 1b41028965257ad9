/*
 * Pins down the small helpers: shortened numbers and times, the shuffle, 2D angles and points,
 * JSON lists and dictionaries, and the fitting of canvas and camera to the screen. The tests share
 * no state. Most compare a table of inputs with results worked out beforehand, and only the last
 * one needs objects in the scene.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/core/helpers/collections.h"
#include "game/core/helpers/json_helper.h"
#include "game/core/helpers/math_2d.h"
#include "game/core/helpers/serialized_dict.h"
#include "game/core/helpers/text.h"
#include "game/core/screens/canvas_follow_device.h"
#include "support/engine_test.h"

namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, NumbersAndTimesAreCutNotRounded) {
  using namespace AbbrevationUtility;
  // Digits are dropped, so 1999 is 1.9K and not 2.0K. INT32_MIN is here because its positive
  // counterpart doesn't fit in an int.
  const std::pair<int, const char*> numbers[] = {{999, "999"},      {1000, "1.0K"},   {1999, "1.9K"},
                                                 {1234567, "1.2M"}, {-1500, "-1.5K"}, {INT32_MIN, "-2.1B"}};
  for (const auto& [number, text] : numbers) EXPECT_EQ(AbbreviateNumber(number), text);
  // Below an hour there are only minutes and seconds, and 3599.9 must not be rounded up into the
  // next format. Negative times show as zero, and hours may take three digits.
  const std::pair<float, const char*> times[] = {{-1, "00:00"},      {65, "01:05"},      {3599.9f, "59:59"},
                                                 {3600, "01:00:00"}, {3725, "01:02:05"}, {360000, "100:00:00"}};
  for (const auto& [time, text] : times) EXPECT_EQ(AbbrevationTimeAuto(time), text);
  EXPECT_EQ(RoundToFloatDecimal(2.5f, 0), 2);
  // 203 is what 1 * 100 + 10 * 10 + 3 gives.
  EXPECT_EQ(Veltrix::Utility::VersionNumberOf("1.10.3"), 203);
}

TEST_F(HelpersTest, AShuffleIsOneCycleThroughAllPlaces) {
  for (int round = 0; round < 50; ++round) {
    std::vector list{0, 1, 2, 3, 4};
    APIExtention::Shuffle(list);
    int length = 1;
    // Reads the list as "place at holds the next place" and walks from 0 until it returns. {1, 2,
    // 3, 4, 0} gives 5, whereas an element left in place or a shorter loop through 0 ends the walk
    // early.
    for (int at = list[0]; at != 0; at = list[at]) ++length;
    EXPECT_EQ(length, 5);
  }
  EXPECT_EQ(Utils::GetRandom(std::vector<int>()), 0);
}

TEST_F(HelpersTest, AnglesAndPoints) {
  using namespace Math2DUlts;
  // Angles are in degrees with up as 0, and turning left counts as positive, so right is -90.
  EXPECT_NEAR(LookEuler({1, 0}), -90, 1e-4);
  EXPECT_NEAR(LookEuler({-1, 0}), 90, 1e-4);
  EXPECT_NEAR(LookEuler({0, -1}), -180, 1e-4);
  EXPECT_NEAR(LookEuler({0, 1}, EDirection::X), 90, 1e-4);
  // The target lies at -90, which is also 270; the short way from 170 goes upwards. The result of
  // 190 isn't wrapped to -170.
  EXPECT_NEAR(RotateTowards(170, {1, 0}, 20), 190, 1e-4);

  const std::vector<Vec2> points{{-3, 0}, {3, 0}, {3, 40}};
  // The first two points are equally near, and the earlier one wins.
  EXPECT_EQ(MinDistance({}, points), points[0]);
  // The edge midpoints are (0, 0), (3, 20) and (0, 20); (3, 20) is the farthest from the origin.
  EXPECT_EQ(MaxDistanceMidPointOfPolygon({}, points), (Vec2{3, 20}));
  // (0, -4) is 5 away from both (-3, 0) and (3, 0), by the 3-4-5 triangle. So is (0, 4), but that
  // is farther from (0, -1).
  EXPECT_VEC_NEAR(MinCircleCut({0, -1}, 5, points), 0, -4, 1e-3);
}

TEST_F(HelpersTest, ListsAndDictionariesSurviveJson) {
  EXPECT_EQ(JsonHelper::FromJson<int>(JsonHelper::ToJson(std::vector{1, 2})), JsonHelper::getJsonArray<int>("[1,2]"));

  using Prices = SerializedDict<std::string, int>;
  // Holds a key without a value and a key given twice. The first "a" wins over the later one, and
  // Add doesn't replace it either, so 1 is left at the end.
  auto prices = FromJson<Prices>(Json::Parse(R"({"list":[{"key":"a","value":1},{"key":"b"},{"key":"a","value":3}]})"));
  prices.OnAfterDeserialize();
  prices.Add("a", 4);
  prices.Remove("b");
  prices.OnBeforeSerialize();
  EXPECT_EQ(ToJson(prices).Dump(), R"({"list":[{"key":"a","value":1}]})");
}

TEST_F(HelpersTest, TheCameraSizeFollowsTheScreensShape) {
  Object& canvas = Instantiate("canvas", [](Object& root) { root.Add<Canvas>(); });
  Camera& camera = Spawn<Camera>();
  auto& fitter = canvas.Add<CanvasFollowDevice>();
  fitter.changeCamSize = true;
  // Shapes between two entries are interpolated: 1500 by 1000 is halfway between 1 and 2 and gets
  // 8, halfway between 10 and 6. A shape of 3 lies past the last entry and gets 10, not the 6 of
  // its nearest neighbour.
  fitter.Resolutions = {{"square", 1, 10}, {"wide", 2, 6}};
  const std::pair<float, float> sizeByWidth[] = {{1500, 8}, {2000, 6}, {1000, 10}, {3000, 10}};
  for (const auto& [width, size] : sizeByWidth) {
    engine.SetScreenSize({width, 1000});
    fitter.ChangeAll();
    EXPECT_FLOAT_EQ(camera.orthographicSize, size) << width;
    EXPECT_EQ(fitter.scaler->match, width < 1777 ? Canvas::Match::Width : Canvas::Match::Height);
  }
}

}  // namespace
