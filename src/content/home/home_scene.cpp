#include "content/cast/cast.h"
#include "content/effects/effects.h"
#include "content/home/home.h"
#include "content/kit/glasshouse.h"
#include "content/kit/kit.h"
#include "content/meta/currency_bar.h"
#include "engine/anim/skeleton.h"
#include "engine/ui/scroll_view.h"
#include "game/core/loading/scene_load_manager.h"
#include "game/home/home_menu.h"
#include "game/home/home_scene_manager.h"
#include "game/home/item_select_mode_controller.h"
#include "game/services/ads/canvas_detech_banner.h"
#include "game/services/analytics/screen_analytics.h"
#include "platform/ads.h"

namespace {

constexpr int kCardCount = 7;
constexpr float kCardGap = 22;
// The strip on the left with the shops.
constexpr float kSideWidth = 500;
constexpr Vec2 kNodeSize{82, 82};
constexpr kit::Rgb kNodeColors[HomeMenu::kNodeCount] = {0x5fc653, 0x2fb6c4, 0xef4f6b, 0x9a7cf0, 0xff9a4a, 0x4fa3f0};

constexpr Vec2 kCardStep = kModeCardSize + Vec2{kCardGap, kCardGap};
// What the counters and the rescue nodes take at the top, and what the cards keep from the bottom edge or the banner.
constexpr float kShelfTop = 150;
constexpr float kShelfBottom = 30;
// Round the cards, for their shadows and their springing when pressed.
constexpr float kShelfPadding = 30;
constexpr int kFewestCardRows = 2;
constexpr int kMostCardRows = 3;
constexpr float kMostCardScale = 1.25f;
// Where the width holds the cards smaller than the height would, the rows move apart, up to this gap between them.
constexpr float kMostRowGap = 3 * kCardGap;
constexpr float kTitleSize = 46;

// Stacks the cards column by column in as many rows as the height between the counters and the bottom holds, and
// grows them until they fill that height, so that a taller screen, or one without a banner, shows more of them or
// larger ones rather than bare floor. Where all of them show at once, they stay within the width too, and the rows
// share out the height that the width leaves over.
class CardShelf : public Component {
 public:
  explicit CardShelf(Object& list) : list_(list) {}

  void OnLateUpdate() override {
    MatchTitles();
    Object& window = GetObject();
    const Vec2 area = window.Parent()->Size();
    const float room = area.y - kShelfTop - kShelfBottom;
    const float width = area.x - kSideWidth;
    const int rows = Clamp(static_cast<int>(room / kCardStep.y), kFewestCardRows, kMostCardRows);
    const int count = list_->ChildCount();
    const int columns = (count + rows - 1) / rows;
    Vec2 cards{columns * kCardStep.x + kCardGap, rows * kCardStep.y};
    const bool allShow = cards.x <= width;
    const float scale =
        std::min({room / (cards.y + kShelfPadding), allShow ? width / cards.x : kMostCardScale, kMostCardScale});
    const float rowStep =
        Clamp((room / scale - kShelfPadding) / static_cast<float>(rows), kCardStep.y, kModeCardSize.y + kMostRowGap);
    cards.y = rows * rowStep;
    if (rows == rows_ && area == area_ && scale == scale_) return;
    rows_ = rows;
    area_ = area;
    scale_ = scale;
    window.SetLocalScale(scale);
    window.sizeDelta = {width / scale - area.x, cards.y + kShelfPadding};
    window.SetLocalPosition({kSideWidth / 2, (kShelfBottom - kShelfTop) / 2});
    list_->sizeDelta = cards;
    // Row by row where they all show at once; column by column where the list scrolls.
    for (int i = 0; i < count; ++i) {
      const int column = allShow ? i % columns : i / rows;
      const int row = allShow ? i / columns : i % rows;
      list_->Child(i).SetLocalPosition(Vec2{kCardStep.x, rowStep} *
                                       Vec2{column - (columns - 1) / 2.f, (rows - 1) / 2.f - row});
    }
  }

 private:
  // Every title at the size that the longest fits on its line, so that no card shouts louder than the others.
  void MatchTitles() {
    std::vector<Ref<Text>> titles;
    std::string all;
    for (int i = 0; i < list_->ChildCount(); ++i) {
      if (const Ref<Object> title = list_->Child(i).Find("titleText")) titles.push_back(title->Get<Text>());
    }
    for (const Ref<Text>& title : titles) all += title->text + "\n";
    if (all == titleTexts_) return;
    titleTexts_ = all;
    float smallest = kTitleSize;
    for (const Ref<Text>& title : titles) {
      title->style.size = kTitleSize;
      smallest = std::min(smallest, title->ShownSize());
    }
    for (const Ref<Text>& title : titles) title->style.size = smallest;
  }

  Ref<Object> list_;
  int rows_ = 0;
  Vec2 area_;
  float scale_ = 0;
  std::string titleTexts_;
};

// With the challenge in the place that the seven modes leave. The shelf gives up the banner's height for good once a
// banner has shown.
void AddCards(Object& root, HomeMenu& menu) {
  Object& shelf = kit::Cover(root, "shelf");
  shelf.Add<CanvasDetechBanner>().bottom = kBannerHeight;
  Object& window = kit::Group(shelf, "scrollMenuItem", {.anchor = kit::kLeft});
  window.anchorMax = kit::kRight;
  menu.scrollMenuItem = window.Add<ScrollView>();
  Object& list = kit::ScrollContent(*menu.scrollMenuItem);
  for (int i = 0; i < kCardCount; ++i) menu.listItemSelectModeControl.push_back(AddModeCard(list));
  menu.challengeModeButton = AddChallengeCard(list, "challengeModeButton").Get<Button>();
  window.Add<CardShelf>(list).OnLateUpdate();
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
  kit::SceneCanvas(scene, {eUIName::SettingPopup, eUIName::SpinPopup, eUIName::DailyRewardPopup, eUIName::SkinPopup,
                           eUIName::PetPopup, eUIName::NotEnoughCoinPopup, eUIName::ChallengePopup});
  scene.AddChild("HomeSceneManager").Add<HomeSceneManager>();
}

}  // namespace

void RegisterHome() {
  World::Current().AddScene(SceneLoadManager::nameSceneHome, BuildHomeScene);
  PerRun<CanvasPrefTable>().Add(eUIName::HomeMenu, eUIType::Menu, BuildHomeMenu);
}
