#pragma once

#include <array>

#include "engine/assets/sprite.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "game/core/game_enums.h"

class AudioSource;
class Image;
class Text;
class TweenAnimation;

// The prize on one slice of the wheel.
struct RewardConfig {
  // Its chance; only the ratios between slices matter.
  float rate = 0;
  RewardType rewardType = RewardType::None;
  ItemResourceType itemResourceType = ItemResourceType::None;
  // The first is an item's amount or a skin's id.
  std::vector<int> listRewardValue;

  int Value() const { return listRewardValue.at(0); }
};

// A slice's part in the draw.
struct WheelPiece {
  float Chance = 100;
  int Index = 0;
  // The sum of the chances up to and including this one.
  double _weight = 0;
};

// Shows a slice's prize.
class PieceController : public Component {
 public:
  // Holds the icon and the text, and is smaller the more slices there are.
  Ref<Object> area;
  Ref<Image> iconImage;
  Ref<Image> bgImage;
  Ref<Text> amountText;
  RewardConfig itemSpin;

  void Setup(RewardConfig item);
  void UpdateDisplay();
  void SetBGSprite(Sprite sprite);
};

// A prize wheel. It draws a slice by the chances, and then turns clockwise so as to stop with that one under the
// pointer at its top. Where it stops is saved.
class PickerWheel : public Component {
 public:
  // The disc that turns, and on it the parents of the slices and of the lines between them.
  Ref<Object> wheelCircle;
  Ref<Object> wheelPiecesParent;
  Ref<Object> linesParent;
  // Builds a slice that points up and spans that many degrees, with a PieceController on its root.
  std::function<void(Object& root, float degrees)> wheelPiecePrefab;
  Template linePrefab;
  // The slices take these in turn.
  std::vector<Sprite> listBgSpritePiece;
  Ref<Object> arrow;
  Ref<Text> notifText;
  // The rim's lights. Each is on an object with an Image.
  Ref<TweenAnimation> lightRewardDoAnim;
  std::vector<Ref<TweenAnimation>> listDotLightDoAnim;

  Ref<AudioSource> audioSource;
  AudioClip tickAudioClip;
  float volume = 0.5f;
  float pitch = 1;

  // In seconds; the wheel makes two turns for each.
  int spinDuration = 8;
  float maxAngle = 360;
  // Added to every stop, for a pointer that is not at the top.
  float angleCorrect = 0;
  Vec2 pieceMinSize{81, 146};
  Vec2 pieceMaxSize{144, 213};
  int piecesMin = 2;
  int piecesMax = 12;

  // Builds the slices, or only refreshes them if their number is the same.
  void SetData(std::vector<RewardConfig> itemInfo);
  bool HasPieces() const { return !wheelPieces_.empty(); }
  // Does nothing during a spin, or without slices.
  void Spin();
  bool IsSpinning() const { return isSpinning_; }
  // Both last for one spin.
  void OnSpinStart(Callback<> callback) { onSpinStartEvent_ = std::move(callback); }
  void OnSpinEnd(Callback<WheelPiece> callback) { onSpinEndEvent_ = std::move(callback); }

  void UpdateDisplay();
  void UpdateDisplay(int index);
  void SetNotifText(std::string value);
  void SetStartAngle();
  // The slices pop in, and shrink away.
  void StartFX();
  // Nothing in the game calls this.
  void CloseFX();
  void ShowLightVFX() { SwitchLights(true); }
  void DisableLightVFX() { SwitchLights(false); }

  void OnStart() override;

 private:
  void BuildPieces();
  void CalculateWeightsAndIndices();
  int GetRandomPieceIndex() const;
  void TickAtLines();
  void SpinArrow();
  void EndSpin(WheelPiece piece);
  void SwitchLights(bool on);

  std::vector<RewardConfig> itemSpinDataInfo_;
  std::vector<WheelPiece> wheelPieces_;
  std::vector<Ref<PieceController>> listPieceController_;
  std::vector<Ref<Object>> lines_;
  // Where each slice stands on the disc, from -180 to 180.
  std::vector<float> listSpinAngle_;
  std::vector<int> nonZeroChancesIndices_;
  double accumulatedWeight_ = 0;
  float pieceAngle_ = 0;

  bool isSpinning_ = false;
  float prevAngle_ = 0;
  bool isIndicatorOnTheLine_ = false;
  Callback<> onSpinStartEvent_;
  Callback<WheelPiece> onSpinEndEvent_;
};
