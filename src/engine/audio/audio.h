#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "engine/base/named_enum.h"

// Every source plays through Music or SoundFX, and both of those through Master.
NAMED_ENUM(AudioGroup, Master, Music, SoundFX);

// What all sound of a run passes through. Sound plays in real time, whatever the time scale. Without a device the
// game is silent and everything else about sound stays true: lengths, and what is playing.
namespace Audio {

// A group at this volume or below is silent.
inline constexpr float kSilentDecibels = -80;

// Makes the run audible, until its end. Without a working device it logs a warning and returns false.
bool OpenDevice();

// 0 leaves the sound as it is.
float GroupDecibels(AudioGroup group);
void SetGroupDecibels(AudioGroup group, float decibels);

// From 0 to 1, over everything.
float ListenerVolume();
void SetListenerVolume(float volume);

// Hands every block that the device plays to `tap`, on the device's thread: the whole mix, and the music in it, as
// left and right samples in turn. For tools that record the game.
void Tap(std::function<void(std::span<const float> mix, std::span<const float> music)> tap);
// Of the frames that the device has played, the share on which the limiter held the sound down; 0 without a device.
double LimitedShare();

}  // namespace Audio
