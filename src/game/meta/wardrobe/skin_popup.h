#pragma once

#include <array>

#include "game/meta/wardrobe/shop_popup.h"

class ItemSkinShop;

// The skin shop. Its first page sells for videos; the other two sell a random skin of theirs, drawn by a short
// roulette, for diamonds and for coins. Its one optional argument is the skin on whose page it first opens.
class SkinPopup : public SingletonComponent<SkinPopup, ShopPopup> {
 public:
  enum Page { kVideoPage, kDiamondPage, kCoinPage, kPageCount };
  using Cells = std::vector<Ref<ItemSkinShop>>;

  std::array<Cells, kPageCount> itemSkinRamdomPage;
  // The pages' holders, which come in a moment after the popup.
  std::vector<Ref<Object>> scrollRects;
  Ref<Button> randomButton;
  Ref<Button> randomDiamondButton;
  // Wired, but hidden on every page.
  Ref<Button> coinAdsButton;
  Ref<Button> petShopButton;
  Ref<Text> txtrandom;
  Ref<Text> txtDiamondRandom;
  Ref<Text> txtcoinreward;

  // The open page, and the skin that the video button works towards.
  int tab = kVideoPage;
  int selectedSkin = 0;
  int indexPageHasSkin = kVideoPage;
  // None when not even the default record has a price.
  std::optional<int> coinRandom = 100;
  std::optional<int> diamondRandom = 3;

  void Init(const ScreenArgs& args) override;
  void ShowPageHasSkin(int idSkin);
  void OpenTabClick(int ids) override;
  void OnSkinclick(int id) override;
  void CheckBtn();
  void GetCoinRandom();
  void GetDiamondRandom();

  void RandomClick() { BuyRandom(ItemResourceType::Coin, coinRandom); }
  void RandomDiamondClick() { BuyRandom(ItemResourceType::Diamond, diamondRandom); }
  void UnlockWithAds() override;
  void UnlockWithDiamond();
  void CoinAdsClick();
  void PetShopButtonClick();
  void CloseClick() override;

  void OnEnable() override;
  void OnStart() override;

 private:
  SkinType Wares() const override { return SkinType::Skin; }
  void OnDanceChanged(bool dancing) override;

  Ref<ItemSkinShop> CellOf(int page, int idSkin) const;
  Cells LockedCells(int page) const;
  void Highlight(int idSkin);
  void OfferRandom(Page page, Button& button, Text& label, std::optional<int> price);
  Routine ReopenPages();
  void BuyRandom(ItemResourceType currency, std::optional<int> price);
  Routine Roulette(ItemResourceType currency, int price);
  Routine Walk(Cells skinCanRandom, int winner, bool passesLast);
  Routine Pulse(Ref<ItemSkinShop> cell);

  int highlighted_ = -1;
};
