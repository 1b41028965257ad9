/*
 * Answers questions about the running level and passes orders to it by asking which managers exist
 * in the scene at that moment. Live gives a manager or null, and each function goes through the
 * modes it concerns, so a mode without a matching manager falls through to a default or to
 * nothing. It keeps no state of its own; results go to GameData and TrackingManager. Count is the
 * common way into the per-mode statistics and is where challenges are left out.
 */
#include "game/results/live_level.h"

#include "engine/ui/button.h"
#include "game/core/data/game_data.h"
#include "game/core/helpers/saturating.h"
#include "game/core/run_state.h"
#include "game/night/game_controller.h"
#include "game/night/hiders/character_control.h"
#include "game/night/hud/game_play_menu.h"
#include "game/night/level_controller.h"
#include "game/night/monsters/boss_manager.h"
#include "game/rewards/add_item_effect_manager.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/remote/firebase_remote.h"
#include "game/sidemodes/maze/maze_escape_level_controller.h"
#include "game/sidemodes/maze/maze_escape_menu.h"
#include "game/sidemodes/maze/maze_escape_mode_manager.h"
#include "game/sidemodes/rgl/rgl_level_controller.h"
#include "game/sidemodes/rgl/rgl_menu.h"
#include "game/sidemodes/rgl/rgl_mode_manager.h"
#include "game/sidemodes/run/run_mode_game_manager.h"

namespace LiveLevel {
namespace {

using AnalyticID::GamePlayEvent;
using AnalyticID::GamePlayParam;
using AnalyticID::GamePlayState;

// With more boosters than these, a HUD no longer draws the eye to its shop button.
constexpr size_t kMostNightBoosters = 2;
constexpr size_t kMostRedLightBoosters = 3;
constexpr size_t kMostMazeBoosters = 1;

// The scene's instance, if it has one.
template <class T>
auto Live() {
  return T::IsInstanceValid() ? T::Instance() : nullptr;
}

// Only the first of the mode's parameters is the one reported here.
EventParameter ModeName() { return GameController::ModeParameter().front(); }

// Takes a pointer to the member to raise, so that wins, losses, plays and revivals share the
// challenge check.
void Count(int LevelPlayInfoData::*counter) {
  if (IsChallenge()) return;
  GameData& data = *GameData::Instance();
  data.CountForMode(data.CurrentNight(), counter);
}

}  // namespace

bool IsChallenge() { return RunState::Shared().isPlayChallenge; }
bool IsNight() { return GameController::IsInstanceValid(); }
bool IsRun() { return RunModeGameManager::IsInstanceValid(); }
bool IsRedLight() { return RglLevelController::IsInstanceValid(); }
TypeCharacter Role() { return IsNight() ? GameController::Instance()->typeCharacter : TypeCharacter::Pimbolo; }

int CollectedCoins() { return IsRun() ? RunModeGameManager::Instance()->CoinCollect() : 0; }

int CollectedDiamonds() {
  if (const auto run = Live<RunModeGameManager>()) return run->DiamondCollect();
  // Diamonds are held by the mode's manager, not by the level controller that IsRedLight looks
  // for.
  if (const auto redLight = Live<GameManager>().As<RglModeManager>()) return redLight->DiamondCollect();
  return IsNight() ? GameController::Instance()->DiamondValueIngame : 0;
}

BossType Catcher() {
  if (const auto run = Live<RunModeGameManager>()) return run->bossPlayerDieType;
  if (const auto night = Live<GameController>()) return night->_charControl->deadByBossType;
  if (const auto maze = Live<GameManager>().As<MazeEscapeModeManager>()) return maze->deadBossType;
  // Red light has no stored catcher, so it always answers with the doll; Grobbel is the fallback
  // when no mode matches.
  return IsRedLight() ? BossType::SlowMerla : BossType::Grobbel;
}

std::optional<float> SecondsLeft() {
  if (const auto maze = Live<MazeEscapeLevelController>()) return maze->currentTimeCountdown;
  if (const auto redLight = Live<RglLevelController>()) return redLight->currentTimeCountdown;
  if (const auto hud = Live<GamePlayMenu>()) return hud->currentTimeCountdown;
  return std::nullopt;
}

void GrantReward(ItemResourceType type, int amount, LocationTracking location, Callback<> then) {
  // The item is reported at once and does not wait for the flight to end, so `then` must not be
  // relied on for the report.
  AddItemEffectManager::Instance()->ShowItemsUI(type, amount, {.callBack = then});
  TrackingManager::Instance()->TrackEarned(type, amount, location);
}

void ShowMarkers(bool shown) {
  if (const auto night = Live<GameController>()) night->canvasScreenSpace->SetActive(shown);
}

void ShowInnerWalls(bool shown) {
  if (const auto level = Live<LevelController>()) level->EnableListWallInside(shown);
}

void Revive(bool withTime) {
  const int seconds = FirebaseRemote::Instance()->GetGamePlayConfig().ReviveTimeBonus;
  // A player who is a monster has no hider to raise, but the clock, the report and the count below
  // still apply.
  if (IsNight() && Role() == TypeCharacter::Pimbolo) GameController::Instance()->_charControl->Revive();
  if (const auto hud = Live<GamePlayMenu>(); hud && withTime) hud->currentTimeCountdown += seconds;
  if (const auto run = Live<RunModeGameManager>()) run->Revive();

  // The stored run level is one behind the reported one: a stored 4 is reported as 5. The other
  // modes send 0 here.
  const int level = IsRun() ? SaturatingSum(GameData::Instance()->CurrentLevelRunMode(), 1) : 0;
  TrackingManager::Instance()->TrackGamePlay(GamePlayEvent::game_playing, level,
                                             {{GamePlayParam::state, GamePlayState::revive}, ModeName()});

  if (const auto side = Live<GameManager>()) side->Revive();
  if (const auto redLight = Live<RglLevelController>(); redLight && withTime) redLight->SetMoreTimeReviveRGL(seconds);
  if (const auto maze = Live<MazeEscapeLevelController>(); maze && withTime) maze->SetMoreTimeRevive(seconds);
  Count(&LevelPlayInfoData::reviveCount);
}

void WakeFigures() {
  const auto level = Live<LevelController>();
  if (!level) return;
  for (const auto& character : level->listCharacter) {
    // Dead hiders keep their pose, while every monster is woken.
    if (!character->isDead) character->MoreTime();
  }
  for (const auto& monster : level->listMonster) monster->MoreTime();
}

void ResumeWithMoreTime() {
  if (const auto hud = Live<GamePlayMenu>()) hud->MoreTime();
  if (const auto maze = Live<MazeEscapeLevelController>()) maze->ContinuesMoreTime();
  if (const auto redLight = Live<RglLevelController>()) redLight->ContinuesMoreTime();
}

void RefuseMoreTime() {
  const auto redLight = Live<RglLevelController>();
  // The branches exclude each other, and red light is tested first because its mode manager is
  // also reached as a GameManager; the last branch would otherwise post Lose for it as well.
  if (redLight) {
    redLight->DenyMoreTime();  // The doll then brings about the loss herself.
  } else if (const auto night = Live<GameController>()) {
    night->isLose = false;
  } else if (const auto side = Live<GameManager>()) {
    PostEvent(side.Get(), EventID::Lose);
  }
  CanvasManager::Instance()->Pop(eUIType::Menu);
  // In red light the doll's own loss follows, so no popup is pushed from here.
  if (!redLight) CanvasManager::Instance()->Push(eUIName::LosePopup);
}

void GiveBooster(SkillNameType booster) {
  // The checks are independent: each manager that exists is told, not just the first one found.
  if (const auto night = Live<GameController>()) night->CheckSkillAdded(booster);
  if (const auto run = Live<RunModeGameManager>()) run->CheckSkillAdded(booster);
  if (const auto side = Live<GameManager>()) side->CheckSkillAdded(booster);
}

void OnBoosterShopClosed(bool isFirstClose) {
  if (const auto hud = Live<GamePlayMenu>(); hud && isFirstClose) {
    hud->StartCountdown();
    // The countdown starts on the first close whatever was taken, but the icon only plays with at
    // most two boosters: with three it stays still.
    if (RunState::Shared().listSkillAdded.size() <= kMostNightBoosters) hud->EffectBoosterIcon();
  }
  const auto side = Live<GameManager>();
  if (!side) return;
  const size_t taken = side->listSkillAdded.size();
  if (const auto hud = Live<RglMenu>()) {
    // The fourth booster removes the button on any close, whereas the icon effect needs the first
    // close and three or fewer.
    if (taken > kMostRedLightBoosters) hud->boosterBtn->SetActive(false);
    if (taken <= kMostRedLightBoosters && isFirstClose) hud->EffectBoosterIcon();
  }
  // Unlike the other two, the maze HUD plays its effect on every close, as long as no more than
  // one booster was taken.
  if (const auto hud = Live<MazeEscapeMenu>(); hud && taken <= kMostMazeBoosters) hud->EffectBoosterIcon();
}

void TrackEnd(int level, GamePlayState state) {
  TrackingManager::Instance()->TrackGamePlay(GamePlayEvent::game_end, level,
                                             {ModeName(), {GamePlayParam::state, state}});
}

void CountCompletedGame() {
  GameData& data = *GameData::Instance();
  TrackingManager& tracking = *TrackingManager::Instance();
  // The count is raised before it goes into the event name below: the seventh game, stored as 6
  // until now, is sent as game_completed_7.
  data.SetCountGamePlay(SaturatingSum(data.CountGamePlay(), 1));
  data.SetCurrentWinCount(SaturatingSum(data.CurrentWinCount(), 1));
  tracking.TrackEvent(data.CurrentModeText() + "_completed");
  tracking.TrackLimitedEvent("game_completed_" + std::to_string(data.CountGamePlay()));
  tracking.TrackLimitedEvent(data.CurrentModeText() + "_completed");
}

void CountVictory() {
  GameData& data = *GameData::Instance();
  // The test has to come before Count raises victoryCount; afterwards the value would no longer be
  // 0 and the first victory would go unreported.
  if (!IsChallenge() && data.GetLevelPlayInfoDataWithOrder(data.CurrentNight()).victoryCount <= 0) {
    TrackingManager::Instance()->TrackLevelFirstVictory(data.CurrentNight());
  }
  Count(&LevelPlayInfoData::victoryCount);
}

void CountLoss() { Count(&LevelPlayInfoData::loseCount); }
void CountPlay() { Count(&LevelPlayInfoData::playCount); }

void EarnRescueNode() {
  GameData& data = *GameData::Instance();
  // GameData decides whether a node is due, so calling this after a win that earns none adds
  // nothing.
  if (data.IsAddListNodeLevel()) data.AddNodeLevel(data.CurrentNightPlay);
}

}  // namespace LiveLevel
