#pragma once

#include "game/core/singleton.h"

class Button;
class ChildrenAI;
class NavGrid;

// The nursery scene: it loads the room and serves the two buttons.
class GameChildrenController : public SingletonComponent<GameChildrenController> {
 public:
  static constexpr char kLayout[] = "MapChildren/Level_1 1";

  Ref<Button> btnSetting;
  Ref<Button> btnWarning;
  // The celebration at the end of an arrival.
  Ref<Object> objParticle;

  void InitRandomLevel();
  void OnClickSetting();
  void OnClickWarning();

  void OnStart() override;
};

// The nursery's room. It lets the rescued children and the player's character roam it, and stages the arrival of a
// child that was just rescued: the door opens, the child walks in, and the player walks up to it and dances.
class ChildrenController : public SingletonComponent<ChildrenController> {
 public:
  Ref<NavGrid> grid;
  // The spacing of the roaming points, and the room that each must have around it.
  int cellSize = 2;
  float viewRadius = 0;
  // The parents of the children and of the walkers' destinations.
  Ref<Object> character_point;
  Ref<Object> targetchar_point;
  // The player's character.
  Ref<ChildrenAI> mainAI;
  Ref<Object> transPointStartChild, transPointEndChild;
  Ref<Object> transPointStartMain, transPointEndMain;
  // The door, and where it is when closed and when open.
  Ref<Object> transDoor, transPointStartDoor, transPointEndDoor;

  std::vector<Vec2> listPosGrid;
  // The child that is arriving.
  Ref<ChildrenAI> child_AI;

  void Init();
  void GridCheck();
  Routine ScanMap();
  void Instance_CharacterControl();
  void Instance_CharAI();
  void Instance_ChildrenAI(int numberCharAI);
  // None if fewer have been rescued.
  Ref<ChildrenAI> MakeNewChild(int i);

  void RunAnimChild();
  void ChildEndPoint();
  void MainEndPoint();
  void NormalMove();

  Vec2 GetPosRoamingGrid() const;
  Vec2 GetWorldPos(int x, int y) const;
  // Whether the point is free.
  bool GetRadiusPos(Vec2 point) const;
  // A new marker for a walker to follow.
  Object& SetTargetAI();
  void RunSoundChildren();

  void OnStart() override { Init(); }
};
