/*
 * Runs the home screen: it wires the buttons, lays out the mode cards in the remote order and
 * plays the rescue sequence. OnCreate must fetch the order before OnStart, because the cards, the
 * nodes and the flight to a node all look modes up in it. The saved list of rescued modes is
 * compared with the number of nodes already shown as done; a longer list starts a flight, and a
 * full row leads to the children popup. The skin-shop figures change on their own in endless
 * routines that share one pool of skins.
 */
#include "game/home/home_menu.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/render/particle_system.h"
#include "engine/scene/random.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/core/animation/mix_skin_manager.h"
#include "game/core/animation/spine_controller.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/data/skin_records.h"
#include "game/core/loading/scene_load_manager.h"
#include "game/core/run_state.h"
#include "game/home/item_select_mode_controller.h"
#include "game/services/remote/firebase_remote.h"

namespace {

constexpr int kShopSkinCount = 28;
constexpr int kShortestSkinSeconds = 4;
constexpr int kLongestSkinSeconds = 6;

constexpr float kSecondsBeforeRescue = 1;
constexpr float kNodeGrowSeconds = 0.25f;
constexpr float kNodeHoldSeconds = 0.5f;
constexpr float kNodeFlightSeconds = 0.5f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseScale = 1.5f;
constexpr float kLastPulseScale = 1.4f;

// The list of rescues comes from a save file.
bool HasNode(int mode) { return mode >= 0 && mode < HomeMenu::kNodeCount; }

}  // namespace

void HomeMenu::OnCreate() {
  SingletonComponent::OnCreate();
  skinShopButton->onClick.Connect(this, &HomeMenu::OpenSKinPopup);
  petShopButton->onClick.Connect(this, &HomeMenu::OpenPetPopup);
  spinButton->onClick.Connect(this, &HomeMenu::OpenSpinPopup);
  challengeModeButton->onClick.Connect(this, &HomeMenu::ChallengeModeButtonClick);
  childrenModeButton->onClick.Connect(this, &HomeMenu::ChildrenModeButtonClick);
  howToRescueButton->onClick.Connect(this, &HomeMenu::HowToRescueButtonClick);

  const FirebaseRemote& remote = *FirebaseRemote::Instance();
  // Only a config that is switched off writes to the save; otherwise the saved value stays as it
  // is.
  if (!remote.GetSelectModeConfig().CheckVictoryUnlockMode) GameData::Instance()->SetCheckVictoryUnlockMode(false);
  orderModes_ = remote.GetDataConfig().OderOfMode;
}

void HomeMenu::OnStart() {
  SetupCards();
  // The pool must be full before the routines start, since each picks from it at once. With 28
  // skins and two figures it can't run empty.
  for (int skin = 0; skin < kShopSkinCount; ++skin) indexSkin_.push_back(skin);
  for (int button = 0; button < std::ssize(skinShopBtnGraphic); ++button) StartRoutine(CycleSkins(button));
  ScrollToLastPlayed();
  CheckChildrenPopup();
  popParticle->Stop();
  starParticle->Stop();
}

void HomeMenu::OpenSKinPopup() { CanvasManager::Instance()->Push(eUIName::SkinPopup); }
void HomeMenu::OpenPetPopup() { CanvasManager::Instance()->Push(eUIName::PetPopup); }
void HomeMenu::OpenSpinPopup() { CanvasManager::Instance()->Push(eUIName::SpinPopup, {true}); }
void HomeMenu::OpenSettingPopup() { CanvasManager::Instance()->Push(eUIName::SettingPopup, {true}); }
void HomeMenu::ChallengeModeButtonClick() { CanvasManager::Instance()->Push(eUIName::ChallengePopup); }
void HomeMenu::HowToRescueButtonClick() { CanvasManager::Instance()->Push(eUIName::HowToRescuePopup); }
void HomeMenu::ChildrenModeButtonClick() { SceneLoadManager::Instance()->LoadSceneChildrenGamePlay(); }
void HomeMenu::StartFirstGame() { listItemSelectModeControl.front()->ItemButtonClick(); }

void HomeMenu::SetActiveBlockClick(bool value) {
  // Remembered apart from the blocker itself, because the rescue sequence switches the same
  // blocker and must restore the card's hold at its end.
  isHeldByCard_ = value;
  blockClickObj->SetActive(value);
}

void HomeMenu::CheckShowBtnChildren() {
  if (!GameData::Instance()->ListSkinChildren().empty()) objChildrenBtn->SetActive(true);
}

void HomeMenu::SetupCards() {
  for (int i = 0; i < std::ssize(listItemSelectModeControl); ++i) {
    listItemSelectModeControl[i]->oderMode = i;
    // The card's place must be set first, as its set-up looks up prices by that place. An order
    // shorter than the list of cards makes at() throw.
    listItemSelectModeControl[i]->SetupStart(orderModes_.at(i));
  }
}

// The cards stand in columns of two.
void HomeMenu::ScrollToLastPlayed() {
  RunState& run = RunState::Shared();
  run.perScroll = 1 / (listItemSelectModeControl.size() * 0.5f - 2);
  // The index is halved as an integer, giving the row. With 8 cards perScroll is 1 / (4 - 2) =
  // 0.5, so index 3 is in row 1 and scrolls to 0.5, and index 4 is in row 2 and scrolls to 1.
  scrollMenuItem->SetShare(run.perScroll * (GameData::CurrentIndexInGame() / 2));
}

Routine HomeMenu::CycleSkins(int button) {
  while (true) {
    const int skin = Random::Pick(indexSkin_);
    // While it is worn the skin is out of the pool, so the other figure can't pick it.
    std::erase(indexSkin_, skin);
    MixSkinManager::Instance()->SetSkinSkeleton(skinShopBtnGraphic[button],
                                                {SkinName(CharacterSkinPath::SkinCharacterPath, skin)});
    co_await RealSeconds(Random::Range(kShortestSkinSeconds, kLongestSkinSeconds + 1));
    // It goes back only after its time is up, just before the next pick, so the same figure may
    // draw it twice running.
    indexSkin_.push_back(skin);
  }
}

void HomeMenu::CheckChildrenPopup() {
  GameData& data = *GameData::Instance();
  SpineController::MixSkin(*ske_anim_children, {Children::Skin(Children::RandomSkin())});
  CheckShowBtnChildren();
  SetSilblingNode();
  SetImgIconNode();
  // With a list of {0, 3} and a count of 1, node 0 is already drawn as done and the flight goes to
  // node 3.
  if (data.NumChildren() < std::ssize(data.ListNodeLevel()) && !data.ListNodeLevel().empty()) {
    StartRoutine(MoveVFXChild());
  } else if (std::ssize(data.ListNodeLevel()) >= kNodeCount) {
    // The player left between the last node and its child. Only that popup frees the nodes for the next rescue.
    CanvasManager::Instance()->Push(eUIName::ChildrenPopup);
  }
  // Forgets the mode of the last game; the next tap on a card sets it again.
  RunState::Shared().CurrentNightPlay = -1;
}

void HomeMenu::SetSilblingNode() {
  int slot = 0;
  for (int mode : orderModes_) {
    // The slot advances only for modes that have a node. An order of {7, 2, 0} puts node 2 in slot
    // 0 and node 0 in slot 1.
    if (HasNode(mode)) lstImgIconNode[mode]->GetObject().SetSiblingIndex(slot++);
  }
}

void HomeMenu::SetImgIconNode() {
  const GameData& data = *GameData::Instance();
  // All nodes are reset first, so that those freed since the last drawing go dark again. Then the
  // first NumChildren entries of the list light up.
  for (int mode = 0; mode < kNodeCount; ++mode) lstImgIconNode[mode]->sprite = lstSpriteUndone[mode];
  for (int i = 0; i < data.NumChildren() && i < std::ssize(data.ListNodeLevel()); ++i) {
    if (const int mode = data.ListNodeLevel()[i]; HasNode(mode)) lstImgIconNode[mode]->sprite = lstSpriteDone[mode];
  }
}

Routine HomeMenu::MoveVFXChild() {
  // A copy, so that the sequence works from the same list across its waits even if the saved one
  // changes.
  const std::vector<int> rescued = GameData::Instance()->ListNodeLevel();
  co_await Seconds(kSecondsBeforeRescue);
  blockClickObj->SetActive(true);
  // Counted before the flight is shown: if the player leaves in the middle, the next visit draws
  // the node as done and does not repeat the flight.
  GameData::Instance()->SetNumChildren(std::ssize(rescued));
  if (HasNode(rescued.back())) co_await FlyToNode(rescued.back());
  if (std::ssize(rescued) >= kNodeCount) co_await Celebrate();
  // A card may have been tapped just before all this, and would take a second fee.
  blockClickObj->SetActive(isHeldByCard_);
}

Routine HomeMenu::FlyToNode(int mode) {
  const Ref<Image> node = lstImgIconNode[mode];
  // Nodes are indexed by mode, but cards by their place in the order. With an order of {2, 0, 1},
  // mode 0 has node 0 and card 1.
  const Vec2 card =
      listItemSelectModeControl.at(std::ranges::find(orderModes_, mode) - orderModes_.begin())->Position();
  const Ref<Object> icon = Instantiate("imgNodeMove", imgNodeMovePrefab, GetObject(), card);
  icon->SetLocalScale(0);
  icon->Get<Image>()->sprite = lstSpriteDone[mode];
  popParticle->SetPosition(card);
  popParticle->Play();
  starParticle->SetPosition(node->Position());
  AudioManager::Instance()->Shot(eSoundName::Pop);

  Tween::Scale(icon, 1, kNodeGrowSeconds).Ease(Ease::OutBack);
  // The tween does not hold up the routine, so this wait covers the growth and the pause, 0.75
  // seconds in all, before the icon moves.
  co_await Seconds(kNodeGrowSeconds + kNodeHoldSeconds);
  Tween::Move(icon, node->Position(), kNodeFlightSeconds).Ease(Ease::InBack);
  co_await Seconds(kNodeFlightSeconds);

  // The flying icon vanishes in the same step as the node takes its sprite, so the one seems to
  // become the other.
  icon->SetActive(false);
  node->sprite = lstSpriteDone[mode];
  starParticle->Play();
  AudioManager::Instance()->Shot(eSoundName::Star);
}

Routine HomeMenu::Celebrate() {
  AudioManager::Instance()->Shot(eSoundName::ChildAchievement);
  for (const Ref<Image>& node : lstImgIconNode) {
    const float scale = node == lstImgIconNode.back() ? kLastPulseScale : kPulseScale;
    Tween::Scale(node->GetObject(), scale, kPulseSeconds).Ease(Ease::OutBack).Loops(2, Loop::Yoyo);
  }
  // Two yoyo loops are one swell and one return of 0.5 seconds each, so the popup opens after a
  // second, when the nodes are back at their size.
  co_await Seconds(2 * kPulseSeconds);
  CanvasManager::Instance()->Push(eUIName::ChildrenPopup);
}
