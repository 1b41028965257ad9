#pragma once

#include <map>

#include "engine/input/input.h"
#include "engine/ui/pointer.h"

// Turns touches into the presses, clicks and drags of canvas elements, one finger apart from the others.
class PointerRouter {
 public:
  static PointerRouter& Current() { return PerRun<PointerRouter>(); }

  void Route(const Touch& touch);
  void Scroll(Vec2 pixel, float notches);
  // Lifts every finger without a click.
  void CancelAll();
  // Lets what is dragged keep up with a camera or a parent that moves under a resting finger.
  void DragRestingFingers();

  // The object that a finger at this pixel would land on, and the one that would get its press.
  static Ref<Object> HitAt(Vec2 pixel);
  static Ref<Object> PressTargetAt(Vec2 pixel);
  // Whether a finger on the middle of the object would press it.
  static bool IsReachable(const Object& object);
  static Vec2 CenterPixel(const Object& object);

  // Sends a press or a release from code, wherever the object is.
  static void SendDown(Object& object);
  static void SendUp(Object& object);

  // A finger landed on this object, or on nothing.
  Signal<Ref<Object>> onAnyDown;

 private:
  struct Finger {
    int id = 0;
    Vec2 downPixel;
    Vec2 pixel;
    Ref<Object> pressed;
    Ref<Object> dragged;
    bool dragging = false;
    int64_t draggedInFrame = 0;
  };

  void Down(const Touch& touch);
  void Move(Finger& finger, Vec2 pixel);
  void Lift(Finger finger, bool mayClick);

  std::map<int, Finger> fingers_;
};
