/*
 * Loads rigs, plays their animations into poses and picks the sprites for their pictures. Load
 * parses a rig on first use and hands out the same object afterwards. Apply writes the channels'
 * values over a pose that SetupPose has filled. The sprites from Dress follow the numbering of
 * `pictures`, which Show values use too, so a pose's Show value finds its sprite directly.
 */
#include "engine/anim/rig.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/scene/per_run.h"

namespace {

struct LoadedRigs {
  std::map<std::string, Rig, std::less<>> byName;
};

// Empty when the skin leaves a variable unset.
std::string FillIn(std::string_view pattern, const Rig::Skin& skin) {
  std::string filled;
  // A value may bring its own colour: the pattern "$hat" with hat=cap:00ff00 gives "cap:00ff00",
  // which MakeSprite then splits again.
  for (std::string_view half : Split(pattern, ':')) {
    if (half.starts_with('$')) {
      const auto value = skin.find(half.substr(1));
      if (value == skin.end()) return {};
      half = value->second;
    }
    filled += (filled.empty() ? "" : ":") + std::string(half);
  }
  return filled;
}

Sprite MakeSprite(const std::string& sheet, std::string_view picture) {
  if (picture.empty()) return {};
  const std::vector<std::string_view> halves = Split(picture, ':');
  Palette palette;
  if (halves.size() > 1) {
    uint32_t rgb = 0;
    const char* const end = halves[1].data() + halves[1].size();
    // from_chars stops at the first character that is no hex digit, so stopping short of the end
    // means a malformed colour.
    if (halves[1].size() != 6 || std::from_chars(halves[1].data(), end, rgb, 16).ptr != end) {
      throw std::runtime_error(sheet + ": \"" + std::string(picture) + "\" has no colour of 6 hex digits");
    }
    palette.current = rgb;
  }
  return Sprite(sheet + "/" + std::string(halves[0]), palette);
}

}  // namespace

float RigChannel::ValueAt(float time) const {
  // With 2 repeats and a lag of 0.25, time 0.5 makes 0.75 cycles. Time 0 makes -0.25, which wraps
  // to 0.75 as well, so a lagging channel starts inside the cycle before.
  const float cycles = time * repeats - lag;
  // The end of a cycle belongs to that cycle, so that an animation played once stays on its last key.
  time = cycles == 0 ? 0 : cycles - std::ceil(cycles) + 1;

  const auto to = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  if (to == keys.begin()) return to->value;
  const Key& from = *(to - 1);
  // Picture indices can't be blended, so Show keeps the earlier key's picture until the next key
  // is due.
  if (to == keys.end() || property == BoneProperty::Show) return from.value;

  const float span = to->time - from.time;
  const float t = (time - from.time) / span;
  // A cubic Hermite curve: a smoothstep between the two values, plus what the slopes add. Slopes
  // are per whole cycle, hence the factor `span`.
  return Lerp(from.value, to->value, t * t * (3 - 2 * t)) + span * t * (1 - t) * (from.slope * (1 - t) - to->slope * t);
}

void RigAnimation::Apply(float seconds, RigPose& pose) const {
  for (const RigChannel& channel : channels) pose[channel.bone][channel.property] = channel.ValueAt(seconds / duration);
}

const Rig& Rig::Load(std::string_view name) {
  auto& loaded = PerRun<LoadedRigs>().byName;
  const auto found = loaded.find(name);
  if (found != loaded.end()) return found->second;
  return loaded.emplace(name, Parse(name, Assets::Read("rigs/" + std::string(name) + ".rig"))).first->second;
}

int Rig::FindBone(std::string_view boneName) const {
  const auto found = std::find_if(bones.begin(), bones.end(), [&](const Bone& bone) { return bone.name == boneName; });
  return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

const RigAnimation* Rig::FindAnimation(std::string_view animationName) const {
  const auto found = animations.find(animationName);
  return found == animations.end() ? nullptr : &found->second;
}

RigPose Rig::SetupPose() const {
  RigPose pose;
  SetupPose(pose);
  return pose;
}

void Rig::SetupPose(RigPose& pose) const {
  pose.clear();
  pose.reserve(bones.size());
  for (const Bone& bone : bones) pose.push_back(bone.setup);
}

namespace {

// The most that the channel enlarges its bone's pictures against the setup pose, by their area, which is what their
// sharpness goes by: a squash of s stretches the height s times and the width 1 / sqrt(s) times.
float MostGrowth(const RigChannel& channel, const BonePose& setup) {
  using enum BoneProperty;
  float power = 0;  // Of the value, that gives the growth of the side of a square of the same area.
  if (channel.property == Scale) power = 1;
  if (channel.property == ScaleX || channel.property == ScaleY) power = 0.5f;
  if (channel.property == Squash) power = 0.25f;
  const float rest = setup[channel.property];
  float most = 1;
  for (const RigChannel::Key& key : channel.keys) {
    // The keys are enough to look at, since FitSlopes keeps the curve between them. A squash from
    // 1 to 16 gives 16^0.25 = 2.
    if (power > 0 && rest != 0) most = std::max(most, std::pow(std::abs(key.value / rest), power));
  }
  return most;
}

}  // namespace

std::vector<float> Rig::MeasureGrowth() const {
  std::vector<float> most(bones.size(), 1);
  for (const auto& [name, animation] : animations) {
    std::vector<float> own(bones.size(), 1);
    for (const RigChannel& channel : animation.channels) {
      // Channels of one bone are multiplied even if they peak at different times, so this is an
      // upper estimate.
      own[channel.bone] *= MostGrowth(channel, bones[channel.bone].setup);
    }
    for (const int bone : parentsFirst) {
      const int parent = bones[bone].parent;
      // Relies on the order of parentsFirst: the parent's number already includes its own
      // ancestors. A parent at 1.5 and a child at 2 make 3.
      if (parent >= 0) own[bone] *= own[parent];
      most[bone] = std::max(most[bone], own[bone]);
    }
  }
  return most;
}

std::vector<Sprite> Rig::Dress(const std::vector<std::string>& skinNames) const {
  // The key is the list as given, so the same skins in another order are dressed separately.
  std::vector<Sprite>& sprites = dressed_[skinNames];
  if (!sprites.empty() || pictures.empty()) return sprites;
  Skin merged;
  const auto layOver = [&](std::string_view skinName) {
    const auto skin = skins.find(skinName);
    if (skin == skins.end()) return;
    for (const auto& [variable, value] : skin->second) merged[variable] = value;
  };
  layOver("default");
  for (const std::string& skinName : skinNames) layOver(skinName);

  // A picture whose variable is unset still gets an empty sprite, or the indices after it would
  // shift.
  for (const Picture& picture : pictures) sprites.push_back(MakeSprite(picture.sheet, FillIn(picture.pattern, merged)));
  return sprites;
}
