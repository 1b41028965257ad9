/*
 * Drives the clock text, the booster button and the caretaker on the HUD, and opens the settings
 * and shop popups on a click. OnCreate must come first, because it wires the buttons and saves the
 * resting place to which EffectBoosterIcon later flies the booster button. Both effects kill the
 * running tween and reset the scale before they start, so they can be called again at any moment.
 */
#include "game/sidemodes/timed_level_menu.h"

#include "engine/anim/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/night/hud/hud_habits.h"

namespace {

constexpr float kPulseSeconds = 0.25f;
constexpr Color kAlarm{1, 0, 0};

}  // namespace

void TimedLevelMenu::OnCreate() {
  settingButton->onClick.Connect(this, &TimedLevelMenu::SettingButtonClick);
  boosterBtn->onClick.Connect(this, &TimedLevelMenu::BoosterShopButtonClick);
  boosterPlace_ = boosterBtn->GetObject().LocalPosition();
  SetActiveShopBoosterButton(false);
}

// The flag asks for the popup's in-level form.
void TimedLevelMenu::SettingButtonClick() { CanvasManager::Instance()->Push(eUIName::SettingPopup, {false}); }

void TimedLevelMenu::BoosterShopButtonClick() { CanvasManager::Instance()->Push(BoosterShop()); }

void TimedLevelMenu::SetTimeCountdownText(std::string text) { timeCoundownText->text = std::move(text); }

void TimedLevelMenu::EffectTimeUp() {
  Object& clock = timeCoundownText->GetObject();
  Tween::Kill(clock);
  // A pulse cut off at a scale of 1.05 would otherwise become the size that the next one returns
  // to.
  clock.SetLocalScale(1);
  timeCoundownText->color = {};
  // Two yoyo loops go out and back, half a second in all, so a pulse is over before the next
  // one-second tick.
  Tween::Scale(clock, 1.1f, kPulseSeconds).Loops(2, Loop::Yoyo);
  Tween::Tint(timeCoundownText, kAlarm, kPulseSeconds).Loops(2, Loop::Yoyo);
}

void TimedLevelMenu::SetActiveShopBoosterButton(bool active) { boosterBtn->SetActive(active); }

void TimedLevelMenu::EffectBoosterIcon() {
  Object& icon = boosterBtn->GetObject();
  Tween::Kill(icon);
  icon.SetLocalScale(1);
  icon.SetActive(true);
  icon.SetPosition(icon.Parent()->Position());
  // Clicks stay off during the one-second flight; OnBoosterIconArrived turns them on again.
  boosterBtn->SetInteractable(false);
  Tween::LocalMove(icon, boosterPlace_, 1).Ease(Ease::InBack).OnComplete({this, &TimedLevelMenu::OnBoosterIconArrived});
}

void TimedLevelMenu::OnBoosterIconArrived() {
  boosterBtn->SetInteractable(true);
  Tween::Scale(boosterBtn->GetObject(), 1.2f, kPulseSeconds).Ease(Ease::Linear).Loops(2, Loop::Yoyo);
  AudioManager::Instance()->Shot(eSoundName::Success);
}

void TimedLevelMenu::SetActiveGrobbel(bool active) { grobbelSkeleton->SetActive(active); }

void TimedLevelMenu::GrobbelTalk() { PlayGrobbelTalk(*grobbelSkeleton); }

void TimedLevelMenu::ShowTalkBabyBird(int id) {
  // An id of 1 shows the second bubble, while kNoBubble matches no index.
  for (int i = 0; i < std::ssize(talkBabyObjs); ++i) talkBabyObjs[i]->SetActive(i == id);
}
