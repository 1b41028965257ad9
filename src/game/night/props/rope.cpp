/*
 * Flies the head of a rope to a target, lets the rope bend round wall corners on the way, and
 * brings the head home again. A shot runs through ShootTheRope, Arrive and Hook; then PullDragItem
 * walks the head back over its bends and ReelIn covers the last stretch. Both classes rely on the
 * line's points, with the hand first, the head last and the newest bend next to the hand.
 * RopeIsJustShot has to lay down two points before WrapOrUnwrap may read them.
 */
#include "game/night/props/rope.h"

#include "engine/anim/tween.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/helpers/math_2d.h"
#include "game/night/door_object.h"
#include "game/night/hiders/character_manager.h"
#include "game/night/level_controller.h"
#include "game/night/objectives/deliveries.h"
#include "game/night/objectives/stations.h"
#include "game/night/tags.h"

namespace {

constexpr float kFlightSeconds = 0.3f;
constexpr float kUnwindSeconds = 0.2f;
constexpr float kHookRadius = 0.1f;
constexpr float kReelPerStep = 0.65f;
constexpr float kAtHand = 0.01f;
// A bend keeps this share of the rope's width clear of its corner.
constexpr float kPushOutShare = 0.1f;

const LayerMask kWalls = {"Wall"};

}  // namespace

void RopeControl::ShootTheRope(Vec2 target) {
  // The flag stays set until ReelIn has the head back at the hand, so a second call in between
  // changes nothing.
  if (std::exchange(isRopeShot, true)) return;
  GetObject().SetParent(player->GetObject());
  GetObject().SetRotation(0);
  Tween::Move(GetObject(), target, kFlightSeconds).Ease(Ease::Linear).OnComplete({this, &RopeControl::Arrive});
  ropWrap->RopeIsJustShot();
}

void RopeControl::Arrive() {
  const auto hooked = Physics::OverlapCircle(Position(), kHookRadius, layerShoot);
  // A miss, or a player who has ended, hooks nothing, yet the head is still drawn back.
  if (!hooked.empty() && !player->HasEnded()) Hook(*hooked.front());
  ropWrap->PullDragItem();
}

void RopeControl::Hook(Collider& hooked) {
  if (hooked.Tag() == Tags::kItem) {
    if (player->IsPlayer()) AudioManager::Instance()->Shot(eSoundName::CollectItem);
    player->SetPickItem(*hooked.Get<KeyLevel>());
    if (LevelController::IsInstanceValid()) LevelController::Instance()->RefreshFreeKeys();
    hooked.GetObject().SetParent(hand);
  } else if (hooked.Tag() == Tags::kSwitch) {
    hooked.GetObject().Parent()->Get<DoorObject>()->ActivatedDoor();
  } else if (hooked.Tag() == Tags::kMachine) {
    hooked.Get<MachineController>()->UpdateProcess();
  }
}

void RopeWrapController::RopeIsJustShot() {
  isRopeAnchored = true;
  Straighten();
}

void RopeWrapController::RopeIsReleased() {
  isRopeAnchored = false;
  ropeLineRenderer->points.clear();
  pivotSwingList_.clear();
}

void RopeWrapController::Straighten() {
  ropeLineRenderer->points.resize(2);
  pivotSwingList_.clear();
  PlaceEnds();
}

void RopeWrapController::PlaceEnds() {
  std::vector<Vec2>& points = ropeLineRenderer->points;
  if (points.empty()) return;
  points.front() = startPos->Position();
  points.back() = Position();
}

void RopeWrapController::OnFixedUpdate() {
  if (isPullDragItem_) ReelIn();
  if (isRopeAnchored) WrapOrUnwrap();
}

void RopeWrapController::WrapOrUnwrap() {
  PlaceEnds();
  std::vector<Vec2>& points = ropeLineRenderer->points;
  // Only the stretch from the hand to its nearest point is tested, so a step adds or removes at
  // most one bend.
  if (const auto hit = Physics::Linecast(points[0], points[1], kWalls)) {
    const Outline wall = hit->collider->WorldOutline();
    const Vec2 corner = Math2DUlts::MinDistance(hit->point, wall.Corners());
    const float pushOut = ropeLineRenderer->width * kWorldUnitsPerArtUnit * kPushOutShare;
    const Vec2 bend = corner + (corner - wall.Bounds().Center()).Normalized() * pushOut;
    // The line can meet the same corner again on a later step; without this check that bend would
    // be inserted twice.
    if (bend == points[1]) return;
    points.insert(points.begin() + 1, bend);
    pivotSwingList_.push_back(HandIsLeftOfBend());
  } else if (PivotsAdded() > 0 && HandIsLeftOfBend() != pivotSwingList_.back() &&
             !Physics::Linecast(points[0], points[2], kWalls)) {
    // The hand has swung back across the bend and has a clear line to the point beyond it, so the
    // corner no longer holds the rope.
    points.erase(points.begin() + 1);
    pivotSwingList_.pop_back();
  }
}

// Seen along the rope, from the head's side of the newest bend.
bool RopeWrapController::HandIsLeftOfBend() const {
  const std::vector<Vec2>& points = ropeLineRenderer->points;
  // With points[2] at (0, 0), the bend at (2, 0) and the hand at (3, 1), the product is 2 * 1 - 0
  // * 1 = 2, so the hand is on the left.
  return Cross(points[1] - points[2], points[0] - points[1]) > 0;
}

void RopeWrapController::PullDragItem() {
  isRopeAnchored = false;
  Tween::Kill(GetObject());
  const std::vector<Vec2>& points = ropeLineRenderer->points;
  const int bends = PivotsAdded();
  isPullDragItem_ = bends == 0;
  if (isPullDragItem_) return;

  const Tween unwind = Tween::Sequence(GetObject());
  // Starts at the bend nearest the head. With two bends the head moves to points[2], then
  // points[1], taking 0.1 seconds for each, and every arrival drops the last point so that the
  // line ends at the head again.
  for (int i = bends; i >= 1; --i) {
    unwind.Append(Tween::Move(GetObject(), points[i], kUnwindSeconds / bends).Ease(Ease::Linear));
    unwind.AppendCallback({this, [this] { ropeLineRenderer->points.pop_back(); }});
  }
  unwind.OnComplete({this, [this] { isPullDragItem_ = true; }});
}

void RopeWrapController::ReelIn() {
  // From 1.5 units away the head needs three steps: 0.85 left, then 0.2, then none.
  SetPosition(MoveTowards(Position(), startPos->Position(), kReelPerStep));
  if (Distance(Position(), startPos->Position()) > kAtHand) return;
  Object& head = GetObject();
  head.SetParent(startPos);
  head.SetLocalPosition({});
  head.SetLocalScale(1);
  head.SetLocalRotation(0);
  ropeControl->isRopeShot = false;
  isPullDragItem_ = false;

  CharacterManager& player = *ropeControl->player;
  player.isAttack = false;
  if (!player.keyDrop) return;
  player.keyDrop->SetActive(false);
  player.CheckHandDragDone();
}
