/*
 * Keeps the list of promoted games and the pictures that the views draw from. It adds its own
 * default to the remote values, waits until those are read, then drops installed games, starts the
 * icon downloads, picks the featured game and shuffles the rest of the work's list. Icons and the
 * full-screen picture arrive later through callbacks, so a loaded list does not mean that there
 * are pictures yet.
 */
#include "game/services/promotion/moregame_manager.h"

#include "engine/base/log.h"
#include "game/core/data/rows.h"
#include "game/core/helpers/collections.h"
#include "game/core/helpers/text.h"
#include "game/services/ads/api.h"
#include "game/services/promotion/moregame_views.h"
#include "game/services/remote/firebase_remote.h"
#include "game/services/spreadsheet.h"
#include "game/services/veltrix_settings.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace {

constexpr char kFirstOpenMoreGame[] = "FirstOpenMoreGame";
constexpr Vec2 kItemRoom{135, 150};

std::optional<MoregameInfor> ChooseFeatured(const std::vector<MoregameInfor>& games) {
  // A marked game wins even without a full-screen link; the first game that has one is just the
  // fallback.
  if (const MoregameInfor* marked = FindRow(games, &MoregameInfor::Feature, true)) return *marked;
  for (const MoregameInfor& game : games) {
    if (!APIExtention::CorrectString(game.FullLink).empty()) return game;
  }
  return std::nullopt;
}

// The columns are name, store link, icon, featured and full-screen picture.
MoregameInfor ReadRow(std::vector<std::string> cells) {
  constexpr size_t kColumns = 5;
  // Pads a short row with empty cells and cuts a long one, so the fixed indexes below are always
  // valid.
  cells.resize(kColumns);
  if (cells[2].find(".png") == std::string::npos) cells[2] += ".png";
  // Makes "TRUE" and "True" match the comparison below. The unsigned char matters, as tolower is
  // undefined for negative values.
  std::ranges::transform(cells[3], cells[3].begin(), [](unsigned char letter) { return std::tolower(letter); });
  return {.GameName = cells[0],
          .IconLink = cells[2],
          .GameLink = cells[1],
          .FullLink = cells[4],
          .Feature = cells[3] == "true"};
}

}  // namespace

std::string MoregameManager::GetPackage(const std::string& link) {
  const std::string& prefix = VeltrixSettings::LoadInstance().storeDetailsUrl;
  // On Android the store address followed by "abc" gives "abc". A bare id has no such prefix and
  // comes back whole, as does any link on another system.
  return API::IsAndroid() && link.starts_with(prefix) ? link.substr(prefix.size()) : link;
}

void MoregameManager::OnCreate() {
  Preferences& preferences = *Platform::Current().preferences;
  // Read before the next line sets the value, or no run would ever count as the first.
  openFirstTime_ = preferences.GetInt(kFirstOpenMoreGame) == 0;
  preferences.SetFlag(kFirstOpenMoreGame, true);
  SingletonComponent::OnCreate();
  // Has to be connected before the remote emits this signal, or the list would go without a
  // default.
  FirebaseRemote::Instance()->OnSetDefault.Connect(this, &MoregameManager::InitDefaultMoregame);
  StartRoutine(LoadWhenRemoteIsRead());
}

void MoregameManager::InitDefaultMoregame(RemoteValues& defaults) {
  defaults[GetKey()] = ToJson(API::IsAndroid() ? AndroidMoregameInfors : IosMoregameInfors).Dump();
}

Routine MoregameManager::LoadWhenRemoteIsRead() {
  co_await Until([] { return FirebaseRemote::Instance()->IsFirebaseGetDataCompleted; });
  LoadMoregame();
}

void MoregameManager::LoadMoregame() {
  MoregameInfors list;
  FirebaseRemote::ReadRecord(GetKey(), list);
  for (const MoregameInfor& game : list.Moregames) {
    if (API::Instance()->IsAppInstalled(GetPackage(game.GameLink))) continue;
    moregameCanUse_.push_back(game);
    DownloadIcon(game);
  }
  // If every game is installed, the whole list is promoted after all. No icons were requested for
  // these games, so GetTextureWithMoreGameInfor gives an empty sprite for them.
  if (moregameCanUse_.empty()) moregameCanUse_ = list.Moregames;
  if (moregameCanUse_.empty()) return;

  // Chosen before the shuffle, so that the fallback goes by the order of the remote list. The item
  // is a copy, which the shuffle cannot change.
  featureItem_ = ChooseFeatured(moregameCanUse_);
  APIExtention::Shuffle(moregameCanUse_);
  isMoregameLoaded_ = true;
  LoadMoregameFull();
}

void MoregameManager::DownloadIcon(const MoregameInfor& info) {
  // The first icon for a package stays: emplace ignores a second one under the same key.
  const auto keep = [this, package = GetPackage(info.GameLink)](const Sprite& icon) { icons_.emplace(package, icon); };
  FetchPicture(info.IconLink, {this, keep});
}

Sprite MoregameManager::GetTextureWithMoreGameInfor(const MoregameInfor& info) const {
  const auto found = icons_.find(GetPackage(info.GameLink));
  return found == icons_.end() ? Sprite() : found->second;
}

void MoregameManager::LoadMoregameFull() {
  fullMoregameShowed_ = false;
  if (!featureItem_ || featureItem_->FullLink.empty()) return;
  const auto keep = [this](const Sprite& picture) {
    featureImage_ = picture;
    Log::Info("Moregame full loaded");
  };
  FetchPicture(featureItem_->Portrait ? featureItem_->FullPortraitLink : featureItem_->FullLink, {this, keep});
}

void MoregameManager::ShowMoregameFull(Callback<bool> onClosed, bool force) {
  if ((fullMoregameShowed_ || openFirstTime_) && !force) return;
  // Leaves fullMoregameShowed_ unset, so a later call can still show the promotion once the
  // picture has arrived.
  if (!HasFeatureImage()) return onClosed(false);
  const auto full = Instantiate("MoregameFull", MoregameFullPrefab, GetObject()).Get<MoreGameFullManager>();
  // The picture is requested for a featured game alone, so the check above also ensures that
  // featureItem_ holds a value.
  full->Infor = *featureItem_;
  full->ShowMoregame(featureImage_, std::move(onClosed), force, featureItem_->Portrait);
  fullMoregameShowed_ = true;
  featureItem_->Track("Moregame_Impression");
}

void MoregameManager::LoadMoreGameItem(Object& parent) {
  float count = 0;
  for (const MoregameInfor& game : moregameCanUse_) {
    const auto item = Instantiate("MoregameItem", MoregameItemPrefab, parent).Get<MoregameItemUi>();
    item->Infor = game;
    // The container grows with each item: the third makes it 405 wide and 150 high.
    parent.sizeDelta = {kItemRoom.x * ++count, kItemRoom.y};
    item->LoadMoregame();
  }
}

void MoregameManager::OnClick(const MoreGameFullManager& full) const {
  Platform::Current().device->OpenLink(full.Infor.TrackedLink());
  full.Infor.Track("Moregame_Click");
}

void MoregameManager::OnClick(const MoregameItemUi& item) const {
  Platform::Current().device->OpenLink(item.Infor.StoreLink());
}

void MoregameManager::LoadMoregameFromGoogleSheet(bool isAndroid) {
  // A reference to a member and not to a local, as the callback below still uses it after this
  // method has returned.
  std::vector<MoregameInfor>& games = (isAndroid ? AndroidMoregameInfors : IosMoregameInfors).Moregames;
  games.clear();
  const auto read = [&games](const Spreadsheet::Table& table) {
    for (size_t row = 1; row < table.size(); ++row) games.push_back(ReadRow(table[row]));
  };
  Spreadsheet::GetTable(VeltrixSettings::LoadInstance().promotionTable, isAndroid, {this, read});
}
