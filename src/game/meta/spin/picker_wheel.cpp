/*
 * Draws a reward by weight and turns a wheel of equal slices until the drawn one reaches the
 * arrow. The result is fixed before the wheel moves; the tween only shows it, while TickAtLines
 * adds the sound and the arrow's flick. EndSpin then saves the resting angle, from which the next
 * wheel starts, and reports the piece. The pieces, their controllers and their angles share one
 * index, so the three lists must stay in step.
 */
#include "game/meta/spin/picker_wheel.h"

#include "engine/anim/tween_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/content_tables.h"
#include "game/core/data/game_data.h"

namespace {

constexpr float kFullTurn = 360;
constexpr Vec2 kItemIconSize{70, 100};
constexpr Vec2 kSkinIconSize{120, 120};
constexpr float kArrowTipDegrees = -10;
constexpr float kArrowDegreesPerSecond = 150;
constexpr float kPopSeconds = 0.2f;
constexpr float kFirstPopDelay = 0.1f;
constexpr float kPopStagger = 0.02f;

// From 0 up to a full turn.
float Wrapped(float degrees) { return degrees - kFullTurn * std::floor(degrees / kFullTurn); }

// Growing starts from 0 and shrinking from 1, and the goal is the opposite end. An earlier tween
// is killed so that the two can't pull at the same slice.
void Pop(Object& piece, float from, float delay) {
  Tween::Kill(piece);
  piece.SetLocalScale(from);
  Tween::Scale(piece, 1 - from, kPopSeconds).Ease(Ease::InOutBack).Delay(delay);
}

}  // namespace

void PieceController::Setup(RewardConfig item) {
  itemSpin = std::move(item);
  UpdateDisplay();
}

void PieceController::UpdateDisplay() {
  const ContentTables& tables = ContentTables::Get();
  if (itemSpin.rewardType == RewardType::Item) {
    iconImage->sprite = tables.itemResourceData.IconOf(itemSpin.itemResourceType);
    iconImage->GetObject().SetSize(kItemIconSize);
    amountText->text = std::to_string(itemSpin.Value());
  } else if (itemSpin.rewardType == RewardType::Skin) {
    // For a skin the value is its number, which picks the icon; for an item it is the amount to
    // print.
    iconImage->sprite = tables.skinResourceData.IconOf(itemSpin.Value());
    iconImage->GetObject().SetSize(kSkinIconSize);
    amountText->text = "SKIN";
  }
  iconImage->SetEnabled(static_cast<bool>(iconImage->sprite));
}

void PieceController::SetBGSprite(Sprite sprite) { bgImage->sprite = std::move(sprite); }

// --- The slices ---

void PickerWheel::OnStart() {
  audioSource->clip = tickAudioClip;
  audioSource->volume = volume;
  audioSource->pitch = pitch;
}

void PickerWheel::SetData(std::vector<RewardConfig> itemInfo) {
  itemSpinDataInfo_ = std::move(itemInfo);
  wheelPieces_.clear();
  for (const RewardConfig& item : itemSpinDataInfo_) wheelPieces_.push_back({.Chance = item.rate});
  // An equal count keeps the old slices and only refills them. The new weights are then summed by
  // Spin.
  if (listPieceController_.size() != itemSpinDataInfo_.size()) BuildPieces();
  for (size_t i = 0; i < itemSpinDataInfo_.size(); ++i) listPieceController_[i]->Setup(itemSpinDataInfo_[i]);
}

void PickerWheel::BuildPieces() {
  // The exchange empties the member first, so the lists hold no destroyed objects even if there
  // are no new pieces to build.
  for (const auto& piece : std::exchange(listPieceController_, {})) piece->GetObject().Destroy();
  for (const auto& line : std::exchange(lines_, {})) line->Destroy();
  listSpinAngle_.clear();
  if (!HasPieces()) return;

  const int count = static_cast<int>(wheelPieces_.size());
  pieceAngle_ = kFullTurn / count;
  // The more pieces there are, the nearer each area comes to pieceMinSize.
  const Vec2 areaSize = Lerp(pieceMaxSize, pieceMinSize, InverseLerp(piecesMin, piecesMax, count));
  const Template build = [this](Object& root) { wheelPiecePrefab(root, pieceAngle_); };
  for (int i = 0; i < count; ++i) {
    // This is the middle of the slice, brought into the half turn either way. With eight pieces of
    // 45 degrees, piece 0 lies at -22.5, and piece 5 at -247.5, which becomes 112.5.
    const float angle = std::remainder(-pieceAngle_ * (i + 0.5f), kFullTurn);
    const auto piece = Instantiate("piece", build, wheelPiecesParent).Get<PieceController>();
    piece->GetObject().SetLocalRotation(angle);
    piece->area->SetSize(areaSize);
    if (!listBgSpritePiece.empty()) piece->SetBGSprite(listBgSpritePiece[i % listBgSpritePiece.size()]);
    listPieceController_.push_back(piece);
    listSpinAngle_.push_back(angle);
    lines_.push_back(Instantiate("line", linePrefab, linesParent));
    lines_.back()->SetLocalRotation(-pieceAngle_ * i);
  }
  CalculateWeightsAndIndices();
  SetStartAngle();
}

void PickerWheel::UpdateDisplay() {
  for (const auto& piece : listPieceController_) piece->UpdateDisplay();
}

void PickerWheel::UpdateDisplay(int index) {
  if (const auto* piece = RowAt(listPieceController_, index)) (*piece)->UpdateDisplay();
}

void PickerWheel::SetNotifText(std::string value) { notifText->text = std::move(value); }
void PickerWheel::SetStartAngle() { wheelCircle->SetLocalRotation(GameData::Instance()->StartAngleSpin()); }

void PickerWheel::StartFX() {
  for (int i = 0; const auto& piece : listPieceController_)
    Pop(piece->GetObject(), 0, kFirstPopDelay + kPopStagger * i++);
}

void PickerWheel::CloseFX() {
  for (auto left = listPieceController_.size(); const auto& piece : listPieceController_) {
    // The last slice goes first: of eight, it waits 0 seconds and the first one 0.14.
    Pop(piece->GetObject(), 1, kPopStagger * --left);
  }
}

void PickerWheel::SwitchLights(bool on) {
  // A copy, so that adding the reward light doesn't lengthen the member list.
  std::vector<Ref<TweenAnimation>> lights = listDotLightDoAnim;
  lights.push_back(lightRewardDoAnim);
  for (const auto& light : lights) {
    on ? light->Restart() : light->Rewind();
    light->Get<Image>()->color = {};
  }
}

// --- The spin ---

void PickerWheel::CalculateWeightsAndIndices() {
  accumulatedWeight_ = 0;
  nonZeroChancesIndices_.clear();
  for (int i = 0; WheelPiece & piece : wheelPieces_) {
    // Each piece keeps the running total. Chances of 10, 0 and 30 give 10, 10 and 40, so a draw of
    // 25 finds the third piece, and the second is never the first to reach a draw.
    piece._weight = accumulatedWeight_ += piece.Chance;
    piece.Index = i++;
    if (piece.Chance > 0) nonZeroChancesIndices_.push_back(piece.Index);
  }
  if (nonZeroChancesIndices_.empty()) Log::Error("You can't set all pieces chance to zero");
}

int PickerWheel::GetRandomPieceIndex() const {
  const double drawn = Random::Value() * accumulatedWeight_;
  const auto found =
      std::ranges::find_if(wheelPieces_, [&](const WheelPiece& piece) { return piece._weight >= drawn; });
  return found == wheelPieces_.end() ? 0 : found->Index;
}

void PickerWheel::Spin() {
  if (isSpinning_ || !HasPieces()) return;
  isSpinning_ = true;
  onSpinStartEvent_();
  CalculateWeightsAndIndices();
  int index = GetRandomPieceIndex();
  // A draw of exactly 0 can land on a leading piece with no chance. It is replaced by one that has
  // a chance, all of these being equally likely. If no piece has one, the index stays.
  if (wheelPieces_[index].Chance == 0 && !nonZeroChancesIndices_.empty()) index = Random::Pick(nonZeroChancesIndices_);

  prevAngle_ = wheelCircle->LocalRotation();
  isIndicatorOnTheLine_ = false;
  // The slice's own angle is cancelled and the rest is spinning. With a maxAngle of 360, a
  // spinDuration of 5 and no correction, piece 0 at -22.5 gives -3577.5, ten turns less 22.5
  // degrees. If the last term isn't a whole number of turns, the remainder shifts the resting
  // place.
  const float target = -(listSpinAngle_[index] + angleCorrect + 2 * maxAngle * spinDuration);
  // The callback holds a copy of the piece, so a SetData during the spin can't change what is
  // reported.
  Tween::Rotate(wheelCircle, target, spinDuration)
      .Ease(Ease::InOutQuart)
      .OnUpdate({this, &PickerWheel::TickAtLines})
      .OnComplete({this, [this, piece = wheelPieces_[index]] { EndSpin(piece); }});
}

// Every second half of a slice that passes, so about once for each line.
void PickerWheel::TickAtLines() {
  const float currentAngle = wheelCircle->LocalRotation();
  // The flag lets every second step tick: with slices of 45 degrees, a step is 22.5. A frame that
  // turns further still counts as one step, so a fast wheel ticks less often than lines pass.
  if (std::abs(prevAngle_ - currentAngle) < pieceAngle_ / 2) return;
  prevAngle_ = currentAngle;
  if (!std::exchange(isIndicatorOnTheLine_, !isIndicatorOnTheLine_)) return;
  audioSource->PlayOneShot(audioSource->clip);
  SpinArrow();
}

void PickerWheel::SpinArrow() {
  const auto turnTo = [this](float degrees) {
    // SpeedBased makes the last argument degrees per second, so the ten degrees take about 0.07
    // seconds each way.
    return Tween::Rotate(arrow, degrees, kArrowDegreesPerSecond).SpeedBased().Ease(Ease::Linear);
  };
  // Ticks can come faster than the arrow returns, so a new flick takes over from wherever it
  // stands.
  Tween::Kill(arrow);
  turnTo(kArrowTipDegrees).OnComplete({this, [turnTo] { turnTo(0); }});
}

void PickerWheel::EndSpin(WheelPiece piece) {
  isSpinning_ = false;
  onSpinStartEvent_ = nullptr;
  // The turns are taken off before saving: -3577.5 becomes 22.5, which looks the same.
  wheelCircle->SetLocalRotation(Wrapped(wheelCircle->LocalRotation()));
  GameData::Instance()->SetStartAngleSpin(wheelCircle->LocalRotation());
  // The listener is called last, when the spin is over and the angle saved, so it may start
  // another spin.
  onSpinEndEvent_.CallOnce(piece);
}
