/*
 * Shows gains and payments of coins and diamonds as pooled icons flying across the UI. Each entry
 * point that moves a balance builds a shared Stream, settles how it flies and starts a routine
 * that launches the icons one by one; rewards pass through Grant first, while payments start Play
 * directly. Launch sets an icon up and Fly moves it, and the end of the flight leads to
 * SetDataDoneEffectItemUI. All icons of a call are counted on the same Stream, which is how
 * MoveShownBalance splits the amount between them. Sprites in the world take a separate path,
 * without a Stream.
 */
#include "game/rewards/add_item_effect_manager.h"

#include "engine/anim/tween.h"
#include "engine/scene/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/vibration_manager.h"
#include "game/core/data/content_tables.h"
#include "game/core/data/game_data.h"
#include "game/core/events.h"
#include "game/core/helpers/saturating.h"
#include "game/core/helpers/text.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/rewards/item_show_controllers.h"

namespace {

constexpr float kBannerSeconds = 0.2f;
constexpr float kBurstSeconds = 0.5f;
constexpr float kLingerSeconds = 1;
constexpr float kFlashSeconds = 3;
constexpr float kDegreesPerSecond = 100;
constexpr float kCurveRise = 0.3f;
constexpr float kFlourishGrowth = 0.2f;
constexpr float kSpriteSpeed = 10;
// As many as a win's coins and diamonds have in flight at once, and their two banners. Making one as it first flew
// took a frame half as long again as those around it; a claim that asks for more still gets them, made then.
constexpr int kIconsAtOnce = 14;
constexpr int kBannersAtOnce = 2;

// Keeps the sign but makes the size at least `least`: with 0.2, 0.05 becomes 0.2, -0.05 becomes
// -0.2 and -0.7 stays. Zero counts as positive.
float AwayFromZero(float value, float least) { return value < 0 ? std::min(value, -least) : std::max(value, least); }

void Buzz() { VibrationManager::Instance()->Vibrate(HapticType::MediumImpact); }

}  // namespace

// How far icons stray from the straight line, in world units.
struct AddItemEffectManager::Spread {
  float curve = 2;
  Rect burst{{-1, -0.5f}, {1, 0.5f}};
  float leastBurst = 0.2f;

  static Spread Wide() { return {3, {{-2, -1}, {2, 1}}, 0.5f}; }
};

// One call's icons. Its points are local to the icons' parent, so that a moving camera does not bend the flights.
struct AddItemEffectManager::Stream {
  ItemResourceType type;
  int value;
  ItemEffect effect;
  Ref<Object> parent;
  Vec2 from;
  Vec2 to;
  // The length of a unit of the spread.
  float unit;
  Spread spread;
  bool isPayment = false;
  // Icons whose share the shown balance has had.
  int counted = 0;

  // A reward of 3 with amountItem 10 flies 3 icons, so that none carries nothing. A payment's
  // negative value cannot serve as a limit, so it flies amountItem icons: -3 over 10 gives nine
  // shares of 0 and a last one of -3.
  int Count() const { return value >= 0 ? std::min(effect.amountItem, value) : effect.amountItem; }
  // Settles the style of flight. Icons that fly in the second one always end with their flourish.
  void ChooseFlight(TypeEffect usual, TypeEffect flourishing) {
    effect.typeEffect = effect.typeEffect.value_or(usual);
    // Only ever switches the flourish on; for the other style the caller's own choice stands.
    effect.effectItemDone |= effect.typeEffect == flourishing;
  }
};

// Works in the space of `parent`, or of canvasUI if it is null. In the canvas case `unit` converts
// the spread from world to local lengths: a canvas scaled to 0.01 gives an xAxis of length 100, so
// a curve of 2 spans 200 local units. With a parent given, the spread is taken as local lengths
// already.
AddItemEffectManager::StreamPtr AddItemEffectManager::MakeStream(ItemResourceType type, int value, ItemEffect effect,
                                                                 const Object& from, const Object& to,
                                                                 Ref<Object> parent) const {
  const Affine toLocal = (parent ? parent : canvasUI)->LocalToWorld().Inverse();
  return std::make_shared<Stream>(Stream{type, value, std::move(effect), parent ? parent : canvasUI,
                                         toLocal * from.Position(), toLocal * to.Position(),
                                         parent ? 1 : toLocal.xAxis.Length()});
}

void AddItemEffectManager::ShowItemsUI(ItemResourceType itemType, int valueReward, ItemEffect effect) {
  const StreamPtr stream = MakeStream(itemType, valueReward, std::move(effect), *posRewardUI, CounterOf(itemType));
  stream->ChooseFlight(TypeEffect::Type2, TypeEffect::Type1);
  Grant(stream, true);
}

void AddItemEffectManager::ShowItemsUIWithStartPos(ItemResourceType itemType, Object& startPos, int valueReward,
                                                   ItemEffect effect) {
  const StreamPtr stream = MakeStream(itemType, valueReward, std::move(effect), startPos, CounterOf(itemType));
  stream->spread = {.burst = {{-0.2f, -0.2f}, {0.2f, 0.2f}}, .leastBurst = 0.1f};
  stream->ChooseFlight(TypeEffect::Type2, TypeEffect::Type2);
  Grant(stream, false);
}

void AddItemEffectManager::ShowItemsUIWithEndPos(ItemResourceType itemType, Object& endPosMove, int valueReward,
                                                 ItemEffect effect) {
  const StreamPtr stream = MakeStream(itemType, valueReward, std::move(effect), *posRewardUI, endPosMove);
  stream->spread = Spread::Wide();
  stream->ChooseFlight(TypeEffect::Type1, TypeEffect::Type1);
  Grant(stream, true);
}

void AddItemEffectManager::ShowItemsUIWithPos(ItemResourceType itemType, Object& startPos, Object& endPosMove,
                                              int valueReward, ItemEffect effect) {
  const StreamPtr stream =
      MakeStream(itemType, valueReward, std::move(effect), startPos, endPosMove, endPosMove.Parent());
  stream->spread = Spread::Wide();
  stream->ChooseFlight(TypeEffect::Type1, TypeEffect::Type2);
  Grant(stream, false);
}

void AddItemEffectManager::ShowItemFromDefaultUIToEndUI(ItemResourceType itemType, Object& endUiObject, int valueReward,
                                                        ItemEffect effect) {
  // Has to read `effect` before it is moved from below. The negative value lowers the saved
  // balance before any icon leaves.
  if (effect.canSetData) SetData(itemType, valueReward);
  const StreamPtr stream = MakeStream(itemType, valueReward, std::move(effect), CounterOf(itemType), endUiObject);
  stream->spread.burst.max.y = -1e-6f;  // Downwards only: the counter is at the top of the screen.
  stream->isPayment = true;
  // Skips Grant, which would turn a negative value away. No style was settled either, so an empty
  // typeEffect takes the burst branch in Fly.
  StartRoutine(Play(stream, true));
}

// The saved balance is raised before the routine starts, so it does not depend on the animation
// reaching its end.
void AddItemEffectManager::Grant(StreamPtr stream, bool withBanner) {
  if (stream->value <= 0) return;
  if (stream->effect.canSetData) SetData(stream->type, stream->value);
  StartRoutine(withBanner ? PlayWithBanner(stream) : Play(stream, true));
}

// Takes the pointer by value, as Play does: a coroutine outlives the call that started it, and a
// reference parameter could dangle after the first wait.
Routine AddItemEffectManager::PlayWithBanner(StreamPtr stream) {
  const Ref<Object> banner =
      PoolingManager::Instance()->GetObject(ePrefabPool::ItemRewardUIShow, {.parent = posRewardUI})->GetObject();
  // A pooled banner may still carry a tween or a pose from its last use, so both are cleared
  // before it grows from nothing.
  Tween::Kill(banner);
  banner->SetLocalPosition({});
  banner->SetLocalScale(0);
  banner->SetAsLastSibling();
  banner->Get<Image>()->sprite = SpriteItem(stream->type);
  banner->Child(0).Get<Text>()->text = AbbrevationUtility::AbbreviateNumber(stream->value);
  Tween::Scale(banner, 1, kBannerSeconds).Unscaled();
  co_await RealSeconds(kBannerSeconds);

  // The callback is held back here and made below, once the banner has shrunk away.
  co_await Play(stream, false);

  Tween::Scale(banner, 0, kBannerSeconds).Ease(Ease::InOutBack).Unscaled();
  co_await RealSeconds(kBannerSeconds);
  banner->SetActive(false);
  stream->effect.callBack();
}

Routine AddItemEffectManager::Play(StreamPtr stream, bool thenCallBack) {
  // Tests the parent before every launch, since it may go away between two icons; the loop then
  // ends early, but the routine still runs to its end.
  for (int i = 0; i < stream->Count() && stream->parent; ++i) {
    Launch(stream);
    co_await RealSeconds(stream->effect.timeBetween);
  }
  co_await RealSeconds(kLingerSeconds);
  if (thenCallBack) stream->effect.callBack();
}

void AddItemEffectManager::Launch(const StreamPtr& stream) {
  const ItemEffect& effect = stream->effect;
  const Vec2 position = stream->parent->LocalToWorld() * stream->from;
  const Ref<ItemShowController> icon = PoolingManager::Instance()->GetObject<ItemShowController>(
      ePrefabPool::ItemShowUIPrefab,
      {stream->parent, position, {effect.startScale, effect.startScale}, effect.startAngle});
  icon->SetItemType(stream->type);
  icon->GetObject().SetSiblingIndex(0);
  // A payment's effects belong to the moment an icon leaves; for a reward they wait for
  // SetDataDoneEffectItemUI.
  if (stream->isPayment) SetDataStartEffectItemUI(*stream, position);
  Tween::Rotate(icon->GetObject(), effect.endAngle, kDegreesPerSecond).SpeedBased().Ease(Ease::Linear).Unscaled();
  Tween::Scale(icon->GetObject(), effect.endScale, 1).Ease(Ease::Linear).Unscaled();
  Fly(stream, *icon);
}

void AddItemEffectManager::Fly(const StreamPtr& stream, ItemShowController& icon) {
  Object& object = icon.GetObject();
  const Spread& spread = stream->spread;
  const float seconds = stream->effect.timeMove.value_or(1);
  Tween flight;
  if (stream->effect.typeEffect == TypeEffect::Type1) {
    // For a target 10 units above the start, the middle point of the path is raised by 0 to 3. A
    // payment flips the sign, so that a target 10 units below raises it by 0 to 3 as well.
    const float rise = kCurveRise * (stream->to.y - stream->from.y) * (stream->isPayment ? -1 : 1);
    const Vec2 bend{Random::Range(-spread.curve, spread.curve) * stream->unit, Random::Range(0.f, rise)};
    const Affine toWorld = stream->parent->LocalToWorld();
    flight = Tween::Path(object, {toWorld * (stream->from + bend), toWorld * stream->to}, seconds);
    flight.Ease(stream->effect.easeMove);
  } else {
    const Vec2 drawn = spread.burst.At({Random::Value(), Random::Value()});
    // Pushes each axis out to the least distance but keeps its direction: a payment's y, drawn
    // below zero, becomes -0.2 or lower and never turns upwards.
    const Vec2 burst{AwayFromZero(drawn.x, spread.leastBurst), AwayFromZero(drawn.y, spread.leastBurst)};
    // Two legs in the parent's space: half a second for the burst, then timeMove for the flight,
    // so 1.5 seconds by default.
    flight =
        Tween::Sequence(object)
            .Append(Tween::LocalMove(object, stream->from + burst * stream->unit, kBurstSeconds).Ease(Ease::OutBack))
            .Append(Tween::LocalMove(object, stream->to, seconds).Ease(Ease::InBack));
  }
  // The completion holds its own share of the stream, which may have to outlast the routine that
  // launched the icon.
  flight.Unscaled().OnComplete({this, [this, stream, &icon] { SetDataDoneEffectItemUI(*stream, icon); }});
}

void AddItemEffectManager::SetDataStartEffectItemUI(Stream& stream, Vec2 position) {
  PoolingManager::Instance()->GetObject(ePrefabPool::FlashMagic, {canvasUI, position})->Disable(kFlashSeconds);
  MoveShownBalance(stream);
  stream.effect.callbackStartOne();
  Buzz();
  AudioManager::Instance()->Shot(eSoundName::SpendItem);
}

void AddItemEffectManager::SetDataDoneEffectItemUI(Stream& stream, ItemShowController& icon) {
  // Comes before callBackOne, so that the caller already sees the new shown balance.
  if (!stream.isPayment) MoveShownBalance(stream);
  stream.effect.callBackOne();
  icon.SetEffectMoveDone(1, kFlourishGrowth, stream.effect.effectItemDone);
  if (stream.isPayment) return;
  AudioManager::Instance()->Shot(GetNameAudio(stream.type));
  Buzz();
}

// The last icon also carries the remainder, so that the shares add up to the value exactly.
void AddItemEffectManager::MoveShownBalance(Stream& stream) {
  const int count = stream.Count();
  // For 25 over 10 icons, nine carry 2 and the last 2 + 5 = 7. Division truncates towards zero, so
  // -25 gives -2 nine times and then -7.
  const int share = stream.value / count + (++stream.counted == count ? stream.value % count : 0);
  GameData& data = *GameData::Instance();
  if (stream.type == ItemResourceType::Coin) data.CoinFake = SaturatingSum(data.CoinFake, share);
  if (stream.type == ItemResourceType::Diamond) data.DiamondFake = SaturatingSum(data.DiamondFake, share);
  PostEvent(this, EventID::UpdateData);
}

void AddItemEffectManager::ShowItemsSpriteToPos(ItemResourceType itemType, Vec2 startPos, Vec2 endPos, int amount,
                                                ItemEffect effect) {
  if (amount > 0) StartRoutine(PlaySprites(itemType, startPos, endPos, amount, std::move(effect)));
}

Routine AddItemEffectManager::PlaySprites(ItemResourceType type, Vec2 start, Vec2 end, int amount, ItemEffect effect) {
  for (int i = 0; i < amount; ++i) {
    const Ref<ItemShowController> icon = PoolingManager::Instance()->GetObject<ItemShowController>(
        ePrefabPool::ItemShowSpritePrefab, {nullptr, start, {effect.startScale, effect.startScale}, effect.startAngle});
    // Copies everything it needs, since an icon can land after the routine has ended.
    // SetEffectMoveDone keeps its other defaults here, so the icon grows by 0.5 while it fades,
    // whatever effectItemDone says.
    const auto arrive = [icon, type, effect] {
      effect.callBackOne();
      icon->SetEffectMoveDone(effect.endScale);
      AudioManager::Instance()->Shot(GetNameAudio(type));
      Buzz();
    };
    icon->SetItemType(type);
    Tween::Scale(icon->GetObject(), effect.endScale, 1).SpeedBased().Ease(Ease::Linear);
    Tween::Rotate(icon->GetObject(), effect.endAngle, kDegreesPerSecond).SpeedBased().Ease(Ease::Linear);
    const Vec2 bend{Random::Range(2.f, 3.f), Random::Range(-0.5f, 0.5f)};
    Tween::Path(icon->GetObject(), {start + bend, end}, effect.timeMove.value_or(kSpriteSpeed))
        .SpeedBased()
        .Ease(effect.easeMove)
        .OnComplete({this, arrive});
    co_await Seconds(effect.timeBetween);
  }
  effect.callBack();
}

// A negative amount charges. SaturatingSum holds the result at the limit of its type instead of
// letting it overflow.
void AddItemEffectManager::SetData(ItemResourceType itemType, int amount) {
  GameData& data = *GameData::Instance();
  if (itemType == ItemResourceType::Coin) data.SetCoin(SaturatingSum(data.Coin(), amount));
  if (itemType == ItemResourceType::Diamond) data.SetDiamond(SaturatingSum(data.Diamond(), amount));
  PostEvent(this, EventID::UpdateData);
}

Sprite AddItemEffectManager::SpriteItem(ItemResourceType type) const {
  return ContentTables::Get().itemResourceData.IconOf(type);
}

eSoundName AddItemEffectManager::GetNameAudio(ItemResourceType type) {
  return type == ItemResourceType::Diamond ? eSoundName::CollectDiamond : eSoundName::CollectCoin;
}

// Any type but Diamond gets the coin counter.
Object& AddItemEffectManager::CounterOf(ItemResourceType type) const {
  return *(type == ItemResourceType::Diamond ? posDiamondUI : posCoinUI);
}

void AddItemEffectManager::MakeIconsAhead() {
  PoolingManager& pools = *PoolingManager::Instance();
  pools.Prepare(ePrefabPool::ItemShowUIPrefab, kIconsAtOnce);
  pools.Prepare(ePrefabPool::ItemRewardUIShow, kBannersAtOnce);
}

void AddItemEffectManager::SetupFollowScene() {
  canvas->sorting = {"UI", 1};
  canvas->Fit();
}
