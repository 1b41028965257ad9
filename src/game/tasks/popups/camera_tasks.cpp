/*
 * Runs a number pad whose shuffled keys must be pressed in order, and a wall of screens to switch
 * on. On the pad, a key asks CameraTaskPopup to judge its number, and the popup answers by moving
 * the flicker to the next key or by resetting them all. count_ is both the last correct number and
 * the index of the next key in listBtn_. The self-plays press the real buttons, so they pass
 * through the same checks.
 */
#include "game/tasks/popups/camera_tasks.h"

#include "engine/anim/tween.h"
#include "engine/scene/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/events.h"

namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kCloseDelay = 0.25f;
constexpr float kSelfPlayBeat = 0.3f;

}  // namespace

void ButtonCameraTask::OnCreate() {
  turnOnImg->color.a = 0;
  numberBtn->onClick.Connect(this, &ButtonCameraTask::Click);
}

void ButtonCameraTask::Init(int id) {
  id_ = id;
  numberTxt->text = std::to_string(id);
}

void ButtonCameraTask::Click() {
  // A pressed key stays deaf until Flicker(true) rearms it.
  if (std::exchange(clicked_, true)) return;
  PostEvent(this, EventID::DoneTutMiniTask);
  if (popup->CheckClick(id_)) turnOnImg->color.a = 1;
  // Stops the endless flicker, which would otherwise fade the lit key again. A wrong press cannot
  // stop the fresh flicker of key 1 here: once count_ is above zero, key 1 has been clicked and
  // returns early.
  Tween::Kill(turnOnImg);
}

void ButtonCameraTask::Flicker(bool turnOff) {
  Tween::Kill(turnOnImg);
  turnOnImg->color.a = 0;
  if (turnOff) {
    clicked_ = false;
  } else {
    Tween::Fade(turnOnImg, 1, kFadeSeconds).Loops(Tween::kEndless, Loop::Yoyo);
  }
}

void ButtonCameraTask::TurnOff() {
  Tween::Fade(turnOnImg, 0, kFadeSeconds).Ease(Ease::Linear).OnComplete({this, [this] { clicked_ = false; }});
}

void CameraTaskPopup::SetupStart() {
  std::vector<Ref<ButtonCameraTask>> undealt = buttonHolder->GetAllInChildren<ButtonCameraTask>();
  while (!undealt.empty()) {
    listBtn_.push_back(Random::Pick(undealt));
    // The key is already in the list, so the size is its number: the first one drawn gets 1 and
    // sits at index 0.
    listBtn_.back()->Init(static_cast<int>(listBtn_.size()));
    std::erase(undealt, listBtn_.back());
  }
  SelectFlicker();
}

// Needs an unpressed key left; at a full count the index would be past the end.
void CameraTaskPopup::SelectFlicker() { listBtn_[count_]->Flicker(false); }

bool CameraTaskPopup::CheckClick(int id) {
  // With count_ at 2 only 3 is right; pressing 5 darkens and rearms all keys, and 1 flickers
  // again.
  if (id != count_ + 1) {
    for (const Ref<ButtonCameraTask>& button : listBtn_) button->Flicker(true);
    count_ = 0;
    SelectFlicker();
    return false;
  }
  count_ = id;
  Shot(eSoundName::ClickRemember);
  if (IsSolved()) {
    StartRoutine(CloseSoon());
  } else {
    SelectFlicker();
  }
  return true;
}

Routine CameraTaskPopup::CloseSoon() {
  co_await Seconds(kCloseDelay);
  Close();
}

Routine CameraTaskPopup::SelectBtn() {
  for (const Ref<ButtonCameraTask>& button : listBtn_) {
    co_await Seconds(kSelfPlayBeat);
    // Keys that the player has already pressed in order ignore this click, so the run picks up
    // where the player stopped.
    button->numberBtn->Click();
  }
}

void CameraTiviManager::OnCreate() {
  for (int i = 0; i < std::ssize(listTiviButton); ++i) {
    listTiviButton[i]->onClick.Connect(this, [this, i] { OnClickButton(i); });
  }
}

Image& CameraTiviManager::Screen(size_t id) const { return *listTiviButton[id]->GetObject().GetInChildren<Image>(); }

void CameraTiviManager::OnClickButton(int id) {
  PostEvent(this, EventID::DoneTutMiniTask);
  Screen(id).sprite = listScreenTiviSprite[id];
  // Recounted from the pictures on every click, so tapping a screen that is already on does not
  // count twice.
  progressButtonOpen_ = 0;
  for (size_t i = 0; i < listTiviButton.size(); ++i) {
    if (Screen(i).sprite != listScreenTiviSprite[i]) continue;
    ++progressButtonOpen_;
    Shot(eSoundName::TurnOnCamera);
  }
  if (IsSolved()) Close();
}

Routine CameraTiviManager::SelectBtn() {
  for (const Ref<Button>& screen : listTiviButton) {
    co_await Seconds(kSelfPlayBeat);
    screen->Click();
  }
}
