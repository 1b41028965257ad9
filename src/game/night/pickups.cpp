/*
 * Takes coins and diamonds from lying in the level to being credited. A touch or a magnet ends in
 * Collect, which stops further contact, plays the rise and, when the find counts, calls the
 * virtual CollectPrivate to pay it out. Side modes are paid through the callbacks in
 * SideModePickups, the nights through coinValue in GameController. The floating label is separate,
 * and is told by its caller what to show.
 */
#include "game/night/pickups.h"

#include "engine/anim/tween_animation.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/vibration_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/night/game_controller.h"
#include "game/night/hiders/character_manager.h"
#include "game/night/tags.h"

namespace {

constexpr int kCoinValue = 5;
constexpr float kRise = 2;
constexpr float kRiseSeconds = 0.5f;
constexpr float kReachedMagnet = 0.1f;
constexpr float kGlintSeconds = 3;
constexpr float kLabelSeconds = 2;
constexpr Vec2 kHopSpread{2, 0.5f};
constexpr float kHopHeight = 0.5f;
constexpr float kHopSeconds = 0.2f;

}  // namespace

// Restores what Collect switched off, so that an object enabled again can be collected again.
void ItemIngameCollectBase::OnEnable() {
  shadowFakeObj->SetActive(true);
  valueText->SetActive(false);
  myCollider->SetEnabled(true);
}

void ItemIngameCollectBase::SetupStart() {
  SetOrderLayer(PerRun<SideModePickups>().IsActive() ? 1 : 0);
  SetValue(kCoinValue);
  // Diamonds override this method, so the rule for challenges holds for coins alone.
  if (GameController::Shared().isPlayChallenge) SetActive(false);
}

void ItemIngameCollectBase::SetValue(int value) {
  itemValue_ = value;
  valueText->text = std::to_string(value);
}

void ItemIngameCollectBase::SetOrderLayer(int order) { spriteRender->sorting.order = valueText->sorting.order = order; }

void ItemIngameCollectBase::SetFollow(bool isFollow, Ref<Object> trans) {
  transFollow_ = isFollow ? trans : nullptr;
  if (isFollow) shadowFakeObj->SetActive(false);
}

void ItemIngameCollectBase::Follow() {
  if (!transFollow_) return;
  // At speed 5, a frame of 0.02 seconds covers a tenth of the remaining way. The steps shrink as
  // it nears, so the distance test below is what ends the approach. The clamp keeps a frame longer
  // than 0.2 seconds from overshooting.
  SetPosition(Lerp(Position(), transFollow_->Position(), Clamp01(followSpeed * Time::Delta())));
  if (Distance(Position(), transFollow_->Position()) <= kReachedMagnet) Collect(true);
}

void ItemIngameCollectBase::OnTriggerEnter(Collider& other) {
  if (other.Tag() != Tags::kPlayer) return;
  bool received = true;
  // In a side mode the tag is enough. In a night the figure must be a hider as well; for a
  // companion the coin rises and shows its value, but without the coin sound, the glint or the
  // credit.
  if (!PerRun<SideModePickups>().IsActive()) {
    const Ref<CharacterManager> hider = other.Get<CharacterManager>();
    if (!hider || !GameController::IsInstanceValid()) return;
    SetOrderLayer(1);
    received = hider->IsPlayer();
    if (received) InStanceVFXcoin();
  }
  if (received) AudioManager::Instance()->Shot(eSoundName::CollectCoin);
  ActiveDisplayValueText();
  Collect(received);
}

void ItemIngameCollectBase::Collect(bool isRecive) {
  // Cleared first, so that Follow neither pulls against the rise nor collects a second time. The
  // collider goes off for the same reason: another touch must not count again.
  transFollow_ = nullptr;
  shadowFakeObj->SetActive(false);
  myCollider->SetEnabled(false);
  // Ends a move that is still running, such as a hop, before the rise takes over the position.
  Tween::Kill(GetObject());
  const auto vanish = [this] { SetActive(false); };
  Tween::MoveY(GetObject(), Position().y + kRise, kRiseSeconds).Ease(Ease::InOutQuad).OnComplete({this, vanish});
  VibrationManager::Instance()->Vibrate(HapticType::MediumImpact);
  // The credit comes at once, not when the rise ends half a second later.
  if (isRecive) CollectPrivate();
}

void ItemIngameCollectBase::CollectPrivate() {
  // Does nothing where onCoin is empty. The value is added to the night's coins independently of
  // that.
  CreditSideMode(PerRun<SideModePickups>().onCoin, ePrefabPool::VfxCollectCoinLocal);
  if (GameController::IsInstanceValid()) GameController::Instance()->coinValue += itemValue_;
}

void DiamondIngameController::CollectPrivate() {
  CreditSideMode(PerRun<SideModePickups>().onDiamond, ePrefabPool::VfxCollectDiamondLocal);
}

void ItemIngameCollectBase::CreditSideMode(const Callback<int>& credit, ePrefabPool glint) {
  if (!credit) return;
  credit(itemValue_);
  PoolingManager::Instance()
      ->GetObject(glint, {PerRun<SideModePickups>().effectParent, Position()})
      ->Disable(kGlintSeconds);
}

void ItemIngameCollectBase::ActiveDisplayValueText() { valueText->SetActive(true); }

void ItemIngameCollectBase::InStanceVFXcoin() {
  PoolingManager::Instance()->GetObject(ePrefabPool::VfxCollectCoin, {.position = Position()})->Disable(kGlintSeconds);
}

void ItemIngameCollectBase::EffectMoveItem(float x, float y) {
  // Around x = 10 the landing lies between 8 and 12; around y = 3, between 2.5 and 3.5.
  const Vec2 landing{x + Random::Range(-kHopSpread.x, kHopSpread.x), y + Random::Range(-kHopSpread.y, kHopSpread.y)};
  Tween::Jump(GetObject(), landing, kHopHeight, kHopSeconds);
}

void ItemCollectDisplayController::SetItemDisplay(ItemResourceType itemType, std::string text) {
  displaySprite->sprite = GameData::Instance()->itemResourceData.IconOf(itemType);
  SetValueItemText(std::move(text));
}

void ItemCollectDisplayController::SetValueItemText(std::string text) { valueItemText->text = std::move(text); }

void ItemCollectDisplayController::ShowEffect() {
  // Restarted rather than played, so that a label used before runs its animations from the
  // beginning.
  for (const Ref<TweenAnimation>& animation : listDotweenAnim) animation->Restart();
  AudioManager::Instance()->Shot(eSoundName::CollectDiamondInGame);
  Disable(kLabelSeconds);
}
