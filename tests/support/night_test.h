#pragma once

#include "game/core/data/game_data.h"
#include "game/night/game_controller.h"
#include "game/night/hiders/character_ai.h"
#include "game/night/hiders/character_control.h"
#include "game/night/hud/game_play_menu.h"
#include "game/night/level_controller.h"
#include "game/night/monsters/roaming_boss.h"
#include "game/night/objectives/deliveries.h"
#include "support/play_test.h"

// A night in the real application, as a stage on which a test puts just the figures that it is about.
class NightTest : public PlayTest {
 protected:
  // From the night's card to the booster shop, for a player who has won before.
  void Enter(int night, const std::function<void(GameData&)>& editSave = {});
  // Closes the shop, and sends all but the player off stage.
  void Start();
  void Begin(int night) {
    Enter(night);
    Start();
  }

  // Brings a figure on stage, that far from the player's start. The ground there is open 5 to either side.
  template <class T>
  T& Stage(T& figure, Vec2 fromStart) {
    return Place(figure, Level().PlayerSpawnPoint() + fromStart);
  }
  // Puts a figure on a thing, and gives the contact time to arrive.
  void Visit(Component& visitor, const Component& place);
  // Takes the video that the showing offer is made for.
  void TakeOffer(const std::string& screen);

  static GameController& Game() { return *GameController::Instance(); }
  static LevelController& Level() { return *LevelController::Instance(); }
  static GamePlayMenu& Hud() { return *GamePlayMenu::Instance(); }
  static CharacterControl& Player() { return *Game()._charControl; }
  static CharacterAI& Companion(int id) { return *Level().listCharacter.at(id).As<CharacterAI>(); }
  // The one spawned last.
  static RoamingBoss& Monster() { return *Level().listMonster.back().As<RoamingBoss>(); }
};
