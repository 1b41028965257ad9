#include "game/meta/nursery/children.h"

#include "engine/scene/random.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/skin_records.h"

namespace Children {
namespace {

constexpr char kCalls[] = "RunSoundChildren";
constexpr float kSecondsBetweenCalls = 4;

}  // namespace

int RandomSkin() { return Random::Range(0, kSkinCount); }
std::string Skin(int number) { return SkinName("S", number); }

void MaybeCall(eSoundName sound) {
  if (Random::Range(0, 2) == 0) AudioManager::Instance()->Shot(sound);
}

void KeepCalling(Component& owner, eSoundName sound, float firstAfter) {
  owner.Repeat(kCalls, firstAfter, kSecondsBetweenCalls, [sound] { MaybeCall(sound); });
}

void StopCalling(Component& owner) { owner.CancelDelayed(kCalls); }

}  // namespace Children
