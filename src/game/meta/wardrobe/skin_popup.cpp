/*
 * Runs the skin shop. OpenTabClick and OnSkinclick set the open page and the selected skin, from
 * which CheckBtn and the shared video methods decide what is on offer. The diamond and coin pages
 * sell through BuyRandom, which checks the price and starts Roulette; that draws a locked skin,
 * takes payment, walks a pulse over the candidates and then wears the winner. Input is blocked
 * during the draw. Its closing SkinClick event comes back to OnSkinclick like a tap, and CheckBtn
 * then sets the next price.
 */
#include "game/meta/wardrobe/skin_popup.h"

#include <fmt/core.h>

#include "engine/anim/tween.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/helpers/collections.h"
#include "game/meta/wardrobe/shop_cells.h"
#include "game/meta/wardrobe/wardrobe.h"
#include "game/services/ads/api.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/remote/firebase_remote.h"
#include "game/sidemodes/rgl/rgl_level_controller.h"

namespace {

constexpr float kSecondsBeforePages = 0.05f;
constexpr float kRouletteStepSeconds = 0.1f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.075f;

// The red-light race's traps stay out of sight while the shop is open.
void ShowRaceTraps(bool shown) {
  // Outside that race there is no controller and nothing to hide.
  if (!RglLevelController::IsInstanceValid()) return;
  if (const Ref<Object> traps = RglLevelController::Instance()->objTraps) traps->SetActive(shown);
}

void Settle(Object& cell) {
  // The tween has to die first, or it would go on writing its own scale over the 1.
  Tween::Kill(cell);
  cell.SetLocalScale(1);
}

}  // namespace

void SkinPopup::OnEnable() {
  // Skins are also won elsewhere while the shop is closed.
  Highlight(highlighted_);
  // A skin won meanwhile needs no more videos, so its bar goes.
  if (Wardrobe::Owns(SkinType::Skin, selectedSkin)) UpdateProgress(false);
  CheckBtn();
  ShopPopup::OnEnable();
  // Restarted by name, so that a quick reopening doesn't leave two of these switching the pages.
  RestartRoutine("ReopenPages", ReopenPages());
  ShowRaceTraps(false);
}

void SkinPopup::OnStart() {
  ShopPopup::OnStart();
  randomButton->onClick.Connect(this, &SkinPopup::RandomClick);
  randomDiamondButton->onClick.Connect(this, &SkinPopup::RandomDiamondClick);
  coinAdsButton->onClick.Connect(this, &SkinPopup::CoinAdsClick);
  petShopButton->onClick.Connect(this, &SkinPopup::PetShopButtonClick);
  txtcoinreward->text = fmt::format("+{}", FirebaseRemote::Instance()->GetGameRemote().CoinGetInReward);
}

void SkinPopup::Init(const ScreenArgs& args) {
  ShowPageHasSkin(args.empty() ? Wardrobe::Worn(SkinType::Skin) : args[0].As<int>());
}

Routine SkinPopup::ReopenPages() {
  for (const auto& page : scrollRects) page->SetActive(false);
  co_await Seconds(kSecondsBeforePages);
  for (const auto& page : scrollRects) page->SetActive(true);
}

void SkinPopup::CloseClick() {
  // The traps return as the closing starts, not when its animation ends.
  ShowRaceTraps(true);
  ShopPopup::CloseClick();
}

void SkinPopup::PetShopButtonClick() { CanvasManager::Instance()->Push(eUIName::PetPopup); }

void SkinPopup::OnDanceChanged(bool dancing) {
  // With the pet shop on top, its own OnDanceChanged plays this sound, and two would overlap.
  if (dancing && !CanvasManager::Instance()->IsShowing(eUIName::PetPopup))
    AudioManager::Instance()->Shot(eSoundName::Wee);
}

// --- Pages and the preview ---

void SkinPopup::ShowPageHasSkin(int idSkin) {
  for (int page = 0; page < kPageCount; ++page) {
    // SkinsOfTab counts from 1. If several pages list the skin the last one wins; if none does,
    // the earlier value stays.
    if (Contains(SkinsOfTab(page + 1), idSkin)) indexPageHasSkin = page;
  }
  snapRect2->startingPage = indexPageHasSkin;
}

Ref<ItemSkinShop> SkinPopup::CellOf(int page, int idSkin) const {
  const Cells& cells = itemSkinRamdomPage.at(page);
  const auto found = std::ranges::find_if(cells, [&](const auto& cell) { return cell->idSkin == idSkin; });
  // Null when that page doesn't show the skin, which callers use as a test.
  return found == cells.end() ? nullptr : *found;
}

SkinPopup::Cells SkinPopup::LockedCells(int page) const {
  // A copy, so that erasing the owned cells leaves the page itself whole.
  Cells cells = itemSkinRamdomPage.at(page);
  std::erase_if(cells, [](const auto& cell) { return cell->IsOwned(); });
  return cells;
}

void SkinPopup::Highlight(int idSkin) {
  highlighted_ = idSkin;
  for (const Cells& page : itemSkinRamdomPage) {
    for (const auto& cell : page) cell->CheckSllectSkin(idSkin);
  }
}

void SkinPopup::OpenTabClick(int ids) {
  UpdateProgress(false);
  tab = ids;
  // Each page needs at least one cell, or at(0) throws.
  selectedSkin = itemSkinRamdomPage.at(tab).at(0)->idSkin;
  const int worn = Wardrobe::Worn(SkinType::Skin);
  // The skin shown may differ from selectedSkin. If the page starts with skin 4 and the worn skin
  // 12 is on it, 12 is highlighted and on the character, while selectedSkin is 4.
  const int shown = CellOf(tab, worn) ? worn : selectedSkin;
  Highlight(shown);
  Wardrobe::ShowSkin(character, shown);
  CheckBtn();
}

void SkinPopup::OnSkinclick(int id) {
  selectedSkin = id;
  Highlight(id);
  // The random buttons depend on the page and not on the skin tapped, so a tap needs no CheckBtn.
  tab == kVideoPage ? ShowVideoProgress(id) : UpdateProgress(false);
  Wardrobe::ShowSkin(character, id);
}

void SkinPopup::CheckBtn() {
  // Both prices are read first, as the offers below use them.
  GetCoinRandom();
  GetDiamondRandom();
  OfferRandom(kDiamondPage, *randomDiamondButton, *txtDiamondRandom, diamondRandom);
  OfferRandom(kCoinPage, *randomButton, *txtrandom, coinRandom);
  coinAdsButton->SetActive(false);
  if (tab != kVideoPage) return adsGetButton->SetActive(false);
  OfferVideos(selectedSkin);
  if (!Wardrobe::Owns(SkinType::Skin, selectedSkin)) Log::Error("Not Unlock: {}", selectedSkin);
}

void SkinPopup::OfferRandom(Page page, Button& button, Text& label, std::optional<int> price) {
  // A page with no locked skin left has nothing to draw, so its button goes even if there is a
  // price.
  button.SetActive(tab == page && price && !LockedCells(page).empty());
  if (price) label.text = std::to_string(*price);
}

void SkinPopup::GetCoinRandom() {
  const FirebaseRemote& remote = *FirebaseRemote::Instance();
  // Skins owned from this page's list alone raise the price; those of other pages don't count.
  coinRandom = remote.FindPrice(&SkinConfig::ListPirceRandom, CountOwned(remote.GetSkinConfig().ListSkinRandompage3));
}

void SkinPopup::GetDiamondRandom() {
  const FirebaseRemote& remote = *FirebaseRemote::Instance();
  diamondRandom =
      remote.FindPrice(&SkinConfig::ListPriceRandomDiamond, CountOwned(remote.GetSkinConfig().ListSkinRandompage2));
}

// --- Unlocking ---

void SkinPopup::UnlockWithAds() {
  // The id is fixed when the video starts, whatever is previewed by the time it ends.
  const auto answered = [this, id = selectedSkin](bool earned) {
    if (!earned) return;
    API::GrantAdBonus(LocationTracking::bonus_skin_ads_skin_popup);
    // Until the last video, CountVideo has already refreshed bar and button, and nothing more is
    // due.
    if (!CountVideo(id, LocationTracking::unlock_by_ads_skin_popup)) return;
    if (const auto cell = CellOf(kVideoPage, id)) PlayUnlockOn(*cell);
    CheckBtn();
  };
  API::Instance()->ShowReward({this, answered}, LocationTracking::unlock_skin_ads_skin_popup, {{"skin", selectedSkin}});
}

void SkinPopup::CoinAdsClick() {
  using enum LocationTracking;
  GiveCoinsForVideo(coin_ads_shop_skin, bonus_coin_ads_skin_popup, skin_popup);
}

void SkinPopup::UnlockWithDiamond() {
  // Clamped, so that a negative remote price can't add diamonds when it is subtracted.
  const int price = std::max(0, FirebaseRemote::Instance()->GetSkinConfig().DiamondUnlockSkin);
  if (!CanAfford(ItemResourceType::Diamond, price)) return;
  GameData::Instance()->AddCurrency(ItemResourceType::Diamond, -price);
  Wardrobe::UnlockAndWear(SkinType::Skin, selectedSkin);
  OnSkinclick(selectedSkin);
  AnnouncePurchase();
}

void SkinPopup::BuyRandom(ItemResourceType currency, std::optional<int> price) {
  // The balance is checked before the routine starts; Roulette itself takes the price without
  // asking again.
  if (price && CanAfford(currency, *price)) StartRoutine(Roulette(currency, *price));
}

Routine SkinPopup::Roulette(ItemResourceType currency, int price) {
  using enum LocationTracking;
  const bool coins = currency == ItemResourceType::Coin;
  const Page page = coins ? kCoinPage : kDiamondPage;
  Cells skinCanRandom = LockedCells(page);
  if (skinCanRandom.empty()) co_return;
  // This shuffle is what makes the draw random: the winner is then taken by position, near the
  // front.
  APIExtention::Shuffle(skinCanRandom);
  // Keeps the player from buying or leaving until the end of the routine.
  che->SetActive(true);

  const int last = static_cast<int>(skinCanRandom.size()) - 1;
  int winner = 0;
  if (last == 0) {
    // The last skin of a page is a present.
    AudioManager::Instance()->Shot(eSoundName::NeatCollect);
  } else {
    // The walk's third round starts on the second candidate and passes over a random skin of the page.
    const int passed = Random::Pick(itemSkinRamdomPage[page])->idSkin;
    // The winner is the second candidate unless that is the passed skin. With five candidates and
    // the passed one at index 1, winner becomes 2. The passed skin is picked from the whole page,
    // so it may be an owned one that matches no candidate. With two candidates the loop can't move
    // and index 1 wins.
    for (winner = 1; winner < last && skinCanRandom[winner]->idSkin == passed;) ++winner;
    GameData::Instance()->AddCurrency(currency, -price);
    TrackingManager::Instance()->TrackSpent(currency, price, coins ? random_skin_coin : random_skin_diamond);
    // Saved along with the payment, so that quitting during the walk loses nothing.
    GameData::Instance()->UnlockSkin(skinCanRandom[winner]->idSkin);
    // The flag is true just when the loop ran out of candidates and the passed skin wins after
    // all.
    co_await Walk(skinCanRandom, winner, skinCanRandom[winner]->idSkin == passed);
  }

  const int won = skinCanRandom[winner]->idSkin;
  // A pulse outlasts the step between cells, so the winner may still be growing or shrinking here.
  Settle(skinCanRandom[winner]->GetObject());
  // Also does the unlocking for the free last skin, which skipped the branch that saves it early.
  Wardrobe::UnlockAndWear(SkinType::Skin, won);
  PlayUnlockOn(*skinCanRandom[winner]);
  TrackingManager::Instance()->TrackGameSkin(SkinType::Skin, won, AnalyticID::GameSkinState::unlock,
                                             coins ? unlock_by_coin_skin_popup : unlock_by_diamond_skin_popup);
  TrackingManager::Instance()->TrackGameSkin(SkinType::Skin, won, AnalyticID::GameSkinState::select, skin_popup);
  co_await NextFrame();

  Wardrobe::Cheer(eSoundName::SuccessMarbles);
  // Reaches OnSkinclick through the listener from ShopPopup::OnStart, which moves highlight and
  // preview to the winner.
  PostEvent(this, EventID::SkinClick, won);
  AnnouncePurchase();
  che->SetActive(false);
  // After the unlock, so that the price counts the new skin and a sold-out page loses its button.
  CheckBtn();
}

// Once over all candidates, again from the second, and a third time up to the winner.
Routine SkinPopup::Walk(Cells skinCanRandom, int winner, bool passesLast) {
  const int count = static_cast<int>(skinCanRandom.size());
  for (int i = 0; i < count; ++i) co_await Pulse(skinCanRandom[i]);
  for (int i = 1; i < count; ++i) co_await Pulse(skinCanRandom[i]);
  // With winner 2 and no flag this pulses index 1 and stops short of the winner. Five candidates
  // then make 5 + 4 + 1 = 10 pulses, about a second in all.
  for (int i = 1; i < winner + passesLast; ++i) co_await Pulse(skinCanRandom[i]);
}

Routine SkinPopup::Pulse(Ref<ItemSkinShop> cell) {
  // The cell may still be in its pulse from the round before, which would otherwise mix with the
  // new one.
  Settle(cell->GetObject());
  // Up to 1.1 and back takes 0.15 seconds against a step of 0.1, so neighbouring pulses overlap.
  Tween::Scale(cell->GetObject(), kPulseScale, kPulseSeconds).Ease(Ease::Linear).Loops(2, Loop::Yoyo);
  AudioManager::Instance()->Shot(eSoundName::NeatCollect);
  co_await Seconds(kRouletteStepSeconds);
}
