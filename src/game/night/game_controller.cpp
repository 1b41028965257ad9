/*
 * Carries a night from its loading to the popup that ends it. Reports through CheckWin raise
 * counters, and the first win or loss sets isWin or isLose, which bars further decisions. Figures
 * are put into their end states at once where the outcome calls for it, while a delayed routine
 * changes the screens. A revive comes back as an event that clears the loss and lets the night go
 * on.
 */
#include "game/night/game_controller.h"

#include <algorithm>

#include "game/characters/camera_controller.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/helpers/collections.h"
#include "game/core/loading/scene_load_manager.h"
#include "game/night/hiders/character_control.h"
#include "game/night/hud/game_play_menu.h"
#include "game/night/hud/hud_habits.h"
#include "game/night/level_controller.h"
#include "game/night/monsters/player_boss.h"
#include "game/night/nights.h"
#include "game/night/objectives/deliveries.h"
#include "game/night/objectives/stations.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/remote/firebase_remote.h"
#include "game/tasks/popups/task_popup.h"

using AnalyticID::GamePlayingState;

namespace {

constexpr float kCameraGlideSpeed = 10;
constexpr float kCelebrationSeconds = 1.5f;
// With less time left than this, a revive would be wasted.
constexpr float kLeastSecondsForRevive = 10;
constexpr float kReviveOfferDelay = 1;
constexpr size_t kMostBoostersWithShopOpen = 2;

void TrackPlaying(GamePlayingState state) {
  TrackingManager::Instance()->TrackGamePlaying(0, state, GameController::ModeParameter());
}

}  // namespace

EventParameters GameController::ModeParameter() {
  using AnalyticID::GamePlayParam;
  return TrackingManager::ModeParameter(Shared().isPlayChallenge ? GamePlayParam::mode : GamePlayParam::challenge_mode);
}

void GameController::OnCreate() {
  SingletonComponent::OnCreate();
  // The task popup asks through a reference, and the handler writes isLose into it. The assignment
  // replaces whatever an earlier night had registered.
  PerRun<TaskPopupLevel>() = {{this, [this](bool& lost) { lost = isLose; }}};
  // The list outlives the scene; without this, the boosters of the last night would count towards
  // this one's limit.
  Shared().listSkillAdded.clear();
  CanvasManager::Instance()->Push(eUIName::GamePlayMenu);
}

void GameController::OnStart() {
  ShowBannerIfWantedInLevels();
  InitRandomLevel();
  // Keeps the address of GameData's own entry, not a copy, so that entry must stay in place during
  // the night.
  levelPlayInfoData = &GameData::Instance()->GetLevelPlayInfoDataWithOrder(Night::Current());
  useSpendDiamondPlayMode = FirebaseRemote::Instance()->GetSelectModeConfig().UseDiamondPlayMode;
  RegisterListener(this, EventID::PlayerRevive, &GameController::CheckCharRevive);
  TrackingManager::Instance()->TrackGamePlay(AnalyticID::GamePlayEvent::game_start, 0, ModeParameter());
  AudioManager::Instance()->Fade(1, 1);
  AudioManager::Instance()->PlayMusic(Night::Music(Night::Current()));
}

void GameController::InitRandomLevel() {
  int number = 0;
  if (Night::Current() == Night::kRace) {
    number = Utils::GetRandom(GameData::LevelRun);
  } else {
    std::vector<int> others(GameData::LevelNormal.begin(), GameData::LevelNormal.end());
    // Keeps the same layout from coming twice running: with layouts 1, 2 and 3 and 2 played last,
    // the draw is between 1 and 3. At least two different layouts are needed, or nothing is left
    // to draw from. Race layouts are neither remembered nor left out.
    std::erase(others, Shared().previousMapMode2);
    number = Shared().previousMapMode2 = Utils::GetRandom(others);
  }
  LoadLevelManager::LoadLevelByPrefab(LoadLevelManager::levelPath, number);
}

void GameController::GetCharacterControl(const Object& figure) {
  // typeCharacter must be set before this call, since the role decides which field is filled.
  if (IsHiderRole()) {
    _charControl = figure.Get<CharacterControl>();
  } else {
    _bossControl = figure.Get<BossManager>();
  }
}

// --- Winning ---

void GameController::CheckWin(TypeCharacter typeValue, int keyCount) {
  if (typeValue == TypeCharacter::Pimbolo) {
    // Counted even after a decision. CheckCharRevive relies on that to see what the companions did
    // while the player was out.
    currentCollectObject += keyCount;
    CheckObjective();
  } else if (typeValue >= TypeCharacter::PlushkoMonster && typeValue <= TypeCharacter::CubbetMonster) {
    // Any type from PlushkoMonster to CubbetMonster lands here, so the order of the enum matters:
    // a monster role placed outside that range would have its catches ignored.
    currentKillEnemy += keyCount;
    CheckCatches();
  }
}

// At least, not exactly, because one report can add several objectives and step over the target.
bool GameController::IsTargetMet() const { return currentCollectObject >= LevelController::Instance()->Target(); }

void GameController::CheckObjective() {
  if (IsDecided() || !IsTargetMet()) return;
  if (!IsHiderRole()) {
    // For a monster player the hiders' success is a defeat. The figures get their end states here
    // because CheckLose(false) leaves them alone.
    EndInFavourOfHiders(false);
    CheckLose(false);
  } else if (!isTargetEnd) {
    // While isTargetEnd is set, nothing happens at the target, so the check has to be repeated
    // once it is cleared.
    Win();
    // In a race only the player cheers; the other runners keep their state.
    EndInFavourOfHiders(Night::Current() == Night::kRace);
  }
}

void GameController::CheckCatches() {
  // Every hider on the level's list must be caught: with four of them, the fourth catch wins.
  if (IsDecided() || currentKillEnemy < std::ssize(LevelController::Instance()->listCharacter)) return;
  Win();
  EndInFavourOfMonsters();
}

void GameController::Win() {
  // Set first, so a report that comes in while the camera glides or the popup is delayed finds the
  // night decided.
  isWin = true;
  LevelController::Instance()->SetStateHolepipe();
  MoveCameraToKeyPosWin();
}

void GameController::EndInFavourOfHiders(bool onlyThePlayerCheers) {
  const Ref<LevelController> level = LevelController::Instance();
  for (const Ref<CharacterManager>& hider : level->listCharacter) {
    // A figure that is no longer running keeps the state it has.
    if (hider->IsRunning() && (hider->IsPlayer() || !onlyThePlayerCheers)) hider->WinState();
  }
  for (const Ref<BossManager>& monster : level->listMonster) {
    if (monster->IsRunning()) monster->LoseState();
  }
}

void GameController::EndInFavourOfMonsters() {
  const Ref<LevelController> level = LevelController::Instance();
  for (const Ref<CharacterManager>& hider : level->listCharacter) {
    if (hider->IsRunning()) hider->LoseState();
  }
  for (const Ref<BossManager>& monster : level->listMonster) {
    if (monster->IsRunning()) monster->WinState();
  }
}

bool GameController::CelebratesAtGatheringPoint() const { return IsHiderRole() && Night::IsDelivery(Night::Current()); }

void GameController::MoveCameraToKeyPosWin() {
  // Away from a delivery night there is no camera trip, so the wait for the popup starts at once.
  // Otherwise it starts only when the camera has arrived.
  if (!CelebratesAtGatheringPoint()) return StartRoutine(DelayShowWin());
  const Ref<TargetKeyLevel> home = LevelController::Instance()->startPoint;
  const auto celebrate = [this, home] {
    home->WinVFXStartPoint();
    StartRoutine(DelayShowWin());
  };
  // The camera must stop following before it glides, or the two movements would compete.
  CameraController::Instance()->ClearAllFollow();
  CameraController::Instance()->SmoothMoveCameraToPos(home->Position(), kCameraGlideSpeed, Ease::InOutQuad,
                                                      {this, celebrate});
}

Routine GameController::DelayShowWin() {
  PostEvent(this, EventID::Victory);
  co_await GameData::DelayShowWinpopup();
  // A celebration at the gathering point adds 1.5 seconds to the configured delay.
  if (CelebratesAtGatheringPoint()) {
    CameraController::Instance()->ShakeCamera();
    co_await Seconds(kCelebrationSeconds);
  }
  const Ref<CanvasManager> screens = CanvasManager::Instance();
  screens->Pop(eUIType::Menu);
  screens->Pop(eUIType::Popup);
  if (Shared().isPlayChallenge) {
    screens->Push(eUIName::VictoryChallengePopup);
  } else {
    screens->Push(Night::Current() == Night::kRace ? eUIName::WinModeRunTopDownPopup : eUIName::VictoryPopup);
  }
}

// --- Losing ---

void GameController::CheckLose(bool isEndTime) {
  if (IsDecided()) return;
  isLose = true;
  PostEvent(this, EventID::Lose);
  // Time-up stops the figures on both sides, in favour of whichever side the player is not on.
  // After a death the others play on, so companions can still reach the target.
  if (isEndTime) IsHiderRole() ? EndInFavourOfMonsters() : EndInFavourOfHiders(false);
  TrackPlaying(isEndTime ? GamePlayingState::lose_times_up : GamePlayingState::dead);
  TrackingManager::Instance()->TrackGamePlayDefault(
      GameData::Instance()->CurrentModeText(),
      isEndTime ? AnalyticID::GamePlayState::times_up : AnalyticID::GamePlayState::die);
  StartRoutine(DelayShowLose(isEndTime));
}

Routine GameController::DelayShowLose(bool isEndTime) {
  co_await GameData::DelayShowLosepopup();
  const Ref<GamePlayMenu> hud = GamePlayMenu::Instance();
  const Ref<CanvasManager> screens = CanvasManager::Instance();
  // A booster may have wound the clock up since, but a revive would not wake those whom the time-up has stopped.
  const float timeLeft = isEndTime ? 0 : hud->currentTimeCountdown;
  const bool unlimited = FirebaseRemote::Instance()->GetGamePlayConfig().InfinityRevive;
  screens->Pop(eUIType::Popup);
  canvasScreenSpace->SetActive(false);
  LevelController::Instance()->SetStateHolepipe();

  // A monster has nobody to revive.
  if (IsHiderRole() && (unlimited ? timeLeft > 0 : !isRevive && timeLeft > kLeastSecondsForRevive)) {
    // A limited revive is used up by the offer, whether or not the player accepts it. It needs
    // more than 10 seconds on the clock: 11 brings the offer, exactly 10 does not. The unlimited
    // one needs only some time left.
    if (!unlimited) isRevive = true;
    co_await RealSeconds(kReviveOfferDelay);
    screens->Push(eUIName::RevivePopup);
  } else if (timeLeft <= 0 && isMoreTime && CheckShowMoreTime()) {
    // Cleared when offered, so a second time-up in the same night leads to the lose popup.
    isMoreTime = false;
    screens->Push(eUIName::MoreTimePopup);
  } else {
    // Only a final loss takes the HUD away. The two offers leave it on the stack, since play may
    // go on beneath them.
    hud->ItemCollectPanel->SetActive(false);
    screens->Pop(eUIType::Menu);
    screens->Push(eUIName::LosePopup);
  }
}

bool GameController::CheckShowMoreTime() const {
  // A hider has to be alive to use more time; a monster needs at least one living hider left to
  // catch.
  if (IsHiderRole()) return !_charControl->isDead;
  return std::ranges::any_of(LevelController::Instance()->listCharacter,
                             [](const auto& hider) { return !hider->isDead; });
}

void GameController::CheckCharRevive() {
  // While isLose was set, objectives were counted but not judged. With a target of 10, a player
  // who died at 9 wins here if a companion has brought one more.
  isLose = false;
  if (isWin) return;
  // The companions may have finished the job meanwhile.
  if (IsHiderRole() && IsTargetMet()) {
    Win();
    EndInFavourOfHiders(false);
  }
  GamePlayMenu::Instance()->ContinueCountDownTime();
  TrackPlaying(GamePlayingState::revive);
}

// --- Boosters, tasks and finds ---

void GameController::CheckSkillAdded(SkillNameType skill) {
  const Ref<GamePlayMenu> hud = GamePlayMenu::Instance();
  Shared().listSkillAdded.push_back(skill);
  if (skill == SkillNameType::DropStraw) hud->ActiveSkillDropButton(true);
  if (skill == SkillNameType::MoreTime) hud->SetMoreTimeCountdown();
  // The new booster is already in the list, so the third one closes the shop.
  if (Shared().listSkillAdded.size() > kMostBoostersWithShopOpen) hud->SetActiveShopBoosterButton(false);
  if (_charControl) _charControl->CheckDataSkill();
  // The cast gives null for a monster that is not a PlayerBoss, and such a monster is skipped.
  if (const Ref<PlayerBoss> monster = _bossControl.As<PlayerBoss>()) monster->CheckDataSkill();
}

void GameController::ShowMission() const { OpenTaskPopup(activeMission); }

bool GameController::HaveCollectDiamond() const {
  // The found value is compared with the cap before a find: at a cap of 2, a value of 1 still
  // allows one more.
  return useSpendDiamondPlayMode && !Shared().isPlayChallenge && DiamondValueIngame < maxDiamondCollectInLevel;
}

void GameController::Replay() const { SceneLoadManager::Instance()->LoadSceneGamePlay(); }
