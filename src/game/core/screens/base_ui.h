#pragma once

#include <map>

#include "engine/base/named_enum.h"
#include "game/core/events.h"
#include "game/core/singleton.h"

// The layers of the screen stack, from the bottom up.
NAMED_ENUM(eUIType, Menu, Popup, AlwaysOnTop);

NAMED_ENUM(eUIName, None, HomeMenu, GamePlayMenu, SplMenu, RunModeMenu, BattleMenu, WatingRoomMenu, TutorialPlayMenu,
           RglMenu, MazeEscapeMenu, SettingPopup, VictoryPopup, LosePopup, SelectModePopup, RevivePopup, SpinPopup,
           SkillPopup, NotEnoughCoinPopup, DailyRewardPopup, SkinPopup, FirstEditProfilePopup, NewSkinPopup,
           SkillBattlePopup, MoreDiamondPopup, MoreTimePopup, StartChallengeModePopup, WinModeRunTopDownPopup = 27,
           ShopBoosterRunModePopup, BeverageTaskPopup, CameraTaskPopup, ChangeTemperaturePopup, ConveyorBeltTaskPopup,
           EmptyGarbageTaskPopup, MonitorTreePopup, RebootWifiPopup, ReplaceWaterJug, UploadFilePopup,
           WashingMachinePopup, WiringTask, MemoButtonPopup, MemoButtonPopup2, PianoMemory, CameraTivi, CharcoalDisc,
           FindBear, PutBox, CloseBox, PetPopup, ShopBoosterRglModePopup, ChallengePopup, VictoryChallengePopup,
           ChildrenPopup, NewPetPopup, HowToRescuePopup, ShopBoosterMazeEscapeModePopup);

// What a push hands to the screen: flags and ids.
using ScreenArgs = std::vector<EventParam>;

// A menu, HUD or popup. It is made at its first push in a scene, hidden rather than destroyed, and shown again by the
// next push. A first push runs OnCreate, OnEnable, Init and, later, OnStart; the others OnEnable and Init.
class BaseUI : public Component {
 public:
  eUIType uiType = eUIType::Menu;
  eUIName uiName = eUIName::None;

  virtual void Init(const ScreenArgs&) {}
  // Hides the screen at once.
  virtual void Pop();
};

// A screen that others reach through `T::Instance()`.
template <class T>
using SingletonUI = SingletonComponent<T, BaseUI>;

// The layer and template of every screen. The content fills the run's table: `PerRun<CanvasPrefTable>().Add(...)`.
struct CanvasPrefTable {
  struct SettingUI {
    eUIType uiType;
    // It is given a root that fills the canvas, and must add a BaseUI to it.
    Template baseUI;
  };

  void Add(eUIName name, eUIType layer, Template build) { Serializers.emplace_back(name, SettingUI{layer, build}); }

  std::vector<std::pair<eUIName, SettingUI>> Serializers;
};

// Looks up the screens' templates for the CanvasManager beside it.
class CanvasPrefManager : public SingletonComponent<CanvasPrefManager> {
 public:
  // Reads the table afresh. A name that is listed twice is an error.
  void UpdateKey();
  // Throws for a name without a template.
  const CanvasPrefTable::SettingUI& Setting(eUIName name) const;

  void OnCreate() override;

 private:
  std::map<eUIName, CanvasPrefTable::SettingUI> DictUISerialized;
};

// The scene's screen stack, on its root canvas. It and its screens go with the scene.
class CanvasManager : public SingletonComponent<CanvasManager> {
 public:
  // Shows a screen of that name on top of its layer; a second one, if one is showing already.
  Ref<BaseUI> Push(eUIName identifier, const ScreenArgs& args = {});
  // Makes one of that screen, hidden and without running its hooks, unless one is made: a scene does it for the
  // screens that it may show, so that they are built, and their art drawn, behind the curtain.
  void Prepare(eUIName identifier);
  void Pop(BaseUI& ui);
  // The first showing screen of that name.
  void Pop(eUIName identifier);
  // For each name, the first showing screen of that layer.
  void Pop(eUIType identifier);

  // Made ready, hidden, when the stack starts.
  std::vector<eUIName> preparedScreens;

  Ref<BaseUI> FindEnabling(eUIName identifier) const;
  bool IsShowing(eUIName identifier) const { return static_cast<bool>(FindEnabling(identifier)); }
  bool IsHavePopupShowing() const;
  // In the order of their names.
  std::vector<Ref<BaseUI>> Showing() const;

  void OnCreate() override;

 private:
  Ref<BaseUI> TakeHidden(eUIName identifier);
  Ref<BaseUI> Make(eUIName identifier);

  std::map<eUIName, std::vector<Ref<BaseUI>>> ListUI;
  std::map<eUIName, std::vector<Ref<BaseUI>>> DictUIDisabled;
  std::map<eUIType, Ref<Object>> DictMenu;
};
