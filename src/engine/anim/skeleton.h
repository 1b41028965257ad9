#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/rig_placement.h"
#include "engine/anim/skeleton_track.h"
#include "engine/render/graphic.h"

// A figure made of sprites on the bones of a rig, in the world or on a canvas. Track 0 carries its main animation and
// higher tracks are laid over it. In the world it runs on game time; on a canvas on real time, so that it also moves
// in a popup that has stopped the game.
//
// Names are case-sensitive. An animation, skin or slot that the rig lacks is passed over in silence; a missing rig,
// bone or limb is a failure. A pose is only worked out when it is drawn or asked for, so unseen figures cost little.
class Skeleton : public Graphic {
 public:
  // Without a rig it shows nothing until it is given one.
  explicit Skeleton(std::string_view rigName = {}) { SetRig(rigName); }

  // --- Rig and looks ---

  bool HasRig() const { return rig_ != nullptr; }
  std::string_view RigName() const { return rig_ ? std::string_view(rig_->name) : std::string_view(); }
  // Starts afresh, in the default skin and with empty tracks. Listeners, colour and scale stay.
  void SetRig(std::string_view rigName);

  bool HasSkin(std::string_view name) const { return rig_ && rig_->skins.contains(name); }
  const std::vector<std::string>& Skins() const { return skins_; }
  // Wears these skins merged, the later over the earlier. The slots' colours go back to white.
  void SetSkins(std::vector<std::string> names);
  // A slot goes by the name of its bone.
  void SetSlotColor(std::string_view slot, Color slotColor);

  // --- Animation ---

  bool HasAnimation(std::string_view name) const { return rig_ && rig_->FindAnimation(name); }
  // In seconds at speed 1; 0 for an animation that the rig lacks.
  float Duration(std::string_view name) const;
  // Cross-fades to the animation, dropping what is queued on the track.
  void Play(int track, std::string_view name, bool loop, float speed = 1, Callback<> onComplete = {});
  // Plays it after what is on the track. See SkeletonTrack::Queue for the delay.
  void Queue(int track, std::string_view name, bool loop, float speed = 1, Callback<> onComplete = {}, float delay = 0);
  // Empty on an empty track.
  std::string_view CurrentAnimation(int track = 0) const;
  // Of the entry that is on the track now.
  void SetSpeed(int track, float speed);
  // One more than the highest track ever used.
  int TrackCount() const { return static_cast<int>(tracks_.size()); }
  // When the last track is emptied the figure keeps its pose, until SetToSetupPose or the next animation.
  void ClearTrack(int track);
  void ClearTracks();
  void SetToSetupPose();

  // --- Bones ---

  // In the world, in the present pose.
  Vec2 BonePosition(std::string_view bone) const;
  // Keeps the object at the bone's position. It neither turns nor scales with the bone.
  void Attach(std::string bone, Ref<Object> follower) { followers_.push_back({std::move(bone), follower}); }
  // What the limb reaches for, in the animations that make it reach.
  void SetLimbTarget(std::string limb, Ref<Object> target) { targets_.push_back({std::move(limb), target}); }

  void OnLateUpdate() override;
  void Draw(Painter& painter) override;
  Rect LocalBounds() const override;

  // Given the name of each event that an animation passes.
  Signal<const std::string&> onEvent;
  // Of all tracks, on top of their entries' own speeds.
  float timeScale = 1;
  // Of the figure alone, not of its object. A negative x mirrors it.
  Vec2 scale{1, 1};
  // A hidden figure goes on animating.
  bool hidden = false;

 private:
  struct Tie {
    std::string name;
    Ref<Object> object;
  };

  SkeletonTrack& Track(int index);
  TrackEntry* Entry(int track) const;
  // These two answer in room that the skeleton keeps, which the next call fills anew: a figure is posed and placed in
  // every frame, and allocating for it each time had the main thread wait for the allocator's lock while the atlas
  // rasterised on its own thread.
  const RigPose& Pose() const;
  std::vector<BonePlacement>& Place() const;
  void DrawAhead(Painter& painter, const Affine& figure, const std::vector<BonePlacement>& placed) const;
  Affine FigureToLocal(float artScale) const { return Affine::From({}, 0, scale * (rig_->scale * artScale)); }

  const Rig* rig_ = nullptr;
  std::vector<std::string> skins_;
  std::vector<Sprite> sprites_;       // For each of the rig's pictures.
  std::vector<Color> slotColors_;     // For each bone.
  Rect bounds_;                       // In the rig's units.
  RigPose restingPose_;               // Shown while no track plays.
  std::deque<SkeletonTrack> tracks_;  // A deque, because a track's callback may add another.
  std::vector<Tie> followers_;
  std::vector<Tie> targets_;
  mutable RigPose pose_;
  mutable std::vector<std::optional<Vec2>> goals_;
  mutable std::vector<BonePlacement> placed_;
};
