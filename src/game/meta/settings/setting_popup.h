#pragma once

#include "game/core/screens/base_ui.h"

class Button;
class PopupAnimatorController;
class Text;
class TextField;
class Toggle;

// Music, sound, vibration and the player's name, each saved at once. Pushed with true, at home, it has a close button;
// with false, in play, it has resume and home buttons. Of the modes it pauses only the run.
class SettingPopup : public BaseUI {
 public:
  struct Switch {
    Ref<Toggle> toggle;
    Ref<Object> offMark;

    void Show(bool on) const;
    // Brings the mark up to date, and says whether the switch is on.
    bool Read() const;
  };

  Ref<Button> resumeButton;
  Ref<Button> homeButton;
  Ref<Button> closeBtn;
  Switch soundToggle;
  Switch musicToggle;
  Switch vibrateToggle;
  Ref<TextField> inputField;
  Ref<Text> versionText;
  Ref<PopupAnimatorController> popupAnimatorController;
  bool isSelectModeSetting = false;

  void Init(const ScreenArgs& args) override;
  void ToggleSound();
  void ToggleMusic();
  void ToggleVibrate();
  void LockInput(const std::string& name);
  void OnSelectModeClick();
  void UpdateVersion();
  // Greys the home button out.
  // Nothing in the game calls this.
  void SetHomeButton();

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void EventEndAnimClosePopup();
};

// Asks for the player's name, once, and then starts the first mode.
class FirstEditProfilePopup : public BaseUI {
 public:
  Ref<TextField> inputField;
  Ref<Button> okButton;
  Ref<PopupAnimatorController> popupAnimatorController;

  void OkButtonClick();
  void OnEndEditInputField(const std::string& name);
  void EventEndAnimClosePopup();

  void OnEnable() override;
  void OnStart() override;
};
