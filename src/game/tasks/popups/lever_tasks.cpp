/*
 * Runs the lever popups. A tap on the button, the grip dropped low enough and the self-play all
 * end in CheckSuccess, where switched_ lets only the first through. That one tweens the arm and
 * handle, then calls the virtual Pulled, which shakes the content and closes the popup. The
 * garbage bin extends Opening, Pulled and Interrupted to drop pooled leaves in, throw them out and
 * hide them.
 */
#include "game/tasks/popups/lever_tasks.h"

#include "engine/anim/tween.h"
#include "engine/scene/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/events.h"
#include "game/core/pooling/base_pooling.h"
#include "game/core/pooling/pooling_manager.h"

namespace {

constexpr float kPullSeconds = 0.25f;
constexpr float kShakeSeconds = 2;
constexpr Vec2 kShakeStrength{30, 30};

constexpr float kLeafDropHeight = 600;
constexpr int kLeafScatter = 30;
constexpr float kLeafFallDepth = 800;
constexpr float kLeafJumpHeight = 500;

// Turns the leaf until it is within `spread` degrees of upright.
void Tumble(Object& leaf, int spread, float seconds) {
  const float lean = std::sin(leaf.LocalRotation() / 2 * kDegToRad);
  Tween::RotateShortWay(leaf, lean + Random::Range(-spread, spread), seconds);
}

}  // namespace

void SwitchController::SetupStart() {
  canCheck = true;
  GetObject().SetLocalPosition(originPos_);
}

Vec2 SwitchController::Constrain(Vec2 wanted) const {
  // The grip keeps its resting x and moves only downwards: resting at y 100 with a travel of 80,
  // it stays between 20 and 100.
  return {originPos_.x, Clamp(wanted.y, originPos_.y - travel, originPos_.y)};
}

void SwitchController::Dropped() {
  // Read before SetupStart, which moves the grip back to rest and would lose where it was let go.
  const bool pulled = Position().y <= switchFake2->Position().y;
  SetupStart();
  if (!pulled) return;
  // Has to follow SetupStart, which sets canCheck to true.
  canCheck = false;
  popup->CheckSuccess();
  PostEvent(this, EventID::DoneTutMiniTask);
}

void LeverTask::OnCreate() {
  switchBtn->onClick.Connect(this, &LeverTask::CheckSuccess);
  switch2OriginPos_ = switch2->LocalPosition();
}

void LeverTask::Opening() {
  switched_ = false;
  knob->canCheck = false;
}

void LeverTask::CheckSuccess() {
  // The player and the self-play can both pull in one opening; exchange returns the old value, so
  // the second call leaves here.
  if (std::exchange(switched_, true)) return;
  Shot(eSoundName::SwitchLevelButton);
  Tween::ScaleY(switch1, -1, kPullSeconds).Ease(Ease::Linear);
  // Both tweens last 0.25 s, so this one's completion stands for both.
  Tween::LocalMoveY(switch2, pos->LocalPosition().y, kPullSeconds)
      .Ease(Ease::Linear)
      .OnComplete({this, &LeverTask::Pulled});
}

void LeverTask::Pulled() {
  Tween::ShakePosition(content, kShakeStrength, kShakeSeconds).OnComplete({this, &TaskPopup::Close});
}

void LeverTask::Interrupted() {
  // Stopped before the parts are put back, or a running tween would go on moving them from their
  // resting places.
  Tween::Kill(switch1);
  Tween::Kill(switch2);
  knob->SetupStart();
  switch1->SetLocalScale(1);
  switch2->SetLocalPosition(switch2OriginPos_);
}

void EmptyGarbageTaskPopup::Opening() {
  LeverTask::Opening();
  SetupStart();
}

void EmptyGarbageTaskPopup::SetupStart() {
  listLeaves_.clear();
  SpawnLeaves();
}

void EmptyGarbageTaskPopup::SpawnLeaves() {
  for (int i = 0; i < leavesPosPar->ChildCount(); ++i) {
    Object& leaf = PoolingManager::Instance()
                       ->GetObject(ePrefabPool::LeavesEmptyGarbageTask, {.parent = leavesPosPar->Child(i)})
                       ->GetObject();
    listLeaves_.push_back(leaf);
    // A leaf from the pool may have been used before, so its old tween is stopped and its
    // position, rotation and scale are all set anew.
    Tween::Kill(leaf);
    leaf.SetLocalPosition({static_cast<float>(Random::Range(-kLeafScatter, kLeafScatter)), kLeafDropHeight});
    leaf.SetLocalRotation(Random::Range(0, 360));
    leaf.SetLocalScale(1);
    // The integer range leaves out its upper end: 10 to 19 become 1.0 to 1.9 s, so the leaves land
    // at different times.
    const float seconds = Random::Range(10, 20) / 10.f;
    Tween::LocalMove(leaf, {}, seconds).Ease(Ease::OutCubic);
    Tumble(leaf, 30, seconds);
  }
}

void EmptyGarbageTaskPopup::Pulled() {
  // Each leaf is gone after 1.0 to 1.6 s, within the 2 s shake that ends in Close.
  for (const Ref<Object>& leaf : listLeaves_) {
    const float seconds = Random::Range(10, 17) / 10.f;
    Tween::Kill(leaf);
    Tween::LocalJump(leaf, leaf->LocalPosition() - Vec2{0, kLeafFallDepth}, kLeafJumpHeight, seconds)
        .OnComplete({leaf, [leaf] { leaf->SetActive(false); }});
    Tumble(*leaf, 90, seconds);
  }
  LeverTask::Pulled();
}

void EmptyGarbageTaskPopup::Interrupted() {
  LeverTask::Interrupted();
  for (const Ref<Object>& leaf : listLeaves_) leaf->SetActive(false);
}

void LeavesEmptyGarbageTask::OnCreate() { leavesImg->sprite = Random::Pick(listLeavesSprite); }
