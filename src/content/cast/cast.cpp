/*
 * Maps boss types and skin numbers to rig and sprite names, and puts figures in the world from
 * those names. The builders stack: ControlledFigure adds a controller to what Figure makes, and
 * CarryPoint and ArmTarget hang further objects on a finished skeleton. Objects are added under
 * the parent that is passed in, and the references returned point into that tree.
 */
#include "content/cast/cast.h"

#include "engine/anim/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/animation/spine_animation_controller.h"

namespace cast {
namespace {

// The cast is drawn at the size the levels show it, which is half its size at scale 1.
constexpr float kDrawingScale = 2;
// Just above the feet, which sorts a shadow behind its figure.
constexpr Vec2 kBehindFeet{0, 0.01f};
// In the monster's own space, so it scales with the figure: ahead of it, as figures face right,
// and a little above the feet.
constexpr Vec2 kArmRest{4, 1};

}  // namespace

std::string MonsterRig(BossType type) {
  switch (type) {
    case BossType::Plushko: return kPlushko;
    case BossType::Spindrella: return kSpindrella;
    case BossType::Cubbetwick: return kCubbetwick;
    case BossType::KorrinBird: return kKorrinBird;
    case BossType::BrummockTobb: return kBrummockTobb;
    case BossType::BrummockTobbHand: return kHand;
    case BossType::Tizzara: return kTizzara;
    case BossType::SlowMerla: return kSlowMerla;
    case BossType::Wuzzel: return kWuzzel;
    default: return kGrobbel;
  }
}

// Built on MonsterRig, so a type without a case of its own gets the fallback's close-up,
// "grobbel_fear".
std::string FearRig(BossType type) { return MonsterRig(type) + "_fear"; }
std::string PetRig(int id) { return "pet_" + std::to_string(id); }

std::string SkinIcon(int id) { return "cast/hider/B" + std::to_string(id); }
std::string BotSkinIcon(int id) { return "cast/hider/A" + std::to_string(id); }
std::string ChickIcon(int id) { return "cast/hider/I" + std::to_string(id); }
std::string ChildIcon(int id) { return "cast/hider/S" + std::to_string(id); }
std::string PetIcon(int id) { return "cast/pets/icon" + std::to_string(id); }

// The paw's icon lies in the folder of the monster it belongs to, not in one named after its rig.
std::string MonsterIcon(BossType type) {
  return type == BossType::BrummockTobbHand ? "cast/brummock_tobb/handIcon" : "cast/" + MonsterRig(type) + "/icon";
}

// Skins are set only if some were given; otherwise the skeleton keeps what it starts with. The
// animation loops on track 0.
Skeleton& Figure(Object& parent, std::string name, std::string_view rig, const FigureOptions& options) {
  Object& object = parent.AddChild(std::move(name), options.at);
  object.SetLocalScale(options.scale);
  Skeleton& skeleton = object.Add<Skeleton>(rig);
  if (!options.skins.empty()) skeleton.SetSkins(options.skins);
  skeleton.Play(0, options.animation, true);
  return skeleton;
}

// The controller goes on the skeleton's own object, so the two share one lifetime.
SpineAnimationController& ControlledFigure(Object& parent, std::string name, std::string_view rig,
                                           const FigureOptions& options) {
  Skeleton& skeleton = Figure(parent, std::move(name), rig, options);
  return skeleton.GetObject().Add<SpineAnimationController>(skeleton);
}

// Uses only the place and scale of the options, so a figure's own can be passed unchanged. The
// picture is a child, which leaves the returned object at the figure's scale: at 0.5 the picture
// ends up at 0.5 * 2 = 1, its drawn size.
Object& Shadow(Object& parent, std::string name, const FigureOptions& options) {
  Object& object = parent.AddChild(std::move(name), options.at + kBehindFeet);
  object.SetLocalScale(options.scale);
  Object& picture = object.AddChild("picture");
  picture.SetLocalScale(kDrawingScale);
  picture.Add<SpriteRenderer>(Sprite("cast/common/shadow"));
  return object;
}

// Attached under the name "carry", which the monster's rig has to know.
Object& CarryPoint(Skeleton& monster) {
  Object& point = monster.GetObject().AddChild("posCaught_character");
  monster.Attach("carry", point);
  return point;
}

// The target is a child of the monster, so it moves along with it until something places it
// elsewhere.
Object& ArmTarget(Skeleton& monster) {
  Object& target = monster.GetObject().AddChild("ik_Attack", kArmRest);
  monster.SetLimbTarget("arm", target);
  return target;
}

}  // namespace cast
