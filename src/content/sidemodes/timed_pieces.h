#pragma once

// The pieces of the timed side modes, as functions: no class.

#include "content/kit/kit.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layer.h"

class AfterImage;
class CharacterBase;
class CharacterCanvasController;
class TimedLevelMenu;

// The pieces that the red-light race and the maze are both built from.
namespace timed {

// Runners pass through each other.
inline constexpr char kRunnerLayer[] = "CrowdRunner";

// A child that shows the sprite at that scale.
SpriteRenderer& Put(Object& parent, const Sprite& sprite, Vec2 at, Sorting sorting, float scale = 1);
// A child that fills the area with the sprite.
SpriteRenderer& Fill(Object& parent, const Sprite& sprite, SpriteRenderer::Mode mode, Rect area, Sorting sorting);
// Four unseen walls around the area.
void Enclose(Object& parent, Rect area);
// A trigger that wins the level.
void AddGoal(Object& parent, Rect area);
// One of `count`, always the same for a place and a purpose: scenery costs the run no random numbers.
int Variant(Vec2 place, int purpose, int count);

struct RunnerParts {
  Ref<Object> shadow;
  Ref<AfterImage> ghost;
  Ref<CharacterCanvasController> label;
};

// Gives a runner, which has its movement component already, its body, figure, voice and name.
RunnerParts DressRunner(CharacterBase& runner, bool isPlayer);

// The settings and booster buttons.
void AddCornerButtons(TimedLevelMenu& menu);
// Returns the clock's pill.
Object& AddClock(TimedLevelMenu& menu, Vec2 at);
// The caretaker with a bubble for each speech, all hidden, over a blocker that darkens the level that much.
void AddCaretaker(TimedLevelMenu& menu, float dim, std::initializer_list<const char*> speeches);

}  // namespace timed
