#pragma once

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

}  // namespace Audio
