/*
 * Runs a seven-day reward calendar, from drawing the days to paying, reporting and ticking off a
 * claim. Opening the popup works out the current day and redraws the calendar from it. Both claim
 * buttons lead to ClaimReward, which records the claim, then starts the effects; a timed routine
 * ticks the day and closes the popup, after the player has accepted the skin if there was one.
 * Progress moves by claims and not by dates, so a missed day loses nothing.
 */
#include "game/meta/daily/daily_reward_popup.h"

#include <fmt/core.h>

#include "engine/anim/tween.h"
#include "engine/render/particle_system.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/characters/side/character_anim_state.h"
#include "game/core/animation/mix_skin_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/helpers/saturating.h"
#include "game/core/screens/popup_animator_controller.h"
#include "game/core/screens/toast_mgr.h"
#include "game/core/screens/ui_parts.h"
#include "game/meta/wardrobe/wardrobe.h"
#include "game/rewards/add_item_effect_manager.h"
#include "game/services/ads/api.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/remote/firebase_remote.h"

namespace {

enum Day { kDay1, kDay2, kDay3, kDay4, kDay5, kDay6, kDay7 };

// StopRoutine finds the routine by this text, so it has to match the name the routine is started
// under.
constexpr char kNoThanksRoutine[] = "ShowNoThanksButton";
constexpr float kSecondsBeforeNoThanks = 2;
// How long the coins and diamonds are given to fly.
constexpr float kCurrencySeconds = 2;
constexpr float kSecondsBeforeSkin = 1;
constexpr float kSecondsAfterSkin = 0.2f;
constexpr float kShadeAlpha = 0.5f;
constexpr float kShadeSeconds = 0.5f;
constexpr float kTickSeconds = 0.2f;
constexpr float kSecondsBeforeClose = 0.4f;

int Today() { return Time::Date().DayOfYear(); }
std::string Plus(int amount) { return fmt::format("+{}", amount); }

// Gives one or the other, never both: the skin while it is not owned, coins once it is.
DailyReward SkinOr(int skin, int coins) {
  return Wardrobe::Owns(SkinType::Skin, skin) ? DailyReward{.coins = coins} : DailyReward{.skin = skin};
}

}  // namespace

// The answer depends on what the player owns at the moment of the call, so the same day can give a
// skin before a claim and coins after it. A day outside the seven gives an empty reward.
DailyReward DailyReward::Of(int day) {
  const DailyRewardConfig& config = FirebaseRemote::Instance()->GetDailyRewardConfig();
  switch (day) {
    case kDay1: return {.diamonds = config.DailyGiftDay1};
    case kDay2: return {.coins = config.DailyGiftDay2};
    case kDay3: return SkinOr(config.DailySkinDay3, config.DailyGiftDay3);
    case kDay4: return {.coins = config.DailyGiftDay4};
    case kDay5: return SkinOr(config.DailySkinDay5, config.DailyGiftDay5);
    case kDay6: return {.diamonds = config.DailyGiftDay6};
    case kDay7:
      // The last day pays coins and diamonds either way, but owning the skin switches to a
      // separate pair of amounts.
      if (Wardrobe::Owns(SkinType::Skin, config.DailySkinDay7))
        return {config.DailyGiftDay7HadSkin, config.DiamonDay7HadSkin};
      return {config.DailyGiftDay7, config.DiamonDay7, config.DailySkinDay7};
    default: return {};
  }
}

void DailyRewardPopup::OnCreate() {
  claim->onClick.Connect(this, &DailyRewardPopup::ClickClaimButton);
  claimX2->onClick.Connect(this, &DailyRewardPopup::ClickClaimX2Button);
  noThanks->onClick.Connect(this, &DailyRewardPopup::ClickNoThanksButton);
  claimSkinBtn->onClick.Connect(this, &DailyRewardPopup::ClaimSkinRewardClick);
  popupAnimator->SetEventEndAnimClosePopup({this, &DailyRewardPopup::EventEndAnimClosePopup});
}

void DailyRewardPopup::OnEnable() {
  isClaimed = false;
  claim->SetActive(true);
  claimX2->SetActive(false);
  noThanks->SetActive(false);
  // ClaimReward adds one to this count, so until the first claim each opening sets the first day
  // to the current date again.
  if (GameData::Instance()->Day() == 0) GameData::Instance()->SetFirstDay(Today());
  CheckCollectDaily();
  popupAnimator->OpenAnimator();
  for (const auto& effect : getRewardEff) effect->Stop();
}

void DailyRewardPopup::CloseButtonClick() { popupAnimator->CloseAnimator(); }
Routine DailyRewardPopup::ShowNoThanksButton() { return ShowAfter(noThanks->GetObject(), kSecondsBeforeNoThanks); }

// --- The calendar ---

void DailyRewardPopup::CheckCollectDaily() {
  GameData& data = *GameData::Instance();
  // Claiming day 7 stores index 7, one past the last. The wrap to day 1 waits for the next
  // opening, so the finished calendar keeps its ticks until then.
  if (data.IndexOfDayDaily() < kDay1 || data.IndexOfDayDaily() > kDay7) {
    data.SetIndexOfDayDaily(kDay1);
    for (const auto& tick : iconChecks) tick->SetActive(false);
  }
  // A copy is kept because ClaimReward moves the stored index on at once, while the effects, the
  // tracking and the tick still need the day that was claimed.
  day_ = data.IndexOfDayDaily();
  for (int day = 0; day < kDays; ++day) {
    dayTxts[day]->text = fmt::format("Day {}", day + 1);
    claimeds[day]->SetActive(day < day_);
    // With day_ at 2, days 1 and 2 show as claimed, and day 3 is highlighted only if nothing has
    // been claimed today.
    canGets[day]->SetActive(day == day_ && Today() != data.DayClamReward());
  }
  // These four days pay a fixed kind of currency. The other three depend on whether their skin is
  // owned, so they are filled in separately below.
  for (int day : {kDay1, kDay6}) valueReward[day]->text = Plus(DailyReward::Of(day).diamonds);
  for (int day : {kDay2, kDay4}) valueReward[day]->text = Plus(DailyReward::Of(day).coins);
  ShowSkinDay(kDay3, *skinDay3, *coinDay3);
  ShowSkinDay(kDay5, *skinDay5, *coinDay5);
  ShowLastDay();
}

void DailyRewardPopup::ShowSkinDay(int day, Image& skin, Object& coins) {
  if (day < day_) return;  // Its skin is owned by now, which says nothing of what it gave.
  const DailyReward reward = DailyReward::Of(day);
  skin.SetActive(reward.skin.has_value());
  coins.SetActive(!reward.skin);
  if (reward.skin) {
    Wardrobe::ShowIcon(skin, SkinType::Skin, *reward.skin);
  } else {
    valueReward[day]->text = Plus(reward.coins);
  }
}

void DailyRewardPopup::ShowLastDay() {
  const DailyReward reward = DailyReward::Of(kDay7);
  valueReward[kDay7]->text = Plus(reward.coins);
  valueDiamondDay7->text = Plus(reward.diamonds);
  skinDay7->SetActive(reward.skin.has_value());
  coinDay7->SetActive(true);
  if (reward.skin) {
    Wardrobe::ShowIcon(*skinDay7, SkinType::Skin, *reward.skin);
  } else {
    // With no skin to share the cell, the coins move to the origin of their parent.
    coinDay7->SetLocalPosition({});
  }
}

// --- Claiming ---

void DailyRewardPopup::ClickClaimButton() {
  StopRoutine(kNoThanksRoutine);
  ClaimReward(1);
  claim->SetActive(false);
}

void DailyRewardPopup::ClickClaimX2Button() {
  // Checked before the video so that nobody watches one for a reward already taken. ClaimReward
  // checks again when the answer comes.
  if (isClaimed) return;
  const auto answered = [this](bool earned) {
    // A video that earns nothing changes nothing here, so the plain claim is still open to the
    // player.
    if (!earned) return;
    StopRoutine(kNoThanksRoutine);
    noThanks->SetActive(false);
    ClaimReward(2);
  };
  API::Instance()->ShowRewardWithBonus({this, answered}, LocationTracking::x2_daily_reward,
                                       LocationTracking::bonus_x2_daily_reward);
}

void DailyRewardPopup::ClaimReward(int x2) {
  // Two guards work together: isClaimed stops a second claim within one showing, and the stored
  // date stops one when the popup is reopened on the same day.
  if (std::exchange(isClaimed, true)) return;
  GameData& data = *GameData::Instance();
  if (data.DayClamReward() == Today()) return CloseButtonClick();
  data.SetDayClamReward(Today());
  data.SetIndexOfDayDaily(day_ + 1);
  data.SetDay(SaturatingSum(data.Day(), 1));

  // This has to be read before the skin is unlocked below; afterwards day 3 or 5 would count the
  // skin as owned and answer with coins.
  DailyReward reward = DailyReward::Of(day_);
  // Only currency is multiplied, so 100 coins become 200 while a skin is still given once. The
  // product saturates instead of overflowing.
  reward.coins = SaturatingProduct(reward.coins, x2);
  reward.diamonds = SaturatingProduct(reward.diamonds, x2);
  getRewardEff[day_]->SetActive(true);
  getRewardEff[day_]->Play();
  EffReward(reward);
  if (reward.skin) {
    Wardrobe::UnlockAndWear(SkinType::Skin, *reward.skin);
    PostEvent(this, EventID::UpdateSkin);
  }
  TrackClaim(reward, x2 > 1);
  ToastMgr::Instance()->Show("SUCCESS REWARD");
}

// A skin is reported as unlocked and then selected, because the claim also puts it on. Days 3 and
// 5 stop there, having no currency to report beside a skin.
void DailyRewardPopup::TrackClaim(const DailyReward& reward, bool doubled) const {
  using AnalyticID::GameSkinState;
  TrackingManager& tracking = *TrackingManager::Instance();
  const LocationTracking place = doubled ? LocationTracking::x2_daily_reward : LocationTracking::daily_reward_popup;
  EventParameters extra{{"daily_day", day_ + 1}};
  if (reward.skin) {
    for (auto state : {GameSkinState::unlock, GameSkinState::select}) {
      tracking.TrackGameSkin(SkinType::Skin, *reward.skin, state, place, extra);
    }
    if (day_ != kDay7) return;
    // When day 7 includes its skin, the skin events carry daily_day and the currency events after
    // them do not.
    extra.clear();
  }
  // Days 1 and 6 report diamonds alone, day 7 reports both kinds, and the remaining days report
  // coins alone.
  const bool diamondsOnly = day_ == kDay1 || day_ == kDay6;
  if (!diamondsOnly) tracking.TrackEarned(ItemResourceType::Coin, reward.coins, place, extra);
  if (diamondsOnly || day_ == kDay7) tracking.TrackEarned(ItemResourceType::Diamond, reward.diamonds, place, extra);
}

void DailyRewardPopup::EffReward(const DailyReward& reward) {
  AddItemEffectManager::Instance()->ShowItemsUI(ItemResourceType::Coin, reward.coins);
  AddItemEffectManager::Instance()->ShowItemsUI(ItemResourceType::Diamond, reward.diamonds);
  if (reward.skin) {
    // Day 7 can pay coins and diamonds together with a skin, and the longer wait lets them finish
    // flying before the skin covers the calendar.
    const bool paysBoth = reward.coins != 0 && reward.diamonds != 0;
    StartRoutine(WaitToShowSkinRewardePopup(*reward.skin, paysBoth ? kCurrencySeconds : kSecondsBeforeSkin));
  } else {
    StartRoutine(CheckClaimedDaily(kCurrencySeconds));
  }
  AudioManager::Instance()->Shot(eSoundName::QuestReward);
}

// This routine stops at the skin panel and does not close the calendar. ClaimSkinRewardClick goes
// on from there, so the player decides how long to look.
Routine DailyRewardPopup::WaitToShowSkinRewardePopup(int idSkin, float timeDelay) {
  co_await Seconds(timeDelay);
  Wardrobe::ShowSkin(charReward, idSkin);
  MixSkinManager::Instance()->SetAnimation(charReward, CharacterAnimState::Dance.back(), true);
  rewardSkinPopup->SetActive(true);
  AudioManager::Instance()->Shot(eSoundName::SuccessReward);
  co_await GameData::WaitFor1s();
  AudioManager::Instance()->Shot(eSoundName::Wee);
}

void DailyRewardPopup::ClaimSkinRewardClick() {
  StartRoutine(CheckClaimedDaily(kSecondsAfterSkin));
  rewardSkinPopup->SetActive(false);
}

Routine DailyRewardPopup::CheckClaimedDaily(float time) {
  co_await Seconds(time);
  const Ref<Image> shade = blackImages[day_];
  // Made transparent before it is shown, so that the shade fades in from nothing and does not
  // flash at its old strength.
  shade->color.a = 0;
  shade->SetActive(true);
  Tween::Fade(shade, kShadeAlpha, kShadeSeconds).Ease(Ease::Linear);

  const Ref<Object> tick = iconChecks[day_]->GetObject();
  // The tick appears at double size and shrinks into place, like a stamp.
  tick->SetLocalScale(2);
  tick->SetActive(true);
  Tween::Scale(tick, 1, kTickSeconds).Ease(Ease::Linear);
  AudioManager::Instance()->Shot(eSoundName::Success);

  // The tick has settled after 0.2 seconds, but the shade needs 0.5, so closing begins at 0.4
  // while it is still darkening.
  co_await Seconds(kSecondsBeforeClose);
  CloseButtonClick();
}
