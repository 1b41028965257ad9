/*
 * Moves a piece with the finger, keeping the gap measured at the grasp, and passes grasp and drop
 * to the subclass.
 */
#include "game/tasks/popups/dragged_piece.h"

void DraggedPiece::OnBeginDrag(const Pointer& pointer) {
  dragging_ = false;
  offset_ = pointer.LocalIn(*GetObject().Parent()) - GetObject().LocalPosition();
  if (canCheck) Grasped();
}

void DraggedPiece::OnDrag(const Pointer& pointer) {
  // The exchange skips the first drag event; the piece moves from the second on.
  if (!canCheck || !std::exchange(dragging_, true)) return;
  GetObject().SetLocalPosition(Constrain(pointer.LocalIn(*GetObject().Parent()) - offset_));
}

void DraggedPiece::OnEndDrag(const Pointer&) {
  dragging_ = false;
  if (canCheck) Dropped();
}
