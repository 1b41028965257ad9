/*
 * Writes a small rig to a temporary directory, plays it in exact steps and checks where its bones
 * stand. Rig events and the callbacks handed to Play add words to one log, so their order is
 * checked too. Further tests go to Rig itself for skins, growth and parse errors.
 */
#include "engine/anim/skeleton.h"

#include <filesystem>
#include <fstream>

#include "support/engine_test.h"
#include "support/temp_dir.h"

namespace {

// A world unit is 100 of a rig's.
constexpr char kRig[] = R"(
mix .2
sheet cast/common
bone hand forearm 100 0
bone body root 0 0 $look
bone arm body 0 0
bone forearm arm 50 -20
bone tip body 0 100 $extra:$tint
ik arm arm forearm hand
skin default look=shadow
skin a look=fume extra=dust
skin b look=swipe tint=ff0000
anim left 1
  body x -100
  event step 0 .5
anim right 1
  body x 100
  event end 1
anim rise 1
  body y 0 100 sharp
anim spun 1
  body rot 360
anim reach 1
  arm reach 1
)";

class SkeletonTest : public testing::Test {
 protected:
  SkeletonTest() {
    // The directory has to exist before the file is opened. The unnamed stream closes at the end
    // of its statement, so the rig is fully written before the Skeleton loads it.
    std::filesystem::create_directory(dir.Path() + "/rigs");
    std::ofstream(dir.Path() + "/rigs/test.rig") << kRig;
    skeleton = Instantiate("figure", [](Object& root) { root.Add<Skeleton>("test"); }).Get<Skeleton>();
    skeleton->onEvent.Connect(skeleton, [this](const std::string& name) { log += name + " "; });
  }

  // In steps that add up exactly.
  void RunFor(float seconds) {
    for (float time = 0; time < seconds; time += kStep) engine.Step(kStep);
  }
  Callback<> Note(std::string word) {
    return {skeleton, [=, this] { log += word + " "; }};
  }
  Vec2 Body() const { return skeleton->BonePosition("body"); }

  static constexpr float kStep = 1.f / 32;
  // Declared ahead of engine, which takes its path when constructed, and so destroyed after it.
  TempDir dir;
  Engine engine{{.assetDirs = {dir.Path(), kSourceAssetsDir}}};
  Ref<Skeleton> skeleton;
  std::string log;
};

TEST_F(SkeletonTest, ALoopReportsEachEventAndCompletionOnceAndInOrder) {
  skeleton->Play(0, "left", true, 1, Note("done"));
  RunFor(2.25f);
  // The animation steps at 0 and 0.5 of its one second. 2.25 seconds make two loops and the start
  // of a third, and a loop's completion is told before the next loop's step at 0.
  EXPECT_EQ(std::exchange(log, {}), "step step done step step done step ");

  skeleton->Play(0, "right", true, 64, Note("done"));  // Two loops in a frame.
  RunFor(2 * kStep);
  EXPECT_EQ(log, "end done end done end done ");
}

TEST_F(SkeletonTest, PlayedOnceItCompletesOnceAndStaysOnItsLastKey) {
  skeleton->Play(0, "rise", false, 2, Note("done"));
  RunFor(0.25f);
  EXPECT_VEC_NEAR(Body(), 0, 0.5f, 1e-3f);
  RunFor(3);
  EXPECT_EQ(log, "done ");
  EXPECT_VEC_NEAR(Body(), 0, 1, 1e-3f);
}

TEST_F(SkeletonTest, AReplacedEntryFadesOutAndReportsNothingMore) {
  skeleton->Play(0, "right", false, 1, Note("done"));
  // Stops one step short of the end event at 1 second. The checks below run past that time, so an
  // entry that still reported would show in the log.
  RunFor(31 * kStep);
  skeleton->Play(0, "Left", true);  // Unknown: names are case-sensitive.
  EXPECT_EQ(skeleton->CurrentAnimation(), "right");
  skeleton->Play(0, "spun", true);
  RunFor(0.125f);
  // The rig's mix of 0.2 seconds is 0.125 / 0.2 = 0.625 through, which leaves right a share of
  // 0.375. Blending the full turn as an angle would have tip at 225 degrees.
  EXPECT_VEC_NEAR(Body(), 0.375f, 0, 1e-3f);
  EXPECT_VEC_NEAR(skeleton->BonePosition("tip"), 0.375f, 1, 1e-3f) << "a full turn must not unwind";
  RunFor(0.5f);
  EXPECT_VEC_NEAR(Body(), 0, 0, 1e-3f);
  EXPECT_EQ(log, "");
}

TEST_F(SkeletonTest, CallbacksMayReplaceTheEntryAddTracksAndSwapTheRig) {
  skeleton->onEvent.Connect(skeleton, [this](const std::string&) {
    skeleton->Play(40, "rise", true);
    skeleton->SetRig("hider");
  });
  skeleton->Play(0, "right", true, 1, Note("done"));
  RunFor(3);
  // The rig is swapped while the event is being reported, which drops the entry, so the completion
  // due at the same moment isn't called.
  EXPECT_EQ(log, "end ");
  EXPECT_EQ(skeleton->RigName(), "hider");
}

TEST_F(SkeletonTest, AQueuedEntryStartsACrossFadeAheadOfTheNextCompletion) {
  skeleton->Queue(1, "left", true);
  RunFor(1.25f);
  // Left next completes at 2 seconds; less the 0.2 second mix, right starts at 1.8, between the
  // checks at 1.75 and 1.875. The 0.25 given to rise brings it in by 2.125, long before right
  // could complete.
  skeleton->Queue(1, "right", false);
  skeleton->Queue(1, "rise", false, 1, {}, 0.25f);
  RunFor(0.5f);
  EXPECT_EQ(skeleton->CurrentAnimation(1), "left");
  RunFor(0.125f);
  EXPECT_EQ(skeleton->CurrentAnimation(1), "right");
  RunFor(0.25f);
  EXPECT_EQ(skeleton->CurrentAnimation(1), "rise");
}

TEST_F(SkeletonTest, AHigherTrackOverridesOnlyWhatItAnimates) {
  skeleton->Play(0, "left", true);
  skeleton->Play(1, "rise", false);
  RunFor(1.5f);
  EXPECT_VEC_NEAR(Body(), -1, 1, 1e-3f);
  // Clearing the upper track drops its y at once, without a step. Clearing all of them keeps the
  // last pose until SetToSetupPose.
  skeleton->ClearTrack(1);
  EXPECT_VEC_NEAR(Body(), -1, 0, 1e-3f);
  skeleton->ClearTracks();
  EXPECT_VEC_NEAR(Body(), -1, 0, 1e-3f);
  skeleton->SetToSetupPose();
  EXPECT_VEC_NEAR(Body(), 0, 0, 1e-3f);
}

TEST_F(SkeletonTest, ALimbReachesNearAndFarTargetsAndItsFollowerGoesWithIt) {
  Object& figure = skeleton->GetObject();
  figure.SetLocalScale({-0.5f, 0.5f});
  Object& target = figure.AddChild("target");
  Object& follower = figure.AddChild("follower");
  skeleton->SetLimbTarget("arm", target);
  skeleton->Attach("hand", follower);
  RunFor(kStep);
  // The rig puts the hand at 100, 0, which is 1, 0 in the figure and -0.5, 0 once mirrored at half
  // size. The target has no pull until reach plays.
  EXPECT_VEC_NEAR(follower.Position(), -0.5f, 0, 1e-3f);

  skeleton->Play(0, "reach", true);
  // The limb's two bones are about 54 rig units long each, together about 0.54 at this scale, so
  // the last goal lies beyond them and the limb has to stretch.
  for (const Vec2 goal : {Vec2{-0.2f, 0.2f}, Vec2{0.1f, -0.3f}, Vec2{-4, 1}}) {
    target.SetPosition(goal);
    RunFor(kStep);
    EXPECT_VEC_NEAR(follower.Position(), goal.x, goal.y, 1e-2f);
  }
}

TEST_F(SkeletonTest, LaterSkinsWinAndAnUnsetVariableShowsNothing) {
  const Rig& rig = Rig::Load("test");
  const auto dress = [&](std::vector<std::string> skins) { return rig.Dress(skins); };
  EXPECT_EQ(dress({"unknown"}), (std::vector<Sprite>{"cast/common/shadow", {}}));
  // Skin a names the extra picture, but its tint is set by b, so the tip stays empty.
  EXPECT_EQ(dress({"a"}), (std::vector<Sprite>{"cast/common/fume", {}}));
  EXPECT_EQ(dress({"a", "b"}),
            (std::vector<Sprite>{"cast/common/swipe", Sprite("cast/common/dust", {.current = 0xff0000})}));
  // Each set as it was dressed first.
  EXPECT_EQ(dress({"a"}), (std::vector<Sprite>{"cast/common/fume", {}}));
}

// The size at which a bone's pictures are made ready: the largest, by area, that one animation shows it at, its
// parents' scaling included.
TEST(RigGrowth, IsTheLargestAreaOfAnyOneAnimationWithItsParents) {
  const Rig rig = Rig::Parse("grows", R"(
bone body root 0 0
bone head body 0 10
bone hat head 0 20
bone tail body 0 -10
anim nod 1
  head scale 1 1.5 1
  hat sy 1 4 1
anim curl 1
  body squash 1 16 1
  tail sx 1 -4 1
)");
  // Growth is the square root of the area's scale. In curl the body's area grows by 16 / 4 = 4 and
  // tail's own -4 counts as 4, so tail has an area of 16 and a growth of 4.
  const auto growth = [&](const char* bone) { return rig.growth.at(rig.FindBone(bone)); };
  EXPECT_FLOAT_EQ(growth("body"), 2);  // Sixteen times as high and a quarter as wide.
  EXPECT_FLOAT_EQ(growth("head"), 2);  // With its body, more than its own nod.
  EXPECT_FLOAT_EQ(growth("hat"), 3);   // Twice its area's side on its head's 1.5, in the same animation.
  EXPECT_FLOAT_EQ(growth("tail"), 4);  // Mirrored, it counts by its size.
  EXPECT_FLOAT_EQ(growth("root"), 1);
}

TEST_F(SkeletonTest, AMalformedRigNamesItsFileAndLine) {
  for (const char* lastLine : {"bone b nobody 0 0", "bone b b 0 0", "bone b root one 0", "include nothing", "wiggle 3",
                               "anim b 0", "anim b 1 like c", "  nobody x 1", "  root size 1", "  root x",
                               "  root x 1 |", "  root x .6:1 .4:2", "  event step 2", "ik arm root root root"}) {
    try {
      Rig::Parse("bad", std::string("# A comment.\nanim a 1\n") + lastLine);
      ADD_FAILURE() << "accepted " << lastLine;
    } catch (const std::runtime_error& error) {
      EXPECT_TRUE(std::string_view(error.what()).starts_with("rigs/bad.rig:3: ")) << error.what();
    }
  }
  skeleton->SetRig("nothing");
  EXPECT_FALSE(skeleton->HasRig());
  EXPECT_EQ(Failures::Take().size(), 1u);
}

}  // namespace
