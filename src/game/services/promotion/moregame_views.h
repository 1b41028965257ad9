#pragma once

// The views of the promotions' list: several classes of one topic.

#include "engine/scene/component.h"
#include "game/services/promotion/moregame_infor.h"

class Button;
class Image;
class ScrollView;
class Text;

// The views of MoregameManager's list.

// The full-screen promotion. Its close button comes after a moment.
class MoreGameFullManager : public Component {
 public:
  MoregameInfor Infor;
  Ref<Object> landscapeContent;
  Ref<Object> portraitContent;
  Ref<Image> ImgLandscape;
  Ref<Image> ImgPortrait;
  Ref<Object> closeBtn;

  void OnEnable() override;
  // `force` also sets the game running, so that the close button does come.
  void ShowMoregame(const Sprite& texture, Callback<bool> callback, bool force, bool portrait);
  void ButtonCloseClick();
  void ButtonDownloadClick();

 private:
  Callback<bool> moreGameCallBack_;
};

// An icon with the game's name, which downloads its own picture.
class MoregameItemUi : public Component {
 public:
  MoregameInfor Infor;
  Ref<Image> IconView;
  Ref<Text> gameNameText;

  void LoadMoregame();
  void OnClick();
  // Lasts until the manager has its list.
  // Nothing in the game calls this.
  Routine DelayGetMore();
};

// An icon of the victory popup's strip.
class MoregameScrollSlotController : public Component {
 public:
  Ref<Image> iconImage;
  Ref<Button> slotButton;

  void OnStart() override;
  void Init(const MoregameInfor& info);

 private:
  void OnPress();

  MoregameInfor info_;
};

// The victory popup's strip: a slot for each game whose icon has arrived, if the remote record asks for it.
class MoregameScrollController : public Component {
 public:
  Ref<ScrollView> scrollRect;
  Ref<Object> contentRect;
  // Adds a MoregameScrollSlotController to its root.
  Template moreGameSlotPrefab;
  // Shown once there is a slot, so that an empty strip is not there at all.
  Ref<Object> frame;

  void OnStart() override;
  void Init();
};
