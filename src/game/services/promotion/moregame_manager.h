#pragma once

#include <map>

#include "game/core/singleton.h"
#include "game/services/promotion/moregame_infor.h"
#include "platform/cloud.h"

class MoreGameFullManager;
class MoregameItemUi;

// Promotes the maker's other games. It owns the remote list, without the games that are installed already, and the
// pictures that have been downloaded for it in this run.
class MoregameManager : public SingletonComponent<MoregameManager> {
 public:
  // The defaults of the remote list.
  MoregameInfors AndroidMoregameInfors;
  MoregameInfors IosMoregameInfors;
  // These add a MoreGameFullManager and a MoregameItemUi to their root.
  Template MoregameFullPrefab;
  Template MoregameItemPrefab;

  static std::string GetKey() { return MoregameInfors::kKey; }
  // The package id in a store link.
  static std::string GetPackage(const std::string& link);

  void OnCreate() override;

  bool IsMoregameLoaded() const { return isMoregameLoaded_; }
  bool HasFeatureImage() const { return static_cast<bool>(featureImage_); }
  // In a random order.
  const std::vector<MoregameInfor>& MoregameCanUse() const { return moregameCanUse_; }
  // No picture until its icon has arrived.
  Sprite GetTextureWithMoreGameInfor(const MoregameInfor& info) const;

  // Shows the featured game. Unless forced, it does so once a run and never in the very first, and otherwise does not
  // even call back. Without a picture it answers false.
  void ShowMoregameFull(Callback<bool> onClosed, bool force);
  // Fills the container with an icon for each game.
  // Nothing in the game calls this.
  void LoadMoreGameItem(Object& parent);
  void OnClick(const MoreGameFullManager& full) const;
  void OnClick(const MoregameItemUi& item) const;

  // Replaces one of the two default lists with the publisher's spreadsheet, when that arrives.
  // Nothing in the game calls this.
  void LoadMoregameFromGoogleSheet(bool isAndroid);

 private:
  void InitDefaultMoregame(RemoteValues& defaults);
  Routine LoadWhenRemoteIsRead();
  void LoadMoregame();
  void DownloadIcon(const MoregameInfor& info);
  void LoadMoregameFull();

  std::vector<MoregameInfor> moregameCanUse_;
  // By package id.
  std::map<std::string, Sprite> icons_;
  std::optional<MoregameInfor> featureItem_;
  Sprite featureImage_;
  bool isMoregameLoaded_ = false;
  bool fullMoregameShowed_ = false;
  bool openFirstTime_ = false;
};
