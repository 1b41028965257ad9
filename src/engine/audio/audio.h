#pragma once

// The mixer, as functions in a namespace: no class.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixed_block.h"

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

// The effects that a scene plays, by the scene's name. They are decoded into memory behind its curtain, and those that
// the scene before it played, and it doesn't, are let go. Without this every clip named so far is kept. An effect that
// is not in memory is still heard, from its file.
using SceneEffects = std::function<std::vector<AudioClip>(const std::string& scene)>;
void SetSceneEffects(SceneEffects effects);

// From 0 to 1, over everything.
float ListenerVolume();
void SetListenerVolume(float volume);

// Hands every block that the device plays to `tap`, on the device's thread: the whole mix and the music and the
// effects that it sums. For tools that record the game.
void Tap(std::function<void(const MixedBlock& block)> tap);
// Of the frames that the device has played, the share on which the limiter held the sound down; 0 without a device.
double LimitedShare();

}  // namespace Audio
