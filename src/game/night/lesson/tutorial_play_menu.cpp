/*
 * Plays the lessons' HUD effects as tweens and tells the director when one of them matters to its
 * script. The bar widens first and makes its slots only when that is done, so collecting or
 * ticking a slot has to come later. Collect reports each item as its slot reaches full swell, and
 * UpdateStateMission moves the second lesson on to its ambush. The mission button's spotlight and
 * the end text share one dimmer.
 */
#include "game/night/lesson/tutorial_play_menu.h"

#include <algorithm>
#include <numeric>

#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/characters/controls/single_joystick.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/vibration_manager.h"
#include "game/night/hud/hud_habits.h"
#include "game/night/hud/hud_slots.h"
#include "game/night/lesson/tutorial_scene_manager.h"

namespace {

constexpr float kBarHeight = 80;
constexpr float kItemBarWidth = 775;
constexpr float kTaskBarWidth = 200;
constexpr int kItemCollection = 0;
constexpr int kTaskCollection = 1;
// Longer than the 0.3 seconds in which a slot swells and settles, so one item is done before the
// next begins.
constexpr float kCollectGap = 0.5f;
constexpr float kCollectSeconds = 0.15f;
constexpr float kPopSeconds = 0.5f;
constexpr Color kClearBlack{0, 0, 0, 0};

TutorialSceneManager& Director() { return *TutorialSceneManager::Instance(); }

// The text comes down from twice its size as it fades in.
Tween Stamp(Ref<Text> text, float fadeSeconds) {
  Tween::Kill(text->GetObject());
  text->SetActive(true);
  text->color = Color{}.WithAlpha(0);
  text->GetObject().SetLocalScale(2);
  Tween::Fade(text, 1, fadeSeconds).Ease(Ease::Linear);
  // The scale is the tween handed back, so a caller's Delay or OnComplete leaves the fade alone.
  // The title is fully visible after 0.3 seconds, keeps its double size until 1 and lands at 1.5.
  return Tween::Scale(text->GetObject(), 1, kPopSeconds).Ease(Ease::InOutQuad);
}

}  // namespace

void TutorialPlayMenu::OnStart() {
  EffectTitleText();
  // The stick belongs to this HUD and the player to the scene, so the menu passes it across when
  // it starts.
  Director().SetJoyStick(singleJoyStick);
}

// --- The bar ---

void TutorialPlayMenu::ShowEffectItemCollectIngameTutorial1() {
  std::vector<int> items(TutorialSceneManager::LastItem() + 1);
  // The ids match the slots' places in the list, which lets Collect use an id as an index.
  std::iota(items.begin(), items.end(), 0);
  OpenBar(kItemBarWidth, kItemCollection, items);
}

void TutorialPlayMenu::ShowEffectItemCollectIngameTutorial2() {
  OpenBar(kTaskBarWidth, kTaskCollection, {static_cast<int>(Director().missionIngameName)});
}

void TutorialPlayMenu::OpenBar(float width, int collection, std::vector<int> ids) {
  // Runs a second later, at full width, and so holds its own copy of the ids. Slots are appended
  // and never cleared: each lesson opens the bar once.
  const auto fill = [this, collection, ids] {
    for (const int id : ids) AddSlot(collection, id);
  };
  Tween::Kill(itemCollectRect);
  itemCollectRect->SetSize({0, kBarHeight});
  itemCollectRect->SetActive(true);
  Tween::Size(itemCollectRect, {width, kBarHeight}, 1).Ease(Ease::Linear).OnComplete({this, fill});
}

void TutorialPlayMenu::AddSlot(int collection, int id) {
  Object& slot = Instantiate("slot", slotTemplate, itemCollectRect);
  slot.SetLocalScale(0);
  // The list has not grown yet, so the first slot waits 0.2 seconds and the third 0.4.
  Tween::Scale(slot, 1, 0.25f).Ease(Ease::InOutBack).Delay(0.2f + 0.1f * listSlotItemIngame_.size());
  listSlotItemIngame_.push_back(slot.Get<SlotItemsIngame>());
  listSlotItemIngame_.back()->InitData(collection, id);
}

void TutorialPlayMenu::ShowEffectItemCollectIngameTutorial1_1() {
  // Reporting the last item would end the lesson. With five slots, ids 0 to 3 start at 0, 0.5, 1
  // and 1.5 seconds.
  for (int id = 0; id + 1 < std::ssize(listSlotItemIngame_); ++id) Collect(id, kCollectGap * id);
}

void TutorialPlayMenu::Collect(int id, float delay) {
  const Ref<SlotItemsIngame> slot = listSlotItemIngame_.at(id);
  const auto collected = [slot, id] {
    slot->InitDataCollect(kItemCollection, id);
    Director().UpdateTargetKeyLevel(id);
    Tween::Scale(slot->GetObject(), 1, kCollectSeconds);
    AudioManager::Instance()->Shot(eSoundName::Pop);
  };
  // A pop-in that is still under way would work against the swell, as both drive the slot's scale.
  Tween::Kill(slot->GetObject());
  Tween::Scale(slot->GetObject(), 1.2f, kCollectSeconds).Ease(Ease::InQuad).Delay(delay).OnComplete({this, collected});
}

void TutorialPlayMenu::UpdateStateMission(int id) {
  // A task's id is its number and not its place in the bar, so the slot is searched for.
  const auto slot = std::ranges::find_if(listSlotItemIngame_, [id](const auto& each) { return each->idSlot == id; });
  if (slot == listSlotItemIngame_.end()) return;
  (*slot)->UpdateStateMission();
  // A single slot means the second lesson, whose only task is now done. The controls go before the
  // director brings on the monster.
  if (listSlotItemIngame_.size() == 1) {
    Director().JoystickOff();
    ActiveMissionButton(false);
    Director().DelayCheckCompleteMission();
  }
  AudioManager::Instance()->Shot(eSoundName::Pop);
}

// --- The counter ---

void TutorialPlayMenu::ShowEffectMissionTutorial3() {
  Object& text = valueMachineDisplayText->GetObject();
  itemDisplayMissionObj->SetActive(true);
  Tween::Kill(itemDisplayMissionObj);
  itemDisplayMissionObj->SetLocalScale(0);
  // Hidden until its own turn: the panel grows for the first half second and the text for the
  // next.
  text.SetLocalScale(0);
  Tween::Scale(itemDisplayMissionObj, 1, kPopSeconds).Ease(Ease::InOutBack);
  Tween::Scale(text, 1, kPopSeconds).Ease(Ease::InOutBack).Delay(kPopSeconds);
}

void TutorialPlayMenu::SetItemDisplayText(const std::string& currentValue, const std::string& totalValue) {
  valueMachineDisplayText->text = "COLLECTED:\n" + currentValue + "/" + totalValue;
}

void TutorialPlayMenu::EffectMachineDone() {
  // Reads the text when the swell is over, after 1 second for both loops, and so strikes through
  // the final count.
  const auto strike = [text = valueMachineDisplayText] { text->text = "<s>" + text->text + "</s>"; };
  Tween::Scale(valueMachineDisplayText->GetObject(), 1.5f, kPopSeconds)
      .Ease(Ease::InOutBack)
      .Loops(2, Loop::Yoyo)
      .OnComplete({this, strike});
}

// --- The guide ---

void TutorialPlayMenu::SetActiveGrobbel(bool value) { grobbelSkeleton->SetActive(value); }

void TutorialPlayMenu::GrobbelTalk() { PlayGrobbelTalk(*grobbelSkeleton); }

void TutorialPlayMenu::ShowTalk(const Bubbles& bubbles, int id) {
  for (int i = 0; i < std::ssize(bubbles); ++i) bubbles[i]->SetActive(i == id);
}

// --- The controls ---

void TutorialPlayMenu::ActiveJoyStick(bool value) { singleJoyStick->SetActive(value); }

void TutorialPlayMenu::ActiveAttackHandButton(bool value) { attackHandButton->SetActive(value); }

void TutorialPlayMenu::ActiveMissionButton(bool value) { missionButton->SetActive(value); }

// The second lesson polls this to learn when to point at the button.
bool TutorialPlayMenu::IsMissionButtonActive() const { return missionButton->IsRunning(); }

// It goes by the press: that opens the task's popup, which is over the button before the finger lifts.
void TutorialPlayMenu::SetCanvasForMissionButton() {
  // Dim fades from the colour that the image has, so it is made clear first.
  blockClickImage->color = kClearBlack;
  Dim(0.5f, 0.25f);
  handTouchMission->SetActive(true);
  missionButtonLayer->SetEnabled(true);
  missionButton->onPress.Connect(this, &TutorialPlayMenu::OnMissionButtonFound);
}

void TutorialPlayMenu::OnMissionButtonFound() {
  // A press within the 0.25 seconds of dimming would otherwise leave the fade running on an image
  // that has just been cleared.
  Tween::Kill(blockClickImage);
  blockClickImage->SetActive(false);
  blockClickImage->color = kClearBlack;
  missionButtonLayer->SetEnabled(false);
  ActiveJoyStick(true);
  handTouchMission->SetActive(false);
  // Later presses must not run this again, as it would hand back a stick that the director has
  // since taken away.
  missionButton->onPress.Disconnect(this);
}

void TutorialPlayMenu::Dim(float alpha, float seconds) {
  blockClickImage->SetActive(true);
  Tween::Kill(blockClickImage);
  Tween::Fade(blockClickImage, alpha, seconds).Ease(Ease::Linear);
}

// --- The title and the end ---

void TutorialPlayMenu::EffectTitleText() { Stamp(titleText, 0.3f).Delay(1); }

void TutorialPlayMenu::SetTileText(std::string text) { titleText->text = std::move(text); }

void TutorialPlayMenu::EffectTutorialComplete(Callback<> callback) {
  const auto landed = [callback] {
    callback();
    VibrationManager::Instance()->Vibrate(HapticType::MediumImpact);
    AudioManager::Instance()->Shot(eSoundName::Achievement);
  };
  Dim(0.6f, 0.4f);
  // The callback waits for the text to land, half a second on. The dimmer stays up behind it.
  Stamp(tutorialCompleteText, kPopSeconds).OnComplete({this, landed});
}
