/*
 * Fills promotion buttons from small hosted JSON files and opens market pages by package id.
 * MoreGameButton and OpenStore each fetch their own file on start through FetchRecord, which calls
 * back with a parsed record or not at all, so without a file they stay as their start left them.
 */
#include "game/services/promotion/store_buttons.h"

#include "engine/base/log.h"
#include "engine/scene/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/services/promotion/moregame_infor.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/web.h"

namespace {

void OpenInMarket(const std::string& package) {
  Platform::Current().device->OpenLink("market://details?id=" + package);
}

// A file that does not arrive, or does not parse, is only logged.
template <class File>
void FetchRecord(const std::string& address, Callback<const File&> onRecord) {
  const auto parse = [onRecord](const Download& download) {
    if (!download.Succeeded()) return Log::Info("{}", download.error);
    try {
      onRecord(FromJson<File>(Json::Parse(download.bytes)));
    } catch (const JsonError& error) {
      Log::Warning("a promotion file is ignored: {}", error.what());
    }
  };
  Platform::Current().web->Fetch(address, {onRecord.Owner(), parse});
}

}  // namespace

void MoreGameButton::OnStart() {
  const auto fillAll = [this](const ConfigData& config) {
    Fill(0, config.featured);
    // An empty list ends the loop before anything is drawn from it, and only the featured slot is
    // filled. Otherwise slots 1 and 2 get a draw each.
    for (size_t i = 1; i < kCount && !config.moreGames.empty(); ++i) Fill(i, Random::Pick(config.moreGames));
  };
  FetchRecord<ConfigData>(url, {this, fillAll});
}

void MoreGameButton::Fill(size_t index, const MoreGameInfo& game) {
  const auto show = [icon = icons[index]](const Sprite& picture) {
    icon->sprite = picture;
    icon->SetEnabled(true);
  };
  FetchPicture(game.icon, {icons[index], show});
  // The handler keeps its own copy of the id, because the game belongs to a record that need not
  // outlive this call.
  buttons[index]->onClick.Connect(this, [package = game.bundleID] {
    Log::Info("{}", package);
    OpenInMarket(package);
  });
  names[index]->text = game.name;
}

void OpenStore::OnStart() {
  // An empty record has both flags false, which hides the two buttons until the file says
  // otherwise.
  Show({});
  FetchRecord<StoreData>(url, {this, &OpenStore::Show});
}

void OpenStore::Show(const StoreData& data) {
  androidButton->SetActive(data.ShowAndroid);
  iosButton->SetActive(data.ShowIOS);
}

void UpdateGames::OnPressMoreGameButton() { OpenInMarket(androidPackage); }
