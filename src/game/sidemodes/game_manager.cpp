/*
 * Carries a level from its start to its result and reports both to the analytics. Victory and Lose
 * act only while the level is undecided: they set the status at once and open their popup after a
 * delay. CheckRevive either spends an offer or ends in Lose. The Tracking methods all work on
 * levelPlayData, so SetUpStart or OpenMode must have pointed it at a record before they run.
 */
#include "game/sidemodes/game_manager.h"

#include "game/core/audio/audio_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/helpers/saturating.h"
#include "game/core/run_state.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/remote/firebase_remote.h"

using AnalyticID::GamePlayState;

namespace {

// Changes the saved level only. The manager's currentLevel stays, so tracking that follows still
// names the level just played: with both at 4, the saved one becomes 5 while LevelNumber goes on
// giving 4 + 1 = 5, not 6.
void RaiseSavedLevel() {
  GameData& data = *GameData::Instance();
  data.SetCurrentLevel(SaturatingSum(data.CurrentLevel(), 1));
}

}  // namespace

bool GameManager::CanCheckGameplay() const {
  return gameplayStatus != GamePlayState::win && gameplayStatus != GamePlayState::lose;
}

void GameManager::OnStart() {
  RegisterListener(this, EventID::Victory, &GameManager::Victory);
  RegisterListener(this, EventID::Lose, &GameManager::Lose);
  SetUpStart();
}

void GameManager::SetUpStart() {
  currentLevel = GameData::Instance()->CurrentLevel();
  levelPlayData = &GameData::Instance()->GetLevelPlayInfoData(currentLevel);
  TrackingPlaygame();
}

// Unlike SetUpStart, this takes the night as currentLevel, finds the record by order and reports
// no start.
void GameManager::OpenMode(eUIName hud, eMusicName music) {
  currentLevel = GameData::Instance()->CurrentNight();
  levelPlayData = &GameData::Instance()->GetLevelPlayInfoDataWithOrder(currentLevel);
  CanvasManager::Instance()->Push(hud);
  AudioManager::Instance()->Fade(1, 1);
  AudioManager::Instance()->PlayMusic(music);
}

// A play is counted before its scene loads.
bool GameManager::IsFirstPlay() const { return levelPlayData->playCount <= 1; }

void GameManager::Victory() {
  // The status is already set while the popup's delay runs, so a second Victory or a late Lose in
  // those seconds stops here. Otherwise the saved level would rise twice and the play would count
  // as two results.
  if (!CanCheckGameplay()) return;
  DeclareVictory();
  TrackingVictory();
}

void GameManager::DeclareVictory() {
  gameplayStatus = GamePlayState::win;
  RaiseSavedLevel();
  Delay(delayTimeShowVictory, [this] { ShowVictoryPopup(); });
}

void GameManager::ShowVictoryPopup() { CanvasManager::Instance()->Push(eUIName::VictoryPopup); }

void GameManager::PushVictoryPopupOfMode() {
  const bool inChallenge = RunState::Shared().isPlayChallenge;
  CanvasManager::Instance()->Push(inChallenge ? eUIName::VictoryChallengePopup : eUIName::VictoryPopup);
}

void GameManager::Lose() {
  if (!CanCheckGameplay()) return;
  gameplayStatus = GamePlayState::lose;
  ScheduleLosePopup();
  TrackingLose();
}

void GameManager::ScheduleLosePopup() {
  Delay(delayTimeShowLose, [this] { ShowLosePopup(); });
}

void GameManager::ShowLosePopup() { CanvasManager::Instance()->Push(eUIName::LosePopup); }

bool GameManager::AreRevivesUnlimited() { return FirebaseRemote::Instance()->GetGamePlayConfig().InfinityRevive; }

void GameManager::CheckRevive() {
  if (!AreRevivesUnlimited()) {
    // With a maximum of 1, the first death raises the count from 0 to 1 and brings an offer; the
    // second finds 1 >= 1 and loses. Unlimited revives leave the count alone.
    if (currentCountShowRevive >= maxCountShowRevive) return Lose();
    ++currentCountShowRevive;
  }
  Delay(delayTimeShowRevive, [this] { ShowRevivePopup(); });
}

void GameManager::ShowRevivePopup() { StartRoutine(PushRevivePopup()); }

Routine GameManager::PushRevivePopup() {
  // This wait comes on top of delayTimeShowRevive, so even a delay of 0 does not open the popup at
  // once.
  co_await GameData::WaitFor1sRealtime();
  CanvasManager::Instance()->Push(eUIName::RevivePopup);
}

void GameManager::Revive() {
  // Set before the event is posted, so that its listeners already find the level running.
  gameplayStatus = GamePlayState::playing;
  PostEvent(this, EventID::PlayerRevive);
}

void GameManager::SkipLevel(const std::string& placement) {
  RaiseSavedLevel();
  TrackingSkip(placement);
}

void GameManager::CollectResources(ItemResourceType type, int value) {
  if (type == ItemResourceType::Diamond) diamondCollected_ += value;
  if (type == ItemResourceType::Coin) coinCollected_ += value;
}

int GameManager::LevelNumber() const { return SaturatingSum(currentLevel, 1); }

void GameManager::TrackingPlaygame() {
  // Must come before TrackAndCount, which raises the counter tested here. The other three Tracking
  // methods keep the same order.
  if (levelPlayData->playCount <= 0) TrackingManager::Instance()->TrackLevelFirstPlay(LevelNumber());
  TrackAndCount(GamePlayState::none, levelPlayData->playCount);
}

void GameManager::TrackingVictory() {
  if (levelPlayData->victoryCount <= 0) TrackingManager::Instance()->TrackLevelFirstVictory(LevelNumber());
  TrackAndCount(GamePlayState::win, levelPlayData->victoryCount);
}

void GameManager::TrackingLose() {
  if (levelPlayData->loseCount <= 0) TrackingManager::Instance()->TrackLevelFirstLose(LevelNumber());
  TrackAndCount(GamePlayState::lose, levelPlayData->loseCount);
}

void GameManager::TrackingSkip(const std::string& placement) {
  if (levelPlayData->skipCount <= 0) TrackingManager::Instance()->TrackLevelFirstSkip(LevelNumber(), placement);
  TrackAndCount(GamePlayState::skip, levelPlayData->skipCount);
}

void GameManager::TrackAndCount(GamePlayState outcome, int& counter) {
  using AnalyticID::GamePlayEvent;
  // The outcome none stands for a start and sends no state; lose, for example, sends game_end with
  // its name as the state.
  const bool isEnd = outcome != GamePlayState::none;
  EventParameters extra = TrackingManager::ModeParameter();
  if (isEnd) extra.push_back({"state", NameOf(outcome)});
  const GamePlayEvent event = isEnd ? GamePlayEvent::game_end : GamePlayEvent::game_start;
  TrackingManager::Instance()->TrackGamePlay(event, LevelNumber(), extra);
  // The callers pass a field of *levelPlayData by reference, so this changes the record itself and
  // has to precede the line that stores it.
  counter = SaturatingSum(counter, 1);
  GameData::Instance()->SetLevelPlayInfoData(*levelPlayData);
}

void GameManager::TrackPlaying(AnalyticID::GamePlayingState state) {
  TrackingManager::Instance()->TrackGamePlaying(0, state, TrackingManager::ModeParameter());
}
