/*
 * Plays the part of the ad services with house cards. Whether there is an ad is settled by Fills()
 * at loading, and whether it appears by ShowOnNextFrame at showing. Single ads and mediation both
 * show their full-screen cards through that function, so they follow the same rules. Mediation
 * also turns each payment into an impression.
 */
#include "platform/desktop/desktop_ads.h"

#include "engine/scene/world.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/house_cards.h"
#include "platform/desktop/stand_in.h"

namespace {

constexpr char kNetwork[] = "house";
constexpr char kNoFill[] = "no ad to fill the request";

AdPayment NoPayment() { return {0, "USD"}; }
// FailToShow counts as filled: the load succeeds and the failure comes at the show.
bool Fills() { return Desktop().online && Desktop().ads != DesktopState::Ads::NoFill; }

// For work that belongs to the service and so lasts for the run.
void OnNextFrame(std::function<void()> work) {
  Engine::Current().Post({World::Current().PersistentRoot(), std::move(work)});
}

void ShowOnNextFrame(AdFormat format, FullScreenAdEvents events) {
  OnNextFrame([format, events] {
    // Checked when the work runs, not when the show is asked for, so a change of Desktop().ads in
    // between counts, as does a card put up by an earlier request.
    if (Desktop().ads == DesktopState::Ads::FailToShow) return events.failedToShow("the ad could not be shown");
    if (HouseCards::IsFullScreenShowing()) return events.failedToShow("another ad is showing");
    HouseCards::ShowFullScreen(format, events);
    events.opened();
    events.paid(NoPayment());
  });
}

class HouseFullScreenAd : public FullScreenAd {
 public:
  explicit HouseFullScreenAd(AdFormat format) : format_(format) {}

  bool CanShow() const override { return !used_; }
  void Show(FullScreenAdEvents events) override {
    // Marked as used before the outcome is known, so a show that fails uses up the ad too.
    if (std::exchange(used_, true)) return AnswerLater(events.failedToShow, std::string("the ad has been used"));
    ShowOnNextFrame(format_, std::move(events));
  }

 private:
  AdFormat format_;
  bool used_ = false;
};

class HouseBannerAd : public BannerAd {
 public:
  explicit HouseBannerAd(Ref<Object> strip) : strip_(strip) {}
  ~HouseBannerAd() override {
    if (strip_) strip_->Destroy();
  }

  void Hide() override {
    if (strip_) strip_->SetActive(false);
  }

 private:
  Ref<Object> strip_;
};

}  // namespace

void HouseMobileAds::Start(Callback<> onReady) { AnswerLater(onReady); }

void HouseMobileAds::Load(AdFormat format, const std::string&, Callback<const AdLoadResult&> onResult) {
  AnswerLater(onResult, Fills() ? AdLoadResult{.ad = std::make_shared<HouseFullScreenAd>(format)}
                                : AdLoadResult{.error = kNoFill});
}

std::unique_ptr<BannerAd> HouseMobileAds::LoadBanner(const std::string&, ScreenEdge edge, BannerEvents events) {
  if (!Fills()) {
    AnswerLater(events.failedToLoad, std::string(kNoFill));
    // The caller gets a handle even without an ad; with no strip, its Hide and destructor do
    // nothing.
    return std::make_unique<HouseBannerAd>(nullptr);
  }
  AnswerLater(events.loaded);
  AnswerLater(events.paid, NoPayment());
  return std::make_unique<HouseBannerAd>(HouseCards::ShowBanner(edge, events.opened));
}

// Needs no load before it: the answer follows the present state, so going offline turns it false
// at once.
bool HouseMediation::IsRewardedReady() const { return started_ && Fills(); }
void HouseMediation::ShowRewarded() { Show(AdFormat::Rewarded, "rewarded_video", events_.rewarded); }

void HouseMediation::LoadInterstitial() {
  if (!started_) return;
  OnNextFrame([this] {
    // An interstitial already held is kept, so a second load reports success even if nothing would
    // fill by then.
    hasInterstitial_ = hasInterstitial_ || Fills();
    hasInterstitial_ ? events_.interstitialLoaded() : events_.interstitialFailedToLoad();
  });
}

void HouseMediation::ShowInterstitial() {
  // Given up before the show, so after a failed one a new load is needed as well.
  hasInterstitial_ = false;
  Show(AdFormat::Interstitial, "interstitial", events_.interstitial);
}

void HouseMediation::Show(AdFormat format, const std::string& unit, FullScreenAdEvents events) const {
  // Holds its own copy of `impression`, so a later Listen doesn't change who hears of this show.
  const auto report = [impression = events_.impression, unit](const AdPayment& payment) {
    impression({kNetwork, unit, payment.Value()});
  };
  // `events` is a copy, so this replaces `paid` for this show only and leaves the listener's own
  // set as it was.
  events.paid = {events_.impression.Owner(), report};
  ShowOnNextFrame(format, std::move(events));
}

void HouseMediation::LoadBanner(ScreenEdge edge) {
  if (!started_ || !Fills()) return;
  // Reached only if a new banner will follow: a load that doesn't fill leaves the old strip up.
  if (banner_) banner_->Destroy();
  banner_ = HouseCards::ShowBanner(edge, events_.bannerClicked);
  AnswerLater(events_.impression, AdImpression{kNetwork, "banner", NoPayment().Value()});
}

void HouseMediation::SetBannerVisible(bool visible) {
  // Before the first banner there is nothing to switch, and the wish is not remembered for a later
  // one.
  if (banner_) banner_->SetActive(visible);
}
