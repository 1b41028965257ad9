/*
 * Takes a night from its opening screen to the end of its time. OnStart resets the HUD, then goes
 * one of three ways: to the booster shop, into the talk before a first race, or through a short
 * wait. The last two reach SpawnLevel, which fills currentTimeCountdown from timeGamePlay, and
 * then StartClock, so whatever lengthens the night must change timeGamePlay before the level
 * spawns. After that CooldownTimeGame does the ticking, and it stops on the isWin and isLose flags
 * of GameController, which MoreTime clears to set it going again.
 */
#include "game/night/hud/game_play_menu.h"

#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/scene/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/vibration_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/data/skin_records.h"
#include "game/core/helpers/collections.h"
#include "game/core/helpers/text.h"
#include "game/core/run_state.h"
#include "game/level/hud_habits.h"
#include "game/night/game_controller.h"
#include "game/night/hiders/character_control.h"
#include "game/night/level_controller.h"
#include "game/night/monsters/boss_marlowick.h"
#include "game/night/objectives/deliveries.h"
#include "game/night/objectives/stations.h"
#include "game/services/ads/api.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/remote/firebase_remote.h"

namespace {

constexpr float kNightSeconds = 60;
constexpr float kBeginnersBonusSeconds = 25;
constexpr float kStartDelay = 0.5f;
constexpr float kWarningFromSeconds = 10;
constexpr float kPulseScale = 1.2f;
constexpr float kClockPulseSeconds = 0.5f;
constexpr size_t kNamesPerLevel = 20;

constexpr float kPauseBeforeTalk = 1;
constexpr float kBubbleSeconds = 5;
constexpr float kFlyInSeconds = 1;
constexpr float kLandingPulseSeconds = 0.25f;

template <class Screen>
void TrackOpened(const Screen& screen) {
  TrackingManager::Instance()->TrackButtonGameScreen(screen, "open");
}

}  // namespace

// --- Before the clock starts ---

void GamePlayMenu::OnStart() {
  const Ref<GameData> data = GameData::Instance();
  TrackOpened(data->CurrentModeText());
  SetActiveShopBoosterButton(false);
  // Hiding the mission button also resets activeMission, so no station counts as active when the
  // night begins.
  SetActiveMissionButton(false);
  SetupStart();
  GetCharacterStart();
  GameController::Instance()->_joystick = joystick;
  BindButtons();

  // timeGamePlay is the full length of the night and currentTimeCountdown what is left of it. The
  // bonus goes only into the length, 60 + 25 = 85 seconds, and reaches the clock when SpawnLevel
  // copies it.
  timeGamePlay = currentTimeCountdown = kNightSeconds;
  if (Night::IsFirstPlayEasy()) timeGamePlay += kBeginnersBonusSeconds;
  ShowTime();
  SetRole(TypeCharacter::Pimbolo);

  // The play count is tested before the kind of night, so a race played more than once opens the
  // shop and skips the talk.
  if (data->GetLevelPlayInfoDataWithOrder(Night::Current()).playCount > 1) {
    CanvasManager::Instance()->Push(eUIName::SkillPopup);
  } else if (Night::Current() == Night::kRace) {
    // Leaves before the banner call below, because the routine hides the banner for the talk and
    // asks for it itself once the clock runs.
    return StartRoutine(DelayShowTutorialRoomEscape());
  } else {
    StartRoutine(WaitStartCountdown());
  }
  ShowBannerIfWantedInLevels();
}

void GamePlayMenu::SetupStart() {
  characterPimbo->SetSkins({SkinName(CharSkinPath::CharacterControlPath, GameData::Instance()->SkinSelectedID())});
}

void GamePlayMenu::BindButtons() {
  settingButton->onClick.Connect(this, &GamePlayMenu::OpenSettingPopup);
  boosterShopButton->onClick.Connect(this, &GamePlayMenu::BoosterShopButtonClick);
  btnTaskClick->onClick.Connect(this, &GamePlayMenu::SetTaskClick);
  btnChoosePimbo->onClick.Connect(this, &GamePlayMenu::ChoosePimbo);
  btnChoosePlushkoMonster->onClick.Connect(this, &GamePlayMenu::ChooseMonster);
}

// Names repeat only once all have been used.
void GamePlayMenu::GetCharacterStart() {
  // Draws from a shrinking copy, so the shared list stays whole. With 15 different names, the
  // first 15 draws are all different and the last 5 come from a fresh copy. The shared list must
  // not be empty, as a refill would then leave nothing to draw.
  std::vector<std::string> unused;
  listNamePlayer.clear();
  while (listNamePlayer.size() < kNamesPerLevel) {
    if (unused.empty()) unused = RunState::Shared().ListNamePlayerRandom;
    listNamePlayer.push_back(Utils::GetRandom(unused));
    std::erase(unused, listNamePlayer.back());
  }
}

void GamePlayMenu::SetRole(TypeCharacter role) {
  GameController::Instance()->typeCharacter = role;
  chooseCharacterPopup->SetActive(false);
  // The lookup throws for a role without an entry, so attackIcons needs one even for Pimbolo,
  // whose attack button is then hidden.
  iconAttack->sprite = attackIcons.at(role);
  attackHandBtn->SetActive(role != TypeCharacter::Pimbolo);
}

void GamePlayMenu::ChooseMonster() {
  using enum TypeCharacter;
  ChooseRole(Random::Pick(std::array{PlushkoMonster, CubbetMonster, SpindraMonster, SpindraMonster}));
}

void GamePlayMenu::ChooseRole(TypeCharacter role) {
  SetRole(role);
  CanvasManager::Instance()->Push(eUIName::SkillPopup);
  TrackingManager::Instance()->TrackEvent("choose_role", {{"role", role}, {"mode", Night::Current()}});
}

Routine GamePlayMenu::WaitStartCountdown() {
  co_await Seconds(kStartDelay);
  StartCountdown();
}

Routine GamePlayMenu::DelayShowTutorialRoomEscape() {
  TrackOpened("Tut_" + GameData::Instance()->CurrentModeText());
  dimTutorial->SetActive(true);
  inputControl->SetActive(false);
  co_await Seconds(kPauseBeforeTalk);
  API::Instance()->HideBanner();
  // The level spawns before the talk but its clock starts after it, which is why this routine
  // calls SpawnLevel and StartClock apart instead of StartCountdown. The two bubbles of 5 seconds
  // thus cost the player no time.
  SpawnLevel();
  SetActiveGrobbel(true);
  for (const int bubble : {0, 1}) {
    ShowTalkBabyBird(bubble);
    GrobbelTalk();
    co_await Seconds(kBubbleSeconds);
  }
  // No bubble has the number -1, so this hides both.
  ShowTalkBabyBird(-1);
  SetActiveGrobbel(false);
  dimTutorial->SetActive(false);
  inputControl->SetActive(true);
  TrackOpened(AnalyticID::ScreenID::gameplayRoomEscape);
  StartClock();
  ShowBannerIfWantedInLevels();
}

void GamePlayMenu::ShowTalkBabyBird(int id) {
  talkBaby1Obj->SetActive(id == 0);
  talkBaby2Obj->SetActive(id == 1);
}

void GamePlayMenu::SetActiveGrobbel(bool active) { grobbelSkeleton->SetActive(active); }

void GamePlayMenu::GrobbelTalk() { PlayGrobbelTalk(*grobbelSkeleton); }

// --- The clock ---

void GamePlayMenu::StartCountdown() {
  SpawnLevel();
  StartClock();
}

void GamePlayMenu::SpawnLevel() {
  currentTimeCountdown = timeGamePlay;
  LevelController::Instance()->LoadAllDataMap();
}

void GamePlayMenu::StartClock() {
  // Set before the event goes out, so that a listener to StartTimeCountdown already finds the game
  // started.
  GameController::Instance()->startGame = true;
  ContinueCountDownTime();
  PostEvent(this, EventID::StartTimeCountdown);
}

void GamePlayMenu::ContinueCountDownTime() {
  // Takes off the alarm colour that an expired clock leaves behind.
  txtTimeGame->color = {};
  ShowTime();
  // Restarting by name replaces a countdown that still runs; two at once would take two seconds
  // off per tick.
  RestartRoutine("CooldownTimeGame", CooldownTimeGame());
}

void GamePlayMenu::MoreTime() {
  const Ref<GameController> game = GameController::Instance();
  currentTimeCountdown = FirebaseRemote::Instance()->GetGameRemote().MoreTimeLoseNormal;
  // Must be cleared before the clock goes on, since CooldownTimeGame leaves its loop after one
  // tick while isLose is set.
  game->isLose = false;
  ContinueCountdown();
  // Whatever happened while the level counted as lost has not been judged yet.
  if (game->_charControl && game->_charControl->isDead) {
    game->CheckLose(false);
  } else {
    game->CheckWin(TypeCharacter::Pimbolo, 0);
  }
}

void GamePlayMenu::SetMoreTimeCountdown() {
  // The addition has to go into timeGamePlay, because SpawnLevel overwrites currentTimeCountdown
  // with it. If the configuration gives 20, a night of 60 seconds starts at 80.
  timeGamePlay += FirebaseRemote::Instance()->GetBoosterNormalConfig().MoreTimeBooster;
  currentTimeCountdown = timeGamePlay;
}

// Zero is shown for a whole second; the tick after it ends the night.
Routine GamePlayMenu::CooldownTimeGame() {
  const Ref<GameController> game = GameController::Instance();
  do {
    co_await GameData::TimeCooldownGame();
    // A win during the wait ends the clock at once, with the time shown left as it was. A loss is
    // tested only at the foot of the loop, after one more tick.
    if (game->isWin) co_return;
    --currentTimeCountdown;
    if (currentTimeCountdown < GameData::TimeToOpenArrowTarget) RefreshWaypoints();
    if (currentTimeCountdown < 0) break;
    ShowTime();
    if (currentTimeCountdown <= kWarningFromSeconds) EffectCountdownTimeUp();
  } while (!game->isLose);

  // A loss that came from elsewhere has been dealt with already; only a clock that ran out goes on
  // to report one and to show the closing text.
  if (game->isLose) co_return;
  game->CheckLose(true);
  // Stops a warning pulse that is still running, which would go on changing the colour set below.
  Tween::Kill(txtTimeGame);
  txtTimeGame->text = "TIME'S UP!!!";
  txtTimeGame->color = alarmColor;
}

void GamePlayMenu::ShowTime() { txtTimeGame->text = AbbrevationUtility::AbbrevationTimeAuto(currentTimeCountdown); }

void GamePlayMenu::RefreshWaypoints() {
  const Ref<LevelController> level = LevelController::Instance();
  for (const auto& key : level->lstKey) key->CheckWaypoint();
  for (const auto& station : level->listMissionIngame) station->CheckPointMission();
  for (const auto& figure : level->listBossMarlowick) figure->CheckWaypoint();
  for (const auto& machine : level->listMachineIngame) machine->CheckPointMachine();
}

void GamePlayMenu::EffectCountdownTimeUp() {
  AudioManager::Instance()->Shot(eSoundName::WarningTime);
  VibrationManager::Instance()->Vibrate(HapticType::MediumImpact);
  // The last pulse may still be a frame from its end.
  Object& clock = txtTimeGame->GetObject();
  Tween::Kill(clock);
  clock.SetLocalScale(1);
  txtTimeGame->color = {};
  // Two loops of half a second, out and back, fill one second. With warnings from 10 down to 0,
  // the clock pulses eleven times if the night runs out.
  Tween::Scale(clock, kPulseScale, kClockPulseSeconds).Ease(Ease::Linear).Loops(2, Loop::Yoyo);
  Tween::Tint(txtTimeGame, alarmColor, kClockPulseSeconds).Ease(Ease::Linear).Loops(2, Loop::Yoyo);
}

// --- Buttons ---

void GamePlayMenu::OpenSettingPopup() { CanvasManager::Instance()->Push(eUIName::SettingPopup, {false}); }
void GamePlayMenu::BoosterShopButtonClick() { CanvasManager::Instance()->Push(eUIName::SkillPopup); }

void GamePlayMenu::SetActiveMissionButton(bool active) {
  missionButton->SetActive(active);
  if (!active) GameController::Instance()->activeMission = MissionIngameName::None;
}

void GamePlayMenu::SetActiveShopBoosterButton(bool active) { boosterShopButton->SetActive(active); }

void GamePlayMenu::ActiveSkillDropButton(bool active) {
  skillDrop->SetActive(active);
  imageDropSkill->sprite = GameController::Instance()->IsHiderRole() ? iconStrawPimbo : iconStrawMonster;
}

void GamePlayMenu::EffectBoosterIcon() {
  Object& button = boosterShopButton->GetObject();
  // Read before the button jumps to its parent's position; read later, it would make the flight
  // end where it starts. The button can't be pressed until it lands.
  const Vec2 place = button.LocalPosition();
  button.SetPosition(button.Parent()->Position());
  boosterShopButton->SetInteractable(false);
  button.SetActive(true);
  const auto land = [this] {
    boosterShopButton->SetInteractable(true);
    Tween::Scale(boosterShopButton->GetObject(), kPulseScale, kLandingPulseSeconds)
        .Ease(Ease::Linear)
        .Loops(2, Loop::Yoyo);
    AudioManager::Instance()->Shot(eSoundName::Success);
  };
  Tween::LocalMove(button, place, kFlyInSeconds).Ease(Ease::InBack).OnComplete({this, land});
}
