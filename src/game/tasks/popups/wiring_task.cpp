/*
 * Joins dragged wire ends to their plugs. A drag moves the end, and near a fitting plug it snaps
 * there, raises the manager's count and lets the manager close the popup once the count reaches
 * the number of wires. An end let go elsewhere returns to its start.
 */
#include "game/tasks/popups/wiring_task.h"

#include "engine/render/line_renderer.h"

namespace {

// Measured in the plug's own space from the edge of its rectangle; a finger inside is at distance
// 0.
constexpr float kReach = 20;

}  // namespace

void WireManager::CheckTask() {
  if (IsSolved()) Close();
}

// The points are kept in the line's own space, so that it doesn't lag when the canvas follows the camera.
void LineControl::OnLateUpdate() {
  LineRenderer& line = *Get<LineRenderer>();
  const Affine toLocal = GetObject().LocalToWorld().Inverse();
  line.useWorldSpace = false;
  line.points.clear();
  for (const Ref<Object>& point : points_) line.points.push_back(toLocal * point->Position());
}

void WireController::OnDrag(const Pointer& pointer) {
  if (index != 0 || connected_) return;
  UpdateLine(pointer.position);
  for (const Ref<Object>& plug : manager->plugs) {
    const Vec2 finger = pointer.LocalIn(*plug);
    if (!Fits(*plug) || Distance(finger, plug->LocalRect().Nearest(finger)) > kReach) continue;
    UpdateLine(plug->Position());
    manager->AddCompeleteWire();
    manager->CheckTask();
    return Done();
  }
}

void WireController::ReturnToRest() {
  if (!connected_) UpdateLine(startPointWire->Position());
}

void WireController::Done() {
  connected_ = true;
  lightOn->SetActive(true);
  wireIn->SetActive(false);
  Remove();
}
