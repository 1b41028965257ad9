#include "game/night/level_controller.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/nav/nav_grid.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/per_run.h"
#include "game/characters/camera_controller.h"
#include "game/core/animation/spine_controller.h"
#include "game/core/data/content_tables.h"
#include "game/core/data/game_data.h"
#include "game/core/data/skin_records.h"
#include "game/core/helpers/collections.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/night/game_controller.h"
#include "game/night/hiders/character_ai.h"
#include "game/night/hud/game_play_menu.h"
#include "game/night/monsters/boss_manager.h"
#include "game/night/monsters/boss_marlowick.h"
#include "game/night/nights.h"
#include "game/night/objectives/deliveries.h"
#include "game/night/objectives/stations.h"
#include "game/night/props/props.h"
#include "game/night/roaming_points.h"
#include "game/night/room_control.h"
#include "game/night/tags.h"
#include "game/services/remote/firebase_remote.h"

namespace {

constexpr float kScanPause = 0.2f;

// Objectives keep away from the gathering point and from each other. Each time the draws run out, both distances halve.
constexpr float kObjectiveFromHome = 8;
constexpr float kObjectiveSpacing = 2;
constexpr int kDrawsPerSpacing = 400;
constexpr int kSpacingsTried = 4;
constexpr int kMostObjectives = 40;

constexpr Vec2 kPlayerStart{0, -3};
constexpr float kCompanionStartY = -2.5f;
constexpr float kCompanionSpread = 1.5f;
constexpr int kCompanions = 5;
constexpr int kRaceCompanions = LevelController::kMostCompanions;
// Two in three wear a companion's skin and bring a pet; the others wear one of the player's.
constexpr float kCompanionsPerPlainOne = 1.5f;
constexpr int kCompanionSkins = 9;
constexpr int kBorrowedSkins = 27;
// Where companions carry the objectives home, they see a monster this much further off than elsewhere and run from it
// sooner, so that five of them never finish such a night without the player.
constexpr float kCarriersWariness = 1.45f;
constexpr float kSpeedBoosterChance = 0.25f;
constexpr float kStrawBoosterChance = 0.8f;

constexpr float kNearPoint = 2;
constexpr float kNearHider = 1.5f;
constexpr int kMachinesPerLevel = 3;
constexpr Vec2 kHalfSize{kFigureScale, kFigureScale};

// The companions' looks are decoration, and come from a stream of their own that runs on from night to night: deciding
// them as the level is made, rather than as the companions come on, changes nothing of how a seed plays.
struct LooksStream {
  static constexpr uint64_t kSalt = 0x6c6f6f6b73;
  Rng rng{Engine::Current().Options().seed ^ kSalt};
};

// Each level shuffles the order that the last one left.
struct RandomTasks {
  std::array<int, GameData::MissionRandom.size()> order = GameData::MissionRandom;
};

// How many companions may have each booster.
struct BoosterBudget {
  int speed;
  int straw;
};

BoosterBudget DrawBoosterBudget() {
  if (!GameController::Instance()->IsHiderRole()) return {1, 2};
  if (Night::Current() == Night::kRace) return {Random::Range(2, 5), Random::Range(2, 6)};
  return {Random::Range(1, 3), Random::Range(1, 3)};
}

// Each night's monster hunts in the race too.
constexpr std::pair<int, ePrefabPool> kNightMonsters[] = {{Night::kItems, ePrefabPool::BossKorrinBirdAI},
                                                          {Night::kBlood, ePrefabPool::BossBrummockTobbAI},
                                                          {Night::kTasks, ePrefabPool::BossTizzaraAI}};

bool HuntsTonight(int monstersNight) { return Night::Current() == Night::kRace || Night::Current() == monstersNight; }

template <class T>
T& Spawn(ePrefabPool key, const PoolPlacement& placement) {
  return *PoolingManager::Instance()->GetObject<T>(key, placement);
}

}  // namespace

// --- Set-up ---

void LevelController::Init() {
  GridCheck();
  RandomMission();
  DecideCompanionLooks();
  PrepareSpawns();
  ScanMap();
  for (const Ref<Animator>& train : listTrainAnimator) train->SetEnabled(false);
}

int LevelController::Target() const {
  return Clamp(FirebaseRemote::Instance()->Entry(&GamePlayConfig::NightTargetObjects, Night::Current()), 1, Supply());
}

int LevelController::Supply() const {
  switch (Night::Current()) {
    case Night::kItems: {
      const auto size = [](const ItemsIngame& collection) { return static_cast<int>(collection.items.size()); };
      return size(std::ranges::min(ContentTables::Get().itemsIngameData.listItemIngame, {}, size));
    }
    case Night::kTasks: return static_cast<int>(listMissionIngame.size());
    case Night::kBlood: return kMostObjectives;
    default: return 1;
  }
}

void LevelController::GridCheck() { listPosGrid = FreeLatticePoints(*astar_Path, cellSize, viewRadius); }

void LevelController::RandomMission() {
  if (listMissionIngame.empty()) return;
  auto& tasks = PerRun<RandomTasks>().order;
  APIExtention::Shuffle(tasks);

  std::vector<Ref<MissionInGameController>> kept = listMissionIngame;
  while (Night::Current() == Night::kTasks && std::ssize(kept) > Target()) std::erase(kept, Utils::GetRandom(kept));

  for (size_t i = 0; i < listMissionIngame.size(); ++i) {
    MissionInGameController& station = *listMissionIngame[i];
    if (station.randomMission) station.missionIngameName = static_cast<MissionIngameName>(tasks.at(i));
    if (!Contains(kept, listMissionIngame[i])) {
      station.SetupComplete();
    } else if (station.randomMission) {
      station.SetupStart();
    }
  }
  listMissionIngame = kept;
}

Routine LevelController::DelayScanMap() {
  co_await Seconds(kScanPause);
  astar_Path->Scan();
  co_await Seconds(kScanPause);
  GetPosInstanceKey();
}

void LevelController::GetPosInstanceKey() {
  float leeway = 1;
  for (int draw = 1; std::ssize(lstPosKey) < Target(); ++draw) {
    const Vec2 point = GetPosRoamingGrid();
    const bool fits =
        Distance(point, startPoint->Position()) > kObjectiveFromHome * leeway && IsCheckPosInstanceKey(point, leeway);
    if (fits || draw > kDrawsPerSpacing * kSpacingsTried) lstPosKey.push_back(point);
    if (draw % kDrawsPerSpacing == 0) leeway /= 2;
  }
}

bool LevelController::IsCheckPosInstanceKey(Vec2 point, float leeway) const {
  return KeepsAway(point, lstPosKey, kObjectiveSpacing * leeway);
}

// --- Spawning ---

void LevelController::LoadAllDataMap() {
  Instance_CharacterControl();
  const Ref<GamePlayMenu> hud = GamePlayMenu::Instance();
  if (Night::Current() == Night::kItems) {
    hud->LoadItemsCollectIngame(Target());
    LoadKeyLevel(Target());
  } else if (Night::Current() == Night::kTasks) {
    hud->LoadItemsCollectIngame(static_cast<int>(listMissionIngame.size()));
  } else if (Night::Current() == Night::kBlood) {
    LoadBossMarlowick(Target());
    hud->SetItemDisplayIngame(0, Target());
  }
  // All of it, rather than a figure at a time as each comes into view. The monsters and what they carry first, as they
  // pose in the frame after they came on, and then a tree a frame.
  Renderer::RasterizeTreesAside(
      {boss_point, character_point, key_point, hud->alivePanel, hud->ItemCollectPanel, hud->rankPanel});
}

void LevelController::Instance_CharacterControl() {
  if (!GameController::IsInstanceValid() || !CameraController::IsInstanceValid() || !GamePlayMenu::IsInstanceValid())
    return;
  const bool race = Night::Current() == Night::kRace;
  if (race) GameController::Instance()->typeCharacter = TypeCharacter::Pimbolo;
  if (!GameController::Instance()->IsHiderRole()) {
    SpawnPlayerMonster();
    return Instance_CharAI(kCompanions);
  }
  SpawnPlayerHider();
  Instance_CharAI(race ? kRaceCompanions : kCompanions);
  if (HuntsTonight(Night::kItems)) Instance_BossKorrinBird();
  if (HuntsTonight(Night::kBlood)) Instance_BossBrummockTobb();
  if (HuntsTonight(Night::kTasks)) Instance_BossTizzara();
  if (race) GamePlayMenu::Instance()->LoadDataRanking();
}

Vec2 LevelController::PlayerSpawnPoint() const { return startPoint->Position() + kPlayerStart; }

void LevelController::SpawnPlayerHider() {
  const Ref<GameData> data = GameData::Instance();
  auto& player =
      Spawn<CharacterManager>(ePrefabPool::Character_Control, {character_point, PlayerSpawnPoint(), kHalfSize});
  player.SetDataInit(CharacterManager::kPlayerId, data->SkinSelectedID(), data->PlayerName(), true);
  GameController::Instance()->GetCharacterControl(player.GetObject());
  CameraController::Instance()->SetFollow(player.GetObject());
  GamePlayMenu::Instance()->LoadAlivePanel(player.id_Player, player.id_Skin, false);
  listCharacter = {player};
}

void LevelController::SpawnPlayerMonster() {
  const TypeCharacter role = GameController::Instance()->typeCharacter;
  ePrefabPool kind = ePrefabPool::BossCubbet_Control;
  if (role == TypeCharacter::PlushkoMonster) kind = ePrefabPool::BossPlushko_Control;
  if (role == TypeCharacter::SpindraMonster) kind = ePrefabPool::BossSpindra_Control;
  auto& monster =
      Spawn<BossManager>(kind, {character_point, Random::Pick(posInstanceBossPlushko)->Position(), kHalfSize});
  GameController::Instance()->GetCharacterControl(monster.GetObject());
  CameraController::Instance()->SetFollow(monster.GetObject());
  listMonster = {monster};
}

void LevelController::DecideCompanionLooks() {
  const int count = Night::Current() == Night::kRace ? kRaceCompanions : kCompanions;
  const auto& pets = ContentTables::Get().petResourceData.listPetResource;
  Rng& looks = PerRun<LooksStream>().rng;
  looks_.clear();
  for (int i = 0; i < count; ++i) {
    Look& look = looks_.emplace_back(Look{.plain = i < static_cast<int>(count / kCompanionsPerPlainOne)});
    look.skin = looks.Range(0, look.plain ? kCompanionSkins : kBorrowedSkins);
    if (look.plain && !pets.empty()) look.pet = pets.at(looks.Range(0, static_cast<int>(pets.size()))).id;
  }
  for (size_t i = 0; i < companionLooks.size(); ++i) {
    Skeleton& figure = *companionLooks[i];
    figure.SetActive(i < looks_.size());
    if (i >= looks_.size()) continue;
    const Look& look = looks_[i];
    // As CharacterManager::SetSkinCharacter dresses the companion.
    const char* prefix = look.plain ? CharSkinPath::CharacterAIPath : CharSkinPath::CharacterControlPath;
    const std::string skin = SkinName(prefix, look.skin);
    std::vector<std::string> skins{figure.HasSkin(skin) ? skin : SkinName(prefix, 0)};
    if (Night::Current() == Night::kBlood) skins.push_back(std::string(CharSkinPath::TubePath) + "tube");
    figure.SetSkins(std::move(skins));
  }
  for (size_t i = 0; i < petLooks.size(); ++i) {
    const bool brought = i < looks_.size() && looks_[i].plain;
    petLooks[i]->SetActive(brought);
    const PetResourceInfo* pet =
        brought ? ContentTables::Get().petResourceData.GetPetResourceInfo(looks_[i].pet) : nullptr;
    if (pet) SpineController::SetSkeletonDataAsset(*petLooks[i], pet->mainSkeletonDataAsset, "default");
  }
  Renderer::RasterizeWholeSceneNext();
}

// What the start of the hider role, the one that a level starts in, takes from the pools is made behind the curtain:
// making the race's figures took 1.3 ms of the frame in which its clock starts. Nothing is drawn from the run's random
// sequence here, so a seed plays as before.
void LevelController::PrepareSpawns() const {
  PoolingManager& pools = *PoolingManager::Instance();
  const auto& petTable = ContentTables::Get().petResourceData;
  const bool playerHasPet = petTable.GetPetResourceInfo(GameData::Instance()->PetIdSelected()) != nullptr;
  pools.Prepare(ePrefabPool::Character_Control, 1);
  pools.Prepare(ePrefabPool::Character_AI, static_cast<int>(looks_.size()));
  pools.Prepare(ePrefabPool::Pet, static_cast<int>(std::ranges::count(looks_, true, &Look::plain)) + playerHasPet);
  for (const auto& [night, monster] : kNightMonsters) {
    if (HuntsTonight(night)) pools.Prepare(monster, 1);
  }
  if (Night::Current() == Night::kItems) pools.Prepare(ePrefabPool::KeyLevel, Target());
  if (Night::Current() == Night::kBlood) pools.Prepare(ePrefabPool::BossMarlowickAI, Target());
}

void LevelController::Instance_CharAI(int count) {
  const Ref<GamePlayMenu> hud = GamePlayMenu::Instance();
  BoosterBudget budget = DrawBoosterBudget();
  const auto spend = [](int& left, float chance) { return Random::Value() < chance && left-- > 0; };
  for (int i = 0; i < count; ++i) {
    const Vec2 at = startPoint->Position() + Vec2{Random::Range(-kCompanionSpread, kCompanionSpread), kCompanionStartY};
    auto& companion = Spawn<CharacterAI>(ePrefabPool::Character_AI, {character_point, at, kHalfSize});
    const Look& look = looks_.at(i);
    // The draws that once chose the look here, so that the run's stream moves on as it always has.
    static_cast<void>(Random::Range(0, look.plain ? kCompanionSkins : kBorrowedSkins));
    companion.SetDataInit(i + 1, look.skin, hud->listNamePlayer.at(i), !look.plain);
    if (look.plain) {
      static_cast<void>(Utils::GetRandom(ContentTables::Get().petResourceData.listPetResource));
      companion.SpawnPet(look.pet);
    }
    hud->LoadAlivePanel(companion.id_Player, companion.id_Skin, companion.botHasSkin);
    if (Night::IsDelivery(Night::Current())) companion.radiusDetect *= kCarriersWariness;
    if (spend(budget.speed, kSpeedBoosterChance)) companion.Accelation_Skill();
    companion.botUseStraw = spend(budget.straw, kStrawBoosterChance);
    listCharacter.push_back(companion);
  }
}

void LevelController::SpawnMonster(ePrefabPool kind, int racePoint) {
  listMonster.push_back(Spawn<BossManager>(kind, {boss_point, MonsterStart(racePoint), kHalfSize}));
}

// Each has its own start in the race. On an easy first play a monster starts where it is farthest from the players,
// so that a newcomer has a while to look round before it comes: from the nearest start it found them within seconds.
Vec2 LevelController::MonsterStart(int racePoint) const {
  if (Night::Current() == Night::kRace) return posInstanceBossPlushko.at(racePoint)->Position();
  if (!Night::IsFirstPlayEasy()) return Random::Pick(posInstanceBossPlushko)->Position();
  const auto fromPlayers = [this](const Ref<Object>& start) { return Distance(start->Position(), PlayerSpawnPoint()); };
  return (*std::ranges::max_element(posInstanceBossPlushko, {}, fromPlayers))->Position();
}

void LevelController::LoadKeyLevel(int count) {
  GetPosInstanceKey();
  for (int i = 0; i < count; ++i) {
    lstKey.push_back(Spawn<KeyLevel>(ePrefabPool::KeyLevel, {key_point, lstPosKey[i]}));
    lstKey.back()->Init(i);
  }
}

void LevelController::LoadBossMarlowick(int count) {
  GetPosInstanceKey();
  for (int i = 0; i < count; ++i) {
    listBossMarlowick.push_back(Spawn<BossMarlowick>(ePrefabPool::BossMarlowickAI, {boss_point, lstPosKey[i]}));
  }
}

void LevelController::Instance_Machine() {
  listMachineIngame.clear();
  for (const Ref<Object>& point : posInstanceMachine) {
    Object& machine = Instantiate("machine", machine_prefab, pointMachine, point->Position());
    listMachineIngame.push_back(machine.Get<MachineController>());
    listMachineIngame.back()->InitData(Target() / kMachinesPerLevel);
  }
}

// --- Queries ---

Vec2 LevelController::GetPosRoamingGrid() const { return Utils::GetRandom(listPosGrid); }

RoomControl& LevelController::Room(int index) const {
  return *listRoomcontrol.at(Clamp(index, 0, static_cast<int>(listRoomcontrol.size()) - 1));
}

Vec2 LevelController::RoamingPoint(int room) const {
  return Night::Current() == Night::kRace ? Room(room).GetPosRoom() : GetPosRoamingGrid();
}

Vec2 LevelController::GetLstPosRoom(int room) const { return Room(room).GetPosRoom(listCharacter); }

Vec2 LevelController::GetPosRoom() const {
  const std::vector<Vec2> near = PointsNearTheLiving(listPosGrid, listCharacter, kNearPoint);
  return Utils::GetRandom(near.empty() ? listPosGrid : near);
}

bool LevelController::IsNearCharacter(Vec2 point) const {
  return !PointsNearTheLiving({point}, listCharacter, kNearHider).empty();
}

void LevelController::RefreshFreeKeys() {
  lstCurrentKeyAIMove = lstKey;
  std::erase_if(lstCurrentKeyAIMove, [](const Ref<KeyLevel>& key) { return !key->GetObject().IsActive(); });
}

Vec2 LevelController::SetDistanceHolepipe(float x, float y) const {
  const auto distance = [&](const Ref<HolepipeControl>& pipe) { return Distance(pipe->Position(), {x, y}); };
  const Ref<HolepipeControl> nearest =
      holepipelist.at(std::ranges::min_element(holepipelist, {}, distance) - holepipelist.begin());
  if (!GameController::Instance()->IsHiderRole()) nearest->wayholepoint->SetActive(true);
  return nearest->Position();
}

void LevelController::SetStateHolepipe() const {
  for (const Ref<HolepipeControl>& pipe : holepipelist) pipe->HideMarker();
}

void LevelController::EnableListWallInside(bool enable) const {
  if (listWallInside) listWallInside->SetActive(enable);
}

void LevelController::ShakeTrain() const {
  for (const Ref<Animator>& train : listTrainAnimator) train->SetEnabled(true);
}
