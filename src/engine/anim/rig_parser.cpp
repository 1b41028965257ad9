/*
 * Turns the text of a rig file into a Rig, line by line. ReadFile sends unindented lines to
 * ReadStatement and indented ones to ReadMotion, which adds channels and events to the animation
 * opened last. Bones are kept by index while reading, with their parents noted by name in
 * `links_`, and LinkBones resolves those once everything has been read. Growth is measured last
 * because it needs the finished parent order. An error is thrown with `place_`, the file and line
 * being worked on.
 */
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>

#include "engine/anim/rig.h"
#include "engine/assets/assets.h"
#include "engine/base/strings.h"

namespace {

using WordList = std::span<const std::string_view>;
using Key = RigChannel::Key;

constexpr int kDeepestInclude = 8;
// Can't clash with a written time, because Share refuses anything below 0.
constexpr float kUntimed = -1;

// In the order of BoneProperty.
constexpr auto kPropertyNames =
    std::to_array<std::string_view>({"x", "y", "rot", "sx", "sy", "scale", "squash", "alpha", "reach", "show"});
static_assert(kPropertyNames.size() == static_cast<size_t>(BoneProperty::Count));

// Spaces the keys that name no time evenly between those that do.
void SpreadTimes(std::vector<Key>& keys) {
  // A lone key without a time ends up at 0, as the next line then finds it timed.
  if (keys.front().time == kUntimed) keys.front().time = 0;
  if (keys.back().time == kUntimed) keys.back().time = 1;
  for (size_t from = 0, to = 1; to < keys.size(); ++to) {
    if (keys[to].time == kUntimed) continue;
    for (size_t i = from + 1; i < to; ++i) {
      // Four keys of which only the last has a time, 0.9, land on 0, 0.3, 0.6 and 0.9.
      keys[i].time = Lerp(keys[from].time, keys[to].time, static_cast<float>(i - from) / (to - from));
    }
    from = to;
  }
}

// Gives a curve that flows through its keys and never overshoots one. It eases in and out at its ends, unless they are
// sharp or it passes through them as a loop.
void FitSlopes(std::vector<Key>& keys, bool sharp) {
  const size_t last = keys.size() - 1;
  if (last == 0) return;
  // Divides by the time between two keys, so times must already be strictly ascending. FinishKeys
  // checks that before it calls this.
  const auto rise = [&](size_t i) { return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time); };
  // The harmonic mean, which leans to the flatter side: rises of 1 and 3 give 1.5. At a peak, a
  // dip or a level stretch it is 0, which is what keeps the curve from passing beyond the key.
  const auto between = [](float in, float out) { return in * out > 0 ? 2 * in * out / (in + out) : 0; };
  for (size_t i = 1; i < last; ++i) keys[i].slope = between(rise(i - 1), rise(i));
  if (sharp) {
    const float steepness = last == 1 ? 1 : 2;  // Two keys make a line, three a thrown ball's arc.
    // Keys of 0, 1, 0 at 0, 0.5, 1 rise by 2 per cycle and so start with slope 4, just as the
    // parabola 4t(1 - t) does.
    keys[0].slope = rise(0) * steepness;
    keys[last].slope = rise(last - 1) * steepness;
  } else if (keys[0].value == keys[last].value) {
    // The last stretch leads into the first one. If both go the same way, the loop runs through
    // its seam at speed; if they turn back there, the slope is 0 and it eases.
    keys[0].slope = keys[last].slope = between(rise(last - 1), rise(0));
  }
}

// Reads a rig file and those it includes. A bone, skin or animation that is defined again replaces the earlier one.
class RigParser {
 public:
  // Moves the rig out at the end, so a parser serves for one call.
  Rig Parse(std::string_view name, std::string_view text) {
    rig_.name = name;
    // Every other bone has to name a parent, so root is where the chains of parents end. `links_`
    // gets an entry with each bone and must stay in step with `bones`.
    rig_.bones.push_back({.name = "root", .pivot = {}, .setup = {}});
    links_.push_back({});
    ReadFile(name, text, 0);
    LinkBones();
    rig_.growth = rig_.MeasureGrowth();
    return std::move(rig_);
  }

 private:
  // A bone's parent may be defined after it, so it is looked up at the end.
  struct Link {
    std::string parent;
    std::string place;
  };

  [[noreturn]] void Fail(const std::string& problem) const { throw std::runtime_error(place_ + ": " + problem); }

  void Expect(bool fits, std::string_view form) const {
    if (!fits) Fail(fmt::format("expected \"{}\"", form));
  }

  float Number(std::string_view word) const {
    const std::optional<float> number = ParseFloat(word);
    if (!number) Fail(fmt::format("\"{}\" is not a number", word));
    return *number;
  }

  int BoneIndex(std::string_view name) const {
    const int bone = rig_.FindBone(name);
    if (bone < 0) Fail(fmt::format("there is no bone \"{}\"", name));
    return bone;
  }

  std::pair<std::string_view, std::string_view> Setting(std::string_view word) const {
    const std::vector<std::string_view> halves = Split(word, '=');
    Expect(halves.size() == 2, "NAME=VALUE");
    return {halves[0], halves[1]};
  }

  void ReadFile(std::string_view name, std::string_view text, int depth) {
    int number = 0;
    for (const std::string_view line : Split(text, '\n')) {
      place_ = fmt::format("rigs/{}.rig:{}", name, ++number);
      // Without a '#', find gives npos and substr keeps the whole line. Blank and comment lines
      // are skipped before they could close the open animation.
      const std::vector<std::string_view> words = Words(line.substr(0, line.find('#')));
      if (words.empty()) continue;
      if (line.starts_with(' ')) {
        ReadMotion(words);
      } else {
        ReadStatement(words[0], WordList(words).subspan(1), depth);
        // Any other statement ends the animation, so an indented line after it is an error instead
        // of landing in an animation further up.
        if (words[0] != "anim") animation_ = nullptr;
      }
    }
  }

  void ReadStatement(std::string_view keyword, WordList words, int depth) {
    if (keyword == "bone") return ReadBone(words);
    if (keyword == "ik") return ReadLimb(words);
    if (keyword == "skin") return ReadSkin(words);
    if (keyword == "anim") return ReadAnimation(words);
    // A wrong number of words for these short statements falls through to the error at the end.
    if (words.size() == 1 && keyword == "include") return Include(words[0], depth + 1);
    if (words.size() == 1 && keyword == "sheet") {
      // Holds for the pictures named from here on, in bones and in Show keys, and carries over
      // into and out of included files.
      sheet_ = words[0];
    } else if (words.size() == 1 && keyword == "scale") {
      rig_.scale = Number(words[0]);
    } else if (words.size() == 1 && keyword == "mix") {
      rig_.mixSeconds = Number(words[0]);
    } else {
      Fail(fmt::format("can't make sense of this \"{}\" line", keyword));
    }
  }

  void Include(std::string_view name, int depth) {
    const std::string path = fmt::format("rigs/{}.rig", name);
    // A ring is recognised by depth alone: files may nest 8 deep below the first. Including one
    // file twice side by side is allowed.
    if (depth > kDeepestInclude) Fail("the file includes itself");
    if (!Assets::Exists(path)) Fail("there is no " + path);
    // Otherwise an indented line at the top of the included file would add to the animation of the
    // including one.
    animation_ = nullptr;
    ReadFile(name, Assets::Read(path), depth);
  }

  void ReadBone(WordList words) {
    Expect(words.size() >= 4, "bone NAME PARENT X Y [PICTURE] [OPTION...]");
    // A bone that is defined again loses its old place in the drawing order and all its old
    // settings, but the channels and limbs that refer to it stay, renumbered.
    const int index = MoveToFront(words[0]);
    links_[index] = {std::string(words[1]), place_};
    Rig::Bone& bone = rig_.bones[index];
    bone = {.name = std::string(words[0]), .pivot = {Number(words[2]), Number(words[3])}, .setup = {}};
    if (words.size() == 4) return;
    // A bone without this word keeps kNoPicture from the rest pose. "-" says the same and leaves
    // room for options.
    bone.setup[BoneProperty::Show] = PictureIndex(index, words[4]);
    for (const std::string_view option : words.subspan(5)) ReadBoneOption(bone, option);
  }

  void ReadBoneOption(Rig::Bone& bone, std::string_view option) const {
    if (option == "pinned") {
      bone.pinned = true;
      return;
    }
    const auto [name, value] = Setting(option);
    if (name == "rot") {
      bone.rotation = Number(value);
    } else if (name == "scale") {
      // Factors multiply, so the order of options doesn't matter: scale=2 with sx=-1 gives (-2,
      // 2), a mirrored picture at double size.
      bone.scale *= Number(value);
    } else if (name == "sx") {
      bone.scale.x *= Number(value);
    } else if (name == "alpha") {
      bone.setup[BoneProperty::Alpha] = Number(value);
    } else {
      Fail(fmt::format("a bone has no option \"{}\"", name));
    }
  }

  // Puts the bone, a new one if need be, last in the drawing order. Returns its index.
  int MoveToFront(std::string_view name) {
    const int old = rig_.FindBone(name);
    if (old >= 0) {
      rig_.bones.erase(rig_.bones.begin() + old);
      links_.erase(links_.begin() + old);
      const int last = static_cast<int>(rig_.bones.size());
      // With five bones and old = 2, bone 2 becomes 4, 3 becomes 2 and 4 becomes 3, while 0 and 1
      // stay. Parents need no renumbering, as they are still names in `links_`.
      const auto renumber = [&](int& bone) { bone = bone == old ? last : bone - (bone > old); };
      for (Rig::Picture& picture : rig_.pictures) renumber(picture.bone);
      for (Rig::Limb& limb : rig_.limbs) {
        for (int* bone : {&limb.upper, &limb.lower, &limb.end}) renumber(*bone);
      }
      for (auto& [animationName, animation] : rig_.animations) {
        for (RigChannel& channel : animation.channels) renumber(channel.bone);
      }
    }
    rig_.bones.emplace_back();
    links_.emplace_back();
    return static_cast<int>(rig_.bones.size()) - 1;
  }

  float PictureIndex(int bone, std::string_view pattern) {
    if (pattern == "-") return BonePose::kNoPicture;
    const auto found = std::find_if(rig_.pictures.begin(), rig_.pictures.end(), [&](const Rig::Picture& picture) {
      return picture.bone == bone && picture.sheet == sheet_ && picture.pattern == pattern;
    });
    // Taken before push_back, which may invalidate `found`. For a new picture it equals the old
    // size, its index to be. Pictures are only ever appended, so indices already stored in poses
    // and keys remain right.
    const auto index = found - rig_.pictures.begin();
    if (found == rig_.pictures.end()) rig_.pictures.push_back({bone, sheet_, std::string(pattern)});
    return static_cast<float>(index);
  }

  void ReadLimb(WordList words) {
    Expect(words.size() == 4, "ik NAME UPPER LOWER END");
    const Rig::Limb limb{std::string(words[0]), BoneIndex(words[1]), BoneIndex(words[2]), BoneIndex(words[3])};
    // Compares names because parent indices aren't set until LinkBones. The three bones themselves
    // must be defined above this line.
    if (links_[limb.lower].parent != words[1] || links_[limb.end].parent != words[2]) {
      Fail("each bone of a limb must be the parent of the next");
    }
    rig_.limbs.push_back(limb);
  }

  void ReadSkin(WordList words) {
    Expect(!words.empty(), "skin NAME [VARIABLE=VALUE...]");
    Rig::Skin& skin = rig_.skins[std::string(words[0])] = {};
    // emplace keeps an existing entry, so the first value counts if a line sets a variable twice.
    for (const std::string_view word : words.subspan(1)) skin.emplace(Setting(word));
  }

  void ReadAnimation(WordList words) {
    Expect(words.size() == 2 || (words.size() > 3 && words[2] == "like"), "anim NAME SECONDS [like OTHER...]");
    RigAnimation animation{std::string(words[0]), Number(words[1]), {}, {}};
    if (animation.duration <= 0) Fail("an animation must take some time");
    // Later models replace channels of the same bone and property. Events aren't merged: the last
    // model that has some supplies them all.
    for (size_t i = 3; i < words.size(); ++i) {
      const RigAnimation* model = rig_.FindAnimation(words[i]);
      if (!model) Fail(fmt::format("there is no animation \"{}\"", words[i]));
      for (const RigChannel& channel : model->channels) SetChannel(animation, channel);
      if (!model->events.empty()) animation.events = model->events;
    }
    // Stored only when complete, so an animation can be "like" its own earlier definition. The
    // pointer stays good while more animations are added, since map nodes don't move.
    animation_ = &(rig_.animations[std::string(words[0])] = std::move(animation));
  }

  static void SetChannel(RigAnimation& animation, RigChannel channel) {
    // Keeps one channel for each property of a bone, so an indented line overrides what "like"
    // brought in.
    std::erase_if(animation.channels,
                  [&](const RigChannel& old) { return old.bone == channel.bone && old.property == channel.property; });
    animation.channels.push_back(std::move(channel));
  }

  // An indented line: a bone's channels, or an event.
  void ReadMotion(WordList words) {
    if (!animation_) Fail("an indented line must belong to an animation");
    if (words[0] == "event") return ReadEvent(words.subspan(1));
    const int bone = BoneIndex(words[0]);
    // The bone's name stands in for the first bar. "arm x 0 1 | rot 0 30" yields "x 0 1" and then
    // "rot 0 30". A bar at the end leaves an empty list, which ReadChannel refuses.
    for (auto bar = words.begin(); bar != words.end();) {
      const auto start = bar + 1;
      bar = std::find(start, words.end(), "|");
      SetChannel(*animation_, ReadChannel(bone, WordList(start, bar)));
    }
  }

  void ReadEvent(WordList words) {
    Expect(!words.empty(), "event NAME [TIME...]");
    auto& events = animation_->events;
    // An event line without times thus removes an inherited event.
    std::erase_if(events, [&](const RigAnimation::Event& event) { return event.name == words[0]; });
    for (const std::string_view time : words.subspan(1)) events.push_back({std::string(words[0]), Share(time)});
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  }

  float Share(std::string_view word) const {
    const float share = Number(word);
    if (share < 0 || share > 1) Fail("a time is a share of the animation, from 0 to 1");
    return share;
  }

  RigChannel ReadChannel(int bone, WordList words) {
    Expect(!words.empty(), "BONE PROPERTY KEY... [| PROPERTY KEY...]");
    const auto property = std::find(kPropertyNames.begin(), kPropertyNames.end(), words[0]);
    if (property == kPropertyNames.end()) Fail(fmt::format("a bone has no property \"{}\"", words[0]));
    // The position of the name is the enum value, which is why kPropertyNames must keep the enum's
    // order. ReadKey needs the bone and property set here.
    RigChannel channel{bone, static_cast<BoneProperty>(property - kPropertyNames.begin()), {}};
    bool sharp = false;
    for (const std::string_view word : words.subspan(1)) {
      if (word == "sharp") {
        sharp = true;
      } else if (word.starts_with('*')) {
        channel.repeats = Number(word.substr(1));
      } else if (word.starts_with('@')) {
        channel.lag = Share(word.substr(1));
      } else {
        channel.keys.push_back(ReadKey(channel, word));
      }
    }
    FinishKeys(channel, sharp);
    return channel;
  }

  Key ReadKey(const RigChannel& channel, std::string_view word) {
    float time = kUntimed;
    const size_t colon = word.find(':');
    // A colon also parts a sprite from its colour, so only a number before the first one is a
    // time. "0.5:hand:ff0000" is due at 0.5, while "hand:ff0000" has no time.
    if (colon != std::string_view::npos && ParseFloat(word.substr(0, colon))) {
      time = Share(word.substr(0, colon));
      word.remove_prefix(colon + 1);
    }
    return {time, channel.property == BoneProperty::Show ? PictureIndex(channel.bone, word) : Number(word)};
  }

  void FinishKeys(RigChannel& channel, bool sharp) const {
    std::vector<Key>& keys = channel.keys;
    if (keys.empty()) Fail("a property needs at least one key");
    if (channel.property == BoneProperty::Show && keys[0].time > 0) {
      // ValueAt holds the first key's value from the start, which would show that picture too
      // early. The bone's own picture fills the gap.
      keys.insert(keys.begin(), {0, rig_.bones[channel.bone].setup[BoneProperty::Show]});
    }
    SpreadTimes(keys);
    // Equal times are refused too, as FitSlopes would divide by zero.
    const auto outOfOrder = [](const Key& a, const Key& b) { return a.time >= b.time; };
    if (std::adjacent_find(keys.begin(), keys.end(), outOfOrder) != keys.end()) Fail("the keys are out of order");
    FitSlopes(keys, sharp);
  }

  void LinkBones() {
    for (size_t i = 0; i < links_.size(); ++i) {
      place_ = links_[i].place;
      // All parents are resolved before the next loop, which climbs through them.
      if (!links_[i].parent.empty()) rig_.bones[i].parent = BoneIndex(links_[i].parent);
    }
    std::vector<size_t> depths;
    for (size_t i = 0; i < links_.size(); ++i) {
      place_ = links_[i].place;
      depths.push_back(0);
      for (int bone = rig_.bones[i].parent; bone >= 0; bone = rig_.bones[bone].parent) {
        // A chain without a ring has fewer steps than there are bones, so a longer climb must be
        // going round.
        if (++depths.back() > links_.size()) Fail("the bone's ancestors form a ring");
      }
      rig_.parentsFirst.push_back(static_cast<int>(i));
    }
    // A parent is always one level shallower than its child, so sorting by depth puts it first.
    // Bones of equal depth keep their drawing order.
    std::stable_sort(rig_.parentsFirst.begin(), rig_.parentsFirst.end(),
                     [&](int a, int b) { return depths[a] < depths[b]; });
  }

  Rig rig_;
  std::vector<Link> links_;
  RigAnimation* animation_ = nullptr;
  std::string sheet_;
  std::string place_;
};

}  // namespace

Rig Rig::Parse(std::string_view name, std::string_view text) { return RigParser().Parse(name, text); }
