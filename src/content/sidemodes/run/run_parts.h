#pragma once

// What the run mode's builders share, as functions: no class.

#include <string_view>
#include <vector>

#include "content/kit/kit.h"
#include "engine/render/sprite_renderer.h"

class CharacterRunModeBase;

// What the run mode's builders share. The floor is at y = 0.
namespace run {

// Layers of physics: what can be stood on, the runner's body, and what ends a beam.
inline constexpr char kGroundLayer[] = "RunGround";
inline constexpr char kRunnerLayer[] = "Runner";
inline constexpr char kBeamStopLayer[] = "BeamStop";

// The two answers to a hazard have these colours on the buttons and on the signposts.
enum class Move { Jump, Slide };
inline constexpr kit::Rgb ColorOf(Move move) { return move == Move::Jump ? kit::kGreen : kit::kBlue; }

// Sorting orders on the "Default" layer, from back to front.
enum Order { kProps = -2, kShadows, kHazards, kMonster = 2, kRunner, kFlying };

// A child that shows a sprite of the sheet run/course.
Object& AddArt(Object& parent, const std::string& id, Vec2 at = {}, int order = kHazards);

struct Hazard {
  char symbol;
  const char* name;
  Move answer;
  // The origin is where the runner meets it.
  void (*build)(Object& root);
};

// Null for a symbol that is no hazard.
const Hazard* FindHazard(char symbol);
void RegisterMissiles();

CharacterRunModeBase& BuildRunner(Object& root);
// One template for each kind of monster.
std::vector<Template> ChaserTemplates();

// The layers behind, under and before the course, which drift as `course` moves.
void AddScenery(Object& level, std::string_view theme, Object& course);
void BuildLevel(Object& root, int number);
void BuildMenu(Object& root);

}  // namespace run
