/*
 * Plays a night by turning what the player could know into one goal and a list of areas to avoid,
 * which the walker makes into a path. Popups come first, then a waiting task, then idling, and
 * only then walking. Goals and threats are looked at again at the pace of the skill's reaction
 * time, while steps along the last plan are taken in between. Objectives once noticed and grid
 * points not yet seen are remembered from one look to the next.
 */
#include "playtest/bots/night_bot.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_indicator.h"
#include "engine/scene/time.h"
#include "game/night/door_object.h"
#include "game/night/game_controller.h"
#include "game/night/hiders/character_control.h"
#include "game/night/hud/game_play_menu.h"
#include "game/night/level_controller.h"
#include "game/night/monsters/boss_manager.h"
#include "game/night/monsters/boss_marlowick.h"
#include "game/night/monsters/hazards.h"
#include "game/night/objectives/deliveries.h"
#include "game/night/objectives/stations.h"
#include "game/night/room_control.h"
#include "playtest/bots/task_gestures.h"
#include "playtest/bots/walker.h"

namespace {

// It dithers once in this many seconds.
constexpr float kDitherCycle = 2;
constexpr Vec2 kBeyondGate{0, 3};

class NightBot : public Bot {
 public:
  explicit NightBot(const NightSkill& skill) : skill_(skill) {}

  void Play(Driver& driver) override {
    const Ref<GameController> game = GameController::Instance();
    const Ref<CharacterControl> player = game->_charControl;
    if (!game->startGame || game->IsDecided() || CanvasManager::Instance()->IsHavePopupShowing()) {
      walker_.Stop(driver);
      SolveShowingTask(driver);
      return;
    }
    // A task is opened only with no threat about, and the wait stands for the time spent working
    // it out.
    if (game->activeMission != MissionIngameName::None && Threats(*player).empty()) {
      walker_.Stop(driver);
      driver.Tap("missionButton");
      return driver.Wait(skill_.puzzling);
    }
    // With dithering at 0.35 it stands for the first 0.7 s of every 2 s; at 0 the remainder is
    // never below the limit, so it never idles.
    if (std::fmod(Time::Now(), kDitherCycle) < kDitherCycle * skill_.dithering && !SeesMonster(*player)) {
      return walker_.Stop(driver);
    }
    // Between looks the walker follows the old plan, so a monster that comes into view goes
    // unheeded for up to skill_.reaction seconds.
    if (Time::Now() >= nextThought_) {
      nextThought_ = Time::Now() + skill_.reaction;
      walker_.Plan(player->Position(), Goal(*player), Threats(*player));
    }
    walker_.Step(driver, player->Position());
  }

 private:
  // In view of the camera and with no door on the straight line between the two.
  static bool CanSee(const CharacterControl& player, const BossManager& monster) {
    return Camera::MainView().Contains(monster.Position()) &&
           !Physics::Linecast(player.Position(), monster.Position(), {"Door"});
  }

  static bool SeesMonster(const CharacterControl& player) {
    return std::ranges::any_of(LevelController::Instance()->listMonster,
                               [&](const Ref<BossManager>& monster) { return CanSee(player, *monster); });
  }

  std::vector<Rect> Threats(const CharacterControl& player) const {
    std::vector<Rect> threats;
    // With more than a second of immunity left nothing counts as a threat, so the path may run
    // straight through monsters.
    if (player.timeImmortal > 1) return threats;
    for (const Ref<BossManager>& monster : LevelController::Instance()->listMonster) {
      if (CanSee(player, *monster)) threats.push_back(Rect::Around(monster->Position(), skill_.berth));
    }
    // Hazards count whether or not they can be seen, unlike the monsters above.
    for (const auto& hazard :
         LevelController::Instance()->GetObject().GetAllInChildren<BossColliderAttackController>()) {
      threats.push_back(hazard->Get<Collider>()->Bounds().Grown({1, 1}));
    }
    return threats;
  }

  Vec2 Goal(const CharacterControl& player) {
    const Ref<LevelController> level = LevelController::Instance();
    Look();
    if (Night::Current() == Night::kRace) {
      const Vec2 past = level->Room(player.currentRoomTarget).doorRoom->Position() + kBeyondGate;
      // For a door at height 10 the point beyond is at 13, and above 12 the goal becomes the
      // finish. The margin of 1 lets it switch before reaching the point exactly.
      return player.Position().y > past.y - 1 ? level->targetMoveEnd->Position() : past;
    }
    if (player.currentBox > 0) return level->startPoint->Position();

    std::vector<Vec2> places = KnownObjectives(player);
    // Starts a new round of exploring, on the first look and whenever each grid point has been in
    // view while no objective is known.
    if (places.empty() && unseen_.empty()) unseen_ = level->listPosGrid;
    if (places.empty()) places = unseen_;
    return std::ranges::min(places, {}, [&](Vec2 place) { return Distance(place, player.Position()); });
  }

  void Look() {
    const Rect view = Camera::MainView();
    std::erase_if(unseen_, [&](Vec2 point) { return view.Contains(point); });
  }

  std::vector<Vec2> KnownObjectives(const CharacterControl& player) {
    std::vector<Vec2> places;
    const auto consider = [&](const Component& objective, const Object& waypoint) {
      // Once noticed, an objective stays known after it leaves the screen or its arrow goes out.
      if (Camera::MainView().Contains(objective.Position()) || waypoint.IsActive()) known_.insert(&objective);
      if (known_.contains(&objective)) places.push_back(objective.Position());
    };
    const Ref<LevelController> level = LevelController::Instance();
    for (const auto& key : level->lstKey) {
      if (key->IsRunning()) consider(*key, key->waypoint->GetObject());
    }
    for (const auto& figure : level->listBossMarlowick) {
      if (figure->myCollider->IsRunning()) consider(*figure, *figure->waypoint);
    }
    for (const auto& station : level->listMissionIngame) {
      // A station that is waiting on a different worker is passed over, but one waiting on this
      // player remains a goal.
      const bool free = !station->IsWaiting() || station->worker.Get() == &player;
      if (station->myBox->IsRunning() && free) consider(*station, *station->waypoint);
    }
    return places;
  }

  NightSkill skill_;
  Walker walker_;
  double nextThought_ = 0;
  std::vector<Vec2> unseen_;
  std::set<const Component*> known_;
};

}  // namespace

std::unique_ptr<Bot> MakeNightBot(const NightSkill& skill) { return std::make_unique<NightBot>(skill); }
