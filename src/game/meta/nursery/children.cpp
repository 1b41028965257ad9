/*
 * Holds the children's voices as one repeating timer on the owner, filed under a fixed name so
 * that StopCalling needs only the owner, and each repeat draws afresh whether to sound.
 */
#include "game/meta/nursery/children.h"

#include "engine/scene/random.h"
#include "game/core/audio/audio_manager.h"

namespace Children {
namespace {

constexpr char kCalls[] = "RunSoundChildren";
constexpr float kSecondsBetweenCalls = 4;

}  // namespace

void MaybeCall(eSoundName sound) {
  if (Random::Range(0, 2) == 0) AudioManager::Instance()->Shot(sound);
}

void KeepCalling(Component& owner, eSoundName sound, float firstAfter) {
  owner.Repeat(kCalls, firstAfter, kSecondsBetweenCalls, [sound] { MaybeCall(sound); });
}

void StopCalling(Component& owner) { owner.CancelDelayed(kCalls); }

}  // namespace Children
