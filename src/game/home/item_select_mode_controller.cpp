/*
 * Drives one mode card, from its look to the launch of its level. SetupStart must run first, with
 * the card's place already set, because it fixes the mode and price that the other methods use.
 * The remote config picks one of two schemes: a diamond fee for every play, or a lock that a
 * rewarded ad can open for good. A tap passes through the checks of its scheme, and a fee is
 * followed by its effects, before CheckLoadSceneLevel records the start and loads the scene.
 * Progress is redrawn on data events while the card is enabled.
 */
#include "game/home/item_select_mode_controller.h"

#include <fmt/core.h>

#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/content_tables.h"
#include "game/core/data/game_data.h"
#include "game/core/helpers/saturating.h"
#include "game/core/loading/scene_load_manager.h"
#include "game/core/run_state.h"
#include "game/core/screens/toast_mgr.h"
#include "game/home/home_menu.h"
#include "game/rewards/add_item_effect_manager.h"
#include "game/services/ads/api.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/remote/firebase_remote.h"

namespace {

constexpr const char* kComingSoon = "COMING SOON!!!";
// One icon flies for each diamond, and the player waits for them all.
constexpr int kMostPaidIcons = 50;
constexpr float kPaidScale = 0.8f;
constexpr float kPaidSeconds = 0.25f;

const SelectModeConfig& Config() { return FirebaseRemote::Instance()->GetSelectModeConfig(); }

}  // namespace

void ItemSelectModeController::OnEnable() {
  RegisterListener(this, EventID::UpdateData, &ItemSelectModeController::UpdateProgress);
}

void ItemSelectModeController::OnDisable() {
  RemoveListener(this, EventID::UpdateData, &ItemSelectModeController::UpdateProgress);
}

const InfoMap& ItemSelectModeController::Info() const {
  return ContentTables::Get().mapModeResourceData.ListInfoMap.at(indexOfMode_);
}

LevelPlayInfoData& ItemSelectModeController::Data() const {
  return GameData::Instance()->GetLevelPlayInfoDataWithOrder(indexOfMode_);
}

std::string ItemSelectModeController::PreviousModeText() const {
  const int position = GameData::GetIndexIngame(indexOfMode_);
  // The first mode in the order has none before it, so its text is empty.
  if (position < 1) return {};
  const int idPrevious = FirebaseRemote::Instance()->Entry(&DataConfig::OderOfMode, position - 1);
  return ContentTables::Get().mapModeResourceData.ListInfoMap.at(idPrevious).ModeText;
}

void ItemSelectModeController::SetupStart(int idMode) {
  indexOfMode_ = idMode;
  SetupData();
  // The price comes before CheckUnlockMode, which needs it for the price display and the progress
  // bar.
  GetDiamondUnlockMode();
  CheckUnlockMode();
  itemButton->onClick.Connect(this, &ItemSelectModeController::ItemButtonClick);
  onSetup.Emit(Info().modeGameType);
}

void ItemSelectModeController::SetupData() {
  // Numbers appear only under the lock scheme with victory unlocks on. The place counts from zero,
  // so the first card's title starts with "1.".
  const bool numbered = !Config().UseDiamondPlayMode && Config().CheckVictoryUnlockMode;
  bgImage->sprite = Info().ModeIMG;
  titleText->text = numbered ? fmt::format("{}.{}", oderMode + 1, Info().ModeText) : Info().ModeText;
  mostPlayerObj->SetActive(Info().isMostPlayer);
}

void ItemSelectModeController::GetDiamondUnlockMode() {
  // Picks the price list by scheme. Its entries go by the card's place in the order, not by its
  // mode.
  const auto prices =
      Config().UseDiamondPlayMode ? &SelectModeConfig::DiamondPlayMode : &SelectModeConfig::DiamondUnlockNight;
  diamondUnlockMode_ = FirebaseRemote::Instance()->Entry(prices, oderMode);
  diamondSpendPlayModeText->text = std::to_string(diamondUnlockMode_);
}

void ItemSelectModeController::CheckUnlockMode() {
  // This also runs again after an unlock, so the groups are hidden first and the chosen scheme
  // then shows what it needs.
  lockGroupObject->SetActive(false);
  lockSpendDiamondGroupObject->SetActive(false);
  dimWinLoseObj->SetActive(false);
  // A free mode is recorded as unlocked the first time its card is set up, before ShowLock reads
  // the flag.
  if (Info().isUnlockFree && !Data().levelUnlocked) Unlock();
  winCountText->text = std::to_string(Data().victoryCount);
  loseCountText->text = std::to_string(Data().loseCount);
  Config().UseDiamondPlayMode ? ShowPrice() : ShowLock();
  UpdateProgress();
}

void ItemSelectModeController::ShowPrice() {
  const bool isFree = diamondUnlockMode_ <= 0;
  if (!isFree && Info().isCommingSoon) return ShowComingSoon();
  dimWinLoseObj->SetActive(true);
  lockSpendDiamondGroupObject->SetActive(!isFree);
  if (isFree) dimObj->SetActive(false);
}

void ItemSelectModeController::ShowLock() {
  const bool unlocked = Data().levelUnlocked;
  // A mode that is already unlocked keeps its normal look even if it is marked as coming soon.
  if (!unlocked && Info().isCommingSoon) return ShowComingSoon();
  lockGroupObject->SetActive(true);
  unlockedObject->SetActive(unlocked);
  dimWinLoseObj->SetActive(unlocked);
  lockObject->SetActive(!unlocked);
  progressObj->SetActive(false);
  if (unlocked) return;
  infoLockText->text = "Complete " + PreviousModeText();
  infoLockText->SetActive(false);
}

void ItemSelectModeController::ShowComingSoon() {
  lockGroupObject->SetActive(true);
  lockObject->SetActive(true);
  unlockedObject->SetActive(false);
  progressObj->SetActive(false);
  iconAds->SetActive(false);
  infoLockText->text = kComingSoon;
}

void ItemSelectModeController::UpdateProgress() {
  const int diamonds = GameData::Instance()->Diamond();
  progressValueText->text = fmt::format("{}/{}", diamonds, diamondUnlockMode_);
  // Having the price or more gives a full bar, and so does a price of 0, which never reaches the
  // division. With 50 diamonds and a price of 200 the share is 0.25.
  const float share = diamonds < diamondUnlockMode_ ? InverseLerp(0, diamondUnlockMode_, diamonds) : 1;
  fillProgressImage->GetObject().sizeDelta.x = share * kProgressWidth;
}

void ItemSelectModeController::Unlock() {
  // Data() returns a reference, so the flag is set in the game's own record before that record is
  // passed to the setter.
  Data().levelUnlocked = true;
  GameData::Instance()->SetLevelPlayInfoData(Data());
}

void ItemSelectModeController::ItemButtonClick() { SelectModeButtonClick(Info().modeGameType); }

void ItemSelectModeController::SelectModeButtonClick(ModeGameType modeGameType) {
  // Set before any check, so it names the tapped mode even when the tap ends in a toast or an
  // offer.
  RunState::Shared().CurrentNightPlay = FirebaseRemote::Instance()->Entry(&DataConfig::OderOfMode, oderMode);
  const bool payPerPlay = Config().UseDiamondPlayMode;
  // Under the lock scheme an unlocked mode starts at once. With a fee per play the unlocked flag
  // does not count, and each tap goes on to the price check.
  if (!payPerPlay && Data().levelUnlocked) return CheckLoadSceneLevel(modeGameType);
  if (Info().isCommingSoon) return ToastMgr::Instance()->Show(kComingSoon);
  if (payPerPlay) return CheckPlayModeUseDiamond(modeGameType);

  // An ad that was not watched to its reward changes nothing. An earned one unlocks and redraws
  // the card but starts no level; that takes another tap.
  const auto unlockIfEarned = [this](bool earned) {
    if (!earned) return;
    Unlock();
    CheckUnlockMode();
  };
  API::Instance()->ShowReward({this, unlockIfEarned}, LocationPlayMode(modeGameType));
}

bool ItemSelectModeController::HasDiamondsOrOffersThem() const {
  // Having exactly the price is enough.
  if (GameData::Instance()->Diamond() >= diamondUnlockMode_) return true;
  CanvasManager::Instance()->Push(eUIName::NotEnoughCoinPopup, {false});
  return false;
}

void ItemSelectModeController::CheckPlayModeUseDiamond(ModeGameType modeGameType) {
  if (diamondUnlockMode_ <= 0) return CheckLoadSceneLevel(modeGameType);
  if (!HasDiamondsOrOffersThem()) return;
  // The screen is blocked before the effect starts, so a second tap can't start a second payment.
  // Nothing in this class lifts the block, as the path ends in a scene load.
  HomeMenu::Instance()->SetActiveBlockClick(true);
  // The fee and the icons are separate: a price of 200 passes -200 as the amount but sends only 50
  // icons. The level waits for the callback, which leads through CelebratePayment to the load.
  AddItemEffectManager::Instance()->ShowItemFromDefaultUIToEndUI(
      ItemResourceType::Diamond, *iconDiamondSpendObj, -diamondUnlockMode_,
      {.amountItem = std::min(diamondUnlockMode_, kMostPaidIcons),
       .startScale = 0.5f,
       .endScale = 0.8f,
       .timeMove = 0.5f,
       .callBack = {this, [this, modeGameType] { CelebratePayment(modeGameType); }}});
  TrackingManager::Instance()->TrackSpent(ItemResourceType::Diamond, diamondUnlockMode_, LocationTracking::main_menu,
                                          {{"mode_play", Info().ModeText}});
}

void ItemSelectModeController::CelebratePayment(ModeGameType modeGameType) {
  AudioManager::Instance()->Shot(eSoundName::UnlockAchievement);
  // Two yoyo loops shrink the card to 0.8 and bring it back, 0.25 seconds each way. Only then does
  // the level load.
  Tween::Scale(GetObject(), kPaidScale, kPaidSeconds)
      .Ease(Ease::InOutQuad)
      .Loops(2, Loop::Yoyo)
      .OnComplete({this, [this, modeGameType] { CheckLoadSceneLevel(modeGameType); }});
}

void ItemSelectModeController::CheckLoadSceneLevel(ModeGameType modeGameType) {
  GameData& game = *GameData::Instance();
  TrackingManager& tracking = *TrackingManager::Instance();
  const int mode = static_cast<int>(modeGameType);
  game.SetCurrentNight(mode);
  tracking.TrackLimitedEvent(game.CurrentModeText() + "_start");
  tracking.TrackEvent(game.CurrentModeText() + "_start");
  // At the largest value the counter stays there instead of overflowing.
  game.SetCountGameStart(SaturatingSum(game.CountGameStart(), 1));
  tracking.TrackLimitedEvent("game_start_" + std::to_string(game.CountGameStart()));

  // Read before the play count goes up at the end of this method, or no play would look like the
  // first.
  const bool isFirstPlay = Data().playCount <= 0;
  if (isFirstPlay) tracking.TrackLevelFirstPlay(mode);
  // It holds the mode by value, since the ad may call it after this method has returned. The
  // result is ignored, so the level loads whatever the ad reports.
  const auto load = [mode](bool) { SceneLoadManager::Instance()->LoadSceneOfMode(mode); };
  // A first play with a lesson goes to the tutorial, ahead of the other two ways. Otherwise a card
  // with a price loads directly, and one without goes through a full-screen ad.
  if (isFirstPlay && SceneLoadManager::HasLesson(mode)) {
    SceneLoadManager::Instance()->LoadSceneTutorial();
  } else if (diamondUnlockMode_ > 0) {
    load(true);
  } else {
    API::Instance()->ShowFull({this, load}, LocationPlayMode(modeGameType));
  }
  game.CountForMode(indexOfMode_, &LevelPlayInfoData::playCount);
}

LocationTracking ItemSelectModeController::LocationPlayMode(ModeGameType mode) {
  // The locations for the modes must follow one another in the enum: a mode of value 3 gives
  // select_mode_1 plus 3. Modes beyond Night9 share select_mode_1.
  const int offset = mode <= ModeGameType::Night9 ? static_cast<int>(mode) : 0;
  return static_cast<LocationTracking>(static_cast<int>(LocationTracking::select_mode_1) + offset);
}

// Buys the mode for good, unlike the fee per play, and starts no level. Without enough diamonds it
// ends at the offer, with nothing spent or unlocked.
void ItemSelectModeController::CheckPlayMode(ModeGameType) {
  if (!HasDiamondsOrOffersThem()) return;
  GameData::Instance()->AddCurrency(ItemResourceType::Diamond, -diamondUnlockMode_);
  Unlock();
  CheckUnlockMode();
  // Sent after the balance and the lock have changed, so that listeners such as the balance labels
  // and the other cards' progress bars read the new values.
  PostEvent(this, EventID::UpdateData);
  AudioManager::Instance()->Shot(eSoundName::UnlockAchievement);
  ToastMgr::Instance()->Show("NEW MODE UNLOCKED!!!");
  TrackingManager::Instance()->TrackLimitedEvent(Info().ModeText + "_unlock");
  TrackingManager::Instance()->TrackSpent(ItemResourceType::Diamond, diamondUnlockMode_, LocationTracking::main_menu,
                                          {{"mode_unlock", Info().ModeText}});
}

// Redraws only the lock part for a sale in diamonds: a locked card shows its progress and price,
// and an unlocked one hides both the lock and the progress.
void ItemSelectModeController::UpdateUnlockWithDiamondUnlock() {
  const bool unlocked = Data().levelUnlocked;
  unlockedObject->SetActive(unlocked);
  lockObject->SetActive(!unlocked);
  progressObj->SetActive(!unlocked);
  if (unlocked) return;
  iconAds->SetActive(false);
  infoLockText->text = fmt::format("UNLOCK WITH {} DIAMONDS", diamondUnlockMode_);
}
