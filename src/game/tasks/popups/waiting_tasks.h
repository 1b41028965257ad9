#pragma once

// The tasks that wait: several classes of one topic.

#include "game/tasks/popups/task_popup.h"

class Animator;
class Button;
class Image;
class Text;

// One tap empties one jug into the other. It is also the task of the second lesson.
class ReplaceWaterJug : public TaskPopup {
 public:
  ReplaceWaterJug() : TaskPopup(MissionIngameName::ReplaceWaterJug) {}

  // In seconds.
  int timeCooldown = 0;
  // The jug that fills, and the one that empties.
  Ref<Image> fill1;
  Ref<Image> fill2;
  Ref<Button> replaceBtn;
  Ref<Object> blockClick;

  void ClickReplaceButton();
  void FillWaterJug();

  void OnCreate() override;

 private:
  void Opening() override;
  Routine SelectBtn() override;
};

// One tap starts an upload. A tap ahead of the self-play's starts a second countdown, which halves the wait.
class UploadManager : public TaskPopup {
 public:
  UploadManager() : TaskPopup(MissionIngameName::UploadFile) {}

  // In seconds.
  int timeMaxEstimate = 0;
  Ref<Object> uploadPanel;
  Ref<Button> uploadBtn;
  Ref<Object> progressPanel;
  Ref<Image> pointerTranslate;
  Ref<Object> timePanel;
  Ref<Text> timeText;
  Ref<Text> infoProgressText;
  Ref<Animator> anim;

  void OnClickUpload();
  void SetWidthProgress();

 private:
  void Opening() override;
  Routine SelectBtn() override;
  Routine TimeRemain();

  int timeProgressEstimate_ = 0;
};
