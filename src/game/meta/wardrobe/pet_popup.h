#pragma once

#include "game/meta/wardrobe/shop_popup.h"

class ItemPetPopup;

// The pet shop. Its first page sells for videos and has a cell for going without; the second sells for diamonds, at a
// price that rises with each pet bought. Its one optional argument is the pet on whose page it first opens.
class PetPopup : public SingletonComponent<PetPopup, ShopPopup> {
 public:
  static constexpr int kVideoPageCells = 8;

  // Those of the first page, then those of the second.
  std::vector<Ref<ItemPetPopup>> itemPets;
  Ref<Skeleton> pet;
  Ref<Object> petShow;
  Ref<Button> diamondButton;
  Ref<Text> txtDiamondUnlock;

  // The pet under preview.
  int selectedPet = 0;
  int indexPageHasPet = 0;
  // None when not even the default record has a price.
  std::optional<int> diamondUnlockPet = 3;

  void Init(const ScreenArgs& args) override;
  void IndexPageHasPet(int idPet);
  void OpenTabClick(int tab) override;
  void OnSkinclick(int id) override;
  void CheckBtn(int id);
  void GetDiamondUnlock();

  void UnlockWithDiamond();
  void UnlockWithAds() override;
  void CoinAdsClick();

  void OnEnable() override;
  void OnStart() override;

 private:
  SkinType Wares() const override { return SkinType::Pet; }
  void OnDanceChanged(bool dancing) override;
  void PlayUnlock(int idPet);

  bool hasPreviewed_ = false;
};
