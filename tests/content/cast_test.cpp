/*
 * Checks the cast's rigs, skins and icons against what the game asks of them. Roles lists the
 * animations and events needed on each rig, and the first test holds the assets to that list in
 * both directions: each role must be met, and each rig outside the shared folder must have a role.
 * The other tests compare the looks of the skins and follow a long arm to its target. A new rig or
 * animation that the game plays belongs in Roles.
 */
#include "content/cast/cast.h"
#include "engine/anim/skeleton.h"

#include <algorithm>
#include <set>

#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "support/engine_test.h"

namespace {

using CastTest = EngineTest;

// What the game plays on a rig. "run/footstep" is an animation with an event that it must have.
struct Role {
  // The path below "rigs/" without its ending, as the first test adds both to match the listed
  // assets.
  std::string rig;
  // Words parted by blanks, each an animation followed by its events after slashes.
  std::string animations;
};

std::vector<Role> Roles() {
  // The blank at the end matters here and in the next string: both get more words added, and
  // without it "dance_6" and "idle_bird" would become one name.
  const std::string sprout =
      "idle run/footstep run2/footstep run3/footstep dance_1 dance_2 dance_3 dance_4 dance_5 dance_6 ";
  const std::string hunter = "idle walk/l run/r attack/attack attack_miss attack_moderun/attack scan angry angry_loop ";
  const std::string carrier = hunter + "idle_carry run_carry/l";
  std::vector<Role> roles{
      {cast::kHider,
       sprout + "idle_bird run_bird/footstep run_bird2/footstep fx lose caught caught_idle caught_run stun die hit "
                "attack walk "
                "run_item run_item2 run_hookrig run_hookrig2 fall fall1 fall_bananapeel fall_mode7 die_bird/hit "
                "die_brummock/hit/die die_plushko/hit die_spindra/hit die_red/hit die_green jump_up jump_down jump_up1 "
                "jump_down1 slide_in slide_loop slide_out pose1 pose2 pose3 pose4 pose5 pose6 pose7 item_ball_loop "
                "item_ball_run item_ball_end straw straw_caught"},
      {cast::kChild, sprout},
      {cast::kChick, "idle"},
      {cast::kKorrinBird, hunter + "attack/talk"},
      {cast::kTizzara, hunter + "attack/talk/decoy"},
      {cast::kBrummockTobb, hunter + "jump/talk"},
      {cast::kGrobbel, hunter + "talk"},
      {cast::kWuzzel, hunter},
      {cast::kSlowMerla, hunter + "turn turn_back"},
      {cast::kPlushko, carrier},
      {cast::kSpindrella, carrier},
      {cast::kCubbetwick, carrier},
      {cast::kHand, "idle idle_top attack attack_top"},
      {cast::kMarlowick, "idle1 idle2 idle3 idle4 hit"},
      {cast::kDummy, "idle run attack"},
      {cast::kChatBubble, "idle fun1 fun2 fun3 here hurry run sad1 sad2 sad3"},
      {cast::kShield, "spawn idle"},
      {cast::kFlameVent, "idle attack/attack/end_attack"},
      {cast::kHintHand, "hand_on hand_loop hand_off"},
      {cast::kGift, "idle open"}};
  // Pet rigs are named by number, so a higher kPetCount brings the new pets under test without a
  // change here.
  for (int id = 0; id < cast::kPetCount; ++id) {
    roles.push_back({cast::PetRig(id), "idle idle_sad idle_smile run run_smile scare"});
  }
  // Counts from 0 to Wuzzel, so it relies on Wuzzel being the last type; one placed after it would
  // not be tested.
  for (int type = 0; type <= static_cast<int>(BossType::Wuzzel); ++type) {
    roles.push_back({cast::MonsterRig(static_cast<BossType>(type)), "lose"});
    roles.push_back({cast::FearRig(static_cast<BossType>(type)), "fear"});
  }
  return roles;
}

TEST_F(CastTest, EveryRigHasTheAnimationsAndEventsThatTheGamePlays) {
  // A set, since a rig may have more than one role.
  std::set<std::string> covered;
  for (const Role& role : Roles()) {
    const Rig& rig = Rig::Load(role.rig);
    covered.insert("rigs/" + role.rig + ".rig");
    // A picture that doesn't exist is a failure.
    rig.Dress({});
    // Each skin is also worn alone, so that a missing picture shows up even in one that no role
    // names.
    for (const auto& [name, skin] : rig.skins) rig.Dress({name});
    for (const std::string_view need : Words(role.animations)) {
      // "attack/talk/decoy" splits into the animation "attack" and the events "talk" and "decoy",
      // each of which must occur in it at least once.
      const std::vector<std::string_view> names = Split(need, '/');
      const RigAnimation* animation = rig.FindAnimation(names[0]);
      // An assertion rather than an expectation, because the loop below reads through the pointer.
      ASSERT_TRUE(animation) << role.rig << " lacks " << need;
      for (size_t i = 1; i < names.size(); ++i) {
        EXPECT_GT(std::ranges::count(animation->events, names[i], &RigAnimation::Event::name), 0)
            << role.rig << " lacks " << need;
      }
    }
  }
  // The other direction: a rig added to the assets without a role fails here, so it can't go
  // untested unnoticed.
  for (const std::string& path : Assets::List("rigs", ".rig")) {
    EXPECT_TRUE(path.starts_with("rigs/shared/") || covered.contains(path)) << path << " has no role";
  }
}

TEST_F(CastTest, EverySkinHasALookOfItsOwnAndAnIcon) {
  // Each row is a family of skins numbered from 0: a prefix of "S" and a count of 3 would stand
  // for S0, S1 and S2. The chick's skins are tested on two rigs, as the hider's rig has them too.
  const struct {
    const char* rig;
    std::string prefix;
    int count;
    std::string (*icon)(int);
  } wardrobes[] = {{cast::kHider, "Char/B", cast::kPlayerSkinCount, cast::SkinIcon},
                   {cast::kHider, "Char/A", cast::kBotSkinCount, cast::BotSkinIcon},
                   {cast::kHider, "Bird/I", cast::kChickCount, cast::ChickIcon},
                   {cast::kChick, "Bird/I", cast::kChickCount, cast::ChickIcon},
                   {cast::kChild, "S", cast::kChildCount, cast::ChildIcon}};
  for (const auto& [rigName, prefix, count, icon] : wardrobes) {
    const Rig& rig = Rig::Load(rigName);
    // Started anew for each row, so only skins of the same family must differ from one another.
    std::vector<std::vector<Sprite>> looks;
    for (int id = 0; id < count; ++id) {
      const std::string skin = prefix + std::to_string(id);
      EXPECT_TRUE(rig.skins.contains(skin) && Sprite::Exists(icon(id))) << skin;
      looks.push_back(rig.Dress({skin}));
      // The look just added must be found once, as itself. If skin 2 looked like skin 0 the count
      // would be 2, and the message would name skin 2, the later one.
      EXPECT_EQ(std::ranges::count(looks, looks.back()), 1) << skin;
    }
  }
  const Rig& hider = Rig::Load(cast::kHider);
  // The tube must change the bare figure, and its checked form must differ from the plain one.
  EXPECT_NE(hider.Dress({"Tube/tube"}), hider.Dress({}));
  EXPECT_NE(hider.Dress({"Tube/tube_check"}), hider.Dress({"Tube/tube"}));
  for (int id = 0; id < cast::kPetCount; ++id) EXPECT_TRUE(Sprite(cast::PetIcon(id)));
  for (int type = 0; type <= static_cast<int>(BossType::Wuzzel); ++type) {
    EXPECT_TRUE(Sprite(cast::MonsterIcon(static_cast<BossType>(type))));
  }
}

TEST_F(CastTest, ALongArmHasItsCarryPointOnTheTargetWhenItStrikes) {
  for (const char* rig : {cast::kSpindrella, cast::kCubbetwick}) {
    Skeleton& monster = cast::Figure(Instantiate("level", [](Object&) {}), "monster", rig, {.scale = 0.5f});
    const Object& carryPoint = cast::CarryPoint(monster);
    // The target is placed before the attack starts, so the arm has it for the whole of the
    // movement.
    cast::ArmTarget(monster).SetPosition({3, -1});
    monster.Play(0, "attack", false);
    RunFor(cast::kStrikeSeconds);
    // The carry point is read only after the run up to the strike, and may miss the target by 0.3
    // at most.
    EXPECT_VEC_NEAR(carryPoint.Position(), 3, -1, 0.3f) << rig;
  }
}

}  // namespace
