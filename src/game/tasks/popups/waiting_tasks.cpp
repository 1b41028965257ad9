/*
 * Runs two popups that finish after a wait. The jug task starts two equally long fill tweens and
 * closes when the second completes. The upload task fills its bar with a tween, but a named
 * routine counts the seconds and closes the popup. Opening puts back the images and the counter.
 */
#include "game/tasks/popups/waiting_tasks.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

constexpr const char* kTimeRemain = "TimeRemain";

// What a loss interrupted must not run on into the next opening.
void ResetFill(Ref<Image> image, float amount) {
  // Killed before the amount is set, or a tween still running would write over it.
  Tween::Kill(image);
  image->fillAmount = amount;
}

}  // namespace

void ReplaceWaterJug::OnCreate() { replaceBtn->onClick.Connect(this, &ReplaceWaterJug::ClickReplaceButton); }

void ReplaceWaterJug::Opening() {
  ResetFill(fill1, 0);
  ResetFill(fill2, 1);
}

Routine ReplaceWaterJug::SelectBtn() { co_return replaceBtn->Click(); }

void ReplaceWaterJug::ClickReplaceButton() {
  Shot(eSoundName::ClickMiniTaskBtn);
  FillWaterJug();
  blockClick->SetActive(true);
}

void ReplaceWaterJug::FillWaterJug() {
  Shot(eSoundName::FillWater);
  Tween::Fill(fill1, 1, timeCooldown).Ease(Ease::Linear);
  // Both tweens last `timeCooldown`, so one completion is enough, and Close is called once.
  Tween::Fill(fill2, 0, timeCooldown).Ease(Ease::Linear).OnComplete({this, &TaskPopup::Close});
}

void UploadManager::Opening() {
  timeProgressEstimate_ = timeMaxEstimate;
  ResetFill(pointerTranslate, 0);
  uploadPanel->SetActive(true);
}

Routine UploadManager::SelectBtn() { co_return uploadBtn->Click(); }

void UploadManager::OnClickUpload() {
  Shot(eSoundName::ClickMiniTaskBtn);
  uploadPanel->SetActive(false);
  progressPanel->SetActive(true);
  SetWidthProgress();
  StartRoutine(kTimeRemain, TimeRemain());
  Shot(eSoundName::Upload);
  anim->SetEnabled(true);
  anim->Play("Upload");
}

void UploadManager::SetWidthProgress() { Tween::Fill(pointerTranslate, 1, timeMaxEstimate).Ease(Ease::Linear); }

Routine UploadManager::TimeRemain() {
  co_await RealSeconds(1);
  // From 3, the texts are "2s" and "1s", each after a second, and a third second passes before the
  // end.
  while (timeProgressEstimate_ > 1) {
    timeText->text = std::to_string(--timeProgressEstimate_) + "s";
    co_await RealSeconds(1);
  }
  // Two countdowns share one counter, so it can run out while the bar is still filling.
  Tween::Kill(pointerTranslate);
  timeProgressEstimate_ = timeMaxEstimate;
  infoProgressText->text = "Complete";
  timePanel->SetActive(false);
  StopRoutine(kTimeRemain);
  Close();
}
