/*
 * Builds the promotion of other games in three forms: a full-screen poster, a single item and a
 * strip of icons. The poster exists twice, wide and tall, both hidden at first, and its manager
 * holds a layout and a picture for each. The image views start without a picture and keep the
 * proportions of the one they get later.
 */
#include "content/services/overlays.h"
#include "content/services/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "game/services/promotion/moregame_views.h"

namespace {

constexpr Vec2 kIconCell{124, 124};

// For a downloaded picture, whose shape is not known.
Image& AddPictureView(Object& parent, std::string name, const kit::Place& place) {
  Image& view = kit::Group(parent, std::move(name), place).Add<Image>();
  view.preserveAspect = true;
  return view;
}

// A framed icon under a button's face.
Image& AddIconView(const Button& button) {
  Object& cell = kit::Cell(kit::Face(button), "cell", {.size = kIconCell}, kit::kCream).GetObject();
  // 124 - 34 = 90, so the picture has a margin of 17 on each side of the cell.
  return AddPictureView(cell, "icon", {.size = kIconCell - Vec2{34, 34}});
}

// The picture in its frame, over the download button. Returns the picture's view.
Image& BuildPoster(Object& layout, MoreGameFullManager& promotion, Vec2 size) {
  // Neither layout shows until it is activated. The frame exceeds the picture by 120 by 130: the
  // wide one, 1344 by 756, gets a frame of 1464 by 886.
  layout.SetActive(false);
  Object& frame = kit::Panel(layout, "frame", {{0, 50}, size + Vec2{120, 130}}).GetObject();
  Image& picture = AddPictureView(frame, "picture", {{0, 6}, size});
  kit::TextButton(frame, "downloadButton", {"DOWNLOAD", "down", {0, -20}, {560, 140}, kit::kBottom})
      .onClick.Connect(&promotion, &MoreGameFullManager::ButtonDownloadClick);
  return picture;
}

void BuildStripSlot(Object& root) {
  root.sizeDelta = kIconCell;
  auto& slot = root.Add<MoregameScrollSlotController>();
  slot.slotButton = kit::BareButton(root, "slotButton", {.size = kIconCell});
  slot.iconImage = AddIconView(*slot.slotButton);
}

}  // namespace

void BuildFullPromotion(Object& root) {
  root.Add<Canvas>(Sorting("UI", kPromotionOrder));
  kit::Blocker(root, "backdrop", 1);
  auto& promotion = root.Add<MoreGameFullManager>();
  promotion.landscapeContent = kit::Cover(root, "landscapeContent");
  promotion.ImgLandscape = BuildPoster(*promotion.landscapeContent, promotion, {1344, 756});
  promotion.portraitContent = kit::Cover(root, "portraitContent");
  promotion.ImgPortrait = BuildPoster(*promotion.portraitContent, promotion, {810, 1440});

  Button& close = kit::CloseButton(root, "closeBtn", {.at = {-100, -100}, .anchor = kit::kTopRight});
  close.onClick.Connect(&promotion, &MoreGameFullManager::ButtonCloseClick);
  promotion.closeBtn = close.GetObject();
}

void BuildPromotionItem(Object& root) {
  root.sizeDelta = {135, 150};
  auto& item = root.Add<MoregameItemUi>();
  // The cell's top edge is flush with the item's: 13 + 124 / 2 = 75, which is half of 150. The
  // name takes the space below.
  Button& button = kit::BareButton(root, "itemButton", {{0, 13}, kIconCell});
  button.onClick.Connect(&item, &MoregameItemUi::OnClick);
  item.IconView = AddIconView(button);
  // Disables just the image component, so the cell around it stays visible while there is no
  // picture.
  item.IconView->SetEnabled(false);
  item.gameNameText = kit::Label(root, "gameNameText", {.at = {0, -62}, .size = {135, 30}, .fontSize = 24});
  // Markup characters in a game's name are shown as plain text.
  item.gameNameText->style.richText = false;
}

MoregameScrollController& AddPromotionStrip(Object& parent, kit::Place place) {
  // Only the height has a default. The width must be given, since the scroll area is made 28
  // narrower than it.
  if (place.size.y == 0) place.size.y = 150;
  Object& root = kit::Group(parent, "moregameStrip", place);
  Object& frame = kit::Plate(root, "frame", {.size = place.size}).GetObject();
  // The controller goes on the strip's root, so it stays active while the frame is hidden.
  frame.SetActive(false);
  kit::Label(frame, "title", {.text = "MORE GAMES", .at = {0, 22}, .anchor = kit::kTop, .fontSize = 34});

  auto& strip = root.Add<MoregameScrollController>();
  strip.frame = frame;
  strip.scrollRect = kit::Group(frame, "scrollRect", {.size = place.size - Vec2{28, 0}}).Add<ScrollView>();
  strip.contentRect = kit::ScrollContent(*strip.scrollRect);
  strip.contentRect->Add<LayoutGroup>(LayoutGroup::Options{.spacing = {12, 0}, .fit = true});
  strip.moreGameSlotPrefab = BuildStripSlot;
  return strip;
}
