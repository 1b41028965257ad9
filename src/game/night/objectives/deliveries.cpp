/*
 * Runs the deliveries of the item and blood nights and of the lessons. A carrier that touches the
 * gathering point is sorted by mode: a lesson passes the load to its own screens, while a night
 * takes it by kind and then sends both kinds down one path of sound, HUD, KeyCollect and win
 * check. What has arrived shows here as pieces or a fill level, while the count that is held
 * against the level's target lives in GameController. The arrows of the items follow Waypoints;
 * those of the two target points have conditions of their own.
 */
#include "game/night/objectives/deliveries.h"

#include "engine/anim/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/offscreen_indicator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/events.h"
#include "game/night/game_controller.h"
#include "game/night/hiders/character_control.h"
#include "game/night/hud/game_play_menu.h"
#include "game/night/lesson/tutorial_play_menu.h"
#include "game/night/lesson/tutorial_scene_manager.h"
#include "game/night/level_controller.h"
#include "game/night/nights.h"
#include "game/night/objectives/waypoints.h"
#include "game/night/tags.h"
#include "game/services/ads/api.h"
#include "game/services/remote/firebase_remote.h"

namespace {

// The size with nothing delivered. Deliveries add to the height, and the width stays as it is.
constexpr Vec2 kEmptyFillSize{1.1f, 0.5f};
// The win icon shows for a while, then shrinks into the display.
constexpr float kWinIconShowSeconds = 1.7f;
constexpr float kWinIconShrinkSeconds = 0.6f;
constexpr float kShrunkItemIcon = 0.12f;
constexpr float kShrunkBloodIcon = 0.2f;

// A lesson has no HUD of the nights, and uses the first.
const ItemsIngame& CurrentCollection() {
  // Reading currentCollect needs a live HUD, hence the fallback to 0. An index outside the list
  // throws at at().
  const int index = GamePlayMenu::IsInstanceValid() ? GamePlayMenu::Instance()->currentCollect : 0;
  return GameData::Instance()->itemsIngameData.listItemIngame.at(index);
}

// The item is checked before the blood, so a carrier with both is credited with the item. Empty
// hands return early and never reach KeyCollect.
void DeliverInLesson(CharacterManager& carrier) {
  if (carrier.keyDrop) {
    TutorialPlayMenu::Instance()->EffectCollectItem(TutorialSceneManager::LastItem());
  } else if (carrier.isGetBlood) {
    TutorialSceneManager::Instance()->CollectBlood();
  } else {
    return;
  }
  carrier.KeyCollect();
}

}  // namespace

// --- KeyLevel ---

void KeyLevel::Init(int id) {
  idIcon = id;
  iconDisplayer->sprite = waypoint->icon = CurrentCollection().items.at(id);
  animationControl->SetSkin({SkinName(CharSkinPath::BirdPath, id)});
}

void KeyLevel::OnStart() {
  RegisterListener(this, EventID::Victory, &KeyLevel::CheckWaypoint);
  RegisterListener(this, EventID::Lose, &KeyLevel::CheckWaypoint);
}

// Runs on both outcomes as well as on leaving the view, so that the arrow of a hider's item goes
// once the level is decided.
void KeyLevel::CheckWaypoint() { Waypoints::Refresh(waypoint->GetObject()); }
void KeyLevel::ShowWayPoint(bool show) { waypoint->SetActive(show); }
void KeyLevel::OnBecameVisible() { Waypoints::CameIntoView(waypoint->GetObject()); }

// --- TargetKeyLevel ---

void TargetKeyLevel::OnStart() {
  // On the nights of tasks and the race both displays stay off and no listener is registered.
  const int night = Night::Current();
  target->SetActive(night == Night::kItems);
  targetGatheringPointBrisco->SetActive(night == Night::kBlood);
  if (Night::IsDelivery(night)) RegisterListener(this, EventID::SetupItemIngame, &TargetKeyLevel::SetupStart);
  if (night != Night::kBlood) return;
  waystartpoint->icon = briscoIconSprite;
  // The share is measured against the level's target, so without a level the fill keeps the look
  // it has in the scene.
  if (LevelController::IsInstanceValid()) FillBriscoSpriteRender();
}

void TargetKeyLevel::SetupStart() { ShowCollection(GamePlayMenu::Instance()->currentCollect); }

// TakeItem finds its piece through currCollect_, so that index must change together with the
// parent that is shown. An index outside listPartPar throws at at(), after the loop has already
// hidden every parent.
void TargetKeyLevel::ShowCollection(int index) {
  currCollect_ = index;
  for (int i = 0; i < std::ssize(listPartPar); ++i) listPartPar[i]->SetActive(i == index);
  const Object& pieces = *listPartPar.at(index);
  for (int i = 0; i < pieces.ChildCount(); ++i) pieces.Child(i).SetActive(false);
}

void TargetKeyLevel::FillBriscoSpriteRender() {
  // The cast keeps the division from being cut down to whole numbers. With a target of 4, one
  // delivery gives 0.25; deliveries beyond the target stay at 1.
  SetFillBriscoSpriteRender(Clamp01(static_cast<float>(bloodDelivered_) / LevelController::Instance()->Target()));
}

void TargetKeyLevel::SetFillBriscoSpriteRender(float value) {
  // A share of 0.25 with the default maximum of 0.6 gives a height of 0.5 + 0.15 = 0.65. Centring
  // the area at half its height keeps one edge at 0, so the fill grows in one direction.
  const Vec2 size = kEmptyFillSize + Vec2{0, maxHeightFillBriscoRender * value};
  fillBriscoSpriteRender->area = Rect::Around({0, size.y / 2}, size);
}

void TargetKeyLevel::OnTriggerEnter(Collider& other) {
  const Ref<CharacterManager> carrier = other.Get<CharacterManager>();
  if (other.Tag() != Tags::kPlayer || !carrier || carrier->isDead) return;
  // The lesson comes first, so none of the night's counting below runs in one.
  if (TutorialSceneManager::IsInstanceValid()) return DeliverInLesson(*carrier);
  if (!GameController::IsInstanceValid()) return;
  // Night and load must agree: an item brought on the night of blood, or blood on the night of
  // items, changes nothing here.
  if (Night::Current() == Night::kBlood && carrier->isGetBlood) {
    TakeBlood();
    CountDelivery(*carrier);
  } else if (Night::Current() == Night::kItems && carrier->keyDrop) {
    TakeItem(carrier->keyDrop->idIcon);
    CountDelivery(*carrier);
  }
}

void TargetKeyLevel::TakeBlood() {
  ++bloodDelivered_;
  FillBriscoSpriteRender();
  GamePlayMenu::Instance()->SetItemDisplayIngame(1, LevelController::Instance()->Target());
}

// The same id finds the piece in the display and the slot in the HUD, which keeps the two in step.
void TargetKeyLevel::TakeItem(int id) {
  listPartPar.at(currCollect_)->Child(id).SetActive(true);
  for (const Ref<SlotItemsIngame>& slot : GamePlayMenu::Instance()->slotItemList) {
    if (slot->idSlot == id) slot->UpdateStateItemCollect();
  }
}

void TargetKeyLevel::CountDelivery(CharacterManager& carrier) {
  const Ref<GameController> game = GameController::Instance();
  // Copied before KeyCollect, so that the HUD and the win check work with the same number whatever
  // that call does to the carrier.
  const int load = carrier.currentBox;
  collect->Play();
  AudioManager::Instance()->Shot(eSoundName::CollectedItem);
  GamePlayMenu::Instance()->CheckStateAlive(false, carrier.id_Player, -load);
  // Before the count, so that a winning carrier's dance is the last animation asked for.
  carrier.KeyCollect();
  game->CheckWin(TypeCharacter::Pimbolo, load);

  // Compared after CheckWin: once the count has reached the target, no ad is asked for here.
  // Deliveries by companions never ask for one.
  const bool moreToBring = game->currentCollectObject < LevelController::Instance()->Target();
  if (carrier.IsPlayer() && moreToBring && FirebaseRemote::Instance()->GetGameRemote().ShowInterOnTarget) {
    API::Instance()->ShowFullAdmod({}, LocationTracking::bring_target);
  }
}

void TargetKeyLevel::WinVFXStartPoint() {
  const bool blood = Night::Current() == Night::kBlood;
  Object& icon = spr_iconwin->GetObject();
  spr_iconwin->sprite = blood ? briscoIconSpriteComplete : CurrentCollection().iconWin;
  // With a target of 3 on the night of items, children 0 to 2 show and the rest hide. For blood
  // they all hide.
  for (int i = 0; i < icon.ChildCount(); ++i)
    icon.Child(i).SetActive(!blood && i < LevelController::Instance()->Target());
  AudioManager::Instance()->Shot(eSoundName::TargetObjectFinished);
  vfx_winstartpoint->SetActive(true);
  // The shrink starts 1.7 seconds after the call and ends at 2.3.
  Tween::Scale(icon, blood ? kShrunkBloodIcon : kShrunkItemIcon, kWinIconShrinkSeconds)
      .Delay(kWinIconShowSeconds)
      .Ease(Ease::InOutQuad);
}

void TargetKeyLevel::ActiveWayPoint(bool active) { waystartpoint->SetActive(active); }

void TargetKeyLevel::OnBecameVisible() { Waypoints::CameIntoView(waystartpoint->GetObject()); }

void TargetKeyLevel::OnBecameInvisible() {
  if (!GameController::IsInstanceValid()) return;
  const Ref<GameController> game = GameController::Instance();
  // The arrow comes back while the figure in _charControl carries something and the outcome is
  // open. With empty hands there is nothing to bring, so it stays as it is.
  if (game->_charControl && game->_charControl->currentBox != 0 && !game->IsDecided()) ActiveWayPoint(true);
}

// --- TargetMoveEndLevel ---

void TargetMoveEndLevel::OnStart() {
  RegisterListener(this, EventID::Victory, &TargetMoveEndLevel::CheckWaypoint);
  RegisterListener(this, EventID::Lose, &TargetMoveEndLevel::CheckWaypoint);
}

// Unlike the arrow of an item, this one ignores the clock: it shows from the first time the point
// leaves the view until the level is decided.
void TargetMoveEndLevel::CheckWaypoint() {
  if (GameController::IsInstanceValid()) wayarrow->SetActive(!GameController::Instance()->IsDecided());
}
