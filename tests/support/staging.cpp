/*
 * Carries out the staging verbs by calling the game's own methods or setting its fields, on an
 * object passed in or on a live singleton. Nothing here steps the engine, so the test must run
 * frames to see what follows. A verb that goes through an Instance() needs the scene or popup that
 * provides it: a run for ChaseWith, a red-light race for the doll's verbs, the wardrobe's popups
 * for TakeUnshownOffer.
 */
#include "support/staging.h"

#include "content/nights/figures.h"
#include "engine/anim/tween.h"
#include "engine/scene/time.h"
#include "game/characters/pets.h"
#include "game/core/data/game_data.h"
#include "game/core/events.h"
#include "game/core/loading/scene_load_manager.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/core/run_state.h"
#include "game/meta/wardrobe/pet_popup.h"
#include "game/meta/wardrobe/skin_popup.h"
#include "game/night/game_controller.h"
#include "game/results/live_level.h"
#include "game/rewards/add_item_effect_manager.h"
#include "game/sidemodes/game_manager.h"
#include "game/sidemodes/maze/character_maze_escape_base.h"
#include "game/sidemodes/maze/maze_escape_level_controller.h"
#include "game/sidemodes/rgl/boss_slow_merla_controller.h"
#include "game/sidemodes/rgl/character_rgl_controller.h"
#include "game/sidemodes/rgl/rgl_level_controller.h"
#include "game/sidemodes/run/chaser.h"
#include "game/sidemodes/run/projectiles.h"
#include "game/sidemodes/run/run_mode_level.h"
#include "game/sidemodes/run/runner.h"
#include "game/tasks/popups/task_popup.h"

// The player holds the new pet before SetDataPet chooses which one it is.
Ref<PetController> Staging::GivePet(CharacterMazeEscapeBase& player, int pet) {
  const Ref<PetController> given = Instantiate("pet", nights::BuildPet).Get<PetController>();
  player.petControl = given;
  given->SetDataPet(pet);
  return given;
}

// Takes the runner off the level's list of targets and does no more; the figure isn't moved or
// hidden here.
void Staging::LetEscape(const Ref<CharacterMazeEscapeBase>& runner) {
  MazeEscapeLevelController::Instance()->RemoveCharacterAliveCanTarget(runner);
}

void Staging::ChaseWith(BossType kind) {
  RunModeLevelController& level = *RunModeLevelController::Instance();
  // The layout's monster goes before its successor is known, so `kind` has to be one that
  // bossPrefab can build. Otherwise the level is left pointing at a destroyed monster.
  level.bossRunModeControl->GetObject().Destroy();
  // A template shows its kind only once it is built, so each one is built and the wrong ones are
  // destroyed again. With templates of kinds A, B and C, asking for B builds all three and keeps
  // the second.
  for (const Template& build : RunModeLevelManager::Instance()->bossPrefab) {
    const Ref<BossRunModeBase> monster = Instantiate("monster", build, level.bossStartPosSpawn).Get<BossRunModeBase>();
    if (monster->bossType == kind) {
      level.bossRunModeControl = monster;
    } else {
      monster->GetObject().Destroy();
    }
  }
}

void Staging::Stun(CharacterRunModeBase& runner) { runner.Stun(); }

// The three calls come with no frame between them, so the catch meets a runner that was stunned
// and gripped in the same instant.
void Staging::HarmEveryWay(CharacterRunModeBase& runner) {
  runner.Stun();
  runner.StopCharacterCatch();
  runner.Dead(RunModeDeadType::Plushko);
}

void Staging::EndMagnet(CharacterRunModeBase& runner) { runner.DisableMagnet(); }

void Staging::MakeBoomerang(BoomerangRunModeController& thrower) { thrower.isBoomerang = true; }

void Staging::MakeUndead(CharacterRglController& runner) { runner.isUndead = true; }

// Sets the flag and the count together, so that a clock with seconds left never goes with a time
// that is up.
void Staging::RunOutOfTime(TimedLevel& level) {
  level.isTimeUp = true;
  level.currentTimeCountdown = 0;
}

// The two levels have differently named methods for this; the overloads give tests one verb for
// both.
void Staging::GiveReviveTime(RglLevelController& level, int seconds) { level.SetMoreTimeReviveRGL(seconds); }

void Staging::GiveReviveTime(MazeEscapeLevelController& level, int seconds) { level.SetMoreTimeRevive(seconds); }

void Staging::GiveBooster(SkillNameType booster) { LiveLevel::GiveBooster(booster); }

void Staging::Revive() { GameManager::Instance()->Revive(); }

// Changes the limit only, and not any tally of offers already made.
void Staging::AllowRevives(int times) { GameManager::Instance()->maxCountShowRevive = times; }

// Raises the flag without posting EventID::Lose. AnnounceLoss does the reverse: it posts the event
// and leaves this flag to others.
void Staging::LoseNight() { GameController::Instance()->isLose = true; }

void Staging::AnnounceLoss(Component& by) { PostEvent(&by, EventID::Lose); }

// Letting go sets the scale to 1, whatever it was before the freeze.
void Staging::FreezeTime(bool frozen) { Time::SetScale(frozen ? 0 : 1); }

void Staging::SeeMoving(const Ref<CharacterRglController>& runner) {
  RglLevelController::Instance()->AddCharacterMoving(runner);
}

void Staging::RestartDoll() { RglLevelController::Instance()->bossSlowMerlaController->BossStart(); }

void Staging::HoldDoll() { RglLevelController::Instance()->bossSlowMerlaController->PauseMe(); }

// Clears the layout's flag; a rocket that is already out is not removed here.
void Staging::NoRockets() { RglLevelController::Instance()->isRocket = false; }

// The rocket comes from the game's pool, at half scale, and not from a fresh Instantiate.
Ref<BasePooling> Staging::DropRocket(Vec2 at) {
  constexpr Vec2 kScale{0.5f, 0.5f};
  return PoolingManager::Instance()->GetObject(ePrefabPool::RocketRgl, {.position = at, .scale = kScale});
}

Ref<BaseUI> Staging::Show(eUIName screen, const ScreenArgs& args) {
  return CanvasManager::Instance()->Push(screen, args);
}

// Stops just the routine named kSelfPlay; the popup's other routines go on.
void Staging::StopSelfPlay(TaskPopup& popup) { popup.StopRoutine(TaskPopup::kSelfPlay); }

void Staging::StopSliding(Object& thing) { Tween::Kill(thing); }

void Staging::Close(BaseUI& screen) { screen.Pop(); }

void Staging::ReloadScene() { SceneLoadManager::Instance()->LoadCurrentScene(); }

// The state is complete before the popup is pushed, so the popup can read it as it opens. The
// index counts from 0: three modes give 2. An empty list would give -1, so pass at least one mode.
void Staging::ReachLastChallengeStep(const std::vector<int>& modes) {
  RunState& challenge = RunState::Shared();
  challenge.isPlayChallenge = true;
  challenge.listIdModeChallenge = modes;
  challenge.currentIndexModeChallenge = static_cast<int>(modes.size()) - 1;
  Show(eUIName::VictoryChallengePopup);
}

void Staging::GiveReward(ItemResourceType type, int amount, const ItemEffect& effect) {
  AddItemEffectManager::Instance()->ShowItemsUI(type, amount, effect);
}

void Staging::SetCoinsPickedUp(int coins) { GameController::Instance()->coinValue = coins; }

void Staging::SetSkinsOwned(int first, int last, bool owned) {
  // Both ends are included: 3 to 5 changes skins 3, 4 and 5. A `first` above `last` changes
  // nothing.
  for (int skin = first; skin <= last; ++skin) {
    if (owned) {
      GameData::Instance()->UnlockSkin(skin);
    } else {
      GameData::Instance()->LockSkin(skin);
    }
  }
}

// Calls the popup's handler directly, since there is no button to tap. The two skin offers need
// SkinPopup to be live, the pet offer PetPopup.
void Staging::TakeUnshownOffer(UnshownOffer offer) {
  switch (offer) {
    case UnshownOffer::SkinForDiamonds: return SkinPopup::Instance()->UnlockWithDiamond();
    case UnshownOffer::SkinCoinsForVideo: return SkinPopup::Instance()->CoinAdsClick();
    case UnshownOffer::PetCoinsForVideo: return PetPopup::Instance()->CoinAdsClick();
  }
}
