#pragma once

// The builders of every figure, as functions in a namespace: no class.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "game/core/game_enums.h"

class Object;
class Skeleton;
class SpineAnimationController;

// Every figure of the game, and the builders that put one in the world or on a canvas.
//
// A figure faces right and stands with its feet on the origin. The heights below are world units at scale 0.5, at which
// the levels show them all; on a canvas at scale 1 a figure is 200 units tall for each. Everyone has "idle".
namespace cast {

// 1.5 tall. Skins "Char/B0".."Char/B36" and "Char/A0".."Char/A8", with "Bird/I0".."Bird/I11", "Tube/tube" or
// "Tube/tube_check" on top. It is also the straw decoy ("straw") and the maze's corpse ("die_green"). Needs a Shadow.
inline constexpr char kHider[] = "hider";
inline constexpr char kChild[] = "child";  // 1.3. Skins "S0".."S7"; runs and dances as a hider does. Needs a Shadow.
inline constexpr char kChick[] = "chick";  // 0.9. Skins "Bird/I0".."Bird/I11".

// Monsters have shadows of their own, and all have "walk", "run", "attack", "attack_miss", "attack_moderun",
// "scan", "roar", "angry", "angry_loop", "dance" and "lose". The event "attack" comes kStrikeSeconds into "attack".
inline constexpr char kKorrinBird[] = "korrin_bird";      // 3.3; the shears strike 2.3 ahead.
inline constexpr char kTizzara[] = "tizzara";             // 2.9; the scythes strike 2 ahead.
inline constexpr char kBrummockTobb[] = "brummock_tobb";  // 2.4, and 2.8 wide. "jump" lasts 0.3 s.
inline constexpr char kGrobbel[] = "grobbel";             // 2. "talk"; bone "lamp".
inline constexpr char kWuzzel[] = "wuzzel";               // 2, a ball.
// 3.8. Her back is turned in "idle"; "turn" ends facing the runners. Her beams leave bone "mouth", 2.7 up.
inline constexpr char kSlowMerla[] = "slow_merla";
inline constexpr char kPlushko[] = "plushko";        // 2.7. Has a CarryPoint.
inline constexpr char kSpindrella[] = "spindrella";  // 2.8. Has a CarryPoint and an ArmTarget.
inline constexpr char kCubbetwick[] = "cubbetwick";  // 2.9. Has a CarryPoint and an ArmTarget.
// A paw that lurks in a hole at the origin. "attack" shoots it 3 to the right, 1.2 wide; "attack_top" 3 downwards.
inline constexpr char kHand[] = "brummock_hand";
inline constexpr float kStrikeSeconds = 0.3f;

inline constexpr char kMarlowick[] = "marlowick";     // 1.5. "idle1".."idle4", "hit".
inline constexpr char kDummy[] = "dummy";             // 1.3. The decoy monster, a clockwork puffball: "run", "attack".
inline constexpr char kChatBubble[] = "chat_bubble";  // 0.9, up from the tip of its tail. Shows nothing in "idle".
inline constexpr char kShield[] = "shield";           // 2.1, around a hider who stands on the origin. "spawn".
// A grate; in "attack" a flame 2.6 tall and 0.9 wide, between the events "attack" and "end_attack".
inline constexpr char kFlameVent[] = "flame_vent";
inline constexpr char kHintHand[] = "hint_hand";  // 1, fingertip on the origin. "hand_on", "hand_loop", "hand_off".
inline constexpr char kGift[] = "gift";           // 1.2. "open".

inline constexpr int kPlayerSkinCount = 37;
inline constexpr int kBotSkinCount = 9;
inline constexpr int kChickCount = 12;
inline constexpr int kChildCount = 8;
inline constexpr int kPetCount = 9;

// BossType::None is shown as the caretaker.
std::string MonsterRig(BossType type);
// The close-up whose "fear" fills a canvas when it is put in the middle at scale 1.
std::string FearRig(BossType type);
// About 0.8 tall.
std::string PetRig(int id);

// Sprite names. Icons are square, with the pivot in the middle.
std::string SkinIcon(int id);
std::string BotSkinIcon(int id);
std::string ChickIcon(int id);
std::string ChildIcon(int id);
std::string PetIcon(int id);
std::string MonsterIcon(BossType type);
inline constexpr char kBlankChickIcon[] = "cast/hider/chickBlank";  // A white silhouette.
inline constexpr char kEmptyTubeIcon[] = "cast/hider/tubeIcon";
inline constexpr char kFullTubeIcon[] = "cast/hider/tubeFullIcon";
inline constexpr char kMarlowickIcon[] = "cast/marlowick/icon";

struct FigureOptions {
  Vec2 at = {};
  float scale = 1;
  std::vector<std::string> skins = {};
  std::string_view animation = "idle";  // Looped.
};

// A child object that shows the rig: `cast::Figure(root, "ske_animation", cast::kHider, {.skins = {"Char/B4"}})`.
Skeleton& Figure(Object& parent, std::string name, std::string_view rig, const FigureOptions& options = {});
// The same, with the controller that drives it.
SpineAnimationController& ControlledFigure(Object& parent, std::string name, std::string_view rig,
                                           const FigureOptions& options = {});
// The shadow of a hider or child, as a child object with the same scale as the figure. Add it before the figure.
Object& Shadow(Object& parent, std::string name = "shadow", const FigureOptions& options = {});
// An object that stays where the feet of a monster's victim belong.
Object& CarryPoint(Skeleton& monster);
// An object that the monster's arm reaches for in its attacks.
Object& ArmTarget(Skeleton& monster);

}  // namespace cast
