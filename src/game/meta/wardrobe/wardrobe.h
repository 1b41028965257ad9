#pragma once

// What the shops share, as functions in a namespace: no class.

#include "engine/scene/ref.h"
#include "game/core/audio/audio_names.h"
#include "game/core/game_enums.h"

class Image;
class Skeleton;

// What the shops, offers and prizes all do with a skin or a pet.
namespace Wardrobe {

bool Owns(SkinType type, int id);
int Worn(SkinType type);
void Wear(SkinType type, int id);
void UnlockAndWear(SkinType type, int id);

// Ids come from saves and remote records: an unknown one shows no picture.
void ShowIcon(Image& image, SkinType type, int id);
void ShowSkin(Ref<Skeleton> figure, int id);
// The pet then stands still until it is given an animation.
void ShowPet(Ref<Skeleton> figure, int id);

// The sound, with a whoop of joy on top.
void Cheer(eSoundName sound);
// Lets the victory popup, if there is one, go on with what follows a win.
void ReturnToVictory();

}  // namespace Wardrobe
