/*
 * Fills and updates the small repeated pieces of the HUD: portraits, item slots, task lines and
 * ranking rows. Each gets its data once from an Init or Load method and is then changed by its
 * update methods, which keep the count or rank in the slot and redraw from it. The pictures and
 * descriptions come from GameData, looked up with bounds checks, so an unknown item or task
 * throws.
 */
#include "game/night/hud/hud_slots.h"

#include <fmt/core.h>

#include "engine/anim/tween_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/game_data.h"
#include "game/night/game_controller.h"
#include "game/night/hiders/character_manager.h"
#include "game/night/nights.h"

namespace {

constexpr float kTintSeconds = 0.5f;
constexpr Color kOutTint{0.5f, 0.5f, 0.5f};

constexpr float kFadeSeconds = 0.2f;
constexpr float kMissingItemAlpha = 0.35f;
constexpr float kOpenTaskAlpha = 0.8f;
constexpr float kDoneTaskAlpha = 0.5f;
constexpr float kPopScale = 1.5f;
constexpr int kLessonTaskCollection = 1;

constexpr Color kDoneLineColor{1, 0.92f, 0.016f};
constexpr Color kPlayerRankColor{0, 1, 0};
constexpr Color kPodiumColors[RankSlot::kPodium] = {Color::Hex(0xffce26), Color::Hex(0xcb55ff), Color::Hex(0x33bafa)};

const Sprite& ItemSprite(int collection, int id) {
  return GameData::Instance()->itemsIngameData.listItemIngame.at(collection).items.at(id);
}

const MissionIngameInfo& TaskInfo(int task) {
  return GameData::Instance()->missionIngameData.missionIngameInfo.at(task);
}

}  // namespace

// --- AvatarSlotController ---

void AvatarSlotController::InitData(int id, int idSkin, bool botHasSkin) {
  const SkinResourceData& skins = GameData::Instance()->skinResourceData;
  idChar = id;
  border->sprite = alive;
  // Player skins and companion skins have separate icon tables, so the id alone doesn't say which
  // picture is meant. An icon that is missing falls back to that of skin 0.
  avatar->sprite = id == CharacterManager::kPlayerId || botHasSkin ? skins.IconOf(idSkin) : skins.BotIconOf(idSkin);
  if (!avatar->sprite) avatar->sprite = skins.IconOf(0);
  ShowCount(true);
}

void AvatarSlotController::UpdateState(bool isOut, int value) {
  // Going out wipes the count and ignores the value. A hider at x3 that goes out and comes back
  // with a value of 1 shows x1.
  totalValue = isOut ? 0 : totalValue + value;
  ShowCount(!isOut);
  xIconObj->SetActive(isOut);
  border->sprite = isOut ? unalive : alive;
  // A tint still running from the last change would compete with the new one.
  Tween::Kill(avatar);
  Tween::Tint(avatar, isOut ? kOutTint : Color{}, kTintSeconds);
  if (!isOut) return;
  dotween->Restart();
  AudioManager::Instance()->Shot(eSoundName::Remove);
}

void AvatarSlotController::ShowCount(bool show) {
  txtItemCollectValue->text = fmt::format("x{}", totalValue);
  // The text is kept current on all nights but seen only on delivery nights.
  txtItemCollectValue->SetActive(show && Night::IsDelivery(Night::Current()));
}

// --- SlotItemsIngame ---

void SlotItemsIngame::InitData(int collection, int value) {
  idSlot = value;
  const bool isTask =
      GameController::IsInstanceValid() ? Night::Current() == Night::kTasks : collection == kLessonTaskCollection;
  isTask ? Show(TaskInfo(value).normalSprite, kOpenTaskAlpha) : Show(ItemSprite(collection, value), kMissingItemAlpha);
}

void SlotItemsIngame::InitDataCollect(int collection, int id) { Show(ItemSprite(collection, id), kOpenTaskAlpha); }

void SlotItemsIngame::Show(const Sprite& sprite, float alpha) {
  icon->GetObject().SetSize(sizeOriginal);
  icon->sprite = sprite;
  Tween::Fade(icon, alpha, kFadeSeconds);
}

void SlotItemsIngame::UpdateStateItemCollect() {
  Tween::Scale(icon->GetObject(), kPopScale, kFadeSeconds).Ease(Ease::InOutQuad).Loops(2, Loop::Yoyo);
  // A found item brightens from 0.35 to full, whereas a finished task dims from 0.8 to 0.5 and
  // gets a check mark.
  Tween::Fade(icon, 1, kFadeSeconds);
}

void SlotItemsIngame::UpdateStateMission() {
  Tween::Fade(icon, kDoneTaskAlpha, kFadeSeconds);
  checkDone->SetActive(true);
}

// --- TaskSlot ---

void TaskSlot::LoadDataMiniGame(MissionIngameName task, int total) {
  mission = task;
  Begin(task_, TaskInfo(static_cast<int>(task)).description, total);
}

void TaskSlot::Begin(Progress& progress, std::string description, int total) {
  progress = {std::move(description), 0, total};
  Show(progress);
}

void TaskSlot::Advance(Progress& progress) {
  // Progress past the total is ignored, and the equality below holds just once, so the finish
  // effect can't start twice. With a total of 2, the calls give 1/2, then 2/2 with the effect,
  // then nothing.
  if (++progress.current > progress.total) return;
  Show(progress);
  if (progress.current == progress.total) StartRoutine(DelayFillColorMission());
}

void TaskSlot::Show(const Progress& progress) {
  txtTaskDes->text = fmt::format("{}({}/{})", progress.description, progress.current, progress.total);
}

Routine TaskSlot::DelayFillColorMission() {
  txtTaskDes->color = kDoneLineColor;
  tweenAnim->Restart();
  // Moves the finished line to the top of its list.
  GetObject().SetSiblingIndex(0);
  co_await GameData::DelayColorDoneMission();
  tweenAnim->Pause();
}

// --- RankSlot ---

void RankSlot::InitData(int idPlayer, int rank, std::string name) {
  id_player = idPlayer;
  currentName = std::move(name);
  // An empty name leaves the label with the text it already had.
  if (!currentName.empty()) txtName->text = currentName;
  slotImg->sprite = idPlayer == CharacterManager::kPlayerId ? playerSlot : aiSlot;
  // Comes after id_player is set, because the colour depends on it.
  UpdateRank(rank);
}

void RankSlot::UpdateRank(int rank) {
  currentRank = rank;
  // Guards the array access: ranks 1 to 3 use entries 0 to 2, any other rank the default colour.
  // The player's row is green at every rank.
  const bool onPodium = rank >= 1 && rank <= kPodium;
  const Color others = onPodium ? kPodiumColors[rank - 1] : Color{};
  txtRank->color = txtName->color = id_player == CharacterManager::kPlayerId ? kPlayerRankColor : others;
  txtRank->text = fmt::format("#{}", rank);
  if (rankPanel) rankPanel->SetActive(onPodium);
}
