#pragma once

#include "engine/scene/component.h"

class CharacterManager;
class DoorObject;

// One room of the race. It knows the points in it that can be walked to, hands them out as goals, and scatters the
// room's coins when the level starts.
class RoomControl : public Component {
 public:
  // The scanned area, in world units. Its first point lies width / posX left of the object and height / posY below it.
  int width = 15;
  int height = 15;
  int cellSize = 2;
  float posX = 2;
  float posY = 2;
  // The room that a point needs around it.
  float viewRadius = 0.8f;
  // The way on.
  Ref<DoorObject> doorRoom;
  int totalCoinRoom = 0;

  // Scanned at the start, unless it was given.
  std::vector<Vec2> listPosRoom;
  std::vector<Vec2> listPosCoin;

  void OnStart() override;

  // The room's own position if it has no points.
  Vec2 GetPosRoom() const;
  // Near one of these who is alive, if there is such a point.
  Vec2 GetPosRoom(const std::vector<Ref<CharacterManager>>& lstChars) const;
  const std::vector<Vec2>& GetLstPosRoom() const { return listPosRoom; }

  void GridCheck();
  Vec2 GetWorldPos(float x, float y) const;
  // Whether a wall or cabinet is too near.
  bool GetRadiusPos(Vec2 startPos) const;
  // Chooses fewer points than asked for if no more fit.
  void GetPosInstanceCoin();
  bool IsCheckPosInstanceCoin(Vec2 pos) const;
  void InstanceCoin();
};
