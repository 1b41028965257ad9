/*
 * Runs tasks that are solved by holding a button down for some seconds. HoldTask turns a press
 * into Pressed plus a routine that calls Tick once a second, and a release into Released and the
 * end of that routine. The subclasses count the ticks in secondMouseDown_ and drop the count on an
 * early release. Their tweens are only for show: the ticks decide success, and a subclass ends the
 * loop by clearing check_.
 */
#include "game/tasks/popups/hold_tasks.h"

#include <fmt/format.h>

#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"

namespace {

constexpr const char* kTimeUp = "TimeUp";
constexpr float kHintHoldSeconds = 0.5f;

constexpr Vec2 kLeverPressed{150, 80};
constexpr float kLeverPressedDegrees = -25;
constexpr float kDiscDegrees = 240;
constexpr int kDiscSpareSeconds = 3;

}  // namespace

void HoldTask::MouseDown() {
  Shot(eSoundName::ClickMiniTaskBtn);
  Pressed();
  StartRoutine(kTimeUp, TimeUp());
}

void HoldTask::MouseUp() {
  Released();
  StopRoutine(kTimeUp);
}

Routine HoldTask::TimeUp() {
  while (check_) {
    // The wait comes first, so a hold of less than a second gives no tick.
    co_await RealSeconds(1);
    Tick();
  }
}

void HoldTask::HoldAnim() {
  // HoldAnim and EndHold start each other, so the hint repeats: press, half a second of holding,
  // release.
  hand->Play(0, "hand_on", false, 1, {this, [this] { StartRoutine(EndHold()); }});
}

Routine HoldTask::EndHold() {
  hand->Play(0, "hand_loop", true);
  co_await Seconds(kHintHoldSeconds);
  hand->Play(0, "hand_off", false, 1, {this, &HoldTask::HoldAnim});
}

void WifiManager::Opening() {
  StopBarAt(0);
  infoMissionText->text = fmt::format("HOLD THE BUTTON IN {}S", maxTimeHoldInButton);
}

void WifiManager::Pressed() { SetWidthProgress(); }

void WifiManager::SetWidthProgress() {
  Tween::Size(pointerTranslate, {kBarWidth, pointerTranslate->sizeDelta.y}, maxTimeHoldInButton).Ease(Ease::Linear);
}

void WifiManager::StopBarAt(float width) {
  Tween::Kill(pointerTranslate);
  pointerTranslate->sizeDelta.x = width;
}

void WifiManager::Tick() {
  // The tick after success ends the loop, so a button still held neither counts on nor calls
  // DoneMouseDown again.
  if (IsSolved()) {
    check_ = false;
    return;
  }
  ++secondMouseDown_;
  int thirds = 0;
  for (const Ref<Image>& bar : {vach1Image, vach2Image, vach3Image}) {
    // With a hold of 6 seconds the bars turn green at 2, 4 and 6. Multiplying before dividing puts
    // the last one exactly at the full time, and the increment sits in the test so that skipped
    // bars are numbered too.
    if (secondMouseDown_ != ++thirds * maxTimeHoldInButton / 3) continue;
    bar->color = kGreen;
    Shot(eSoundName::WifiProgress);
  }
  if (IsSolved()) DoneMouseDown();
}

void WifiManager::Released() {
  if (!IsSolved()) {
    resetColorVach();
    secondMouseDown_ = 0;
    infoMissionText->text = "ERROR!!!!";
  }
  // Also kills the growing tween, which would otherwise keep filling the bar after the release.
  StopBarAt(IsSolved() ? kBarWidth : 0);
  buttonImage->sprite = buttonOff;
}

void WifiManager::resetColorVach() { vach1Image->color = vach2Image->color = vach3Image->color = kWhite; }

void WifiManager::DoneMouseDown() {
  infoMissionText->text = "SUCCESSFULLY!!!";
  StartRoutine(ChangeColorGreenInfoMissionText());
  StartRoutine(ChangeColorWhiteInfoMissionText());
  Close();
}

Routine WifiManager::ChangeColorGreenInfoMissionText() {
  co_await RealSeconds(0.6f);
  infoMissionText->color = kGreen;
  // Each of the two routines starts the other, so the text keeps blinking after success.
  StartRoutine(ChangeColorWhiteInfoMissionText());
}

Routine WifiManager::ChangeColorWhiteInfoMissionText() {
  co_await RealSeconds(0.3f);
  infoMissionText->color = kWhite;
  StartRoutine(ChangeColorGreenInfoMissionText());
}

void CharcoalDiscManager::Pressed() {
  PlaceLever(kLeverPressed, kLeverPressedDegrees);
  // The spare seconds keep the disc turning until the popup closes, which takes one tick more than
  // maxTimeRepare: at 5, five ticks count and the sixth closes.
  Tween::RotateShortWay(pointerRotate, pointerRotate->LocalRotation() + kDiscDegrees, maxTimeRepare + kDiscSpareSeconds)
      .Ease(Ease::Linear);
  Shot(eSoundName::MusicPlayer);
}

void CharcoalDiscManager::Tick() {
  if (secondMouseDown_ < maxTimeRepare) {
    ++secondMouseDown_;
  } else {
    check_ = false;
    Close();
  }
}

void CharcoalDiscManager::Released() {
  StopSounds();
  // A full count is kept: if the button is let go just before the closing tick, the next press
  // needs only one second.
  if (secondMouseDown_ >= maxTimeRepare) return;
  secondMouseDown_ = 0;
  Tween::Kill(pointerRotate);
  PlaceLever(kLeverAtRest, 0);
}

void CharcoalDiscManager::PlaceLever(Vec2 position, float degrees) {
  leverRotate->SetLocalPosition(position);
  leverRotate->SetLocalRotation(degrees);
}

void CharcoalDiscManager::StopSounds() {
  // The manager may already be gone when a release arrives, so its existence is checked first.
  if (AudioManager::IsInstanceValid()) AudioManager::Instance()->StopSFX();
}
