#include "game/core/screens/popup_animator_controller.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"

void PopupAnimatorController::Restart(bool open) {
  animator->Rebind();
  animator->Update(0);
  animator->SetBool(openBool, open);
  animator->SetBool(closeBool, !open);
}

void PopupAnimatorController::SetEnableAnimator(bool enabled) { animator->SetEnabled(enabled); }

void PopupAnimatorController::Shake(float duration, Vec2 strength, int vibratio, float randomness, Ease easeMove) {
  Tween::Kill(mainContentRect);
  mainContentRect->SetLocalPosition({});
  Tween::ShakePosition(mainContentRect, strength, duration, {vibratio, randomness}).Ease(easeMove);
}

void PopupAnimatorController::StartEventAnimOpenPopup() {
  eventStartAnimOpenPopup_();
  blockClickObj->SetActive(true);
}

void PopupAnimatorController::EndEventAnimOpenPopup() {
  blockClickObj->SetActive(false);
  eventEndAnimOpenPopup_();
}

void PopupAnimatorController::StartEventAnimClosePopup() {
  eventStartAnimClosePopup_();
  blockClickObj->SetActive(true);
}

void PopupAnimatorController::EndEventAnimClosePopup() {
  blockClickObj->SetActive(false);
  // Cleared first: the callback may show this same popup again, and its open clip must then play.
  animator->SetBool(openBool, false);
  animator->SetBool(closeBool, false);
  eventEndAnimClosePopup_();
}

// A popup that was hidden without its close clip, or in the middle of a clip, must come back clean.
void PopupAnimatorController::OnDisable() {
  animator->Rebind();
  blockClickObj->SetActive(false);
}
