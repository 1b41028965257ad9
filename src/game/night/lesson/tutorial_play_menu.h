#pragma once

#include <array>

#include "game/core/screens/base_ui.h"

class Button;
class Image;
class SingleJoystick;
class Skeleton;
class SlotItemsIngame;
class SortingGroup;
class Text;

// The lessons' HUD: the controls, the objective's bar or counter, and the guide with its bubbles. The director drives
// it step by step.
class TutorialPlayMenu : public SingletonUI<TutorialPlayMenu> {
 public:
  using Bubbles = std::array<Ref<Object>, 3>;

  Ref<SingleJoystick> singleJoyStick;
  Ref<Button> attackHandButton;
  Ref<Button> missionButton;
  // On the mission button. While it is enabled the button stands over the dimmer.
  Ref<SortingGroup> missionButtonLayer;
  Ref<Object> handTouchMission;
  // The dimmer, which also stops touches.
  Ref<Image> blockClickImage;
  Ref<Text> titleText;
  Ref<Text> tutorialCompleteText;
  // The bar of slots.
  Ref<Object> itemCollectRect;
  Template slotTemplate;
  // The counter.
  Ref<Object> itemDisplayMissionObj;
  Ref<Text> valueMachineDisplayText;
  Ref<Skeleton> grobbelSkeleton;
  Bubbles talkBabyObj;
  Bubbles talkMissionObj;
  Bubbles talkBloodHuntObj;

  // --- The bar ---
  // Opens it with a slot for each item, or with one for the task.
  void ShowEffectItemCollectIngameTutorial1();
  void ShowEffectItemCollectIngameTutorial2();
  // Collects all items but the last, one after another.
  void ShowEffectItemCollectIngameTutorial1_1();
  void EffectCollectItem(int id) { Collect(id, 0); }
  // Ticks the slot of that task, if there is one.
  void UpdateStateMission(int id);

  // --- The counter ---
  void ShowEffectMissionTutorial3();
  void SetItemDisplayText(const std::string& currentValue, const std::string& totalValue);
  // Swells, and is then struck through.
  void EffectMachineDone();

  // --- The guide. An id that is not 0, 1 or 2 hides the lesson's bubbles. ---
  void SetActiveGrobbel(bool value);
  void GrobbelTalk();
  void ShowTalkBabyBird(int id) { ShowTalk(talkBabyObj, id); }
  void ShowTalkMission(int id) { ShowTalk(talkMissionObj, id); }
  void ShowTalkBloodHunt(int id) { ShowTalk(talkBloodHuntObj, id); }

  // --- The controls ---
  // Hiding the stick lets go of it.
  void ActiveJoyStick(bool value);
  void ActiveAttackHandButton(bool value);
  void ActiveMissionButton(bool value);
  bool IsMissionButtonActive() const;
  // Dims all but the mission button and points at it, until it is pressed.
  void SetCanvasForMissionButton();

  // --- The title and the end ---
  // Nothing in the game calls this.
  void SetTileText(std::string text);
  void EffectTutorialComplete(Callback<> callback);

  void OnStart() override;

 private:
  void OpenBar(float width, int collection, std::vector<int> ids);
  void AddSlot(int collection, int id);
  void Collect(int id, float delay);
  void Dim(float alpha, float seconds);
  void OnMissionButtonFound();
  void EffectTitleText();
  static void ShowTalk(const Bubbles& bubbles, int id);

  std::vector<Ref<SlotItemsIngame>> listSlotItemIngame_;
};
