#pragma once

#include <string>

#include "game/core/audio/audio_names.h"

class Component;

// The rescued children's looks and voices.
namespace Children {

inline constexpr int kSkinCount = 8;

int RandomSkin();
std::string Skin(int number);

// Plays the sound, or with even odds doesn't.
void MaybeCall(eSoundName sound);
// Makes that call every few seconds, until StopCalling or the owner's end.
void KeepCalling(Component& owner, eSoundName sound, float firstAfter);
void StopCalling(Component& owner);

}  // namespace Children
