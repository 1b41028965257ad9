/*
 * Keeps one portrait in step with its hider: InitData picks the pictures, then each UpdateState
 * adjusts the count, cross, border and tint together.
 */
#include "game/level/avatar_slot_controller.h"

#include <fmt/core.h>

#include "engine/anim/tween_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/content_tables.h"
#include "game/core/game_enums.h"

namespace {

constexpr float kTintSeconds = 0.5f;
constexpr Color kOutTint{0.5f, 0.5f, 0.5f};

}  // namespace

void AvatarSlotController::InitData(int id, int idSkin, bool botHasSkin) {
  const SkinResourceData& skins = ContentTables::Get().skinResourceData;
  idChar = id;
  border->sprite = alive;
  // The player, and bots when they have skins, use the skin's own icon; other bots use the bot
  // icon for the same id. If that icon is missing, skin 0 stands in.
  avatar->sprite = id == kPlayerCharacterId || botHasSkin ? skins.IconOf(idSkin) : skins.BotIconOf(idSkin);
  if (!avatar->sprite) avatar->sprite = skins.IconOf(0);
  ShowCount(true);
}

void AvatarSlotController::UpdateState(bool isOut, int value) {
  // A hider carrying 2 who gains 1 shows x3; going out drops the count to 0 and ignores the value.
  totalValue = isOut ? 0 : totalValue + value;
  ShowCount(!isOut);
  xIconObj->SetActive(isOut);
  border->sprite = isOut ? unalive : alive;
  // A tint still running would compete with the new one for the same colour.
  Tween::Kill(avatar);
  Tween::Tint(avatar, isOut ? kOutTint : Color{}, kTintSeconds);
  if (!isOut) return;
  dotween->Restart();
  AudioManager::Instance()->Shot(eSoundName::Remove);
}

void AvatarSlotController::ShowCount(bool show) {
  txtItemCollectValue->text = fmt::format("x{}", totalValue);
  txtItemCollectValue->SetActive(show && showsCarried);
}
