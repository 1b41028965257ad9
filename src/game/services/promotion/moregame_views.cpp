/*
 * Shows the promoted games full screen, as single items and as a strip of slots, and sends clicks
 * on to their links. The full-screen view and the strip take their pictures from MoregameManager,
 * while an item downloads its own. Whoever creates a view must fill in its game before a click can
 * open the right link.
 */
#include "game/services/promotion/moregame_views.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/services/promotion/moregame_manager.h"
#include "game/services/remote/firebase_remote.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace {

constexpr float kCloseButtonSeconds = 3;

}  // namespace

void MoreGameFullManager::OnEnable() {
  closeBtn->SetActive(false);
  Delay(kCloseButtonSeconds, [this] { closeBtn->SetActive(true); });
}

void MoreGameFullManager::ShowMoregame(const Sprite& texture, Callback<bool> callback, bool force, bool portrait) {
  if (force) Time::SetScale(1);
  moreGameCallBack_ = std::move(callback);
  // A portrait picture needs a screen no wider than it is high: at 1080 by 1920 the aspect is
  // about 0.56 and the portrait content shows, at 1920 by 1080 it is about 1.78 and the landscape
  // content does.
  const bool upright = portrait && Camera::Aspect() <= 1;
  (upright ? portraitContent : landscapeContent)->SetActive(true);
  (upright ? ImgPortrait : ImgLandscape)->sprite = texture;
}

void MoreGameFullManager::ButtonCloseClick() {
  // Called before the object is destroyed, since the callback is a member of this component.
  moreGameCallBack_.CallOnce(true);
  GetObject().Destroy();
}

void MoreGameFullManager::ButtonDownloadClick() { MoregameManager::Instance()->OnClick(*this); }

void MoregameItemUi::LoadMoregame() {
  const auto show = [this](const Sprite& icon) {
    IconView->sprite = icon;
    IconView->SetEnabled(true);
    // Set along with the icon, so the name does not appear if no picture arrives.
    gameNameText->text = Infor.GameName;
  };
  FetchPicture(Infor.IconLink, {this, show});
}

void MoregameItemUi::OnClick() {
  MoregameManager::Instance()->OnClick(*this);
  Infor.Track("Moregame_Click");
}

Routine MoregameItemUi::DelayGetMore() {
  co_await Until([] { return MoregameManager::Instance()->IsMoregameLoaded(); });
}

void MoregameScrollSlotController::OnStart() {
  slotButton->onClick.Connect(this, &MoregameScrollSlotController::OnPress);
}

void MoregameScrollSlotController::Init(const MoregameInfor& info) {
  info_ = info;
  iconImage->sprite = MoregameManager::Instance()->GetTextureWithMoreGameInfor(info);
  info.Track("Moregame_Icon_Impr");
}

void MoregameScrollSlotController::OnPress() {
  Platform::Current().device->OpenLink(info_.TrackedLink());
  info_.Track("Moregame_Icon_Click");
}

void MoregameScrollController::OnStart() {
  if (FirebaseRemote::Instance()->GetGameRemote().ShowMoregameVictory) Init();
}

void MoregameScrollController::Init() {
  const Ref<MoregameManager> manager = MoregameManager::Instance();
  for (const MoregameInfor& game : manager->MoregameCanUse()) {
    // OnStart runs this once, so an icon that arrives afterwards gets no slot in this strip.
    if (!manager->GetTextureWithMoreGameInfor(game)) continue;
    frame->SetActive(true);
    Instantiate("moregameSlot", moreGameSlotPrefab, contentRect).Get<MoregameScrollSlotController>()->Init(game);
  }
  scrollRect->SetShare(0);
}
