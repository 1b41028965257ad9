/*
 * Shows a random child in a popup and lets it call out until the popup is disabled. ChildrenPopup
 * also records the rescue: it writes the skin, the newcomer count and the emptied nodes to
 * GameData as it opens, and its closing loads the nursery, which reads the first two to stage the
 * arrival.
 */
#include "game/meta/nursery/rescue_popups.h"

#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "game/core/animation/spine_controller.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/loading/scene_load_manager.h"
#include "game/core/screens/popup_animator_controller.h"
#include "game/home/home_menu.h"
#include "game/meta/nursery/children.h"
#include "game/meta/nursery/children_controller.h"
#include "game/night/game_controller.h"

namespace {

constexpr float kSecondsToSecondCall = 5;
constexpr float kSecondsBeforeNodesClear = 0.5f;

}  // namespace

void ChildPopup::OnCreate() {
  btnClose->onClick.Connect(this, &ChildPopup::CloseClick);
  popupAnimatorController->SetEventEndAnimClosePopup({this, &ChildPopup::EventEndAnimClosePopup});
}

void ChildPopup::OnDisable() { Children::StopCalling(*this); }
void ChildPopup::CloseClick() { popupAnimatorController->CloseAnimator(); }

int ChildPopup::ShowRandomChild() {
  const int skin = Children::RandomSkin();
  SpineController::MixSkin(*ske_anim, {Children::Skin(skin)});
  return skin;
}

void ChildPopup::RunSoundChildren() {
  if (IsRunning()) Children::MaybeCall(voice_);
}

void ChildPopup::StartCalling() {
  RunSoundChildren();
  // With four seconds between repeats, the child may call at 0, 5, 9 and 13 seconds, each time
  // with even odds.
  Children::KeepCalling(*this, voice_, kSecondsToSecondCall);
}

// OnEnable leads here, so enabling the popup again adds another child.
void ChildrenPopup::OnInit() {
  StartCalling();
  GameData& data = *GameData::Instance();
  data.numNewChildren = 1;
  data.AddSkinChildren(ShowRandomChild());
  data.SetNumChildren(0);
  data.ClearNodeLevel();
  if (HomeMenu::IsInstanceValid()) HomeMenu::Instance()->CheckShowBtnChildren();
  // The saved nodes are cleared at once and home's icons follow half a second later. ClearSlide
  // looks for the home menu again, as it may be gone by then.
  Delay(kSecondsBeforeNodesClear, [this] { ClearSlide(); });
  AudioManager::Instance()->Shot(eSoundName::Victory);
}

void ChildrenPopup::ClearSlide() {
  if (HomeMenu::IsInstanceValid()) HomeMenu::Instance()->SetImgIconNode();
}

void ChildrenPopup::CloseClick() {
  // The closing animation and the loading of the nursery start together; neither waits for the
  // other.
  ChildPopup::CloseClick();
  ChildrenModeButtonClick();
}

void ChildrenPopup::ChildrenModeButtonClick() { SceneLoadManager::Instance()->LoadSceneChildrenGamePlay(); }

void ChildrenPopup::EventEndAnimClosePopup() {
  if (GameController::IsInstanceValid()) GameController::Instance()->canvasScreenSpace->SetActive(true);
  Pop();
}

void ChildrenPopup::ValueTo(float start, float end, float duration, Callback<float> callback, Callback<> callbackEnd) {
  Tween::Value(this, start, end, duration, std::move(callback)).OnComplete(std::move(callbackEnd));
}

void HowToRescuePopup::OnInit() {
  popupAnimatorController->OpenAnimator();
  ShowRandomChild();
  if (!ChildrenController::IsInstanceValid()) StartCalling();
}
