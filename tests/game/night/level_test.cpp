/*
 * Plays whole nights in the simulated game and checks the level around the monsters: its layouts,
 * targets, fallbacks, losing and winning, arrows, ranking and gates. Remote values are set before
 * a night begins, since the level is built from them. A test then moves characters or the clock,
 * lets game time run, and reads the result from the live level, player and HUD objects.
 */
#include <fmt/core.h>

#include <set>

#include "engine/anim/skeleton.h"
#include "engine/nav/nav_grid.h"
#include "engine/physics/physics.h"
#include "engine/ui/text.h"
#include "game/night/door_object.h"
#include "game/night/monsters/boss_marlowick.h"
#include "game/night/objectives/stations.h"
#include "game/night/pickups.h"
#include "game/night/props/props.h"
#include "game/night/roaming_points.h"
#include "game/night/room_control.h"
#include "support/night_test.h"

namespace {

class NightLevel : public NightTest {
 protected:
  // A step runs between destroying the old level and creating the new one, and another before the
  // caller looks at it. References into the old level must not be used after this call.
  void SwapLayout(int number) {
    Level().GetObject().Destroy();
    game->Step();
    Instantiate("layout", World::Current().Resource("Levels/Level_" + std::to_string(number)));
    game->Step();
  }

  static void ExpectSoundLayout() {
    const Vec2 start = Level().PlayerSpawnPoint();
    // A path counts by where its last node lies, not by whether one was found. With 0 it must end
    // exactly on the goal; stations pass if it ends within 1.7 of them.
    const auto reaches = [&](Vec2 goal, float within) {
      return Distance(Level().astar_Path->Nodes().FindPath(start, goal, 0.45f).back(), goal) <= within;
    };
    for (const float x : {-1.5f, 0.f, 1.5f}) EXPECT_FALSE(IsSolidWithin(start + Vec2{x, 0}, 0.6f));
    for (const Vec2 point : Level().listPosGrid) EXPECT_TRUE(reaches(point, 0)) << point.x << ", " << point.y;
    for (const auto& station : Level().listMissionIngame) EXPECT_TRUE(reaches(station->Position(), 1.7f));
    for (const auto& cabinet : Level().GetObject().GetAllInChildren<CabinetItem>()) {
      // A wall must stand within 0.6 above each cabinet, so that none floats in the open.
      EXPECT_TRUE(Physics::Raycast(cabinet->Position(), {0, 1}, 0.6f, {"Wall"}));
      for (const auto& other : Physics::Overlap(cabinet->mybox->WorldOutline(), {"Zone"})) {
        // The overlap query also returns the cabinet's own box, so that one is let through. Zones
        // with another tag may overlap it.
        EXPECT_TRUE(other == cabinet->mybox || other->Tag() != "Cabinet");
      }
    }
  }
};

TEST_F(NightLevel, EveryLayoutCanBeWalkedAndEveryTaskHasAStationSomewhere) {
  Enter(Night::kBlood);
  std::set<MissionIngameName> tasks;
  // One pass over the layouts need not bring up all 19 tasks, so the set grows over three. The
  // costly walk through each layout is done in the first pass only.
  for (int round = 0; round < 3; ++round) {
    for (const int number : GameData::LevelNormal) {
      SCOPED_TRACE(number);
      SwapLayout(number);
      if (round == 0) ExpectSoundLayout();
      std::set<MissionIngameName> here;
      for (const auto& station : Level().listMissionIngame) here.insert(station->missionIngameName);
      // Counted before the merge, which moves the entries out of this set. Being a set, it falls
      // short of 7 if two of seven stations share a task.
      EXPECT_EQ(here.size(), 7u);
      tasks.merge(here);
    }
  }
  EXPECT_EQ(tasks.size(), 19u);

  for (const int number : GameData::LevelRun) {
    SCOPED_TRACE(number);
    SwapLayout(number);
    ExpectSoundLayout();
    // Stops the test here on a wrong count, because the next line reads the last room. Index 4 is
    // one past the end and must give the place of room 3.
    ASSERT_EQ(Level().listRoomcontrol.size(), 4u);
    EXPECT_EQ(Level().Room(4).Position(), Level().Room(3).Position());
    for (const auto& room : Level().listRoomcontrol) EXPECT_EQ(std::ssize(room->listPosCoin), room->totalCoinRoom);
  }
}

TEST_F(NightLevel, ARemoteTargetIsKeptWithinWhatTheLevelSupplies) {
  struct Case {
    int night, remote, target;
  };
  // The remote number is held between 1 and what the night can supply: -3 becomes 1, 4 stays 4,
  // and 99 becomes 7.
  for (const auto [night, remote, target] :
       {Case{0, 0, 1}, {0, 99, 7}, {1, -3, 1}, {1, 4, 4}, {1, 99, 7}, {2, 999, 40}, {3, 5, 1}}) {
    // The same number fills all four entries, so it doesn't matter which one the night reads. The
    // doubled braces come out of the formatter as single ones.
    SetRemote("GamePlayConfig", fmt::format(R"({{"NightTargetObjects": [{0}, {0}, {0}, {0}]}})", remote));
    Begin(night);
    EXPECT_EQ(Level().Target(), target) << night;
    // Indexed by night, so the order must match the night numbers.
    const size_t placed[] = {Level().lstKey.size(), Hud().slotItemList.size(), Level().listBossMarlowick.size(), 1};
    EXPECT_EQ(placed[night], target) << night;
  }
}

TEST_F(NightLevel, ShortListsAndUnknownIdsFallBack) {
  // Two names must serve a level of 15 characters, and companions 1 and 2 must still differ.
  SetRemote("DataConfig", R"({"ListNamePlayer": "Ash;Oak"})");
  SetRemote("GamePlayConfig", R"({"BossScale": []})");
  Enter(Night::kRace, [](GameData& save) {
    save.SetSkinSelectedID(999);
    save.SetPetIdSelected(999);
  });
  Start();
  EXPECT_EQ(Level().listCharacter.size(), 15u);
  EXPECT_NE(Companion(1).nameDisplay->text, Companion(2).nameDisplay->text);
  // An unknown skin falls back to a default one, while an unknown pet means no pet at all.
  EXPECT_EQ(Player().ske_animation->Skins(), std::vector<std::string>{"Char/B0"});
  EXPECT_FALSE(Player().petControl);
  EXPECT_EQ(Monster().localScale, 0.5f);

  RoomControl& room = Level().Room(0);
  // Asking for 1000 coins must end with one per point of the room, neither repeating points nor
  // running past the list.
  room.totalCoinRoom = 1000;
  room.GetPosInstanceCoin();
  EXPECT_EQ(room.listPosCoin.size(), room.listPosRoom.size());
  // No point of the room lies beyond a monster that is left of it all.
  Stage(Companion(1), {-100, 0});
  EXPECT_TRUE(Contains(room.listPosRoom, Companion(1).GetPosEscape(Companion(1).Position() + Vec2{1, 0})));
}

TEST_F(NightLevel, WhatIsDeliveredWhileTheLevelCountsAsLostWinsItOnTheReturn) {
  SetRemote("GamePlayConfig", R"({"NightTargetObjects": [1]})");
  for (const bool timeUp : {false, true}) {
    Begin(Night::kItems);
    if (timeUp) Hud().currentTimeCountdown = 0;
    if (!timeUp) Player().DeadState(BossType::KorrinBird, nullptr);
    ASSERT_TRUE(game->RunUntil([] { return Game().isLose; }));
    // The player is out of the game, so a companion delivers. With a target of 1 this single key
    // completes the night, yet the win is held back until the offer is taken.
    Visit(Companion(1), *Level().lstKey[0]);
    Visit(Companion(1), *Level().startPoint);
    EXPECT_EQ(Game().currentCollectObject, 1);
    EXPECT_FALSE(Game().isWin);
    TakeOffer(timeUp ? "MoreTimePopup" : "RevivePopup");
    game->UntilScreen("VictoryPopup", 6);
    EXPECT_TRUE(Player().isWin);
  }
}

TEST_F(NightLevel, APlayerKilledWhileMoreTimeIsOfferedIsThenOfferedARevive) {
  Begin(Night::kItems);
  Hud().currentTimeCountdown = 0;
  game->UntilScreen("MoreTimePopup");
  // The death comes while the first offer is still open. Taking more time doesn't bring the player
  // back to life, so the second offer has to follow.
  Player().DeadState(BossType::Tizzara, nullptr);
  TakeOffer("MoreTimePopup");
  game->UntilScreen("RevivePopup", 4);
}

TEST_F(NightLevel, ArrowsPointAtWhatIsLeftLateInTheNightAndAtHomeWhileCarrying) {
  Begin(Night::kBlood);
  const auto arrows = [] {
    return std::ranges::count_if(Level().listBossMarlowick,
                                 [](const auto& f) { return f->waypoint->IsActiveInScene(); });
  };
  // Farthest from the world's origin, not from the player.
  const auto farthest =
      std::ranges::max(Level().listBossMarlowick, {}, [](const auto& f) { return f->Position().Length(); });
  Visit(Player(), *farthest);
  game->Wait(2);
  EXPECT_TRUE(Level().startPoint->GetObject().Find("waystartpoint")->IsActive());
  EXPECT_EQ(arrows(), 0);
  Hud().currentTimeCountdown = 20;
  game->Wait(1.1f);
  // The one being carried no longer counts, so a target of 7 would show 6 arrows.
  EXPECT_EQ(arrows(), Level().Target() - 1);
}

TEST_F(NightLevel, ThePlayersBadgeShowsExactlyOffThePodium) {
  Begin(Night::kRace);
  const auto badge = [] { return Hud().rankPlayer->IsRunning() ? Hud().rankPlayer->currentRank : 0; };
  EXPECT_EQ(badge(), 15);
  // Ids 5, 6 and 0 reach one point in that order, which puts the player, id 0, third and hides the
  // badge. When 7 gets two points it passes 5 and 0, leaving the player fourth.
  for (const int id : {5, 6, 0}) Hud().UpgradeRanking(id, 1);
  EXPECT_EQ(badge(), 0);
  Hud().UpgradeRanking(6, 2);
  EXPECT_EQ(badge(), 0);
  Hud().UpgradeRanking(7, 2);
  EXPECT_EQ(badge(), 4);
  EXPECT_EQ(Hud().contentRanking->Child(1).Get<RankSlot>()->id_player, 7);
}

TEST_F(NightLevel, AGateHoldsThePlayerUntilItsClockRunsOutAndOnlyThePlayersCoinsCount) {
  Begin(Night::kRace);
  const DoorObject& gate = *Level().Room(0).doorRoom;
  Player().SetPosition(gate.Position() - Vec2{0, 2});
  game->Key("Up", true);
  game->Wait(gate.delayDoorOpenModeRun - 0.5f);
  // Half a second is left, and the clock rounds it up to 01.
  EXPECT_EQ(gate.timeOpenTxt->text, "01");
  EXPECT_EQ(Player().currentRoomTarget, 0);
  ASSERT_TRUE(game->RunUntil([] { return Player().currentRoomTarget == 1; }, 1.5f));
  game->Key("Up", false);
  game->Wait(gate.delayDoorCloseModeRun);
  EXPECT_TRUE(gate.IsShut());

  const auto coins = Level().Room(3).GetObject().GetAllInChildren<CoinIngameController>();
  const int before = Game().coinValue;
  Companion(1).SetActive(true);
  Companion(1).SetPosition(coins[0]->Position());
  Player().SetPosition(coins[1]->Position());
  game->Wait(0.7f);
  EXPECT_FALSE(coins[0]->IsRunning());
  // Both coins are reached, but the total rises by one coin's worth.
  EXPECT_EQ(Game().coinValue, before + 5);
}

}  // namespace
