// GamePlayMenu's panels: the objectives, the portraits, the task lines and the ranking board.

#include <fmt/core.h>

#include <algorithm>

#include "engine/anim/tween_animation.h"
#include "engine/scene/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/data/game_data.h"
#include "game/night/hiders/character_manager.h"
#include "game/night/hud/game_play_menu.h"
#include "game/night/level_controller.h"
#include "game/night/objectives/stations.h"

namespace {

constexpr float kTaskPanelHiddenX = -500;
constexpr float kTaskPanelSeconds = 0.2f;

// Shows the panel as well, so a panel stays hidden until it gets its first slot. The result refers
// to the slot itself and not to the vector's element, so it stays usable when the vector grows.
template <class Slot>
Slot& AddSlot(std::vector<Ref<Slot>>& slots, const Template& prefab, Object& panel) {
  panel.SetActive(true);
  return *slots.emplace_back(Instantiate("slot", prefab, panel).Get<Slot>());
}

// Throws if the level has fewer stations than the index asks for, so the stations must be listed
// before slots or task lines are made from them.
MissionIngameName TaskOfStation(int index) {
  return LevelController::Instance()->listMissionIngame.at(index)->missionIngameName;
}

}  // namespace

void GamePlayMenu::SetItemDisplayIngame(int add, int total) {
  numberDisplaytask_ += add;
  // The count goes on rising past the total, but the text stays. With a total of 5, the fifth item
  // shows 5/5 and a sixth changes nothing on screen.
  if (numberDisplaytask_ > total) return;
  txtItemDisplay->text = fmt::format("{}/{}", numberDisplaytask_, total);
  itemDisplayIngame->SetActive(true);
  itemDisplayIngame->Restart();
}

void GamePlayMenu::LoadItemsCollectIngame(int count) {
  slotItemList.clear();
  // Chosen before the event is posted, so that listeners can read which collection the level uses.
  currentCollect = Random::Range(0, static_cast<int>(GameData::Instance()->itemsIngameData.listItemIngame.size()));
  PostEvent(this, EventID::SetupItemIngame);
  for (int i = 0; i < count; ++i) {
    // On a night of tasks a slot stands for the task of station i, otherwise for item i of the
    // chosen collection.
    const int value = Night::Current() == Night::kTasks ? static_cast<int>(TaskOfStation(i)) : i;
    AddSlot(slotItemList, slotItem_prefab, *ItemCollectPanel).InitData(currentCollect, value);
  }
}

void GamePlayMenu::LoadAlivePanel(int idChar, int idSkin, bool botHasSkin) {
  // Without portraits in the race, CheckStateAlive finds no match there and does nothing.
  if (Night::Current() == Night::kRace) return;
  AddSlot(avatarSloList, avatarSlot_prefab, *alivePanel).InitData(idChar, idSkin, botHasSkin);
}

void GamePlayMenu::CheckStateAlive(bool isOut, int idChar, int value) {
  for (const Ref<AvatarSlotController>& avatar : avatarSloList) {
    if (avatar->idChar == idChar) avatar->UpdateState(isOut, value);
  }
}

TaskSlot& GamePlayMenu::AddTaskLine() {
  taskPanel->SetActive(true);
  return AddSlot(taskSlotlist, taskslot_prefab, *scrollTask);
}

void GamePlayMenu::LoadTaskMiniGames(int count) {
  taskSlotlist.clear();
  for (int i = 0; i < count; ++i) AddTaskLine().LoadDataMiniGame(TaskOfStation(i), 1);
}

void GamePlayMenu::LoadTaskCharMonster(int total) {
  taskSlot = AddTaskLine();
  taskSlot->LoadDataCharMonster(total);
}

void GamePlayMenu::LoadTaskMachine(int total) {
  taskSlot = AddTaskLine();
  taskSlot->LoadDataTaskMachine(total);
}

void GamePlayMenu::SetTaskClick() {
  // The button's own state serves as the lock: it is off during the 0.2 seconds of the slide, so a
  // second call can't reverse the panel halfway.
  if (!btnTaskClick->IsInteractable()) return;
  isDisplayTask_ = !isDisplayTask_;
  btnTaskClick->SetInteractable(false);
  Tween::LocalMoveX(taskPanel, isDisplayTask_ ? 0 : kTaskPanelHiddenX, kTaskPanelSeconds)
      .OnComplete({this, [this] { btnTaskClick->SetInteractable(true); }});
}

// The player starts last.
void GamePlayMenu::LoadDataRanking() {
  const auto& runners = LevelController::Instance()->listCharacter;
  for (auto runner = runners.rbegin(); runner != runners.rend(); ++runner) {
    RankSlot& row = AddSlot(listRanking, rankSlot_prefab, *contentRanking);
    // The row is already in the list, so the size is its rank: the first gets 1. Walking backwards
    // puts the first of listCharacter, the player, at the bottom.
    row.InitData((*runner)->id_Player, static_cast<int>(listRanking.size()), (*runner)->nameDisplay->text);
  }
  // Needs at least one runner, and relies on the player's row having been made last.
  const RankSlot& playerRow = *listRanking.back();
  rankPlayer->InitData(playerRow.id_player, playerRow.currentRank, playerRow.currentName);
  rankPlayer->SetActive(true);
  rankPanel->SetActive(true);
}

void GamePlayMenu::UpgradeRanking(int idValue, int indexRank) {
  // Searches in the order of creation, as the panel's children change places. An unknown id leaves
  // before it is counted.
  const auto row = std::ranges::find(listRanking, idValue, [](const Ref<RankSlot>& slot) { return slot->id_player; });
  if (row == listRanking.end()) return;
  // The number of hiders that passed this checkpoint earlier is the new place. If two have passed
  // checkpoint 2, the next one gets place 2 and rank #3, behind both, however far they have run
  // since. Each hider must report a checkpoint once only, or later ones land too low.
  const int place = dataRank_.at(indexRank - 1)++;
  (*row)->GetObject().SetSiblingIndex(place);
  // Rows above the new place keep their ranks; those from it downwards may have shifted.
  for (int position = place; position < contentRanking->ChildCount(); ++position) {
    RankSlot& moved = *contentRanking->Child(position).Get<RankSlot>();
    moved.UpdateRank(position + 1);
    if (moved.id_player != CharacterManager::kPlayerId) continue;
    rankPlayer->UpdateRank(moved.currentRank);
    rankPlayer->SetActive(moved.currentRank > RankSlot::kPodium);
  }
}
