#pragma once

// The standard easing curves. In starts slowly, Out ends slowly; Back goes a little past.
enum class Ease {
  Linear,
  // clang-format off
  InSine,    OutSine,    InOutSine,
  InQuad,    OutQuad,    InOutQuad,
  InCubic,   OutCubic,   InOutCubic,
  InQuart,   OutQuart,   InOutQuart,
  InCirc,    OutCirc,    InOutCirc,
  InBack,    OutBack,    InOutBack,
  // clang-format on
};

// The share of the way covered after the share `t` of the time: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float t);
