#pragma once

// The children's voices, as functions in a namespace: no class.

#include "game/core/audio/audio_names.h"
#include "game/core/data/skin_records.h"

class Component;

// The rescued children's voices; their looks are beside the other skins.
namespace Children {

// Plays the sound, or with even odds doesn't.
void MaybeCall(eSoundName sound);
// Makes that call every few seconds, until StopCalling or the owner's end.
void KeepCalling(Component& owner, eSoundName sound, float firstAfter);
void StopCalling(Component& owner);

}  // namespace Children
