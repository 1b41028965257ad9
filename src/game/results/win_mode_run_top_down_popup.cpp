/*
 * Records the win and fills in the finishing order when it opens, then pays the player's prize and
 * moves on. FillRanks keeps the prize and the picked-up coins in members, which Pay later grants
 * once, or twice over after an earned video. Pay sees to it that Close follows, and Close plays
 * the closing animation, after an ad if no video was earned. When that animation ends, the popup
 * is popped and the challenge or the home scene comes next.
 */
#include "game/results/win_mode_run_top_down_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/helpers/saturating.h"
#include "game/core/screens/popup_animator_controller.h"
#include "game/core/screens/ui_parts.h"
#include "game/night/game_controller.h"
#include "game/night/hud/game_play_menu.h"
#include "game/night/hud/hud_slots.h"
#include "game/results/live_level.h"
#include "game/results/mode_launch.h"
#include "game/services/ads/api.h"
#include "game/services/remote/firebase_remote.h"

namespace {

constexpr int kCoins = 0;
constexpr int kDiamonds = 1;
constexpr float kSecondsBeforeNoThanks = 3;

// Ranks count from 1 and the configured lists from 0, so rank 1 reads entry 0.
int PrizeType(int rank) { return FirebaseRemote::Instance()->Entry(&ModeRunTopDown::ListTypeReward, rank - 1); }
int PrizeValue(int rank) { return FirebaseRemote::Instance()->Entry(&ModeRunTopDown::ListValueReward, rank - 1); }

}  // namespace

void RankVictoryController::Init(int rank, const std::string& name, int rewardType, int rewardValue, int bonusValue,
                                 bool isPlayer) {
  const int pickedUp = isPlayer ? bonusValue : 0;
  rankTxt->text = "#" + std::to_string(rank);
  nameTxt->text = name;
  // Pickups and a coin prize share one figure: 12 picked up and a prize of 50 coins show 62, while
  // with a diamond prize the coins show just the 12.
  rewardCoinTxt->text = std::to_string(SaturatingSum(pickedUp, rewardType == kCoins ? rewardValue : 0));
  rewardDiamondTxt->text = std::to_string(rewardValue);
  diamondReward->SetActive(rewardType == kDiamonds);
  // A coin prize keeps the coin part visible. Beside a diamond prize it appears just for a player
  // who picked up coins.
  coinReward->SetActive(rewardType != kDiamonds || pickedUp != 0);
  rankImg->sprite = isPlayer ? playerRankSprite : aiRankSprite;
}

void WinModeRunTopDownPopup::OnEnable() {
  LiveLevel::EarnRescueNode();
  LiveLevel::CountCompletedGame();
  AudioManager::Instance()->Shot(eSoundName::Victory);
  popupAnimatorController->OpenAnimator();
  LiveLevel::TrackEnd(GameData::Instance()->CurrentNight(), AnalyticID::GamePlayState::win);
  LiveLevel::CountVictory();
  FillRanks();
  RestartRoutine("NoThanks", ShowAfter(noThanksButton->GetObject(), kSecondsBeforeNoThanks));
}

void WinModeRunTopDownPopup::OnStart() {
  // Runs when the closing animation has ended, so the scene does not change under a popup that is
  // still moving.
  const auto closed = [this] {
    Pop();
    AdvanceChallengeOrHome();
  };
  x2RewardButton->onClick.Connect(this, &WinModeRunTopDownPopup::RewardCoinButtonClick);
  noThanksButton->onClick.Connect(this, &WinModeRunTopDownPopup::NoThanksButtonClick);
  popupAnimatorController->SetEventEndAnimClosePopup({this, closed});
  AudioManager::Instance()->Fade(0);
}

void WinModeRunTopDownPopup::FillRanks() {
  const auto& ranking = GamePlayMenu::Instance()->listRanking;
  // The player's slot is the last in the ranking whatever the rank, so the list must not be empty
  // here.
  const auto& player = *ranking.back();
  const int rank = player.currentRank;
  typeReward_ = PrizeType(rank);
  valueReward_ = PrizeValue(rank);
  valueBonus_ = GameController::Instance()->coinValue;
  iconReward->sprite = GameData::Instance()->itemResourceData.IconOf(typeReward_ == kCoins ? ItemResourceType::Coin
                                                                                           : ItemResourceType::Diamond);
  rank4->SetActive(rank == 4);
  rank5To10->SetActive(rank > 4);

  for (const auto& slot : ranking) {
    const int place = slot->currentRank;
    // Places outside the table are skipped. The last row is held back for the player: with four
    // rows, places 1 to 3 are filled here.
    if (place < 1 || place >= std::ssize(listRankVictory)) continue;
    listRankVictory[place - 1]->Init(place, slot->currentName, PrizeType(place), PrizeValue(place), valueBonus_,
                                     place == rank);
  }
  // Filled even when the player already stands in one of the rows above.
  listRankVictory.back()->Init(rank, player.currentName, typeReward_, valueReward_, valueBonus_, true);
}

void WinModeRunTopDownPopup::NoThanksButtonClick() {
  // Blocks a second click, which would pay the prize again.
  blockClickObj->SetActive(true);
  Pay(1, LocationTracking::victory_popup);
}

void WinModeRunTopDownPopup::RewardCoinButtonClick() {
  blockClickObj->SetActive(true);
  API::Instance()->ShowRewardWithBonus({this, &WinModeRunTopDownPopup::OnVideo}, LocationTracking::x2_reward_victory,
                                       LocationTracking::bonus_x2_reward_victory);
}

void WinModeRunTopDownPopup::OnVideo(bool earned) {
  // Nothing has been paid yet, so both choices open up again.
  if (!earned) return blockClickObj->SetActive(false);
  isReward_ = true;
  // Without this the delayed no-thanks button could still appear after the prize is paid.
  StopRoutine("NoThanks");
  noThanksButton->SetActive(false);
  x2RewardButton->SetActive(false);
  Pay(2, LocationTracking::bonus_x2_reward_victory);
}

// Exactly one thing closes the popup: the coins' effect, else the diamonds', else (with nothing to fly) this call.
void WinModeRunTopDownPopup::Pay(int factor, LocationTracking location) {
  Callback<> close{this, &WinModeRunTopDownPopup::Close};
  const auto grant = [&](ItemResourceType type, int amount) {
    amount = SaturatingProduct(amount, factor);
    // The first amount above 0 takes the closing callback and leaves `close` empty for whatever
    // follows. With 12 coins picked up, a prize of 3 diamonds and factor 2, the 24 coins carry the
    // callback and the 6 diamonds go without. With no coins, the diamonds carry it.
    LiveLevel::GrantReward(type, amount, location, amount > 0 ? std::exchange(close, {}) : Callback<>{});
  };
  grant(ItemResourceType::Coin, SaturatingSum(valueBonus_, typeReward_ == kCoins ? valueReward_ : 0));
  grant(ItemResourceType::Diamond, typeReward_ == kCoins ? 0 : valueReward_);
  close();
}

void WinModeRunTopDownPopup::Close() {
  const Callback<bool> close{this, [this](bool) { popupAnimatorController->CloseAnimator(); }};
  // A player who has earned the video's reward is spared the full-screen ad. The ad's result does
  // not matter: the popup closes either way.
  isReward_ ? close(true) : API::Instance()->ShowFull(close, LocationTracking::victory_popup);
}
