/*
 * Builds the skin shop and the pet shop from shared parts. AddShop makes the stage with the
 * character, the progress bar and the video button; AddPages makes the panel with its paged view,
 * tabs and empty grids; and AddCell fills those grids with one button per item. A page's index
 * links its layout, its look, its tab and its grid, so their orders must agree. Each builder then
 * adds its own buy buttons and hands the references to its popup component, which decides what is
 * shown.
 */
#include <span>

#include "content/cast/cast.h"
#include "content/effects/effects.h"
#include "content/meta/meta.h"
#include "content/meta/showcase.h"
#include "content/services/services.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween_animation.h"
#include "engine/ui/scroll_view.h"
#include "game/core/screens/ui_parts.h"
#include "game/meta/wardrobe/pet_popup.h"
#include "game/meta/wardrobe/shop_cells.h"
#include "game/meta/wardrobe/skin_popup.h"
#include "game/services/analytics/screen_analytics.h"

namespace {

constexpr Vec2 kStageAt{-600, -70};
// The buy buttons of a shop are stacked on this one place, so the popup must show the one that
// suits the open page.
constexpr Vec2 kBuyAt{kStageAt.x, -350};
constexpr Vec2 kBuySize{470, 136};
constexpr Vec2 kPanelAt{320, -52};
constexpr Vec2 kPanelSize{1130, 790};
constexpr Vec2 kPageSize{1060, 690};
constexpr Vec2 kTabSize{320, 104};
constexpr Vec2 kCellGap{16, 14};
// Four cells of 226 with three gaps of 16 take 952, which fits the page's width of 1060.
constexpr int kColumns = 4;
constexpr kit::Rgb kLockedCell = 0x8478b8;
constexpr kit::Rgb kOwnedCell = 0xffedbd;

// What a page sells for.
struct PageLook {
  const char* tab;
  const char* icon;
  kit::Rgb color;
};
// Indexed by page. The pet shop has two pages and uses just the first two entries.
constexpr PageLook kPageLooks[] = {
    {"VIDEOS", "film", kit::kRed}, {"DIAMONDS", "diamond", kit::kBlue}, {"COINS", "coin", 0xf5a028}};

// The number and size of a page's cells, and the line of advice under them.
struct PageLayout {
  int cells;
  Vec2 cellSize;
  const char* hint;
};

// The tabs, of which the open page's is coloured, turn the pages too.
void AddTabs(Object& panel, ShopPopup& shop, int pages) {
  // Needs shop.snapRect2, so AddPages must have made the view before it calls this.
  Object& row = kit::Row(panel, "tabs", {{0, -16}, {}, kit::kTop}, 14);
  for (int page = 0; page < pages; ++page) {
    const PageLook& look = kPageLooks[page];
    Button& tab = kit::TextButton(row, "tab" + std::to_string(page), {look.tab, look.icon, {}, kTabSize});
    // The page is copied, since the loop goes on to change it. In the handler below, the look is
    // held by reference, which works because kPageLooks lives as long as the program.
    tab.onClick.Connect(shop, [&shop, page] { shop.snapRect2->GoToPage(page); });
    Image& ground = *kit::Face(tab).Find("ground")->Get<Image>();
    shop.snapRect2->onPageChanged.Connect(tab, [&ground, &look, page](int open) {
      // Each tab hears of each page change and colours itself: when page 1 opens, tab 1 turns blue
      // and the others take the dull shade.
      ground.sprite = {"ui/kit/button", {open == page ? look.color : 0x5d5394}};
    });
  }
}

// Returns each page's grid, for the cells.
std::vector<Ref<Object>> AddPages(Object& body, ShopPopup& shop, std::span<const PageLayout> layouts) {
  Object& panel = kit::Panel(body, "panel", {kPanelAt, kPanelSize}).GetObject();
  shop.snapRect2 = kit::Group(panel, "snapRect2", {{0, 4}, kPageSize}).Add<PagedView>();
  PagedView& view = *shop.snapRect2;
  view.onPageChanged.Connect(&shop, &ShopPopup::OpenTabClick);
  Object& content = kit::ScrollContent(view);
  std::vector<Ref<Object>> grids;
  for (const PageLayout& layout : layouts) {
    Object& page = kit::Group(content, "page", {.size = kPageSize});
    // Grids are stored in the order of the layouts, so callers can use the page's index for both.
    grids.push_back(kit::Grid(page, "cells", {{0, 8}}, kColumns, kCellGap));
    kit::Paragraph(page, "hint", {layout.hint, {0, -312}, {940, 50}, kit::kCenter, 36});
  }
  // The arrows belong to the panel and not to the scrolled content, so they stay in place as the
  // pages move.
  view.previousButton = kit::RoundButton(panel, "previousButton", {"", "left", {8, 0}, {92, 92}, kit::kLeft});
  view.nextButton = kit::RoundButton(panel, "nextButton", {"", "right", {-8, 0}, {92, 92}, kit::kRight});
  AddTabs(panel, shop, static_cast<int>(layouts.size()));
  return grids;
}

// Returns the spot on which the character stands.
Object& AddShop(ShopPopup& shop, const kit::PopupFrame& frame, const char* title, kit::Rgb color) {
  Object& body = frame.body;
  shop.popupAnimatorController = frame.animator;
  shop.closeButton = frame.closeButton;
  Object& spot = AddShowcase(body, kStageAt);
  kit::Ribbon(body, "title", {.text = title, .at = {kStageAt.x, 446}, .size = {600, 146}, .color = color});

  shop.progressValueFillImage = kit::Bar(body, "progressValueFillImage", {kBuyAt + Vec2{0, 118}, {430, 62}});
  // kit::Bar returns the fill, so the whole bar is its parent. Hiding that parent hides the
  // ground, the fill and the text together.
  shop.progressObject = shop.progressValueFillImage->GetObject().Parent();
  shop.progressText = kit::Label(*shop.progressObject, "progressText", {.fontSize = 42});
  shop.progressObject->SetActive(false);
  shop.adsGetButton = kit::VideoButton(body, "adsGetButton", {.label = "UNLOCK", .at = kBuyAt, .size = kBuySize});
  AddBonusLabel(*shop.adsGetButton);

  Object& root = shop.GetObject();
  // These go on the root after the body, so they stay in front of the pages and buttons that the
  // builders add to the body later.
  shop.fisrtTransParticle = kit::Group(root, "fisrtTransParticle");
  shop.unlockParticle = effects::StarBurst(root, "unlockParticle");
  shop.che = kit::Blocker(root, "che");
  return spot;
}

// A word, and then the price behind its currency's icon. Returns the price.
Text& AddPrice(Button& button, const char* word, const char* currency) {
  // The three parts share a button 470 wide: the word spans -208 to -8, the icon 2 to 74 and the
  // price 79 to 205.
  Object& face = kit::Face(button);
  kit::Label(face, "word", {word, {-108, 10}, {200, 80}, kit::kCenter, 50});
  kit::Icon(face, currency, {38, 10}, 72);
  return kit::Label(face, "price", {"", {142, 10}, {126, 80}, kit::kCenter, 60});
}

Button& AddBuyButton(Object& body, const char* name) {
  return kit::TextButton(body, name, {.at = kBuyAt, .size = kBuySize});
}

// Cell must be a component derived from ShopCell, whose click handler is connected here. The index
// is the item's place on its own page, not in the whole shop. Children are made from back to
// front: grounds, glow, frame, icon, outline and then the marks.
template <class Cell>
Cell& AddCell(Object& grid, std::string name, int index, Vec2 size, float iconScale) {
  Button& button = kit::BareButton(grid, std::move(name), {.size = size});
  Object& face = kit::Face(button);
  Cell& cell = button.GetObject().Add<Cell>();
  button.Get<ButtonScaler>()->silent = true;  // The cell clicks by itself.
  button.onClick.Connect(&cell, &ShopCell::SellectClick);
  cell.idItem = index;
  cell.bgIcon = kit::Cell(face, "bgIcon", {.size = size}, kLockedCell);
  cell.selected = kit::Cell(face, "selected", {.size = size}, 0xc4f09a).GetObject();
  kit::Picture(face, "glow", "ui/kit/glow", {.size = size}).color.a = 0.6f;
  const auto frameOf = [](int page) { return Sprite("meta/shop/frame", {kPageLooks[page].color}); };
  // Each cell carries the frames of all three kinds and starts with the first, so the frame can be
  // changed later without building a sprite.
  cell.legendFrame = frameOf(0);
  cell.diamondFrame = frameOf(1);
  cell.coinFrame = frameOf(2);
  cell.frame = kit::Picture(face, "frame", cell.legendFrame, {.size = size});
  Object& holder = kit::Group(face, "holder");
  // Scales the holder and not the icon, whose own size stays 220. At 0.74 the icon measures about
  // 163, which fits a cell 184 high.
  holder.SetLocalScale(iconScale);
  cell.icon = kit::Picture(holder, "icon", {}, {.size = {220, 220}});
  cell.selet = kit::Outline(face, "selet").GetObject();
  AddPulse(*cell.selet, 1.035f, 0.9f);
  // The bottom right corner, 40 inwards on both axes: (73, -52) for a cell of 226 by 184. The lock
  // and the check share this place.
  const Vec2 corner = size * Vec2{0.5f, -0.5f} + Vec2{-40, 40};
  cell.iconLock = kit::Icon(face, "lock", corner, 60).GetObject();
  cell.iconSelected = kit::Icon(face, "check", corner, 72).GetObject();
  return cell;
}

}  // namespace

void BuildSkinPopup(Object& root) {
  // Must have one entry for each page up to SkinPopup::kPageCount, as the loop below reads them by
  // that count.
  constexpr PageLayout kLayouts[] = {{12, {226, 184}, "Pick a skin and watch videos to make it yours."},
                                     {8, {226, 276}, "Each draw gives you a skin that you don't have yet."},
                                     {8, {226, 276}, "Win nights to earn coins, then try your luck!"}};
  const auto frame = AddHallPopup(root);
  Object& body = frame.body;
  auto& shop = root.Add<SkinPopup>();
  root.Add<ScreenAnalytics>(AnalyticID::ScreenID::skin_shop);
  shop.character = AddModel(AddShop(shop, frame, "SKINS", kit::kGreen), "character", 1.25f);

  shop.scrollRects = AddPages(body, shop, kLayouts);
  // The number runs on across the pages and makes the names unique, while i starts again at 0. The
  // second page's first cell is "skinCell12" with item 0.
  for (int page = 0, number = 0; page < SkinPopup::kPageCount; ++page) {
    for (int i = 0; i < kLayouts[page].cells; ++i) {
      auto& cell = AddCell<ItemSkinShop>(*shop.scrollRects[page], "skinCell" + std::to_string(number++), i,
                                         kLayouts[page].cellSize, page == SkinPopup::kVideoPage ? 0.74f : 0.94f);
      // Tabs count from 1, pages from 0.
      cell.skinTab = page + 1;
      cell.unlockSkin = kit::CellSprite(kOwnedCell);
      shop.itemSkinRamdomPage[page].push_back(cell);
    }
  }

  shop.randomButton = AddBuyButton(body, "randomButton");
  shop.txtrandom = AddPrice(*shop.randomButton, "RANDOM", "coin");
  shop.randomDiamondButton = AddBuyButton(body, "randomDiamondButton");
  shop.txtDiamondRandom = AddPrice(*shop.randomDiamondButton, "RANDOM", "diamond");
  shop.coinAdsButton = kit::VideoButton(body, "coinAdsButton", {.at = kBuyAt + Vec2{0, 130}, .size = {320, 110}});
  shop.txtcoinreward = kit::LabelOf(*shop.coinAdsButton);
  shop.petShopButton =
      kit::RoundButton(body, "petShopButton", {"PETS", "pets", {-864, 260}, {128, 128}, kit::kCenter, kit::kBlue});
}

void BuildPetPopup(Object& root) {
  constexpr PageLayout kLayouts[] = {
      {PetPopup::kVideoPageCells, {226, 276}, "Pick a pet and watch videos to win it over."},
      {2, {440, 520}, "These rare friends have a taste for diamonds."}};
  const auto frame = AddHallPopup(root);
  auto& shop = root.Add<PetPopup>();
  root.Add<ScreenAnalytics>(AnalyticID::ScreenID::pet_shop);
  Object& spot = AddShop(shop, frame, "PETS", kit::kBlue);
  shop.character = AddModel(spot, "character", 1.1f, {-112, 6});
  // A group around the pet alone, so that it can be hidden while the character stays.
  shop.petShow = kit::Group(spot, "petShow");
  shop.pet = AddPetModel(*shop.petShow, "pet", 1.05f, {138, -20});

  const auto grids = AddPages(frame.body, shop, kLayouts);
  for (int page = 0; page < std::ssize(grids); ++page) {
    for (int i = 0; i < kLayouts[page].cells; ++i) {
      // The size of itemPets before the push serves as a running number, so names go on counting
      // across the pages while the item index restarts.
      auto& cell = AddCell<ItemPetPopup>(*grids[page], "petCell" + std::to_string(shop.itemPets.size()), i,
                                         kLayouts[page].cellSize, page == 0 ? 0.88f : 1.7f);
      cell.petTab = page + 1;
      cell.unlockPet = kit::CellSprite(kOwnedCell);
      cell.iconNull = "meta/shop/noPet";
      shop.itemPets.push_back(cell);
    }
  }
  shop.diamondButton = AddBuyButton(frame.body, "petDiamondButton");
  shop.txtDiamondUnlock = AddPrice(*shop.diamondButton, "ADOPT", "diamond");
}
