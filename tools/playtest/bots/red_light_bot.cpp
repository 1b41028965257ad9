/*
 * Crosses the track by first standing still for as long as it takes to record when each spot is
 * deadly, then planning one way to the last column and following it. The record is a table of
 * spots by moments of the hazards' repeating cycle, so a look at the clock tells what a spot will
 * be like a little later. While following, it sets off from a spot free of danger only if the run
 * to the next such spot fits both the hazards and the doll's song, or once its patience is spent.
 */
#include "playtest/bots/red_light_bot.h"

#include <bitset>
#include <queue>

#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "game/characters/controls/single_joystick.h"
#include "game/sidemodes/rgl/boss_slow_merla_controller.h"
#include "game/sidemodes/rgl/character_rgl_controller.h"
#include "game/sidemodes/rgl/rgl_hazards.h"
#include "game/sidemodes/rgl/rgl_level_controller.h"
#include "game/sidemodes/rgl/rgl_menu.h"

namespace {

// The track as a lattice of spots, and the hazards' beat as a ring of moments.
constexpr float kSpacing = 0.2f;
constexpr Vec2 kFirstSpot{-9, -3.3f};
constexpr int kColumns = 85;
constexpr int kRows = 33;
constexpr int kSpots = kColumns * kRows;
constexpr int kMoments = 45;
constexpr float kMoment = LaserRGLController::kCycleSeconds / kMoments;
// The runner's feet, and some room to spare.
constexpr Vec2 kFootprint{0.5f, 0.38f};
// After so long without a gap it takes its chance.
constexpr float kPatience = 14;

// Spots are numbered row by row: 86 is column 1 of row 1, at (-8.8, -3.1). The last column lies at
// x = 7.8.
Vec2 PlaceOf(int spot) { return kFirstSpot + Vec2{float(spot % kColumns), float(spot / kColumns)} * kSpacing; }

// Rounds to the nearest spot and clamps to the lattice, so any place gives a valid index.
int SpotAt(Vec2 place) {
  const Vec2 steps = (place - kFirstSpot) / kSpacing;
  return Clamp<int>(std::lround(steps.y), 0, kRows - 1) * kColumns + Clamp<int>(std::lround(steps.x), 0, kColumns - 1);
}

int MomentIn(float seconds) { return static_cast<int>((Time::Now() + seconds) / kMoment) % kMoments; }

// How long a runner can count on moving from now.
float GreenLeft(const BossSlowMerlaController& doll) {
  constexpr float kShortestSong = 1.6f;
  constexpr float kPartOfTurn = 0.3f;
  // Zero makes Heading stand still on a spot that is free of danger.
  if (doll.currentState == BossSlowMerlaState::Turn || doll.currentState == BossSlowMerlaState::Patrol) return 0;
  // A song without a known end is taken as the shortest, giving 1.6 + 0.3 = 1.9 s.
  return (std::isinf(doll.SongLeft()) ? kShortestSong : doll.SongLeft()) + kPartOfTurn;
}

class RedLightBot : public Bot {
 public:
  void Play(Driver& driver) override {
    if (!RglMenu::IsInstanceValid() || RglMenu::Instance()->IsCovered()) return driver.Up();
    const RglLevelController& level = *RglLevelController::Instance();
    // Frames may skip a moment, so watching can last more than one cycle. Planning any sooner
    // would take unwatched moments for harmless ones.
    if (!watched_.all()) return Watch(*level.objTraps);
    if (way_.empty()) PlanFrom(SpotAt(level.characterControl->Position()));
    const Vec2 heading = level.characterControl->IsCanCheckCharacter() ? Heading(level) : Vec2{};
    driver.Tilt(RglMenu::Instance()->joystick->GetObject(), heading);
  }

 private:
  void Watch(const Object& traps) {
    const int moment = MomentIn(0);
    watched_.set(moment);
    for (const Ref<RLGLObstacleBase>& hazard : traps.GetAllInChildren<RLGLObstacleBase>()) {
      const Ref<Collider> zone = hazard->Get<Collider>();
      if (!zone->IsLive()) continue;
      const Rect near = zone->Bounds().Grown(kFootprint);
      for (int spot = 0; spot < kSpots; ++spot) {
        // The cheap tests on bounds and on what is already marked spare most spots the physics
        // query below.
        if (!near.Contains(PlaceOf(spot)) || danger_[spot][moment]) continue;
        danger_[spot][moment] = Contains(Physics::OverlapBox(PlaceOf(spot), kFootprint), zone);
      }
    }
  }

  // The cheapest way to the last column, where a spot costs more the longer it is deadly.
  void PlanFrom(int start) {
    std::vector<float> cost(kSpots, INFINITY);
    std::vector<int> cameFrom(kSpots, -1);
    std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>> open;
    open.push({cost[start] = 0, start});
    // The queue can't run dry before the last column, as even the deadliest spots have a finite
    // cost.
    while (open.top().second % kColumns != kColumns - 1) {
      const int spot = open.top().second;
      open.pop();
      for (const Vec2 step : {Vec2{1, 0}, {1, 1}, {1, -1}, {0, 1}, {0, -1}, {-1, 0}, {-1, 1}, {-1, -1}}) {
        const int next = SpotAt(PlaceOf(spot) + step * kSpacing);
        const float share = static_cast<float>(danger_[next].count()) / kMoments;
        // A spot deadly in 9 of 45 moments costs 3 + 8 * 0.2 = 4.6 for each unit of length; above
        // 0.6 it is crossed only if any way round costs more.
        const float toll = share > 0.6f ? 1000 : share > 0 ? 3 + 8 * share : 1;
        const float total = cost[spot] + step.Length() * toll;
        if (total >= cost[next]) continue;
        cameFrom[next] = spot;
        open.push({cost[next] = total, next});
      }
    }
    // Walks back from the goal to the start, whose cameFrom stays -1, so the front of way_ is
    // where the runner stands.
    for (int spot = open.top().second; spot >= 0; spot = cameFrom[spot]) way_.push_front(spot);
  }

  Vec2 Heading(const RglLevelController& level) {
    const CharacterRglController& player = *level.characterControl;
    const float green = GreenLeft(*level.bossSlowMerlaController);
    // On a red light it freezes only where no hazard strikes; on a deadly spot it keeps moving.
    if (level.IsPatroling() || (green == 0 && danger_[way_.front()].none())) return {};
    // The last spot is never removed, so way_ stays filled and the way is planned just once.
    if (way_.size() > 1 && Distance(player.Position(), PlaceOf(way_.front())) < 0.03f) {
      const bool isSafeHere = danger_[way_.front()].none();
      if (isSafeHere && !CanCross(player.currentSpeed, green) && (waited_ += Time::Delta()) < kPatience) return {};
      waited_ = 0;
      way_.pop_front();
    }
    return (PlaceOf(way_.front()) - player.Position()).Normalized();
  }

  // Whether setting off now would bring it to the next safe spot unharmed, and before the doll looks.
  bool CanCross(float speed, float green) const {
    float seconds = 0;
    for (size_t i = 1; i < way_.size(); ++i) {
      seconds += Distance(PlaceOf(way_[i - 1]), PlaceOf(way_[i])) / speed;
      const auto& danger = danger_[way_[i]];
      // A neighbouring spot free of danger is worth the step whatever the song; one further off
      // must be reached before the green runs out.
      if (danger.none()) return i == 1 || seconds < green;
      // Checks a moment either side as well, to allow for arriving slightly early or late.
      if (danger[MomentIn(seconds - kMoment)] || danger[MomentIn(seconds)] || danger[MomentIn(seconds + kMoment)]) {
        return false;
      }
    }
    return true;
  }

  std::bitset<kMoments> watched_;
  // Indexed by spot, then by moment of the cycle; a set bit means the hazard was seen to reach a
  // runner there.
  std::array<std::bitset<kMoments>, kSpots> danger_;
  std::deque<int> way_;
  float waited_ = 0;
};

}  // namespace

std::unique_ptr<Bot> MakeRedLightBot() { return std::make_unique<RedLightBot>(); }
