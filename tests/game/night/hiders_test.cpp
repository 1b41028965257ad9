/*
 * Plays short scenes of a night with the player, companions and a monster around cabinets,
 * stations, blood, a pet, the light and the joystick. Begin starts a night, Stage and Visit put a
 * character somewhere, and the driver taps, drags and waits as a player would. Many tests end a
 * state from an unusual side, such as a death, a lost night or a cabinet taken by someone else,
 * and check that nothing stays held and no button stays behind.
 */
#include "engine/anim/skeleton.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/light.h"
#include "game/characters/controls/single_joystick.h"
#include "game/characters/pets.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/night/monsters/boss_marlowick.h"
#include "game/night/objectives/stations.h"
#include "game/night/pet_ingame_controller.h"
#include "game/night/props/props.h"
#include "support/night_test.h"

namespace {

class Hiders : public NightTest {
 protected:
  static CabinetItem& Cabinet() { return *Level().GetObject().GetInChildren<CabinetItem>(); }
  void WalkAway() {
    // The origin serves as a place away from the props; the short wait lets the buttons react.
    Stage(Player(), {});
    game->Wait(0.1f);
  }
};

TEST_F(Hiders, APlayerInACabinetIsNotSeenAndCannotMove) {
  Begin(Night::kItems);
  Visit(Player(), Cabinet());
  game->Tap("cabinetHideBtn");
  // The monster is brought right to the occupied cabinet and stays there while the player holds a
  // direction key. Neither a death nor any movement may follow.
  Visit(Monster(), Cabinet());
  game->Key("Down", true);
  game->Wait(2);
  game->Key("Down", false);
  EXPECT_FALSE(Player().isDead);
  EXPECT_EQ(Player().Position(), Cabinet().Position());

  // Out of the way before the player comes out, or it would be standing at the cabinet.
  Monster().SetActive(false);
  game->Tap("cabinetHideBtn");
  EXPECT_FALSE(Player().IsHidden());
  EXPECT_TRUE(game->CanTap("cabinetHideBtn"));
  WalkAway();
  EXPECT_FALSE(game->CanTap("cabinetHideBtn"));
}

TEST_F(Hiders, TheCabinetButtonGoesWhenThePlayerLeavesImmuneOrACompanionTakesTheCabinet) {
  Begin(Night::kItems);
  Visit(Player(), Cabinet());
  // Longer than the walk takes, so the player is still immune while leaving.
  Player().timeImmortal = 5;
  WalkAway();
  EXPECT_FALSE(game->CanTap("cabinetHideBtn"));

  Visit(Player(), Cabinet());
  ASSERT_TRUE(game->CanTap("cabinetHideBtn"));
  Visit(Companion(1), Cabinet());
  EXPECT_TRUE(Cabinet().stateCabinet);
  EXPECT_FALSE(game->CanTap("cabinetHideBtn"));
  // The companion comes out by itself within this time and frees the cabinet.
  game->Wait(2.6f);
  EXPECT_FALSE(Cabinet().stateCabinet);
}

TEST_F(Hiders, DeathFreesTheCabinetOrStationThatTheHiderHeld) {
  Begin(Night::kTasks);
  MissionInGameController& station = *Level().listMissionIngame[0];
  Visit(Companion(1), station);
  Visit(Companion(2), Cabinet());
  ASSERT_TRUE(station.IsWaiting() && Cabinet().stateCabinet);
  for (const int id : {1, 2}) Companion(id).DeadState(BossType::Tizzara, nullptr);
  game->Wait(3);
  // Death gives the station back with its task undone.
  EXPECT_FALSE(station.IsWaiting() || station.completed || Cabinet().stateCabinet);

  Visit(Companion(3), station);
  // Losing differs from dying: the task begun still finishes and counts, though the companion may
  // no longer move.
  Companion(3).LoseState();
  game->Wait(3);
  EXPECT_EQ(Game().currentCollectObject, 1);
  EXPECT_FALSE(Companion(3).agent->CanMove());
}

TEST_F(Hiders, BloodComesBackEvenIfItsCarrierDiesWhileTheFigureFades) {
  // After 0.2 seconds the figure is still fading when the carrier dies; after 2 seconds the fade
  // is over. In both cases it must be fully visible again and have blood to give.
  for (const float secondsCarried : {0.2f, 2.f}) {
    Begin(Night::kBlood);
    BossMarlowick& figure = *Level().listBossMarlowick[0];
    Visit(Player(), figure);
    ASSERT_TRUE(Player().isGetBlood && figure.isTriggerFisrt);
    WalkAway();
    game->Wait(secondsCarried);
    Player().DeadState(BossType::BrummockTobb, nullptr);
    game->Wait(1.4f);
    EXPECT_EQ(figure.spineAnimation->spineSkeleton->color.a, 1);
    Visit(Companion(1), figure);
    EXPECT_TRUE(Companion(1).isGetBlood);
  }
}

TEST_F(Hiders, MoreTimeClearsAStunThatTimeUpCutShort) {
  Begin(Night::kItems);
  Stage(Companion(1), {3, 0}).StunnedState();
  Player().StunnedState();
  // Time runs out while both are stunned, so the stun can't end in its usual way. Accepting the
  // offer has to clear it, or they would be stuck.
  Hud().currentTimeCountdown = 0;
  TakeOffer("MoreTimePopup");
  EXPECT_FALSE(Player().isStunned || Companion(1).isStunned);
  EXPECT_TRUE(Companion(1).isMove);
}

TEST_F(Hiders, ADeliveryMayTurnUpADiamondButNoMoreThanTwoALevel) {
  Begin(Night::kItems);
  Game().useSpendDiamondPlayMode = true;
  // With certainty instead of chance, only the limit can explain two diamonds from three
  // deliveries.
  Game().percentHaveDiamondCollect = 1;
  for (int i = 0; i < 3; ++i) {
    Visit(Player(), *Level().lstKey[i]);
    Visit(Player(), *Level().startPoint);
  }
  EXPECT_EQ(Game().currentCollectObject, 3);
  EXPECT_EQ(Game().DiamondValueIngame, 2);
}

TEST_F(Hiders, TheLevelsPetJoinsThePlayerAndIsScaredWhileThePlayerIsDead) {
  Begin(Night::kItems);
  auto& waiting = *Level().GetObject().GetInChildren<PetIngameController>();
  waiting.SetActive(true);
  waiting.SetDataPet(7);
  // A companion must not collect the pet; -1 means that none has been collected.
  Visit(Companion(5), waiting);
  EXPECT_EQ(Game().idPetCollectIngame, -1);
  Visit(Player(), waiting);
  EXPECT_EQ(Game().idPetCollectIngame, 7);

  const PetController& pet = *Player().petControl;
  WalkAway();
  EXPECT_EQ(pet.animationControl->CurrentAnimationState(), "run");
  game->Wait(2);
  EXPECT_LT(Distance(pet.Position(), Player().Position()), 1);
  Player().DeadState(BossType::Tizzara, nullptr);
  EXPECT_EQ(pet.animationControl->CurrentAnimationState(), "scare");
  EXPECT_TRUE(game->RunUntil([&] { return pet.animationControl->CurrentAnimationState() == "idle_sad"; }, 5));
}

TEST_F(Hiders, TheLightCanBeMadeToDimOrFlickerAndComesBack) {
  Begin(Night::kItems);
  PointLight& light = *Player().lightBody;
  Player().StartRoutine("zoom", Player().ZoomLight());
  for (int round = 0; round < 2; ++round) {
    // One round dims the light to radius 5 within 10.5 seconds, holds it for at least 4.8, and is
    // back at 15 and 4 at most 0.6 later. The second round shows that the routine repeats.
    ASSERT_TRUE(game->RunUntil([&] { return light.outerRadius == 5 && light.innerRadius == 0; }, 10.5f));
    game->Wait(4.8f);
    EXPECT_EQ(light.outerRadius, 5);
    ASSERT_TRUE(game->RunUntil([&] { return light.outerRadius == 15 && light.innerRadius == 4; }, 0.6f));
  }
  Player().StopRoutine("zoom");

  Player().StartRoutine(Player().FlickerLight());
  // While the main light is off, the short one stands in for it, and two seconds later they have
  // changed back.
  ASSERT_TRUE(game->RunUntil([&] { return !light.IsEnabled(); }, 10.5f));
  EXPECT_TRUE(Player().lightBodyShort->IsEnabled());
  game->Wait(2);
  EXPECT_TRUE(light.IsEnabled() && !Player().lightBodyShort->IsEnabled());
}

TEST_F(Hiders, ALooseStickFollowsAFingerBeyondItsRimButStaysOnTheScreen) {
  Begin(Night::kItems);
  SingleJoystick& stick = *Hud().joystick;
  stick.joystickStaysInFixedPosition = false;
  const Vec2 rest = Driver::PixelOf(stick.GetObject());
  const auto slide = [&](Vec2 to) {
    game->Move(to);
    game->Wait(0.3f);
    return Driver::PixelOf(stick.GetObject());
  };
  game->Down(rest);
  // A finger 30 pixels away leaves the stick where it is. At 230 pixels the stick has moved 200,
  // so it trails the finger by 30.
  EXPECT_LT(Distance(slide(rest + Vec2{30, 0}), rest), 1);
  EXPECT_LT(Distance(slide(rest + Vec2{230, 0}), rest + Vec2{200, 0}), 1);
  // With the finger in the very corner, the stick stops short of both edges by the same distance,
  // yet still gives full input.
  const Vec2 cornered = slide({0, 0});
  EXPECT_GT(cornered.x, 50);
  EXPECT_NEAR(cornered.x, cornered.y, 1);
  EXPECT_NEAR(stick.GetInput().Length(), 1, 0.001f);
}

TEST_F(Hiders, TheTaskButtonGoesWhenThePlayerDiesAtAStation) {
  Begin(Night::kTasks);
  Visit(Player(), *Level().listMissionIngame[0]);
  ASSERT_TRUE(game->CanTap("missionButton"));
  // The player dies without leaving the station, so the button can't rely on a departure to go
  // away.
  Player().DeadState(BossType::Tizzara, nullptr);
  game->Wait(0.1f);
  EXPECT_FALSE(game->CanTap("missionButton"));
}

}  // namespace
