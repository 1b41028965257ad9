/*
 * Turns rigs into exhibits by posing and dressing each one once and freezing the result in a
 * graphic that paints the same bones at each draw. The three public functions vary the rig, the
 * skin or the animation, and all go through Posed. It works out the placement before the sheet
 * exists, because the sheet needs the bounds to choose a scale.
 */
#include "contact_sheet/rigs.h"

#include "engine/anim/rig_placement.h"
#include "engine/assets/assets.h"
#include "engine/render/graphic.h"

namespace {

// As a share of an animation. It is when the monsters strike.
constexpr float kTellingMoment = 0.42f;

// One pose of a rig, held.
class Still : public Graphic {
 public:
  Still(std::vector<BonePlacement> placed, std::vector<Sprite> sprites)
      : placed_(std::move(placed)), sprites_(std::move(sprites)) {}

  void Draw(Painter& painter) override { PaintBones(painter, {}, placed_, sprites_); }
  Rect LocalBounds() const override { return kEverywhere; }

 private:
  std::vector<BonePlacement> placed_;
  std::vector<Sprite> sprites_;
};

Exhibit Posed(const std::string& label, const Rig& rig, const RigAnimation* animation, const std::string& skin = {}) {
  RigPose pose = rig.SetupPose();
  // An animation of 2 s is applied at 0.84 s. With a null animation the setup pose stays.
  if (animation) animation->Apply(animation->duration * kTellingMoment, pose);
  const std::vector<BonePlacement> placed = PlaceBones(rig, pose);
  const std::vector<Sprite> sprites = rig.Dress({skin});
  // Captures copies, so the template doesn't depend on these locals.
  return {label, ShownBounds(placed, sprites), [=](Object& root) { root.Add<Still>(placed, sprites); }};
}

}  // namespace

std::vector<Exhibit> RigExhibits(const std::string& prefix) {
  constexpr std::string_view kFolder = "rigs/", kEnding = ".rig";
  std::vector<Exhibit> exhibits;
  for (const std::string& path : Assets::List("rigs", kEnding)) {
    // Cuts the folder and the ending off: "rigs/cat.rig" has 12 characters, and 12 - 5 - 4 leaves
    // the 3 of "cat".
    const std::string name = path.substr(kFolder.size(), path.size() - kFolder.size() - kEnding.size());
    // Rigs under shared/ are left out even if the prefix asks for them.
    if (!name.starts_with(prefix) || name.starts_with("shared/")) continue;
    const Rig& rig = Rig::Load(name);
    exhibits.push_back(Posed(name, rig, rig.FindAnimation("fear")));
  }
  return exhibits;
}

std::vector<Exhibit> SkinExhibits(const std::string& rigName) {
  const Rig& rig = Rig::Load(rigName);
  std::vector<Exhibit> exhibits;
  for (const auto& [name, skin] : rig.skins) exhibits.push_back(Posed(name, rig, nullptr, name));
  return exhibits;
}

std::vector<Exhibit> AnimationExhibits(const std::string& rigName) {
  const Rig& rig = Rig::Load(rigName);
  std::vector<Exhibit> exhibits;
  for (const auto& [name, animation] : rig.animations) exhibits.push_back(Posed(name, rig, &animation));
  return exhibits;
}
