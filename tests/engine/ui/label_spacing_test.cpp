/*
 * Places figures with name labels side by side and checks which spot each name takes after a Step.
 * A SpacedLabel tries its spots in order, higher ranks first, and disables its text when no spot
 * is free. KeepClear rectangles mark the figures' bodies as areas to avoid.
 */
#include "engine/ui/label_spacing.h"

#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace {

// Figures a unit wide and two tall, each with a name twice as wide over its head or under its feet.
class LabelSpacingTest : public EngineTest {
 protected:
  static constexpr Vec2 kOverHead{0, 2.5f};
  static constexpr Vec2 kUnderFeet{0, -0.5f};

  Text& AddFigure(float x, int rank = 0) {
    Object& figure = Instantiate("figure", [](Object& root) { root.Add<KeepClear>(Rect{{-0.5f, 0}, {0.5f, 2}}); });
    figure.SetLocalPosition({x, 0});
    Text& name = figure.AddChild("name").Add<Text>("Hazelnut", TextStyle{.size = 60});
    name.GetObject().Add<SpacedLabel>(name, std::vector{kOverHead, kUnderFeet}, rank);
    return name;
  }
  static Vec2 At(const Text& text) { return text.GetObject().LocalPosition(); }
};

TEST_F(LabelSpacingTest, ACrowdsNamesGiveWayToTheHighestRankAndThenHide) {
  Text& alone = AddFigure(-20);
  Text& left = AddFigure(0);
  Text& middle = AddFigure(1, 1);
  Text& right = AddFigure(2);
  Step();
  EXPECT_EQ(At(alone), kOverHead);
  EXPECT_EQ(At(middle), kOverHead) << "the highest rank is placed first";
  EXPECT_TRUE(middle.IsEnabled());
  EXPECT_EQ(At(left), kUnderFeet);
  // Names are about two units wide and the figures one apart, so right would cover middle's name
  // over its head and left's under its feet.
  EXPECT_FALSE(right.IsEnabled()) << "both its spots would cover a name";

  left.GetObject().Parent()->SetLocalPosition({-10, 0});
  Step();
  EXPECT_EQ(At(left), kOverHead);
  EXPECT_TRUE(right.IsEnabled()) << "it shows again once there is room";
  EXPECT_EQ(At(right), kUnderFeet);
}

TEST_F(LabelSpacingTest, ALabelThatCanGoNowhereElseCoversNoFaceUnlessItMustShow) {
  Text& covered = AddFigure(0);
  Text& player = AddFigure(8, 1);
  // For each figure one monster covers the height of 2.5 over the head and one the -0.5 under the
  // feet. Rank 0 then hides, while rank 1 shows at its first spot regardless.
  for (const Vec2 at : {Vec2{0, 2}, Vec2{0, -1}, Vec2{8, 2}, Vec2{8, -1}}) {
    Instantiate("monster", [](Object& root) { root.Add<KeepClear>(Rect{{-2, 0}, {2, 1}}); }).SetLocalPosition(at);
  }
  Step();
  EXPECT_FALSE(covered.IsEnabled());
  EXPECT_TRUE(player.IsEnabled());
  EXPECT_EQ(At(player), kOverHead);
}

}  // namespace
