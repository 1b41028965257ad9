#pragma once

#include "engine/assets/sprite.h"
#include "engine/base/record.h"
#include "engine/scene/callback.h"

// One of the maker's other games.
struct MoregameInfor {
  std::string GameName;
  std::string IconLink;
  // Its store link, or only its package id.
  std::string GameLink;
  // The pictures of the full-screen promotion.
  std::string FullLink;
  std::string FullPortraitLink;
  // A tracking link, opened in place of the store link.
  std::string AdjustLink;
  bool Portrait = false;
  bool Feature = false;
  RECORD_FIELDS(GameName, IconLink, GameLink, FullLink, FullPortraitLink, AdjustLink, Portrait, Feature);

  std::string StoreLink() const;
  // The tracking link if there is one, else the store link.
  std::string TrackedLink() const { return AdjustLink.empty() ? StoreLink() : AdjustLink; }
  // Sends an analytics event about this game.
  void Track(const std::string& eventName) const;
};

// The remote list of them.
struct MoregameInfors {
  static constexpr char kKey[] = "moregameInfor";

  std::vector<MoregameInfor> Moregames;
  RECORD_FIELDS(Moregames);
};

// Calls back only if a picture arrives.
void FetchPicture(const std::string& address, Callback<const Sprite&> onPicture);
