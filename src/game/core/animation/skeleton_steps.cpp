/*
 * Wraps callbacks to count completions, and eases a skeleton's alpha frame by frame in a
 * coroutine.
 */
#include "game/core/animation/skeleton_steps.h"

#include "engine/scene/time.h"

namespace {

constexpr float kFadeSnap = 0.05f;

}  // namespace

Callback<> FromCompletion(int count, Callback<> callBack) {
  // Shared, because a callback is copied for each call.
  const auto completions = std::make_shared<int>(0);
  return {callBack.Owner(), [=] {
            if (++*completions >= count) callBack();
          }};
}

Routine FadeSkeleton(Ref<Skeleton> skeleton, float value, float speed, Callback<> callBack) {
  while (skeleton && skeleton->color.a != value) {
    float& alpha = skeleton->color.a;
    alpha = Lerp(alpha, value, Clamp01(speed * Time::Delta()));
    // A share of the remaining gap may never close it fully, and the loop ends only on equality,
    // hence the jump.
    if (std::abs(alpha - value) <= kFadeSnap) {
      alpha = value;
      callBack();
    }
    co_await NextFrame();
  }
}
