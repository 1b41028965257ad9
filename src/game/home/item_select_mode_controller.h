#pragma once

#include "engine/scene/component.h"
#include "game/core/game_enums.h"
#include "game/services/analytics/analytic_id.h"

class Button;
class Image;
class Text;
struct InfoMap;
struct LevelPlayInfoData;

// One mode's card on the home screen. Remote configuration picks one of two ways to play: each mode is unlocked once by
// a video and is then free, or every play costs diamonds.
class ItemSelectModeController : public Component {
 public:
  // The width of a full diamond bar.
  static constexpr float kProgressWidth = 130;

  Ref<Button> itemButton;
  Ref<Image> bgImage;
  Ref<Text> titleText;
  Ref<Object> mostPlayerObj;
  Ref<Object> dimObj;
  Ref<Object> dimWinLoseObj;
  Ref<Object> lockGroupObject;
  Ref<Object> lockSpendDiamondGroupObject;
  Ref<Object> lockObject;
  Ref<Text> infoLockText;
  Ref<Text> diamondSpendPlayModeText;
  Ref<Object> iconDiamondSpendObj;
  Ref<Object> iconAds;
  Ref<Object> unlockedObject;
  Ref<Text> winCountText;
  Ref<Text> loseCountText;
  Ref<Object> progressObj;
  Ref<Image> fillProgressImage;
  Ref<Text> progressValueText;
  // The card has been given its mode.
  Signal<ModeGameType> onSetup;

  // The card's position, set before SetupStart.
  int oderMode = 0;

  void SetupStart(int idMode);
  void ItemButtonClick();
  void SelectModeButtonClick(ModeGameType modeGameType);
  void CheckPlayModeUseDiamond(ModeGameType modeGameType);
  void CheckLoadSceneLevel(ModeGameType modeGameType);
  void UpdateProgress();
  static LocationTracking LocationPlayMode(ModeGameType mode);

  // Unlocking once for diamonds, which no card offers at present. Nothing in the game calls these.
  void CheckPlayMode(ModeGameType modeGameType);
  void UpdateUnlockWithDiamondUnlock();

  void OnEnable() override;
  void OnDisable() override;

 private:
  const InfoMap& Info() const;
  LevelPlayInfoData& Data() const;
  std::string PreviousModeText() const;
  void SetupData();
  void GetDiamondUnlockMode();
  void CheckUnlockMode();
  void ShowPrice();
  void ShowLock();
  void ShowComingSoon();
  void Unlock();
  bool HasDiamondsOrOffersThem() const;
  void CelebratePayment(ModeGameType modeGameType);

  int indexOfMode_ = 0;
  // The price of a play, or of the unlock.
  int diamondUnlockMode_ = 0;
};
