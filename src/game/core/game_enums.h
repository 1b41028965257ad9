#pragma once

// The game's shared vocabulary, as enums: no class.

#include "engine/base/named_enum.h"

// The vocabulary that the whole game shares. The numbers are saved and arrive in remote records, and the names are
// sent to analytics, so neither may change.

// The mode index. Night1 to Night7 are played.
NAMED_ENUM(ModeGameType, Night1, Night2, Night3, Night4, Night5, Night6, Night7, Night8, Night9, Night10);
inline constexpr int kPlayedModeCount = 7;

// The player's role in a night: Pimbolo hides, and the three after it are the monster roles.
NAMED_ENUM(TypeCharacter, None, Pimbolo, PlushkoMonster, SpindraMonster, CubbetMonster, KorrinBird, BrummockTobb,
           BrummockTobbHand, Tizzara, SlowMerla, Grobbel, Wuzzel);
// A figure's id in a level: the player is 0, and the companions count on from 1.
inline constexpr int kPlayerCharacterId = 0;

// A kind of monster, and so also a cause of death.
NAMED_ENUM(BossType, None, Plushko, Spindrella, Cubbetwick, KorrinBird, BrummockTobb, BrummockTobbHand, Tizzara,
           SlowMerla, Grobbel, Wuzzel);

// The boosters.
NAMED_ENUM(SkillNameType, None, BoostSpeed, ShowMap, MoreTime, Shield, Magnet, DropStraw, Smallest, ShieldRGL, Balloon);

// The tasks of the night shift.
NAMED_ENUM(MissionIngameName, None, Wiring, MonitorTree, RebootWifi, ChangeTemperature, EmptyGarbage, ReplaceWaterJug,
           WashingMachine, UploadFile, ConveyorBelt, Beverage, Camera, MemoryButton, Memory2Button, PianoMemory,
           CameraTivi, CharcoalDisc, FindBear, PutBox, CloseBox);

// A currency or another kind of prize.
NAMED_ENUM(ItemResourceType, None, Coin, Diamond, Skin);

// What a reward slot holds: a skin, or an item of an ItemResourceType.
NAMED_ENUM(RewardType, None, Skin, Item);

// A kind of thing to wear.
NAMED_ENUM(SkinType, Skin, Sword, Pet);
