#pragma once

// The builders of the sound's managers, as functions: no class.

#include "game/core/audio/audio_object_controller.h"

// The AudioManager with its mixer and its two speakers. It belongs under the persistent root.
void BuildAudioManager(Object& root);

// Gives a thing in the world a voice of its own, which grows quieter with its distance from the camera.
AudioObjectController& AddVoice(Object& object);
// A voice that plays that sound whenever the object is switched on.
SetAudioEnable& AddSoundOnEnable(Object& object, eSoundName sound, bool loop = false);
