/*
 * Builds the popups that stand outside the screen stack and the overlays of the ads facade.
 * BuildNotice makes the common hidden popup; its callers add the buttons and the component that
 * reacts to them. Activating a notice's object triggers SpringOpen, which plays the opening
 * animation. NetworkManager, ATTPopup and InternetChecker sit on outer objects, so that they can
 * work while their notices are hidden.
 */
#include "content/services/overlays.h"
#include "content/services/services.h"
#include "engine/ui/canvas.h"
#include "game/core/screens/popup_animator_controller.h"
#include "game/services/ads/api.h"
#include "game/services/consent/connectivity.h"
#include "game/services/consent/consent.h"
#include "game/services/veltrix_settings.h"

namespace {

// Notices are not on the screen stack, so no screen's rules open them.
class SpringOpen : public Component {
 public:
  // Relies on a PopupAnimatorController on the same object. BuildNotice adds none itself, so it
  // has to come with kit::Popup.
  void OnEnable() override { Get<PopupAnimatorController>()->OpenAnimator(); }
};

struct Notice {
  std::string title;
  kit::Rgb color;
  Sprite picture;
  std::string text;
};

// A hidden popup with a picture, a few sentences, and room for a row of buttons at kButtonRow. Returns its body.
constexpr float kButtonRow = -270;
Object& BuildNotice(Object& root, const Notice& notice) {
  // Hidden before anything is added, so that the notice does not open while it is still being
  // built.
  root.SetActive(false);
  Object& body = kit::Popup(root, {.title = notice.title, .size = {1140, 820}, .color = notice.color}).body;
  root.Add<SpringOpen>();
  AddBob(kit::Picture(body, "picture", notice.picture, {{0, 182}, {280, 240}}).GetObject(), {0, 8}, 2.4f);
  kit::Paragraph(body, "message", {.text = notice.text, .at = {0, -42}, .size = {940, 190}, .fontSize = 46});
  return body;
}

// Returns the retry button.
Button& BuildOfflineNotice(Object& root) {
  Object& body = BuildNotice(root, {"NO CONNECTION", kit::kRed, "services/notices/offline",
                                    "The glasshouse can't reach the network.\nCheck your connection and try again."});
  return kit::TextButton(body, "retryButton", {"RETRY", "retry", {0, kButtonRow + 20}, {440, 140}});
}

}  // namespace

// The GDPRPopup sits on the hidden object itself. The two buttons are centred 230 to either side
// and are 400 wide, which leaves 60 between them. They lie at -270 + 48 = -222, and the link below
// them at -270 - 52 = -322.
Object& AddConsentPanel(Object& canvas) {
  Object& root = kit::Cover(canvas, "gdpr");
  Object& body = BuildNotice(root, {"YOUR PRIVACY", kit::kBlue, "services/notices/privacy",
                                    "Ads keep Pimbolo Nights free. May we and our partners use your device's data to "
                                    "choose ads for you and to improve the game?"});
  auto& popup = root.Add<GDPRPopup>();
  // The lambda refers to the component and not to a local variable, so it stays valid after this
  // function returns, for as long as the component lives.
  kit::TextButton(body, "declineButton", {"DECLINE", "", {-230, kButtonRow + 48}, {400, 130}, kit::kCenter, kit::kRed})
      .onClick.Connect(popup, [&popup] { popup.ButtonGDPR(false); });
  kit::TextButton(body, "acceptButton", {"ACCEPT", "", {230, kButtonRow + 48}, {400, 130}})
      .onClick.Connect(popup, [&popup] { popup.ButtonGDPR(true); });
  kit::LinkButton(body, "privacyButton", {.label = "Privacy policy", .at = {0, kButtonRow - 52}, .color = kit::kBrown})
      .onClick.Connect(popup, [&popup] { popup.OpenLink(VeltrixSettings::LoadInstance().privacyPolicyUrl); });
  return root;
}

void AddSplashNotices(Object& canvas) {
  // BuildNotice deactivates just the panel that it is given, so the object with the manager stays
  // active.
  auto& network = kit::Cover(canvas, "NetworkManager").Add<NetworkManager>();
  network.panel = kit::Cover(network.GetObject(), "panel");
  network.retryButton = BuildOfflineNotice(*network.panel);

  auto& tracking = kit::Cover(canvas, "ATTPopup").Add<ATTPopup>();
  tracking.attPreObject = kit::Cover(tracking.GetObject(), "attPreObject");
  Object& body =
      BuildNotice(*tracking.attPreObject,
                  {"ONE QUESTION", kit::kBlue, "services/notices/privacy",
                   "Your device will now ask about tracking. Allowing it lets us choose ads that suit you."});
  kit::TextButton(body, "nextButton", {.label = "NEXT", .at = {0, kButtonRow + 20}})
      .onClick.Connect(&tracking, &ATTPopup::NextClick);
}

void BuildInternetChecker(Object& root) {
  Object& popup = root.AddChild("noInternetPopup");
  popup.Add<Canvas>(Sorting("UI", kOfflineOrder));
  Button& retry = BuildOfflineNotice(popup);
  popup.Add<InternetPopUp>().retryButton = retry;
  // The checker goes on root, outside the popup, so that hiding the popup does not switch it off.
  root.Add<InternetChecker>().noInternetPopup = popup;
}

void AddAdOverlays(API& api) {
  Object& canvas = api.GetObject().AddChild("overlays");
  // Order 320 puts these overlays over the offline popup at 310. The canvas stays active, while
  // the blocker and the loading picture are switched one by one.
  canvas.Add<Canvas>(Sorting("UI", kAdLoadingOrder));
  api.inputBlocker = kit::Blocker(canvas, "inputBlocker");
  api.inputBlocker->SetActive(false);

  Object& loading = kit::Blocker(canvas, "loadingObj", 0.85f);
  loading.SetActive(false);
  AddSpin(kit::Picture(loading, "spinner", "services/notices/spinner", {.at = {0, 70}}).GetObject(), -160);
  api.loadingObj = loading;
  api.loadingInfoText = kit::Heading(loading, "loadingInfoText", {.at = {0, -110}});
}
