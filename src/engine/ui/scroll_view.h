#pragma once

#include "engine/ui/button.h"

// A window, the object's rectangle, over a larger child that a finger drags and flings along one axis. The content's
// anchors and position are the view's to set; its size is the builder's. Add a RectMask to hide what lies outside.
class ScrollView : public Component, public DragTarget {
 public:
  Ref<Object> content;
  bool vertical = false;

  // From 0, with the content's left or top edge showing, to 1.
  float Share() const { return InverseLerp(0, Range(), offset_); }
  void SetShare(float share);

  void OnCreate() override { Place(); }
  void OnDisable() override { dragging_ = false; }
  void OnLateUpdate() override;
  void OnBeginDrag(const Pointer&) override;
  void OnDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer&) override;
  void OnWheel(float notches) override;

 protected:
  float Along(Vec2 v) const { return vertical ? v.y : v.x; }
  // How far the content can move.
  float Range() const;
  // Moves the content for one frame in which no finger holds it.
  virtual void Coast(float seconds);
  void EaseTo(float offset, float seconds);

  // How far the content has moved from its start, in canvas units.
  float offset_ = 0;

 private:
  void Place();

  float speed_ = 0;
  float offsetLastFrame_ = 0;
  bool dragging_ = false;
};

// A horizontal scroll view that comes to rest on whole pages: one for each child of the content, each as wide as the
// view. It lays the pages out itself.
class PagedView : public ScrollView {
 public:
  // Read when the view first starts, which also reports that page.
  int startingPage = 0;
  // Optional; hidden on the first and on the last page.
  Ref<Button> previousButton;
  Ref<Button> nextButton;
  Signal<int> onPageChanged;

  int Page() const { return page_; }
  void GoToPage(int page);

  void OnStart() override;
  void OnBeginDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer& pointer) override;
  void OnWheel(float notches) override;

 private:
  void Coast(float seconds) override { EaseTo(page_ * PageWidth(), seconds); }
  float PageWidth() const { return GetObject().Size().x; }
  void ShowPage(int page);

  int page_ = 0;
  float dragStartOffset_ = 0;
  double dragStartTime_ = 0;
};
