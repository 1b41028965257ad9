/*
 * Runs each lesson as a routine that reads from top to bottom, waiting for seconds or polling the
 * scene until the player has done their part. OnStart puts up the HUD and the player and picks the
 * routine by the current night. The first lesson ends when its last item is reported, the second
 * when the HUD ticks its task and the ambush is over, and the third within its own routine. All of
 * them finish through CompleteTutorial, which shows the end text and then loads the night.
 */
#include "game/night/lesson/tutorial_scene_manager.h"

#include "game/characters/camera_controller.h"
#include "game/characters/controls/single_joystick.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/loading/scene_load_manager.h"
#include "game/night/hiders/character_control.h"
#include "game/night/lesson/tutorial_play_menu.h"
#include "game/night/monsters/boss_marlowick.h"
#include "game/night/monsters/roaming_boss.h"
#include "game/night/nights.h"
#include "game/night/objectives/deliveries.h"
#include "game/night/objectives/stations.h"
#include "game/services/ads/api.h"
#include "game/services/analytics/game_flow_tracking.h"
#include "game/services/analytics/tracking_manager.h"

namespace {

constexpr float kTalkSeconds = 5;
// Matches none of the bubbles 0 to 2, so showing it hides them all.
constexpr int kNoBubble = -1;

TutorialPlayMenu& Hud() { return *TutorialPlayMenu::Instance(); }

}  // namespace

int TutorialSceneManager::LastItem() {
  // Five items give 4. An empty collection gives -1, and the HUD then makes no slots.
  return static_cast<int>(GameData::Instance()->itemsIngameData.listItemIngame.at(0).items.size()) - 1;
}

void TutorialSceneManager::OnStart() {
  const GameData& data = *GameData::Instance();
  // The HUD has to exist before a lesson starts: the third writes its counter before its first
  // wait.
  CanvasManager::Instance()->Push(eUIName::TutorialPlayMenu);
  characterControl->SetDataInit(CharacterManager::kPlayerId, data.SkinSelectedID(), data.PlayerName(), false);
  CameraTo(characterControl->GetObject());
  TrackingManager::Instance()->TrackButtonGameScreen("Tut " + data.CurrentModeText(), "open");
  switch (Night::Current()) {
    case Night::kItems: StartRoutine(ShowTutorialMode1()); break;
    case Night::kTasks: StartRoutine(ShowTutorialMode2()); break;
    case Night::kBlood: StartRoutine(ShowTutorialMode3New()); break;
  }
  AudioManager::Instance()->PlayMusic(Night::Music(Night::Current()));
}

// --- The lessons ---

Routine TutorialSceneManager::ShowTutorialMode1() {
  GameFlowTracking::TrackingFlow(FlowStep::tut_start_f);
  keyLevel->SetActive(true);
  targetKeyLevel->SetActive(true);
  // The scene's one item stands for the last of the collection, as the script collects the others
  // itself.
  keyLevel->Init(LastItem());
  targetKeyLevel->ActivePartTutorial();
  co_await Seconds(1);
  Hud().ShowEffectItemCollectIngameTutorial1();
  // Leaves the bar time to fill before its slots are used. It opens in 1 second, and the last of
  // five slots has popped up at 1.85.
  co_await Seconds(3);
  Hud().ShowEffectItemCollectIngameTutorial1_1();
  co_await Introduce(keyLevel->GetObject());
  keyLevel->ShowWayPoint(true);
  co_await GiveControl();

  co_await Until([this] { return !keyLevel->IsRunning(); });
  co_await Ambush(bossKorrinBird, 2);
  characterControl->Revive();
  targetKeyLevel->ActiveWayPoint(true);
  // The routine ends without completing the lesson. That is left to UpdateTargetKeyLevel, when the
  // last item is reported.
  Hud().ActiveJoyStick(true);
}

Routine TutorialSceneManager::ShowTutorialMode2() {
  missionIngameControl->SetActive(true);
  co_await Seconds(1);
  Hud().ShowEffectItemCollectIngameTutorial2();
  co_await Introduce(missionIngameControl->GetObject());
  missionIngameControl->ShowWaypoint(true);
  co_await GiveControl();

  co_await Until([] { return Hud().IsMissionButtonActive(); });
  JoystickOff();
  // The press gives the stick back, and this routine is over. Ticking the task later starts
  // WaitCheckCompletedMission by way of the HUD.
  Hud().SetCanvasForMissionButton();
}

Routine TutorialSceneManager::WaitCheckCompletedMission() {
  co_await Ambush(bossTizzara, 2);
  // The stick stays away after the revival, since the lesson has nothing left to play.
  characterControl->Revive();
  CompleteTutorial();
}

Routine TutorialSceneManager::ShowTutorialMode3New() {
  bossMarlowick->SetActive(true);
  targetKeyLevel->SetActive(true);
  targetKeyLevel->ActivePartTutorial();
  // The count starts at 5 of 6, so one more fills it. The text is ready before its panel appears.
  Show(blood_);
  co_await Seconds(3);
  Hud().ShowEffectMissionTutorial3();
  co_await Introduce(bossMarlowick->GetObject());
  bossMarlowick->ShowWayPoint(true);
  co_await GiveControl();

  co_await Until([this] { return bossMarlowick->isTriggerFisrt; });
  co_await Ambush(bossBrummockTobb, 3);
  bossMarlowick->BringBack();
  characterControl->Revive();
  Hud().ActiveJoyStick(true);

  co_await Until([this] { return !bossMarlowick->IsRunning(); });
  targetKeyLevel->ActiveWayPoint(true);
  // CollectBlood raises the count, and the lesson is completed here rather than there.
  co_await Until([this] { return blood_.current >= blood_.total; });
  targetKeyLevel->SetFillBriscoSpriteRender(1);
  CompleteTutorial();
}

// --- Their steps ---

// The guide says its first two pieces, and the camera pays the objective a visit.
Routine TutorialSceneManager::Introduce(Ref<Object> objective) {
  // The Ref is taken by value, so the routine has its own to use after the waits.
  co_await Seconds(3);
  API::Instance()->HideBanner();
  co_await Talk(0);
  co_await Talk(1);
  GuideOff();
  CameraTo(*objective);
  co_await Seconds(2);
  CameraTo(characterControl->GetObject());
}

Routine TutorialSceneManager::GiveControl() {
  co_await Seconds(1);
  Hud().ActiveJoyStick(true);
}

// The monster catches the player, who can't run, and the guide has the last word.
Routine TutorialSceneManager::Ambush(Ref<Component> monster, float gloatSeconds) {
  monster->SetActive(true);
  JoystickOff();
  // There is no time limit: the script goes on only once the player is caught. Reviving them, and
  // giving back the stick where play continues, is up to the caller.
  co_await Until([this] { return characterControl->isDead; });
  co_await Seconds(gloatSeconds);
  monster->SetActive(false);
  co_await Seconds(1);
  co_await Talk(2);
  GuideOff();
}

Routine TutorialSceneManager::Talk(int bubble) {
  ShowBubble(bubble);
  Hud().SetActiveGrobbel(true);
  Hud().GrobbelTalk();
  // The guide and the bubble stay up afterwards, so that the next piece follows without a gap. The
  // last one needs a GuideOff.
  co_await Seconds(kTalkSeconds);
}

void TutorialSceneManager::ShowBubble(int bubble) {
  switch (Night::Current()) {
    case Night::kItems: return Hud().ShowTalkBabyBird(bubble);
    case Night::kTasks: return Hud().ShowTalkMission(bubble);
    case Night::kBlood: return Hud().ShowTalkBloodHunt(bubble);
  }
}

void TutorialSceneManager::GuideOff() {
  Hud().SetActiveGrobbel(false);
  ShowBubble(kNoBubble);
}

void TutorialSceneManager::CameraTo(Object& target) {
  // Earlier targets are dropped so that the camera follows this one alone.
  CameraController::Instance()->ClearAllFollow();
  CameraController::Instance()->SetFollow(target);
}

void TutorialSceneManager::JoystickOff() {
  Hud().ActiveJoyStick(false);
  characterControl->Halt();
}

// --- What the scene reports ---

void TutorialSceneManager::SetJoyStick(Ref<SingleJoystick> joyStick) { characterControl->joystick = joyStick; }

void TutorialSceneManager::ShowMission() { OpenTaskPopup(activeMission); }

void TutorialSceneManager::UpdateTargetKeyLevel(int index) {
  targetKeyLevel->ActivePiecePartTutorial(index);
  // The script's own items stop here. Of five, 0 to 3 only show their piece and 4 ends the lesson.
  if (index != LastItem()) return;
  JoystickOff();
  Hud().ActiveAttackHandButton(false);
  CompleteTutorial();
}

void TutorialSceneManager::CollectBlood() {
  if (Advance(blood_)) Hud().EffectMachineDone();
}

void TutorialSceneManager::TouchMachine() { Advance(machine_); }

bool TutorialSceneManager::Advance(Count& count) {
  // A full count ignores further calls, which also keeps Show from writing over the struck-through
  // text.
  if (count.current >= count.total) return false;
  ++count.current;
  Show(count);
  return true;
}

void TutorialSceneManager::Show(const Count& count) {
  Hud().SetItemDisplayText(std::to_string(count.current), std::to_string(count.total));
}

// --- The end ---

void TutorialSceneManager::CompleteTutorial() {
  characterControl->WinState();
  GameFlowTracking::TrackingFlow(FlowStep::tut_com_f);
  // Started by name, so that a second call begins the ending afresh instead of running two side by
  // side.
  RestartRoutine("DelayShowCompleteTutorial", DelayShowCompleteTutorial());
}

Routine TutorialSceneManager::DelayShowCompleteTutorial() {
  co_await Seconds(1);
  // A popup that is still open would be in the way of the end text.
  CanvasManager::Instance()->Pop(eUIType::Popup);
  // The text lands after half a second and the load waits 2 more, so the night loads about 3.5
  // seconds after the lesson is completed.
  Hud().EffectTutorialComplete({this, [this] { StartRoutine(DelayLoadSceneGameplay()); }});
}

Routine TutorialSceneManager::DelayLoadSceneGameplay() {
  co_await Seconds(2);
  SceneLoadManager::Instance()->LoadSceneGamePlay();
  GameFlowTracking::TrackingFlow(FlowStep::lv_start_f);
}
