#pragma once

// What the red-light race's builders share, as functions: no class.

#include "content/sidemodes/timed_pieces.h"
#include "engine/base/named_enum.h"

class RglLevelController;
class TextMap;

// The whole race fits on one screen, so that the doll is always in sight.
namespace rgl {

// Where runners can go. The hazards stand on unit cells between the two lines.
inline constexpr Rect kTrack{{-11.3f, -3.6f}, {11.3f, 3.4f}};
inline constexpr float kStartLine = -8.2f;
inline constexpr float kFinishLine = 7.4f;
inline constexpr Vec2 kHazardsMiddle{-0.5f, -0.1f};
inline constexpr Vec2 kDollAt{9.5f, -1.5f};

// Layers of physics: the computer runners, the unseen fenders that only they bump into, and the diamonds that they
// leave for the player.
inline constexpr char kRivalLayer[] = "RivalRunner";
inline constexpr char kFenderLayer[] = "Fender";
inline constexpr char kPrizeLayer[] = "RacePrize";

// The order of drawing within the "Ground" layer.
enum GroundOrder { kLawn = -20, kLanes, kMarkings, kWash, kKerbs, kTrapBeds, kTrapBlades, kPlayerRing };

// What the doll's rhythm means for a runner. Amber is the end of her song; red starts as she begins to turn, which
// leaves the length of her turn to stop in.
NAMED_ENUM(Light, Off, Green, Amber, Red);

Color ColorOf(Light light);
// Calls `show` in every frame for as long as the object is active.
void FollowLight(Object& object, std::function<void(Light)> show);
// The ways in which the track itself tells the light: its rim, the lamps, the doll's notes, the player's ring.
void AddSignals(Object& root, const RglLevelController& level);

// `track` is "sand", "clay", "slate" or "moss".
void BuildScenery(Object& root, const std::string& track);
void BuildTraps(Object& root, const TextMap& map);
void BuildRocket(Object& root);
void BuildMenu(Object& root);

inline Sprite Harvest(const std::string& id, const Palette& palette = {}) {
  return {"sidemodes/harvest/" + id, palette};
}

}  // namespace rgl
