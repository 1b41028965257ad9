#pragma once

// One task: its manager and its cabinets.

#include <vector>

#include "engine/assets/sprite.h"
#include "game/tasks/popups/task_popup.h"

class Button;

// Open cabinets, one at a time, until one of the three bears shows.
class FindBearManager : public TaskPopup {
 public:
  static constexpr Vec2 kClosedSize{424, 197};
  static constexpr Vec2 kEmptySize{424, 291};
  static constexpr Vec2 kBearSize{424, 297};

  FindBearManager() : TaskPopup(MissionIngameName::FindBear) {}

  // At least three, each with its picture on its own object.
  std::vector<Ref<Button>> listButton;
  // By style: open and empty, open with a bear, closed.
  std::vector<Sprite> listCabinetDontHaveBear;
  std::vector<Sprite> listCabinetHaveBear;
  std::vector<Sprite> listButtonOff;

  void OnClickButton(int id);

  void OnCreate() override;

 private:
  struct Cabinet {
    bool hasBear = false;
    int style = 0;
  };

  void Opening() override;
  Routine SelectBtn() override;
  void Show(int id, const std::vector<Sprite>& looks, Vec2 size);

  std::vector<Cabinet> cabinets_;
  // -1 while all are shut.
  int openCabinet_ = -1;
};
