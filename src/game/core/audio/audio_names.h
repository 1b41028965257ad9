/*
 * Lists the keys of the music and of the effects as two named enums, whose values can be walked
 * and turned into text at run time. AudioManager builds its tables that way, visiting each value
 * but None and asking for the clips under its name. The text is the link between a key and its
 * sounds, so a key and its recipe must be renamed together.
 */
#pragma once

// The sounds' names, as enums: no class.

#include "engine/base/named_enum.h"

// Each key has a recipe of the same name under assets/sounds.

NAMED_ENUM(eMusicName, None, BgMenu, BgGameplay, BgGameplayMode1, BgGameplayMode2, BgGameplayMode3, BgGameplayMode4,
           BgGameplayMode5, BgGameplayMode6, BgChild, BgGameplayMode7);

// Names count letter for letter, so even an unusual spelling such as LazerRgl has to match its
// recipe. None has no clips and is what SetAudioEnable starts with, so a component left at that
// value starts no sound.
NAMED_ENUM(eSoundName, None, ButtonClick, CollectCoin, CollectDiamond, CollectItem, CharacterTalk, CharacterFootStep,
           WarningTime, SuccessReward, Lose, Victory, BodyHitExpressions, Helpme, DoorOpen, DoorClose, Wee,
           UnlockAchievement, Error, OpenCabinet, CloseCabinet, MonsterFootStep_L, MonsterFootStep_R, CollectedItem,
           CubbetAttack, CompleteTask, ClickMiniTaskBtn, TurnOnCamera, WifiProgress, SwitchLevelButton,
           OpenMinitaskCabinet, FillWater, SliderCardComplete, SliderCardFail, CloseCartonBox, FindBearComplete,
           TheCanFall, ClickRemember, ShowRemember, MusicPlayer, TapeStickers, Success, Pop, Achievement, FearBoss,
           piano0, piano1, piano2, piano3, piano4, Upload, SuccessMarbles, NeatCollect, Jump, Slide, JumpParkure,
           RunScream, OpenTheDoor, ClapItem, ShieldActive, SwordFast, Flame, HitObstacle, AngryBoss, DummyAppear,
           DummyBye, DummyChase, Remove, PlayerLaugh, BossSlowMerlaTurn, BossSlowMerlaTurnBack, BossSlowMerlaAttack,
           BossTizzaraAttackRunMode, BossBrummockTobbAttackRunMode, BossWuzzelAttackRunMode,
           BossKorrinBirdAttackRunMode, CollectBird, BrummockTobbHandAttack, BossPunch, BossKorrinBirdAppear,
           BossTizzaraAppear, BossBrummockTobbAppear, Explosion, Blood, ObstacleExplosion, LaserBeam, TizzaraKill,
           TizzaraLose, Cry, SoulExplosion, Clock, SpendItem, CollectDiamondInGame, TargetObjectFinished, Checked,
           GrobbelTalk, PetVoice, QuestReward, ProgressRun, ProgressShow, ChildrenLaugh, ChildrenHelp, MonsterCollect,
           FallingScream, KorrinBirdRoar, LazerRgl, Star, ChildAchievement);
