#include "content/cast/cast.h"
#include "content/effects/effects.h"
#include "content/home/home.h"
#include "content/kit/glasshouse.h"
#include "content/kit/kit.h"
#include "content/meta/currency_bar.h"
#include "engine/ui/scroll_view.h"
#include "game/core/loading/scene_load_manager.h"
#include "game/home/home_menu.h"
#include "game/home/home_scene_manager.h"
#include "game/home/item_select_mode_controller.h"
#include "game/services/analytics/screen_analytics.h"

namespace {

constexpr int kCardCount = 7;
constexpr int kCardColumns = 4;
constexpr float kCardGap = 22;
// The strip on the left with the shops.
constexpr float kSideWidth = 500;
constexpr Vec2 kNodeSize{82, 82};
constexpr kit::Rgb kNodeColors[HomeMenu::kNodeCount] = {0x5fc653, 0x2fb6c4, 0xef4f6b, 0x9a7cf0, 0xff9a4a, 0x4fa3f0};

// Column by column, with the challenge in the place that the seven modes leave.
void AddCards(Object& root, HomeMenu& menu) {
  const Vec2 step = kModeCardSize + Vec2{kCardGap, kCardGap};
  Object& window =
      kit::Group(root, "scrollMenuItem", {{kSideWidth / 2, -20}, {-kSideWidth, 2 * step.y + 30}, kit::kLeft});
  window.anchorMax = kit::kRight;
  menu.scrollMenuItem = window.Add<ScrollView>();
  Object& list = kit::ScrollContent(*menu.scrollMenuItem);
  list.sizeDelta = {kCardColumns * step.x + kCardGap, 2 * step.y};

  for (int i = 0; i < kCardCount; ++i) menu.listItemSelectModeControl.push_back(AddModeCard(list));
  menu.challengeModeButton = AddChallengeCard(list, "challengeModeButton").Get<Button>();
  for (int i = 0; i < list.ChildCount(); ++i) {
    list.Child(i).SetLocalPosition(step * Vec2{i / 2 - (kCardColumns - 1) / 2.f, 0.5f - i % 2});
  }
}

void AddSkinShop(Object& side, HomeMenu& menu) {
  kit::Shine(side, {0, 110}, 560);
  kit::Picture(side, "stump", "home/hall/stump", {{0, -70}});
  menu.skinShopBtnGraphic[1] = cast::Figure(side, "friend", cast::kHider, {{96, -30}, 0.68f, {}, "idle"});
  menu.skinShopBtnGraphic[1]->scale.x = -1;
  menu.skinShopBtnGraphic[0] = cast::Figure(side, "hero", cast::kHider, {{-70, -52}, 0.86f, {}, "dance_1"});
  menu.skinShopButton =
      kit::TextButton(side, "skinShopButton", {.label = "SKINS", .icon = "skins", .at = {0, -140}, .size = {340, 112}});
  // The figures above it are a part of the button.
  kit::Group(menu.skinShopButton->GetObject(), "figures", {{0, 220}, {380, 330}}).Add<EmptyGraphic>().blocksInput =
      true;
}

void AddSideButtons(Object& side, HomeMenu& menu) {
  Object& row = kit::Row(side, "buttons", {{0, -300}}, 26);
  const Vec2 size{128, 128};
  menu.petShopButton = kit::RoundButton(row, "petShopButton", {"PETS", "pets", {}, size, kit::kCenter, kit::kBlue});
  menu.spinButton = kit::RoundButton(row, "spinButton", {"SPIN", "spin", {}, size, kit::kCenter, kit::kPurple});
  menu.childrenModeButton = kit::RoundButton(row, "childrenModeButton", {"", "", {}, size, kit::kCenter, kit::kGold});
  Object& face = kit::Face(*menu.childrenModeButton);
  menu.ske_anim_children = cast::Figure(face, "ske_anim_children", cast::kChild, {{0, -50}, 0.46f});
  kit::Label(face, "label", {.text = "NURSERY", .at = {0, -67}, .fontSize = 32});
  menu.objChildrenBtn = menu.childrenModeButton->GetObject();
  menu.objChildrenBtn->SetActive(false);
}

void AddRescueNodes(Object& root, HomeMenu& menu) {
  Image& pill = kit::Picture(root, "rescue", {"ui/kit/pill", {0x4d4380}}, {{770, -80}, {560, 108}, kit::kTopLeft});
  pill.patternScale = 1.8f;
  Object& nodes = kit::Row(pill.GetObject(), "nodes", {{-14, 0}}, 2);
  for (int mode = 0; mode < HomeMenu::kNodeCount; ++mode) {
    menu.lstSpriteUndone[mode] = "home/hall/node_empty";
    menu.lstSpriteDone[mode] = {"home/hall/node_lit", {kNodeColors[mode]}};
    menu.lstImgIconNode[mode] = kit::Picture(nodes, "node", menu.lstSpriteUndone[mode], {.size = kNodeSize});
  }
  menu.howToRescueButton =
      kit::RoundButton(pill.GetObject(), "howToRescueButton", {"", "help", {0, 0}, {80, 80}, kit::kRight, kit::kBlue});
  menu.imgNodeMovePrefab = [](Object& icon) {
    icon.sizeDelta = kNodeSize * 1.5f;
    icon.Add<Image>();
  };
  menu.popParticle = effects::StarBurst(root, "popParticle");
  menu.starParticle = effects::StarBurst(root, "starParticle");
}

void AddAnalytics(HomeMenu& menu) {
  using enum AnalyticID::ButtonID;
  constexpr auto kScreen = AnalyticID::ScreenID::home;
  menu.GetObject().Add<ScreenAnalytics>(kScreen);
  menu.skinShopButton->GetObject().Add<ScreenAnalytics>(kScreen, shop_skin);
  menu.petShopButton->GetObject().Add<ScreenAnalytics>(kScreen, pet_shop);
  menu.spinButton->GetObject().Add<ScreenAnalytics>(kScreen, open_spin);
  menu.challengeModeButton->GetObject().Add<ScreenAnalytics>(kScreen, challenge_mode);
  menu.childrenModeButton->GetObject().Add<ScreenAnalytics>(kScreen, children);
}

void BuildHomeMenu(Object& root) {
  auto& menu = root.Add<HomeMenu>();
  kit::Glasshouse(root, 20);
  Object& side = kit::Group(root, "side", {.at = {kSideWidth / 2 + 6, 0}, .anchor = kit::kLeft});
  AddSkinShop(side, menu);
  AddSideButtons(side, menu);
  kit::Picture(root, "logo", "ui/logo/logo", {{kSideWidth / 2 + 6, -112}, {420, 218}, kit::kTopLeft});
  AddCards(root, menu);
  AddRescueNodes(root, menu);
  AddCurrencyBar(root, {.settingButton = true});
  AddAnalytics(menu);
  menu.blockClickObj = kit::Blocker(root, "blockClickObj");
  menu.blockClickObj->SetActive(false);
}

void BuildHomeScene(Object& scene) {
  kit::SceneCanvas(scene);
  scene.AddChild("HomeSceneManager").Add<HomeSceneManager>();
}

}  // namespace

void RegisterHome() {
  World::Current().AddScene(SceneLoadManager::nameSceneHome, BuildHomeScene);
  PerRun<CanvasPrefTable>().Add(eUIName::HomeMenu, eUIType::Menu, BuildHomeMenu);
}
