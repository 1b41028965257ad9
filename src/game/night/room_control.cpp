/*
 * Scans a room for open points, then picks spaced points among them and puts a coin on each.
 * OnStart keeps that order because each step reads the list that the one before it filled. The
 * same points later serve as goals through GetPosRoom.
 */
#include "game/night/room_control.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/random.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/night/roaming_points.h"
#include "game/night/tags.h"

namespace {

constexpr float kNearHider = 1.5f;
constexpr float kCoinSpacing = 2;
constexpr int kDrawsPerCoin = 30;

}  // namespace

void RoomControl::OnStart() {
  if (listPosRoom.empty()) GridCheck();
  GetPosInstanceCoin();
  InstanceCoin();
}

Vec2 RoomControl::GetPosRoom() const { return listPosRoom.empty() ? Position() : Random::Pick(listPosRoom); }

Vec2 RoomControl::GetPosRoom(const std::vector<Ref<CharacterManager>>& lstChars) const {
  const std::vector<Vec2> near = PointsNearTheLiving(listPosRoom, lstChars, kNearHider);
  return near.empty() ? GetPosRoom() : Random::Pick(near);
}

void RoomControl::GridCheck() {
  listPosRoom.clear();
  // Whole-number division drops the remainder: 15 / 2 gives seven columns, 0 to 6.
  for (int i = 0; i < width / cellSize; ++i) {
    for (int j = 0; j < height / cellSize; ++j) {
      const Vec2 point = GetWorldPos(i, j);
      if (!GetRadiusPos(point)) listPosRoom.push_back(point);
    }
  }
}

Vec2 RoomControl::GetWorldPos(float x, float y) const {
  // With the default sizes and the room at (10, 0), point (0, 0) is (20, 0) - (17.5, 7.5) = (2.5,
  // -7.5).
  return (Position() + Vec2{x, y}) * cellSize - (Vec2{width / posX, height / posY} + Position());
}

bool RoomControl::GetRadiusPos(Vec2 startPos) const {
  return std::ranges::any_of(Physics::OverlapCircle(startPos, viewRadius), [](const Ref<Collider>& collider) {
    return collider->Tag() == Tags::kWall || collider->Tag() == Tags::kCabinet;
  });
}

void RoomControl::GetPosInstanceCoin() {
  // The cap on draws ends the loop when the spacing leaves no place: three coins get at most 90
  // draws. If the room has no points, each draw gives its own position, so at most one coin is
  // added.
  for (int draw = 0; draw < totalCoinRoom * kDrawsPerCoin && std::ssize(listPosCoin) < totalCoinRoom; ++draw) {
    const Vec2 point = GetPosRoom();
    if (IsCheckPosInstanceCoin(point)) listPosCoin.push_back(point);
  }
}

bool RoomControl::IsCheckPosInstanceCoin(Vec2 pos) const { return KeepsAway(pos, listPosCoin, kCoinSpacing); }

void RoomControl::InstanceCoin() {
  for (const Vec2 point : listPosCoin) {
    PoolingManager::Instance()->GetObject(ePrefabPool::CoinItemIngame, {GetObject(), point});
  }
}
