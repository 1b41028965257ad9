#pragma once

#include "engine/base/math.h"
#include "game/core/game_enums.h"
#include "game/core/screens/base_ui.h"

class BasePooling;
class Object;
class BoomerangRunModeController;
class CharacterMazeEscapeBase;
class CharacterRglController;
class CharacterRunModeBase;
class Component;
class MazeEscapeLevelController;
class PetController;
class RglLevelController;
class TaskPopup;
class TimedLevel;
struct ItemEffect;

// The only ways in which a scenario changes the running game other than by touch. Where touch alone would need minutes
// of play or luck to reach the situation that a test is about, the test brings it about with one of these verbs. Each
// brings about a situation that play could reach, and never sets what the test then checks; docs/playtest.md says
// why. Each takes effect at once, and the game goes on from there in the next frame.
class Staging {
 public:
  // --- Figures ---

  // Brings a figure on stage where it is, or at that world point.
  template <class T>
  static T& BringOn(T& figure) {
    figure.SetActive(true);
    return figure;
  }
  template <class T>
  static T& Place(T& figure, Vec2 at) {
    figure.SetPosition(at);
    return BringOn(figure);
  }
  // Takes a figure off stage.
  template <class T>
  static void SendOff(T& figure) {
    figure.SetActive(false);
  }
  // Fells a figure where it stands, as what catches it would: `how` is what that figure's fall takes (a run's monster
  // or hazard, or whether a red-light runner slipped on a banana).
  template <class T, class... How>
  static void Catch(T& figure, How... how) {
    figure.Dead(how...);
  }
  // A maze's monster is of that kind.
  template <class T>
  static void SetMonsterKind(T& monster, BossType kind) {
    monster.bossType = kind;
  }
  // The maze's player goes with that pet, as one chosen in the pet shop.
  static Ref<PetController> GivePet(CharacterMazeEscapeBase& player, int pet);
  // A maze's runner has reached the exit, so that the monster may no longer aim at it.
  static void LetEscape(const Ref<CharacterMazeEscapeBase>& runner);
  // The run's monster is of that kind, in place of the one that the layout set on the runner.
  static void ChaseWith(BossType kind);
  // A run's obstacle knocks the runner down for the monster.
  static void Stun(CharacterRunModeBase& runner);
  // Every harm of a run at once: an obstacle's blow, a monster's grip and its catch.
  static void HarmEveryWay(CharacterRunModeBase& runner);
  // The magnet booster wears off. (Nothing in the game calls this.)
  static void EndMagnet(CharacterRunModeBase& runner);
  // A run's thrower is one of the layouts' boomerangs.
  static void MakeBoomerang(BoomerangRunModeController& thrower);
  // A red-light runner has a revive's safe seconds, in which the doll's laser passes it over.
  static void MakeUndead(CharacterRglController& runner);

  // --- The clock and the level ---

  // The clock of a night's HUD, a maze or a red-light race shows that many seconds left.
  template <class T>
  static void SetClock(T& level, int secondsLeft) {
    level.currentTimeCountdown = secondsLeft;
  }
  // A maze's or a red-light race's clock has just run out.
  static void RunOutOfTime(TimedLevel& level);
  // The seconds that a revive adds to a red-light race's or a maze's clock, as the revive popup grants them.
  static void GiveReviveTime(RglLevelController& level, int seconds);
  static void GiveReviveTime(MazeEscapeLevelController& level, int seconds);
  // A booster is added to the running level, as the booster shop adds it.
  static void GiveBooster(SkillNameType booster);
  // A side mode's revive, at this very moment, whatever the player is doing.
  static void Revive();
  // A side mode shows its revive offer that many times before the loss.
  static void AllowRevives(int times);
  // The night is lost.
  static void LoseNight();
  // The level is lost, as its clock or its monster announces it to all who listen; `by` sends the news.
  static void AnnounceLoss(Component& by);
  // Holds the game's time still, as a pause does, or lets it go on.
  static void FreezeTime(bool frozen);

  // --- The red-light doll ---

  // The doll, watching, sees the runner move.
  static void SeeMoving(const Ref<CharacterRglController>& runner);
  // The doll starts her song from its beginning, whatever she was doing.
  static void RestartDoll();
  // The doll holds still with her back turned, until she is restarted. (Nothing in the game calls this.)
  static void HoldDoll();
  // The race's layout has no rockets.
  static void NoRockets();
  // A rocket falls on that world point.
  static Ref<BasePooling> DropRocket(Vec2 at);

  // --- Screens ---

  // A task's popup waits for the player's gestures, in place of playing itself.
  static void StopSelfPlay(TaskPopup& popup);

  // A thing that slides into its place on a screen stops where it is.
  static void StopSliding(Object& thing);

  // Opens a screen that the game opens only after long play, with the arguments that the game would give it.
  static Ref<BaseUI> Show(eUIName screen, const ScreenArgs& args = {});
  // Closes a screen as its close button does, also one that is closed already.
  static void Close(BaseUI& screen);
  // The scene that shows loads again, as leaving for it from itself does.
  static void ReloadScene();
  // A challenge has reached its last step, of those modes, and shows that step's victory.
  static void ReachLastChallengeStep(const std::vector<int>& modes);

  // --- The purse and the wardrobe ---

  // A reward is paid with its icons flying to their counter, as a victory or a gift pays it.
  static void GiveReward(ItemResourceType type, int amount, const ItemEffect& effect);
  // The night's player has picked up that many coins.
  static void SetCoinsPickedUp(int coins);
  // The skins from `first` to `last` are owned, or not.
  static void SetSkinsOwned(int first, int last, bool owned);
  // The wardrobe's offers that no button shows. (Nothing in the game calls these.)
  enum class UnshownOffer { SkinForDiamonds, SkinCoinsForVideo, PetCoinsForVideo };
  static void TakeUnshownOffer(UnshownOffer offer);
};
