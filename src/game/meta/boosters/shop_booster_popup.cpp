/*
 * Fills a short list of boosters, lets each be won by watching a video, and tells the level when
 * the shop closes. The popup hands each row its booster, and from then on the row deals with the
 * video and the level by itself. The first showing has a staged entrance that OnStart sets going;
 * later showings skip it and appear complete at once.
 */
#include "game/meta/boosters/shop_booster_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/run_state.h"
#include "game/core/screens/popup_animator_controller.h"
#include "game/core/screens/ui_parts.h"
#include "game/results/live_level.h"
#include "game/services/ads/api.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/remote/firebase_remote.h"

namespace {

constexpr float kSecondsBeforeClose = 3;
constexpr float kSecondsBeforeRows = 0.1f;
constexpr float kSecondsBetweenRows = 0.25f;
constexpr float kRowGrowSeconds = 0.3f;

}  // namespace

void BoosterItemShopController::OnStart() {
  tryButton->onClick.Connect(this, &BoosterItemShopController::TryButtonClick);
}

void BoosterItemShopController::SetItemInfo(SkillNameType info) {
  itemInfo = info;
  SetUp();
}

void BoosterItemShopController::SetUp() {
  const SkillInfo& info = *GameData::Instance()->skillInfoData.GetSkillInfo(itemInfo);
  const int seconds = FirebaseRemote::Instance()->GetBoosterNormalConfig().MoreTimeBooster;
  titleText->text = info.skillNameString;
  skillIconImage->sprite = LiveLevel::IsNight() ? IconForRole(info.icon) : info.icon;
  // Only the extra-time booster shows an amount, taken from remote configuration: 30 there reads
  // as "+30s".
  valueItemText->text = itemInfo == SkillNameType::MoreTime ? "+" + std::to_string(seconds) + "s" : "";
}

// Used in nights only. The straw has one picture for Pimbolo and another for every other role; the
// speed booster changes for three monsters, and whatever is left keeps its usual icon.
Sprite BoosterItemShopController::IconForRole(Sprite usual) const {
  const TypeCharacter role = LiveLevel::Role();
  if (itemInfo == SkillNameType::DropStraw) return role == TypeCharacter::Pimbolo ? pimboStrawSkill : monsterStrawSkill;
  if (itemInfo != SkillNameType::BoostSpeed) return usual;
  switch (role) {
    case TypeCharacter::PlushkoMonster: return plushkoBoostSpeedSprite;
    case TypeCharacter::SpindraMonster: return spindraBoostSpeedSprite;
    case TypeCharacter::CubbetMonster: return cubbetBoostSpeedSprite;
    default: return usual;
  }
}

void BoosterItemShopController::UpdateItem() { tryButton->SetActive(true); }
void BoosterItemShopController::UpdateItemWithTry(SkillNameType) { tryButton->SetActive(false); }

void BoosterItemShopController::TryButtonClick() {
  API::Instance()->ShowRewardWithBonus({this, &BoosterItemShopController::OnVideo}, LocationTracking::booster_popup,
                                       LocationTracking::bonus_try_skill);
}

void BoosterItemShopController::OnVideo(bool earned) {
  if (!earned) return;
  // OnEnable does not bring this button back, so reopening the same popup does not offer the
  // booster a second time.
  UpdateItemWithTry(itemInfo);
  LiveLevel::GiveBooster(itemInfo);
  TrackingManager::Instance()->TrackGameSkill(NameOf(itemInfo), AnalyticID::GameSkinState::trying,
                                              LocationTracking::skill_popup, TrackingManager::ModeParameter());
}

void ShopBoosterPopup::OnEnable() {
  API::Instance()->ShowBanner();
  popupAnimator->OpenAnimator();
  // OnStart sets this flag, so it is still false while the first showing is being enabled and the
  // entrance is left to run.
  if (!isIntroduced_) return;
  // The level may have swept the shop away in the middle of its first showing.
  closeButton->SetActive(true);
  for (const auto& row : listItem) row->GetObject().SetLocalScale(1);
}

void ShopBoosterPopup::OnStart() {
  isIntroduced_ = true;
  closeButton->onClick.Connect(this, &ShopBoosterPopup::CloseButtonClick);
  popupAnimator->SetEventEndAnimClosePopup({this, &ShopBoosterPopup::EventEndAnimClosePopup});
  if (LiveLevel::IsNight()) RunState::Shared().listSkillAdded.clear();
  StartRoutine(ShowAfter(closeButton->GetObject(), kSecondsBeforeClose));
  StartRoutine(DelayTimeShowBoosterItem());
  SetDataForItem();
}

void ShopBoosterPopup::OnDisable() {
  // The instance is checked first because the popup can be disabled when the ad service no longer
  // exists. The banner stays up if remote configuration wants it during play.
  if (API::IsInstanceValid() && !FirebaseRemote::Instance()->GetGameRemote().ShowBannerIngame) {
    API::Instance()->HideBanner();
  }
}

void ShopBoosterPopup::SetDataForItem() {
  for (size_t i = 0; i < listItem.size(); ++i) {
    // The rows set the count, so listSkillInfo needs at least as many entries as listItem: at()
    // throws when it is shorter, and surplus boosters are not shown.
    listItem[i]->SetItemInfo(listSkillInfo.at(i));
    listItem[i]->UpdateItem();
  }
}

Routine ShopBoosterPopup::DelayTimeShowBoosterItem() {
  // Rows start at scale zero so that they can pop in one by one: the first begins to grow at 0.1 +
  // 0.25 = 0.35 seconds, the second at 0.6.
  for (const auto& row : listItem) row->GetObject().SetLocalScale(0);
  co_await Seconds(kSecondsBeforeRows);
  for (const auto& row : listItem) {
    co_await Seconds(kSecondsBetweenRows);
    Tween::Scale(row->GetObject(), 1, kRowGrowSeconds).Ease(Ease::OutBack);
    AudioManager::Instance()->Shot(eSoundName::Pop);
  }
}

void ShopBoosterPopup::CloseButtonClick() { popupAnimator->CloseAnimator(); }

// Runs once the closing animation has ended. The exchange returns the old flag, so the level is
// told true at the first close and false at each later one.
void ShopBoosterPopup::EventEndAnimClosePopup() {
  LiveLevel::OnBoosterShopClosed(!std::exchange(isStartLevel_, true));
  Pop();
}
