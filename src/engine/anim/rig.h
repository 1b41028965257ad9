#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"

// What an animation can change about a bone. Each holds one number; Show holds an index into the rig's pictures.
enum class BoneProperty { X, Y, Rotation, ScaleX, ScaleY, Scale, Squash, Alpha, Reach, Show, Count };

// How far one bone is from its place in the drawing.
struct BonePose {
  static constexpr int kNoPicture = -1;

  float& operator[](BoneProperty property) { return values[static_cast<size_t>(property)]; }
  float operator[](BoneProperty property) const { return values[static_cast<size_t>(property)]; }

  // In the order of BoneProperty.
  static constexpr float kRest[] = {0, 0, 0, 1, 1, 1, 1, 1, 0, kNoPicture};
  static_assert(std::size(kRest) == static_cast<size_t>(BoneProperty::Count));

  std::array<float, std::size(kRest)> values = std::to_array(kRest);
};

// One for each bone of a rig.
using RigPose = std::vector<BonePose>;

// The course of one property of one bone. Times are shares of the animation's length.
struct RigChannel {
  struct Key {
    float time = 0;
    float value = 0;
    float slope = 0;
  };

  float ValueAt(float time) const;

  int bone = 0;
  BoneProperty property = BoneProperty::X;
  std::vector<Key> keys;
  float repeats = 1;
  float lag = 0;  // As a share of one repeat.
};

struct RigAnimation {
  struct Event {
    std::string name;
    float time = 0;  // As a share of the length.
  };

  // Overwrites what it has channels for.
  void Apply(float seconds, RigPose& pose) const;

  std::string name;
  float duration = 0;
  std::vector<RigChannel> channels;
  std::vector<Event> events;  // In order of time.
};

// The data that all skeletons of one kind share: bones, the pictures on them, skins and animations. It is read from
// assets/rigs/<name>.rig, whose format docs/art.md describes. Lengths are in art units, y up.
struct Rig {
  // A joint, and the slot for the one picture that moves with it.
  struct Bone {
    std::string name;
    int parent = -1;
    Vec2 pivot;           // In the figure, not in the parent.
    bool pinned = false;  // Its pictures are drawn around their own origin, not where they stand on the figure.
    float rotation = 0;
    Vec2 scale{1, 1};
    BonePose setup;
  };

  // Something a bone can show: "sprite" or "sprite:rrggbb", in which a skin may fill in either half for a "$name".
  struct Picture {
    int bone = 0;
    std::string sheet;
    std::string pattern;
  };

  // Two bones that bend, and stretch if they must, to bring the third to a target, as far as `upper`'s Reach says.
  struct Limb {
    std::string name;
    int upper = 0, lower = 0, end = 0;
  };

  using Skin = std::map<std::string, std::string, std::less<>>;

  // Read once in a run. A missing or malformed file throws an error that names the file and line.
  static const Rig& Load(std::string_view name);
  static Rig Parse(std::string_view name, std::string_view text);

  // -1 or null when there is none of that name.
  int FindBone(std::string_view boneName) const;
  const RigAnimation* FindAnimation(std::string_view animationName) const;

  RigPose SetupPose() const;
  // The same in room that the caller keeps.
  void SetupPose(RigPose& pose) const;
  // For each bone, how many times larger than in the setup pose one of the animations shows it at most, by the side of
  // a square of its area, its parents' scaling included: the size to have its pictures ready at.
  std::vector<float> MeasureGrowth() const;
  // A sprite for each picture, under those skins laid over "default" in their order. Unknown skins are skipped.
  std::vector<Sprite> Dress(const std::vector<std::string>& skinNames) const;

  std::string name;
  float scale = 1;
  float mixSeconds = 0.12f;
  std::vector<Bone> bones;  // Back to front.
  std::vector<int> parentsFirst;
  std::vector<float> growth;  // MeasureGrowth's, for each bone.
  std::vector<Picture> pictures;
  std::vector<Limb> limbs;
  std::map<std::string, Skin, std::less<>> skins;
  std::map<std::string, RigAnimation, std::less<>> animations;

 private:
  // Each set of skins as dressed once. The same set is often dressed again: an unseen stand-in drawn ahead behind a
  // curtain, and then the figures themselves as they come on, many in one frame.
  mutable std::map<std::vector<std::string>, std::vector<Sprite>> dressed_;
};
