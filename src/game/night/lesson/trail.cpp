/*
 * Moves the lesson's guide line and flashes its floor spots, one flash at a time for each spot.
 */
#include "game/night/lesson/trail.h"

#include "engine/anim/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "game/night/tags.h"

void TutorialLineEffect::OnUpdate() {
  // Only the fraction is kept, so the offset stays small however long the clock runs: 7.25 gives
  // 0.25.
  const double scrolled = Time::Now() * scrollSpeed;
  Get<LineRenderer>()->textureOffset = static_cast<float>(scrolled - std::floor(scrolled));
}

void LinePoint::OnTriggerEnter(Collider& other) {
  if (other.Tag() != Tags::kPlayer || std::exchange(isAction_, true)) return;
  Tween::Fade(spr_Renderer, 1, 0.2f).OnComplete({this, &LinePoint::FadeOut});
}

void LinePoint::FadeOut() {
  // Cleared as the fade-out starts, so a new crossing can flash the spot again.
  isAction_ = false;
  Tween::Fade(spr_Renderer, 0, 0.1f);
}
