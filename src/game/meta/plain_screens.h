#pragma once

// Screens with no behaviour of their own: several classes of one topic.

#include "game/core/screens/base_ui.h"

// Screens with no behaviour beyond the stack's own.

class SplMenu : public BaseUI {};

// The smallest menu and popup there can be, to start a new one from.
class DemoMenu : public BaseUI {
 public:
  void Close() { Pop(); }
};

class DemoPopup : public BaseUI {
 public:
  void Close() { Pop(); }
};

// Opens the mode selection as its object starts. A scene that holds one must register a template for that screen.
class MenuSpawner : public Component {
 public:
  void OnStart() override { CanvasManager::Instance()->Push(eUIName::SelectModePopup); }
};
