/*
 * Builds the settings popup and the popup that asks for a name, and registers both builders in the
 * canvas table. Each builder adds its popup component to the root and fills the fields with the
 * controls it makes. The builders are private to this code, so other code reaches them through the
 * table.
 */
#include "content/meta/settings.h"

#include "content/cast/player_figure.h"
#include "content/kit/kit.h"
#include "engine/ui/text_field.h"
#include "game/core/screens/ui_parts.h"
#include "game/meta/settings/setting_popup.h"
#include "game/services/analytics/screen_analytics.h"

namespace {

using AnalyticID::ButtonID;
using AnalyticID::ScreenID;

// Shared by both popups, so that a name accepted in one also fits the other.
constexpr int kLongestName = 14;

// Pairs the toggle with the mark that shows it is off. The mark is found by its name among the
// objects that kit::IconToggle makes, so the two names must agree. The analytics component gets
// the toggle's own button ID, besides the screen's.
SettingPopup::Switch AddSwitch(Object& row, ButtonID id, const char* name, const char* label, const char* icon) {
  Toggle& toggle = kit::IconToggle(row, name, {.icon = icon, .size = {150, 150}});
  kit::Paragraph(toggle.GetObject(), "caption", {.text = label, .at = {0, -106}, .fontSize = 38});
  toggle.GetObject().Add<ScreenAnalytics>(ScreenID::setting, id);
  return {toggle, toggle.GetObject().Find("offMark")};
}

void BuildSettingPopup(Object& root) {
  const auto frame = kit::Popup(root, {"SETTINGS", {1000, 740}, kit::kPurple, "closeBtn"});
  auto& popup = root.Add<SettingPopup>();
  root.Add<ScreenAnalytics>(ScreenID::setting);
  popup.popupAnimatorController = frame.animator;
  popup.closeBtn = frame.closeButton;

  Object& switches = kit::Row(frame.body, "switches", {{0, 182}}, 120);
  popup.musicToggle = AddSwitch(switches, ButtonID::music, "musicToggle", "Music", "music");
  popup.soundToggle = AddSwitch(switches, ButtonID::sound, "soundToggle", "Sound", "sound");
  popup.vibrateToggle = AddSwitch(switches, ButtonID::vibration, "vibrateToggle", "Vibration", "vibrate");
  kit::Paragraph(frame.body, "nameCaption", {"Name", {-320, -36}});
  popup.inputField = kit::InputField(frame.body, "inputField", {{80, -36}, {620, 104}}, kLongestName);

  // Under the close button's object, so that it fills the place of the two buttons of play exactly while they are away.
  const Vec2 fromCorner = Vec2{0, -188} - frame.body.Size() / 2 - popup.closeBtn->GetObject().LocalPosition();
  kit::Picture(popup.closeBtn->GetObject(), "logo", "ui/logo/logo", {fromCorner, {320, 166}});
  popup.homeButton =
      kit::TextButton(frame.body, "homeButton", {"HOME", "home", {-205, -192}, {390, 130}, kit::kCenter, kit::kBlue});
  popup.resumeButton = kit::TextButton(frame.body, "resumeButton", {"RESUME", "play", {205, -192}, {390, 130}});
  // Ties the Android back button to resuming, not to the close button.
  popup.resumeButton->GetObject().Add<AndroidBackButton>();
  popup.versionText = kit::Paragraph(frame.body, "versionText", {.at = {0, -296}, .fontSize = 32});
}

// Has no close button, so OK is the one button offered here.
void BuildProfilePopup(Object& root) {
  const auto frame = kit::Popup(root, {.title = "WELCOME!", .size = {1160, 640}, .color = kit::kGreen});
  auto& popup = root.Add<FirstEditProfilePopup>();
  root.Add<ScreenAnalytics>(ScreenID::editProfile);
  popup.popupAnimatorController = frame.animator;
  kit::Shine(frame.body, {-330, -20}, 480);
  cast::PlayerFigure(frame.body, "figure", {{-330, -220}, 1.02f, {}, "dance_1"});
  kit::Paragraph(frame.body, "question",
                 {"What shall we call you, little acorn?", {180, 130}, {600, 130}, kit::kCenter, 52});
  popup.inputField = kit::InputField(frame.body, "inputField", {{180, -6}, {600, 112}}, kLongestName);
  popup.okButton = kit::TextButton(frame.body, "okButton", {.label = "OK", .at = {180, -170}});
  popup.okButton->GetObject().Add<KeyButton>("Return");  // Also as the name is typed: the field passes Return on.
}

}  // namespace

// Stores the functions without calling them, so no popup is built here.
void RegisterSettings() {
  PerRun<CanvasPrefTable>().Add(eUIName::SettingPopup, eUIType::Popup, BuildSettingPopup);
  PerRun<CanvasPrefTable>().Add(eUIName::FirstEditProfilePopup, eUIType::Popup, BuildProfilePopup);
}
