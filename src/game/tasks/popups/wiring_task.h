#pragma once

// One task: its manager, its wires and lines.

#include <vector>

#include "engine/ui/pointer.h"
#include "game/tasks/popups/task_popup.h"

// Drag the loose end of each wire to its plug.
class WireManager : public TaskPopup {
 public:
  WireManager() : TaskPopup(MissionIngameName::Wiring, Report::AfterAnimation) {}

  std::vector<Ref<Object>> wireObj;
  // A plug takes the end whose parent has the same name as its own.
  std::vector<Ref<Object>> plugs;

  void AddCompeleteWire() { ++completeWire_; }
  void CheckTask();

 private:
  bool IsSolved() const override { return completeWire_ >= std::ssize(wireObj); }

  int completeWire_ = 0;
};

// Keeps the line on its object running through a list of objects.
class LineControl : public Component {
 public:
  void SetUpLine(std::vector<Ref<Object>> points) { points_ = std::move(points); }

  void OnLateUpdate() override;

 private:
  std::vector<Ref<Object>> points_;
};

// The loose end of a wire. It removes itself once it is plugged in.
class WireController : public Component, public DragTarget {
 public:
  Ref<WireManager> manager;
  // Only ends with 0 can be dragged.
  int index = 0;
  Ref<LineControl> lir;
  std::vector<Ref<Object>> points;
  Ref<Object> startPointWire;
  // Shown and hidden by the connection.
  Ref<Object> lightOn;
  Ref<Object> wireIn;

  bool Fits(const Object& plug) const { return plug.Parent()->name == GetObject().Parent()->name; }
  void UpdateLine(Vec2 position) { SetPosition(position); }
  void Done();

  void OnStart() override { lir->SetUpLine(points); }
  // A loss may have taken the popup from under the finger.
  void OnEnable() override { ReturnToRest(); }
  void OnDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer&) override { ReturnToRest(); }

 private:
  void ReturnToRest();

  bool connected_ = false;
};
