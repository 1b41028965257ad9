/*
 * Draws the modes of a challenge on spinning reels and then starts it. On each opening, the Draw
 * routine gives every reel a mode that no other reel has, starts the reels one after another and
 * waits for them. A reel that stops takes itself off the popup's list of scrolling reels, and once
 * that list is empty the buttons come back. Playing takes the diamonds, copies the drawn modes to
 * the shared run state and launches the first.
 */
#include "game/challenge/challenge_popup.h"

#include "engine/anim/tween_animation.h"
#include "engine/scene/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/challenge/challenge_gifts.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/vibration_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/run_state.h"
#include "game/core/screens/popup_animator_controller.h"
#include "game/results/mode_launch.h"
#include "game/services/ads/api.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/remote/firebase_remote.h"

namespace {

constexpr float kSecondsBetweenReels = 0.5f;
// A reel settles at this share of its speed.
constexpr float kSettleShare = 1.f / 3;

const std::vector<InfoMap>& Modes() { return GameData::Instance()->mapModeResourceData.ListInfoMap; }

// Their positions in the list of modes. The night shift is never drawn.
std::vector<int> DrawableModes() {
  std::vector<int> positions;
  for (int i = 0; i < std::ssize(Modes()); ++i) {
    if (!Modes()[i].isCommingSoon && Modes()[i].modeGameType != ModeGameType::Night2) positions.push_back(i);
  }
  return positions;
}

}  // namespace

// Builds the strip of pictures and the height at which each one shows. It has to run once before
// StartScroll, which looks its goal up in these positions, and it needs at least one mode that is
// available.
void ChallengeModeSlotItemController::SpawnItemDisplayMode() {
  auto& pictures = listItemDisplayModeImage;
  for (const InfoMap& mode : Modes()) {
    if (!mode.isCommingSoon) pictures.push_back(AddPicture(mode.modeImgChallenge));
  }
  // The first again hides the jump back to the start, and the second fills the window when the reel overshoots.
  pictures.push_back(AddPicture(pictures.at(0)->sprite));
  AddPicture(pictures.at(1)->sprite);
  displayModeImage->SetActive(false);

  const float height = displayModeImage->GetObject().Size().y;
  // The strip holds one picture more than the list, hence the + 1. With four modes and a height of
  // 100, the list has five pictures, the first position is 100 * 6 / 2 = 300 and the last, that of
  // the copy, is -100.
  const Vec2 first{moveRect->LocalPosition().x, height * (pictures.size() + 1) / 2};
  moveRect->SetLocalPosition(first);
  for (size_t i = 0; i < pictures.size(); ++i) listPosOfItemDisplayMode.push_back(first - Vec2{0, height * i});
}

Image& ChallengeModeSlotItemController::AddPicture(Sprite sprite) {
  Object& object = moveRect->AddChild("modePicture");
  object.SetSize(displayModeImage->GetObject().Size());
  // Each new picture goes in front of its siblings, so the children stand in the reverse order of
  // the list.
  object.SetSiblingIndex(0);
  return object.Add<Image>(std::move(sprite));
}

void ChallengeModeSlotItemController::OnDisable() {
  Tween::Kill(moveRect);
  modeNameText->text.clear();
}

void ChallengeModeSlotItemController::StartScroll() {
  AudioManager::Instance()->Shot(eSoundName::TapeStickers);
  isScrollDone_ = false;
  Tween::Kill(moveRect);
  currentScrollTurn_ = scrollMaxTurn;
  const float goal = listPosOfItemDisplayMode.at(indexSlot).y;
  // The strip moves towards smaller y, so without full turns it can go straight to a goal that is
  // still below it. Otherwise it has to run to the end and wrap first.
  if (scrollMaxTurn <= 0 && moveRect->LocalPosition().y > goal) return Settle(goal);
  Pass();
}

// Runs the strip to its end, jumps back to the start and repeats. With scrollMaxTurn at 3, the
// count falls to 2, 1 and 0, so the strip reaches its end three times before it settles.
void ChallengeModeSlotItemController::Pass() {
  const auto wrap = [this] {
    moveRect->SetLocalPosition(listPosOfItemDisplayMode.front());
    if (--currentScrollTurn_ > 0) return Pass();
    // The strip only ever moves on, so the first picture is reached as its copy at the far end.
    Settle((indexSlot == 0 ? listPosOfItemDisplayMode.back() : listPosOfItemDisplayMode[indexSlot]).y);
  };
  // Based on speed, since the first pass starts wherever the reel last stopped and a fixed
  // duration would change its pace.
  Tween::LocalMoveY(moveRect, listPosOfItemDisplayMode.back().y, speedScroll)
      .SpeedBased()
      .Ease(Ease::Linear)
      .OnComplete({this, wrap});
}

void ChallengeModeSlotItemController::Settle(float y) {
  Tween::LocalMoveY(moveRect, y, speedScroll * kSettleShare)
      .SpeedBased()
      .Ease(Ease::OutBack)
      .OnComplete({this, &ChallengeModeSlotItemController::Stop});
}

void ChallengeModeSlotItemController::Stop() {
  isScrollDone_ = true;
  modeNameText->text = Modes()[indexSlot].ModeText;
  // The last reel to do this lets Draw go on.
  ChallengePopup::Instance()->RemoveChallengeModeSlotItemControlScrolling(this);
  AudioManager::Instance()->Shot(eSoundName::Achievement);
  VibrationManager::Instance()->Vibrate(HapticType::MediumImpact);
}

void ChallengePopup::OnStart() {
  closeButton->onClick.Connect(this, &ChallengePopup::CloseButtonClick);
  playButton->onClick.Connect(this, &ChallengePopup::PlayButtonClick);
  animatorController->SetEventEndAnimClosePopup({this, &ChallengePopup::Pop});
  // A negative price would add diamonds when PlayButtonClick takes it off, so 0 is the least; at 0
  // the price is hidden.
  diamondSpendChallenge = std::max(FirebaseRemote::Instance()->GetChallengeRemote().DiamondSpendChallenge, 0);
  diamondValueGroupObj->SetActive(diamondSpendChallenge > 0);
  valueDiamondSpendText->text = std::to_string(diamondSpendChallenge);
}

void ChallengePopup::OnEnable() {
  StartScroll();
  // Comes before the slots are filled, as they show the gift that is promised at that moment.
  ChallengeGift::RenewPromises();
  giftPanel->CheckGiftReceivedSlot();
  animatorController->OpenAnimator();
}

void ChallengePopup::StartScroll() {
  SetSpinning(true);
  listIdModePlay.clear();
  RunState::Shared().listIdModeChallenge.clear();
  // Lists every reel before any starts, so one that stops early is still found and removed.
  listChallengeModeSlotItemControlScroling_ = listChallengeModeSlotItemControl;
  RestartRoutine("Draw", Draw());
}

Routine ChallengePopup::Draw() {
  std::vector<int> pool = DrawableModes();
  for (const Ref<ChallengeModeSlotItemController> reel : listChallengeModeSlotItemControl) {
    co_await Seconds(kSecondsBetweenReels);
    reel->indexSlot = Random::Pick(pool);
    // Taking the mode out of the pool keeps the reels distinct: if 2 is drawn from {0, 2, 3}, the
    // next reel picks from {0, 3}. There must be at least as many drawable modes as reels.
    std::erase(pool, reel->indexSlot);
    listIdModePlay.push_back(GameData::IndexOfModeGameType(Modes()[reel->indexSlot].modeGameType));
    reel->StartScroll();
  }
  co_await Until([this] { return listChallengeModeSlotItemControlScroling_.empty(); });
  SetSpinning(false);
}

void ChallengePopup::RemoveChallengeModeSlotItemControlScrolling(Ref<ChallengeModeSlotItemController> reel) {
  std::erase(listChallengeModeSlotItemControlScroling_, reel);
}

// Hiding both buttons while the reels spin keeps a challenge from starting with only part of its
// modes drawn.
void ChallengePopup::SetSpinning(bool spinning) {
  blockClickObj->SetActive(spinning);
  playButton->SetActive(!spinning);
  closeButton->SetActive(!spinning);
  for (const Ref<TweenAnimation>& arrow : listAnimArrow) {
    arrow->SetActive(!spinning);
    if (!spinning) arrow->Restart();
  }
}

void ChallengePopup::CloseButtonClick() {
  // The popup closes whatever the callback is told about the ad. CloseAnimator only starts the
  // closing; Pop is called when that animation ends.
  API::Instance()->ShowFull({this, [this](bool) { animatorController->CloseAnimator(); }},
                            LocationTracking::close_challenge_popup);
}

void ChallengePopup::PlayButtonClick() {
  // Keeps a second click from charging again. The flag is set only after the balance check, so a
  // player who was short of diamonds can press again later.
  if (isPaid_) return;
  if (GameData::Instance()->Diamond() < diamondSpendChallenge) {
    CanvasManager::Instance()->Push(eUIName::NotEnoughCoinPopup);
    return;
  }
  isPaid_ = true;
  GameData::Instance()->AddCurrency(ItemResourceType::Diamond, -diamondSpendChallenge);
  TrackingManager::Instance()->TrackSpent(ItemResourceType::Diamond, diamondSpendChallenge,
                                          LocationTracking::challenge_popup);
  RunState& challenge = RunState::Shared();
  // The modes keep the order of the reels, and index 0 matches the mode launched below.
  challenge.listIdModeChallenge = listIdModePlay;
  challenge.currentIndexModeChallenge = 0;
  challenge.isPlayChallenge = true;
  LaunchMode(listIdModePlay.at(0));
}
