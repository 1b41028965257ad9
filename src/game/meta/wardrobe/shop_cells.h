#pragma once

// The cells of the shops: several classes of one topic.

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "game/core/game_enums.h"

class Image;

// One place on a shop's page. Tapping it previews what it shows and, if that is owned, puts it on.
class ShopCell : public Component {
 public:
  // Its position in the page's remote list.
  int idItem = 0;
  Ref<Image> icon;
  Ref<Image> bgIcon;
  Ref<Image> frame;
  Ref<Object> iconLock;
  // The highlight of the cell under preview.
  Ref<Object> selet;
  // The marks of what is worn.
  Ref<Object> selected;
  Ref<Object> iconSelected;
  // By what its page sells for: videos, diamonds, coins.
  Sprite legendFrame;
  Sprite diamondFrame;
  Sprite coinFrame;

  // The skin or pet that it shows.
  virtual int Id() const = 0;
  bool IsOwned() const;
  void SellectClick();
  void ShowMarks(bool highlighted);

 protected:
  explicit ShopCell(SkinType type) : type_(type) {}

  virtual Sprite OwnedBackground() const = 0;
  // The entry of a page's list that belongs in this cell; past the list's end, the last.
  int EntryOf(const std::vector<int>& list, int ifEmpty) const;
  void ShowFrame(int tab, bool shown);

 private:
  SkinType type_;
};

class ItemSkinShop : public ShopCell {
 public:
  ItemSkinShop() : ShopCell(SkinType::Skin) {}

  // Its page, from 1.
  int skinTab = 0;
  int idSkin = 0;
  Sprite unlockSkin;

  int Id() const override { return idSkin; }
  void Init();
  void InitSkin();
  void CheckSllectSkin(int idSlelected) { ShowMarks(idSlelected == idSkin); }

  void OnCreate() override { Init(); }

 private:
  Sprite OwnedBackground() const override { return unlockSkin; }
};

class ItemPetPopup : public ShopCell {
 public:
  ItemPetPopup() : ShopCell(SkinType::Pet) {}

  // Its page, from 1.
  int petTab = 0;
  int idPet = 0;
  Sprite unlockPet;
  // The picture of going without a pet.
  Sprite iconNull;

  int Id() const override { return idPet; }
  void Init();
  void InitPet();
  void CheckSellectPet(int idSlelected) { ShowMarks(idSlelected == idPet); }

  void OnCreate() override { Init(); }

 private:
  Sprite OwnedBackground() const override { return unlockPet; }
};

// The remote lists of the shops' pages, by their number from 1. Any other number gives an empty list.
std::vector<int> SkinsOfTab(int tab);
std::vector<int> PetsOfTab(int tab);
