#pragma once

// The kit tags these kinds of button, so that a tool can find "the video offer" or "the way out" on any screen.
namespace kit {

inline constexpr const char* kVideoButtonTag = "VideoButton";
inline constexpr const char* kCloseButtonTag = "CloseButton";

}  // namespace kit
