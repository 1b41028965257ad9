#pragma once

// The kinds of pooled object, as an enum: no class.

#include "engine/base/named_enum.h"

// The kinds of object that are taken from pools.
NAMED_ENUM(ePrefabPool, None, ItemRewardUIShow, ItemShowUIPrefab, ItemShowSpritePrefab, Character_Control, Character_AI,
           BossPlushko_Control, BossPlushkoAI, BossSpindraAI, BossSpindra_Control, BossCubbetAI, BossCubbet_Control,
           LeavesEmptyGarbageTask, Blood, ShieldBreakVFX, BeamRedStartLaser, BeamRedEndLaser, WarningPrefab,
           RocketModeRun, BoomerangPrefab, BoomExplosionVFX, ObstacleExplosionVFX, CoinItemIngame, ConfettiExplosionVFX,
           VfxCollectCoin, VfxCollectCoinLocal, SmokeRunVFX, SmokeJumpUp, SmokeJumpDown, VfxCollectDiamondLocal,
           CharacterStraw, DummyBoss, SoulExplosion, KeyLevel, CharacterDie, BossKorrinBirdAI, BossBrummockTobbAI,
           BossTizzaraAI, BossMarlowickAI, Pet, FlashMagic, ItemCollectDisplay, ChildrenAI, FlashStarVFX, RocketRgl);
