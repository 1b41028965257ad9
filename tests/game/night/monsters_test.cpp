/*
 * Stages monsters, decoys, hazards and the rope at close quarters and checks who gets hit, caught
 * or stunned, and when. A test begins a night, places the figures near the player, then runs the
 * game until a state is reached or a time limit passes. The limits are part of what is tested: a
 * short one separates a first blow from a later one, or a warning from the strike. Moving the
 * player to the Default layer hides them from the monsters, so that another target or nobody is
 * attacked.
 */
#include <fmt/core.h>

#include "content/nights/figures.h"
#include "content/nights/props.h"
#include "engine/anim/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/physics.h"
#include "game/core/audio/audio_object_controller.h"
#include "game/night/door_object.h"
#include "game/night/monsters/dummy_controller.h"
#include "game/night/monsters/hazards.h"
#include "game/night/monsters/player_boss.h"
#include "game/night/objectives/stations.h"
#include "game/night/props/props.h"
#include "game/night/props/rope.h"
#include "support/night_test.h"

namespace {

class Monsters : public NightTest {
 protected:
  // The offset counts from the player's spawn point, not from where the player stands now.
  static Object& Build(const Template& build, Vec2 fromStart) {
    return Instantiate("staged", build, nullptr, Level().PlayerSpawnPoint() + fromStart);
  }
  // Has the shape of a template, so it can be handed straight to Build.
  static void Wall(Object& root) {
    root.layer = "Wall";
    root.Add<BoxCollider>(Vec2{0.4f, 2});
  }
  // Returns as soon as the player dies. A false result means the whole time was played, so
  // expecting false also moves the game on by that many seconds.
  bool PlayerDiesWithin(float seconds) {
    return game->RunUntil([] { return Player().isDead; }, seconds);
  }
};

TEST_F(Monsters, EachStrikerKillsAStandingHiderAtTheFirstBlowFromAnySide) {
  // Ordered by night number, as the loop below uses the night as the index.
  const BossType kinds[] = {BossType::KorrinBird, BossType::Tizzara, BossType::BrummockTobb};
  for (int night = 0; night < 3; ++night) {
    for (const Vec2 side : {Vec2{4, 0}, {0, 3}}) {
      Begin(night);
      Stage(Monster(), side);
      ASSERT_TRUE(game->RunUntil([] { return Monster().isAttack; }, 2));
      // Timed from the start of the attack, so a blow that misses at first and lands on a later
      // try fails the test.
      EXPECT_TRUE(PlayerDiesWithin(0.4f));
      EXPECT_EQ(Player().deadByBossType, kinds[night]);
    }
  }
}

TEST_F(Monsters, RunningDodgesTheShearsButNotTheLeap) {
  for (const int night : {Night::kItems, Night::kBlood}) {
    Begin(night);
    Stage(Monster(), {-4, 0});
    ASSERT_TRUE(game->RunUntil([] { return Monster().isAttack; }, 2));
    // The key goes down only once the attack has begun, and the player runs away from the monster.
    // The expected result is false for the item night and true for the blood night.
    game->Key("Right", true);
    EXPECT_EQ(PlayerDiesWithin(0.5f), night == Night::kBlood);
  }
}

TEST_F(Monsters, AStrikerThatHasCaughtAStrawDecoyWalksOn) {
  for (int night = 0; night < 3; ++night) {
    Begin(night);
    Player().DropStraw_Skill();
    // With the player off its layer, the straws are the only thing left to strike.
    Player().GetObject().layer = "Default";
    // Collected before the monster arrives, since the straws are expected to stop running once
    // they are caught.
    const auto straws = World::Current().FindAll<CharacterStraw>();
    Stage(Monster(), {3, 0});
    game->Wait(3);
    for (const auto& straw : straws) EXPECT_FALSE(straw->IsRunning());
    // Tells walking from standing still or chasing: the wanted speed must be close to the current
    // speed divided by 2.5.
    EXPECT_NEAR(Monster().agent->DesiredVelocity().Length(), Monster().currentSpeed / 2.5f, 0.3f) << night;
  }
}

TEST_F(Monsters, ACarrierMissesOrTakesItsVictimDownTheNearestPipe) {
  for (const auto spawn : {&LevelController::Instance_BossPlushko, &LevelController::Instance_BossSpindra,
                           &LevelController::Instance_BossCubbet}) {
    Begin(Night::kTasks);
    Player().GetObject().layer = "Default";
    (Level().*spawn)();
    // The cast is to a reference, so it throws if the spawned monster is not a carrier.
    auto& carrier = Stage(dynamic_cast<CarrierBoss&>(Monster()), {3, 0});
    CharacterAI& victim = Stage(Companion(1), {});
    victim.balanceSpeed = victim.currentSpeed + victim.plusSpeed;
    // A chance of 1 forces the slip and 0, further down, forces the catch. This keeps luck out of
    // the test and lets one victim serve for both.
    carrier.missChance = 1;
    ASSERT_TRUE(game->RunUntil([&] { return carrier.stateAnim == STATE_ANIM_BOSS::ATTACKSLIP; }, 2));
    EXPECT_FALSE(victim.isDead);

    carrier.missChance = 0;
    ASSERT_TRUE(game->RunUntil([&] { return carrier.state_machine == STATEBOSS_MACHINE::RUNCARRY; }, 3));
    // While carried, the victim hangs below the carrier's holding point and moves with it.
    EXPECT_EQ(victim.GetObject().Parent(), carrier.posCaught_character);
    ASSERT_TRUE(game->RunUntil([&] { return !carrier.isCarry; }, 12));
    // The victim is left where the carrier's way ended and has faded out completely; a moment
    // later the carrier must be walking again.
    EXPECT_LT(Distance(victim.Position(), carrier.startPosMove), 0.01f);
    EXPECT_EQ(victim.ske_animation->color.a, 0);
    game->Wait(0.2f);
    EXPECT_TRUE(carrier.isWalk);
  }
}

TEST_F(Monsters, ARevivedPlayerIsLetGoByTheCarrier) {
  Begin(Night::kTasks);
  Level().Instance_BossPlushko();
  auto& carrier = Stage(dynamic_cast<CarrierBoss&>(Monster()), {2, 0});
  carrier.missChance = 0;
  ASSERT_TRUE(game->RunUntil([&] { return static_cast<bool>(carrier.characterCaught); }, 3));
  // Revived while still in the carrier's grip. Position and scale are both checked, as a player
  // who stayed attached would go on following the carrier's transform.
  Player().Revive();
  game->Wait(0.5f);
  EXPECT_FALSE(carrier.isCarry);
  EXPECT_EQ(Player().Position(), Level().PlayerSpawnPoint());
  EXPECT_EQ(Player().GetObject().Scale(), (Vec2{0.5f, 0.5f}));
}

TEST_F(Monsters, ThePlayerAsAMonsterWinsByCatchingEverybody) {
  Enter(Night::kTasks);
  // The role has to be picked before the night starts, so the popup in the way is closed and the
  // chooser opened first.
  CanvasManager::Instance()->Pop(eUIName::SkillPopup);
  Hud().chooseCharacterPopup->SetActive(true);
  game->TapWhenReady("btnChoosePlushkoMonster");
  Start();
  Hud().LoadTaskCharMonster(5);
  EXPECT_EQ(Events("choose_role").at(0)["role"], Json(NameOf(Game().typeCharacter)));

  BossManager& monster = Stage(*Game()._bossControl, {-2, 0});
  game->Key("Right", true);
  game->Wait(0.4f);
  game->Key("Right", false);
  EXPECT_GT(monster.Position().x, Level().PlayerSpawnPoint().x);
  game->Tap("attackHandBtn");
  game->Wait(1);
  // The first blow hits nobody, and the monster must come out of it free to attack again.
  EXPECT_FALSE(monster.isCarry || monster.isAttack);

  for (int i = 0; i < 5; ++i) {
    Stage(monster, {});
    // Stunned, so that the victim is still within reach when the blow lands.
    Stage(*Level().listCharacter[i], {0.5f, 0}).StunnedState();
    game->Step();
    game->Tap("attackHandBtn");
    game->Wait(1);
    EXPECT_TRUE(game->HasText(fmt::format("Kill all characters ({}/5)", i + 1)));
    // The fifth catch wins at once, so there is no victim to bring to a pipe.
    if (Game().isWin) break;
    // Jumping to a pipe makes the monster let go; until then it couldn't take the next victim.
    monster.SetPosition(Level().holepipelist[0]->Position());
    ASSERT_TRUE(game->RunUntil([&] { return !monster.isCarry; }, 1));
  }
  game->UntilScreen("VictoryPopup", 3);
}

TEST_F(Monsters, TheDecoyStunsWhomItCanSeeAndIgnoresWhomItCannot) {
  Begin(Night::kTasks);
  Object& wall = Build(Wall, {1, 0});
  Stage(Monster(), {1.9f, 0}).InstantiateDummyBoss();
  // Only the decoy may act from here on, so a stun can't come from the monster that made it.
  Monster().SetActive(false);
  const DummyController& decoy = *World::Current().FindFirst<DummyController>();
  game->Wait(2);
  EXPECT_EQ(decoy.currentState, DummyController::DummyState::Patrol);

  // Nothing changes but the wall, so the stun that follows shows that it had blocked the view. The
  // decoy is used up by it.
  wall.SetActive(false);
  ASSERT_TRUE(game->RunUntil([] { return Player().isStunned; }, 3));
  EXPECT_FALSE(decoy.IsRunning());
  game->Wait(2.1f);
  EXPECT_FALSE(Player().isStunned);
}

// The rigs' attacks carry these: each monster of the nights talks as it goes for a hider, and only the mantis leaves a
// decoy behind.
TEST_F(Monsters, EachAttackIsHeardAndTheMantisShakesAPuffballLoose) {
  for (const int night : {Night::kItems, Night::kTasks, Night::kBlood}) {
    Begin(night);
    const AudioSource& voice = *Stage(Monster(), {1.5f, 0}).audioControl->audioSource;
    const auto talks = [&] {
      return std::ranges::any_of(voice.PlayingClips(),
                                 [](const AudioClip& clip) { return clip.Name().starts_with("CharacterTalk"); });
    };
    EXPECT_TRUE(game->RunUntil(talks, 3)) << night;
    const auto decoy = [] { return static_cast<bool>(World::Current().FindFirst<DummyController>()); };
    // On the other nights this plays the full second and must find no decoy.
    EXPECT_EQ(game->RunUntil(decoy, 1), night == Night::kTasks) << night;
  }
}

TEST_F(Monsters, HazardsKillOnlyWhenTheyStrikeAndNeverTheUnseen) {
  // Wrapped because this builder also takes a direction; the other one fits as it is.
  const Template hazards[] = {[](Object& root) {
                                nights::BuildHandHazard(root, {-1, 0});
                              },
                              nights::BuildStandingHazard};
  for (const Template& hazard : hazards) {
    Begin(Night::kTasks);
    Player().GetObject().layer = "Default";
    Object& first = Build(hazard, {1.5f, 0});
    EXPECT_FALSE(PlayerDiesWithin(6));
    // Switched off before the player can be hit again, so that the kill below is the new hazard's.
    // That one must leave the player alive for the first 0.2 seconds.
    first.SetActive(false);

    Player().GetObject().layer = "Player";
    Build(hazard, {1.5f, 0});
    EXPECT_FALSE(PlayerDiesWithin(0.2f));
    EXPECT_TRUE(PlayerDiesWithin(5));
  }
}

TEST_F(Monsters, AMonsterOpensASwitchGateForFiveSeconds) {
  Begin(Night::kTasks);
  Player().GetObject().layer = "Default";
  const DoorObject& gate = *Build([](Object& root) { nights::BuildSwitchGate(root, 4); }, {0, 2}).Get<DoorObject>();
  Stage(Monster(), {});
  ASSERT_TRUE(game->RunUntil([] { return Monster().isScan; }, 0.2f));
  ASSERT_TRUE(game->RunUntil([&] { return !gate.IsShut(); }, 3));
  EXPECT_TRUE(Monster().agent->CanMove());
  // Without a monster nearby nothing can open the gate again. The two checks, at about 4.8 and 5.5
  // seconds, enclose the five seconds it stays open.
  Monster().SetActive(false);
  game->Wait(4.8f);
  EXPECT_FALSE(gate.myBox->IsLive());
  game->Wait(0.7f);
  EXPECT_TRUE(gate.myBox->IsLive());
}

class Rope : public Monsters {
 protected:
  RopeControl& TakeRope() {
    nights::AddRope(Player().GetObject());
    game->Step();
    return *Player().GetObject().GetInChildren<RopeControl>();
  }
  void Shoot(RopeControl& rope, Vec2 target) {
    rope.ShootTheRope(target);
    // A failed assertion leaves only this helper, not the test that called it. It also needs the
    // helper to return nothing.
    ASSERT_TRUE(game->RunUntil([&] { return !rope.isRopeShot; }, 2));
  }
};

TEST_F(Rope, PullsAnItemInRoundACorner) {
  Begin(Night::kItems);
  RopeControl& rope = TakeRope();
  Build(Wall, {2, 0});
  rope.ShootTheRope(Stage(*Level().lstKey[0], {4.5f, 0.6f}).Position());
  game->Wait(0.28f);
  // Looked at while the rope is still out: to get past the wall it must have bent round at least
  // one pivot.
  EXPECT_GT(rope.ropWrap->PivotsAdded(), 0);
  ASSERT_TRUE(game->RunUntil([&] { return !rope.isRopeShot; }, 2));
  EXPECT_TRUE(Player().isCarry);
  EXPECT_FALSE(Level().lstKey[0]->IsRunning());
}

TEST_F(Rope, WorksAMachineAsOftenAsItNeeds) {
  SetRemote("GamePlayConfig", R"({"NightTargetObjects": [6, 6, 6]})");
  Begin(Night::kBlood);
  // Set before the machine is created, so that the only place it can take is four units from the
  // start.
  Level().posInstanceMachine = {Build(nullptr, {4, 0})};
  Level().Instance_Machine();
  Hud().LoadTaskMachine(2);
  RopeControl& rope = TakeRope();
  // Three shots go to one machine, but the task asks for two, so the count must stand at 2 and not
  // 3.
  for (int shot = 0; shot < 3; ++shot) Shoot(rope, Level().listMachineIngame[0]->Position());
  EXPECT_EQ(Game().currentCollectObject, 2);
  EXPECT_TRUE(game->HasText("Touch to machine (2/2)"));

  game->Tap("btnTaskClick");
  game->Wait(0.3f);
  EXPECT_EQ(Hud().taskPanel->LocalPosition().x, -500);
}

}  // namespace
