#include "engine/anim/ease.h"

#include "engine/base/math.h"

namespace {

constexpr float kOvershoot = 1.70158f;
// Each half of the in-out curve is squeezed, so it needs more to swing out by the same tenth.
constexpr float kInOutOvershoot = kOvershoot * 1.525f;

float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

// The In form of each family, in the order of the enum. The other two forms are mirrored from it.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return Back(t, kOvershoot); },
};

}  // namespace

float Eased(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = [&](float x) { return ease == Ease::InOutBack ? Back(x, kInOutOvershoot) : kFamilies[index / 3](x); };
  switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}
