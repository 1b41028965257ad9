#pragma once

#include "engine/scene/component.h"

// Where the player lands between levels. It shows the home menu, forgets what the last level left over, and decides
// which popup, if any, greets the player.
class HomeSceneManager : public Component {
 public:
  void CheckShowPopup();
  void CheckShowOnlyPopup();
  void ShowFirstProfile();
  void ShowDaily();

  void OnCreate() override;
  void OnStart() override;

 private:
  bool isShowFirstProfile_ = false;
  bool isShowDaily_ = false;
};
