#pragma once

// The skins' prefixes and records: several of one topic.

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "game/core/data/rows.h"

// A rig's skin is named by one of these prefixes and an id: SkinName(CharSkinPath::BirdPath, 3) is "Bird/I3".
inline std::string SkinName(std::string_view prefix, int id) { return std::string(prefix) + std::to_string(id); }

// On screens and in the side modes.
namespace CharacterSkinPath {
inline constexpr char SkinCharacterPath[] = "Char/B";
inline constexpr char SkinCharacterBotPath[] = "Char/A";
inline constexpr char WeaponPath[] = "weapon";
inline constexpr char SkinCharacterDiePath[] = "skin/B";
inline constexpr char SkinCharacterBotDiePath[] = "skin/A";
}  // namespace CharacterSkinPath

// In the nights. A figure's prefixes are the same as on screens, and are written there.
namespace CharSkinPath {
inline constexpr const char* CharacterControlPath = CharacterSkinPath::SkinCharacterPath;
inline constexpr const char* CharacterAIPath = CharacterSkinPath::SkinCharacterBotPath;
inline constexpr char ItemsPath[] = "Item/item";
inline constexpr char BirdPath[] = "Bird/I";
inline constexpr char TubePath[] = "Tube/";
}  // namespace CharSkinPath

// The looks of the nursery's seedlings; meta/nursery/children.h has their voices.
namespace Children {
inline constexpr int kSkinCount = 8;
int RandomSkin();
inline std::string Skin(int number) { return SkinName("S", number); }
}  // namespace Children

// Ids come from saves and remote records, so every look-up below allows for one that has no row: it then gives null,
// or no picture.

struct SkinResourceInfo {
  int id = 0;
  Sprite icon;
};

// The icons of the player's skins and of the companions', each in id order from 0.
struct SkinResourceData {
  std::vector<SkinResourceInfo> listSkinResource;
  std::vector<SkinResourceInfo> listSkinBot;

  const SkinResourceInfo* GetSkinResourceInfo(int id) const {
    return FindRow(listSkinResource, &SkinResourceInfo::id, id);
  }
  Sprite IconOf(int id) const { return IconIn(listSkinResource, id); }
  Sprite BotIconOf(int id) const { return IconIn(listSkinBot, id); }

  template <class Row>
  static Sprite IconIn(const std::vector<Row>& rows, int id) {
    const Row* row = FindRow(rows, &Row::id, id);
    return row ? row->icon : Sprite();
  }
};

struct PetResourceInfo {
  int id = 0;
  Sprite icon;
  // The name of its rig.
  std::string mainSkeletonDataAsset;
};

struct PetResourceData {
  // The id of wearing no pet.
  static constexpr int kNoPet = -1;

  std::vector<PetResourceInfo> listPetResource;

  const PetResourceInfo* GetPetResourceInfo(int id) const { return FindRow(listPetResource, &PetResourceInfo::id, id); }
  Sprite IconOf(int id) const { return SkinResourceData::IconIn(listPetResource, id); }
};

enum class CurrencyType { None, Coin, Diamond };

struct PriceItemConfig {
  CurrencyType currencyType = CurrencyType::None;
  int priceValue = 0;
};

struct GetNewSkinCharacterData {
  int characterID = 0;
  std::vector<int> listIdSkinGetNew;
};
