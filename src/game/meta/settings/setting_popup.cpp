/*
 * Shows the saved settings and writes each change back as it is made, so closing has nothing left
 * to save. OnEnable and OnDisable bracket a showing: the first fills the controls, hides the
 * level's markers and stops time in a run, and the second starts time again. The buttons only
 * start the closing animation, whose end event brings the markers back and pops the screen. The
 * popup for the first name works the other way round and saves only when its closing animation
 * ends.
 */
#include "game/meta/settings/setting_popup.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/loading/scene_load_manager.h"
#include "game/core/screens/popup_animator_controller.h"
#include "game/home/home_menu.h"
#include "game/results/live_level.h"
#include "game/services/ads/api.h"
#include "game/services/analytics/game_flow_tracking.h"
#include "game/services/remote/firebase_remote.h"
#include "game/services/veltrix_settings.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace {

constexpr Color kGreyedOut = Color::Hex(0x646464);

}  // namespace

void SettingPopup::Switch::Show(bool on) const {
  toggle->SetOn(on);
  // Read is called for the mark alone; its result isn't needed here.
  Read();
}

bool SettingPopup::Switch::Read() const {
  offMark->SetActive(!toggle->IsOn());
  return toggle->IsOn();
}

void SettingPopup::Init(const ScreenArgs& args) {
  // Whoever pushes this screen must pass the bool, since there is no default.
  isSelectModeSetting = args.at(0).As<bool>();
  closeBtn->SetActive(isSelectModeSetting);
  homeButton->SetActive(!isSelectModeSetting);
  resumeButton->SetActive(!isSelectModeSetting);
}

void SettingPopup::OnEnable() {
  const GameData& data = *GameData::Instance();
  soundToggle.Show(data.SoundFX());
  musicToggle.Show(data.Music());
  vibrateToggle.Show(data.Vibrate());
  inputField->SetValue(data.PlayerName());
  UpdateVersion();
  LiveLevel::ShowMarkers(false);
  // OnDisable asks IsRun again before it restores time, so the answer must not change while the
  // popup is open.
  if (LiveLevel::IsRun()) {
    Time::SetScale(0);
    PostEvent(this, EventID::PauseGame);
  }
  popupAnimatorController->OpenAnimator();
  if (LiveLevel::IsNight()) API::Instance()->ShowBanner();
}

void SettingPopup::OnStart() {
  for (const auto& button : {resumeButton, closeBtn}) {
    button->onClick.Connect(popupAnimatorController.Get(), &PopupAnimatorController::CloseAnimator);
  }
  homeButton->onClick.Connect(this, &SettingPopup::OnSelectModeClick);
  soundToggle.toggle->onValueChanged.Connect(this, [this](bool) { ToggleSound(); });
  musicToggle.toggle->onValueChanged.Connect(this, [this](bool) { ToggleMusic(); });
  vibrateToggle.toggle->onValueChanged.Connect(this, [this](bool) { ToggleVibrate(); });
  inputField->onValueChanged.Connect(this, &SettingPopup::LockInput);
  popupAnimatorController->SetEventEndAnimClosePopup({this, &SettingPopup::EventEndAnimClosePopup});
}

void SettingPopup::OnDisable() {
  // The banner stays if the remote setting wants one during play. Otherwise it is hidden in
  // whatever mode the popup was opened.
  if (API::IsInstanceValid() && !FirebaseRemote::Instance()->GetGameRemote().ShowBannerIngame) {
    API::Instance()->HideBanner();
  }
  if (!LiveLevel::IsRun()) return;
  Time::SetScale(1);
  PostEvent(this, EventID::ContinueGame);
}

// The handlers read the switch instead of taking the event's value, because Read also updates the
// off mark.
void SettingPopup::ToggleSound() { AudioManager::Instance()->SetSFX(soundToggle.Read()); }
void SettingPopup::ToggleMusic() { AudioManager::Instance()->SetMusic(musicToggle.Read()); }
void SettingPopup::ToggleVibrate() { GameData::Instance()->SetVibrate(vibrateToggle.Read()); }

void SettingPopup::LockInput(const std::string& name) {
  Log::Info("ChangeValue{}", inputField->GetObject().name);
  // An empty name isn't saved, but each step towards it is: deleting "abc" letter by letter saves
  // "ab" and then "a", and "a" remains.
  if (name.empty()) return;
  GameData::Instance()->SetPlayerName(name);
  PostEvent(this, EventID::UpdatePlayerInfo);
}

void SettingPopup::OnSelectModeClick() {
  // The bool is ignored, so home is loaded whatever the ad reports. Pop skips the closing
  // animation, and with it EventEndAnimClosePopup.
  const auto goHome = [this](bool) {
    GameFlowTracking::TrackingFlow(FlowStep::home_setting_f);
    Pop();
    SceneLoadManager::Instance()->LoadSceneHome();
  };
  API::Instance()->ShowFull({this, goHome}, LocationTracking::setting_back_home);
}

void SettingPopup::UpdateVersion() {
  const std::string& build = VeltrixSettings::LoadInstance().GetBuildVersion();
  // A build of "7" is added in brackets straight after the app version; "0" means that there is
  // none to show.
  versionText->text = "V " + Platform::Current().device->AppVersion() + (build == "0" ? "" : "(" + build + ")");
}

void SettingPopup::SetHomeButton() {
  homeButton->SetInteractable(false);
  for (const Ref<Image>& image : homeButton->GetObject().GetAllInChildren<Image>()) image->color = kGreyedOut;
}

void SettingPopup::EventEndAnimClosePopup() {
  LiveLevel::ShowMarkers(true);
  Pop();
}

void FirstEditProfilePopup::OnEnable() {
  GameFlowTracking::TrackingFlow(FlowStep::profile_start_f);
  popupAnimatorController->OpenAnimator();
}

void FirstEditProfilePopup::OnStart() {
  GameData& data = *GameData::Instance();
  okButton->onClick.Connect(this, &FirstEditProfilePopup::OkButtonClick);
  inputField->onEndEdit.Connect(this, &FirstEditProfilePopup::OnEndEditInputField);
  // The flag is set together with the day, so a later start leaves the recorded first day alone.
  if (!data.FirstPlay()) {
    data.SetFirstDay(Time::Date().DayOfYear());
    data.SetFirstPlay(true);
  }
  inputField->SetValue(data.PlayerName());
  popupAnimatorController->SetEventEndAnimClosePopup({this, &FirstEditProfilePopup::EventEndAnimClosePopup});
}

void FirstEditProfilePopup::OnEndEditInputField(const std::string& name) {
  if (name.empty()) inputField->SetValue(GameData::Instance()->PlayerName());
}

void FirstEditProfilePopup::OkButtonClick() {
  GameFlowTracking::TrackingFlow(FlowStep::profile_com_f);
  popupAnimatorController->CloseAnimator();
  // This runs as the closing begins. The name is saved when the animation ends, so GameData still
  // holds the old one during this call.
  HomeMenu::Instance()->StartFirstGame();
}

void FirstEditProfilePopup::EventEndAnimClosePopup() {
  // An empty field leaves the saved name as it was.
  if (!inputField->Value().empty()) GameData::Instance()->SetPlayerName(inputField->Value());
  Pop();
}
