#include "engine/anim/skeleton.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/anim/rig_placement.h"
#include "engine/base/failure.h"
#include "engine/render/painter.h"
#include "engine/scene/time.h"

namespace {

// A pose is taken to reach this much farther from the origin than the drawing does, in any direction.
constexpr float kPoseReach = 1.4f;
// Drawn ahead grown up to this much. What grows more is a close-up, such as a monster's leap at the screen: ready at
// that size, it would hold several times its pixels in every scene that can show it.
constexpr float kMostGrowthAhead = 2;

}  // namespace

void Skeleton::SetRig(std::string_view rigName) {
  for (SkeletonTrack& track : tracks_) track.Clear();
  rig_ = nullptr;
  if (!rigName.empty()) Guarded("a skeleton", [&] { rig_ = &Rig::Load(rigName); });
  SetSkins({});
  SetToSetupPose();
}

void Skeleton::SetSkins(std::vector<std::string> names) {
  skins_ = std::move(names);
  if (!rig_) return;
  sprites_ = rig_->Dress(skins_);
  slotColors_.assign(rig_->bones.size(), Color{});
  const Rect drawing = ShownBounds(PlaceBones(*rig_, rig_->SetupPose()), sprites_);
  const float reach = std::max({-drawing.min.x, -drawing.min.y, drawing.max.x, drawing.max.y}) * kPoseReach;
  bounds_ = {{-reach, -reach}, {reach, reach}};
}

void Skeleton::SetSlotColor(std::string_view slot, Color slotColor) {
  const int bone = rig_ ? rig_->FindBone(slot) : -1;
  if (bone >= 0) slotColors_[bone] = slotColor;
}

float Skeleton::Duration(std::string_view name) const {
  return HasAnimation(name) ? rig_->FindAnimation(name)->duration : 0;
}

void Skeleton::Play(int track, std::string_view name, bool loop, float speed, Callback<> onComplete) {
  if (HasAnimation(name)) Track(track).Play({rig_->FindAnimation(name), loop, speed, std::move(onComplete)});
}

void Skeleton::Queue(int track, std::string_view name, bool loop, float speed, Callback<> onComplete, float delay) {
  if (HasAnimation(name)) Track(track).Queue({rig_->FindAnimation(name), loop, speed, std::move(onComplete)}, delay);
}

std::string_view Skeleton::CurrentAnimation(int track) const {
  return Entry(track) ? std::string_view(Entry(track)->animation->name) : std::string_view();
}

void Skeleton::SetSpeed(int track, float speed) {
  if (TrackEntry* entry = Entry(track)) entry->timeScale = speed;
}

void Skeleton::ClearTrack(int track) {
  if (!Entry(track)) return;
  restingPose_ = Pose();
  tracks_[track].Clear();
}

void Skeleton::ClearTracks() {
  if (rig_) restingPose_ = Pose();
  for (SkeletonTrack& track : tracks_) track.Clear();
}

void Skeleton::SetToSetupPose() {
  if (!rig_) return;
  restingPose_ = rig_->SetupPose();
  slotColors_.assign(rig_->bones.size(), Color{});
}

Vec2 Skeleton::BonePosition(std::string_view bone) const {
  const int index = rig_ ? rig_->FindBone(bone) : -1;
  if (index < 0) throw std::out_of_range("the rig has no bone " + std::string(bone));
  return GetObject().LocalToWorld() * FigureToLocal(ArtScale()) * Place()[index].joint.origin;
}

void Skeleton::OnLateUpdate() {
  const float seconds = (IsOnCanvas() ? Time::RealDelta() : Time::Delta()) * timeScale;
  for (size_t i = 0; i < tracks_.size(); ++i) tracks_[i].Advance(seconds, onEvent);
  for (const Tie& follower : followers_) {
    if (follower.object) follower.object->SetPosition(BonePosition(follower.name));
  }
}

void Skeleton::Draw(Painter& painter) {
  if (!rig_ || hidden) return;
  std::vector<BonePlacement>& placed = Place();
  for (size_t i = 0; i < placed.size(); ++i) placed[i].color = placed[i].color * slotColors_[i];
  const Affine figure = FigureToLocal(painter.state.artScale);
  PaintBones(painter, figure, placed, sprites_);
  if (painter.paintsFaded) DrawAhead(painter, figure, placed);
}

// What the animations may switch a shown bone to, a face's blink or grin, where the bone stands now; and what they
// may blow up, a doll's head as it lunges, at the largest size they give it: so that neither rasterises anything in the
// middle of play. A bone that shows nothing yet, a splash or a parcel, is left out: held for every figure, it cost
// twice the memory for pictures that few of them ever show. It comes after the figure as shown, whose pictures then get
// pixels at the size they are shown at rather than being drawn from the larger ones, which a scene that shows them
// larger still may leave out.
void Skeleton::DrawAhead(Painter& painter, const Affine& figure, const std::vector<BonePlacement>& placed) const {
  const Color unseen = Color{}.WithAlpha(0);
  for (size_t picture = 0; picture < sprites_.size(); ++picture) {
    const int boneIndex = rig_->pictures[picture].bone;
    const BonePlacement& bone = placed[boneIndex];
    const Affine at = figure * bone.picture;
    if (!sprites_[picture] || bone.shown == BonePose::kNoPicture || std::abs(at.Determinant()) == 0) continue;
    if (bone.shown != static_cast<int>(picture)) painter.Draw(sprites_[picture], at, unseen);
    const auto grown = static_cast<size_t>(boneIndex) < rig_->growth.size() ? rig_->growth[boneIndex] : 1.f;
    if (grown > 1 && grown <= kMostGrowthAhead)
      painter.Draw(sprites_[picture], at * Affine::From({}, 0, {grown, grown}), unseen);
  }
}

Rect Skeleton::LocalBounds() const { return rig_ ? FigureToLocal(ArtScale()).Bounds(bounds_) : Rect{}; }

SkeletonTrack& Skeleton::Track(int index) {
  if (index >= TrackCount()) tracks_.resize(index + 1);
  SkeletonTrack& track = tracks_.at(index);
  track.mixSeconds = rig_->mixSeconds;
  return track;
}

TrackEntry* Skeleton::Entry(int track) const {
  return track >= 0 && track < TrackCount() ? tracks_[track].Current() : nullptr;
}

const RigPose& Skeleton::Pose() const {
  if (std::ranges::none_of(tracks_, &SkeletonTrack::Current)) return restingPose_;
  rig_->SetupPose(pose_);
  for (const SkeletonTrack& track : tracks_) track.Apply(pose_);
  return pose_;
}

std::vector<BonePlacement>& Skeleton::Place() const {
  std::vector<std::optional<Vec2>>& goals = goals_;
  goals.assign(rig_->limbs.size(), std::nullopt);
  for (const Tie& target : targets_) {
    const auto limb = std::ranges::find(rig_->limbs, target.name, &Rig::Limb::name);
    if (limb == rig_->limbs.end()) throw std::out_of_range("the rig has no limb " + target.name);
    if (!target.object) continue;
    const Affine worldToFigure = (GetObject().LocalToWorld() * FigureToLocal(ArtScale())).Inverse();
    goals[limb - rig_->limbs.begin()] = worldToFigure * target.object->Position();
  }
  PlaceBones(*rig_, Pose(), goals, placed_);
  return placed_;
}
