#pragma once

// The promotions that stand alone: several classes of one topic.

#include <array>

#include "engine/base/record.h"
#include "engine/scene/component.h"

class Button;
class Image;
class Text;

// Promotions that stand alone, for any scene to carry. Each goes by its own address and not by the remote list.

struct MoreGameInfo {
  std::string bundleID;
  std::string name;
  std::string icon;
  std::string cover;
  RECORD_FIELDS(bundleID, name, icon, cover);
};

// The hosted file of a MoreGameButton.
struct ConfigData {
  MoreGameInfo featured;
  std::vector<MoreGameInfo> moreGames;
  RECORD_FIELDS(featured, moreGames);
};

// Three icon buttons: the featured game and two drawn at random, which may be the same.
class MoreGameButton : public Component {
 public:
  static constexpr size_t kCount = 3;

  std::string url;
  std::array<Ref<Image>, kCount> icons;
  std::array<Ref<Text>, kCount> names;
  std::array<Ref<Button>, kCount> buttons;

  void OnStart() override;

 private:
  void Fill(size_t index, const MoreGameInfo& game);
};

// Shows a button for each store that its hosted file switches on.
class OpenStore : public Component {
 public:
  struct StoreData {
    std::string Android;
    std::string IOS;
    bool ShowAndroid = false;
    bool ShowIOS = false;
    RECORD_FIELDS(Android, IOS, ShowAndroid, ShowIOS);
  };

  std::string url;
  Ref<Object> androidButton;
  Ref<Object> iosButton;

  void OnStart() override;
  // The buttons only advertise the stores, and lead nowhere.
  // Nothing in the game calls these.
  void OnPressAndroid() {}
  void OnPressIOS() {}

 private:
  void Show(const StoreData& data);
};

// Opens one game's store page.
class UpdateGames : public Component {
 public:
  std::string androidPackage;

  // Nothing in the game calls this.
  void OnPressMoreGameButton();
};

// Marks an object that carries links. Its buttons open them.
class OpenUrls : public Component {};
