/*
 * Judges two drag tasks and can play each of them by itself. In the first, a dropped box reports
 * its index and position to PutBoxManager, which snaps it to its mark, locks it and closes the
 * popup when the count is full. In the second, shutting the flaps sets canCheck_, without which a
 * dropped tape is ignored, and laying the tape closes the popup. Both self-plays finish through
 * the same CheckSuccess as the player.
 */
#include "game/tasks/popups/box_tasks.h"

#include "engine/anim/tween.h"
#include "engine/scene/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace {

constexpr int kLeftmostMark = -510;
constexpr int kRightmostMark = 209;
constexpr float kBoxReach = 200;
constexpr float kSettleSeconds = 0.25f;
constexpr Vec2 kSelfPlayAboveMark{0, 110};
constexpr float kCarrySeconds = 1;

constexpr float kTapeReach = 250;
constexpr float kTapeDelay = 0.5f;

}  // namespace

void BoxItemTaskController::Dropped() { popup->CheckSuccess(boxIndex, GetObject().LocalPosition()); }

void PutBoxManager::OnCreate() {
  // The index also reads kShelfHeights, so there can be at most three marks.
  for (size_t i = 0; i < listProgress.size(); ++i) {
    const float x = Random::Range(kLeftmostMark, kRightmostMark + 1);
    listProgress[i]->GetObject().SetLocalPosition({x, kShelfHeights[i]});
  }
}

void PutBoxManager::CheckSuccess(int boxIndex, Vec2 boxPos) {
  Image& mark = *listProgress[boxIndex];
  BoxItemTaskController& box = *listBox[boxIndex];
  const Vec2 target = mark.GetObject().LocalPosition() + kAboveMark;
  // A mark at (0, 309) gives a target of (0, 429). A box let go at (150, 329) is about 180 away
  // and snaps; at exactly 200 it is refused, stays where it lies and can be dragged again.
  if (Distance(boxPos, target) >= kBoxReach) return;
  // The self-play also judges the boxes that the player has placed.
  if (std::exchange(box.canCheck, false)) ++donePutBox_;
  mark.color = kGreen;
  Tween::LocalMove(box.GetObject(), target, kSettleSeconds)
      .Ease(Ease::Linear)
      .OnComplete({this, &PutBoxManager::Settled});
}

void PutBoxManager::Settled() {
  if (IsSolved()) Close();
}

Routine PutBoxManager::SelectBtn() {
  for (int i = static_cast<int>(listBox.size()) - 1; i >= 0; --i) {
    const Ref<Object> box = listBox[i]->GetObject();
    // This stops 10 units below the target that CheckSuccess uses, well within reach, and the
    // settling tween covers the rest.
    const Vec2 place = listProgress[i]->GetObject().LocalPosition() + kSelfPlayAboveMark;
    const Tween carry = Tween::LocalMove(box, place, kCarrySeconds);
    co_await Until([carry] { return !carry.IsActive(); });
    CheckSuccess(i, box->LocalPosition());
  }
}

void TapeController::Dropped() {
  if (!popup->CanCheck() || Distance(GetObject().LocalPosition(), popup->targetPos->LocalPosition()) >= kTapeReach) {
    return;
  }
  popup->CheckSuccess();
  SetActive(false);
}

void CloseBoxManager::OnCreate() {
  for (const Ref<Button>& flap : listLidOpen) flap->onClick.Connect(this, &CloseBoxManager::OnClickLidButton);
}

void CloseBoxManager::OnClickLidButton() {
  // One tap on any flap shuts them all.
  for (const Ref<Button>& flap : listLidOpen) flap->SetActive(false);
  for (const Ref<Object>& flap : listLidClose) flap->SetActive(true);
  zoneTapeLine->SetActive(true);
  canCheck_ = true;
}

void CloseBoxManager::CheckSuccess() {
  // IsSolved reads whether this line is active, so it is shown before closing.
  tapeLine->SetActive(true);
  Close();
}

Routine CloseBoxManager::SelectBtn() {
  OnClickLidButton();
  co_await Seconds(kTapeDelay);
  const Tween carry = Tween::LocalMove(tapeButton, targetPos->LocalPosition(), kCarrySeconds);
  co_await Until([carry] { return !carry.IsActive(); });
  CheckSuccess();
}
