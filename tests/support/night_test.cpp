/*
 * Brings a night to the point where a test can place its own figures. Enter relaunches with a new
 * veteran save and stops at the booster shop; Start closes the shop, waits until the night runs
 * and clears the stage. Visit and TakeOffer then act on the running night.
 */
#include "support/night_test.h"

#include <algorithm>
#include <filesystem>

#include "content/kit/tags.h"

void NightTest::Enter(int night, const std::function<void(GameData&)>& editSave) {
  // A test may enter many nights, and each is to find the same player.
  game.reset();
  // Only the .dat files go, so a remote configuration or services file written before Enter still
  // counts.
  for (const auto& file : std::filesystem::directory_iterator(dataDir.Path())) {
    if (file.path().extension() == ".dat") std::filesystem::remove(file);
  }
  MakeVeteran([&](GameData& save) {
    save.SetCurrentWinCount(1);
    // Runs after the win count is set, so a test can override it.
    if (editSave) editSave(save);
  });
  LaunchToHome();
  game->StartMode(night);
  game->UntilScreen("SkillPopup");
}

void NightTest::Start() {
  game->TapWhenReady("closeButton");
  ASSERT_TRUE(game->RunUntil([] { return Game().startGame; }));
  game->Step();
  for (const auto& hider : Level().listCharacter) {
    if (hider->IsPlayer()) continue;
    SendOff(*hider);
    // Matters for a companion that the test stages again later: it then won't use its straw.
    hider.As<CharacterAI>()->botUseStraw = false;
  }
  for (const auto& monster : Level().listMonster) {
    if (monster != Game()._bossControl) SendOff(*monster);
  }
  // A companion may have dropped a straw decoy already.
  for (const Ref<Object>& actor : game->Actors()) {
    // A decoy carries the "Player" tag but has no CharacterManager, which tells it from a real
    // character.
    if (actor->tag == "Player" && !actor->Get<CharacterManager>()) SendOff(*actor);
  }
}

void NightTest::Visit(Component& visitor, const Component& place) {
  // A thing at (3, 2) gets its visitor at (3, 0.8).
  Place(visitor, place.Position() - Vec2{0, 1.2f});
  game->Wait(0.1f);
}

void NightTest::TakeOffer(const std::string& screen) {
  game->UntilScreen(screen);
  game->Wait(1);
  const auto buttons = game->Buttons();
  const auto video = std::ranges::find(buttons, kit::kVideoButtonTag, [](const auto& button) { return button->tag; });
  ASSERT_NE(video, buttons.end());
  game->Tap(Driver::PixelOf(**video));
  game->WatchAd();
  ASSERT_TRUE(game->RunUntil([&] { return !game->IsShowing(screen); }));
}
