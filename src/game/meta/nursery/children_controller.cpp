/*
 * Fills the nursery with the player's walker and the rescued children, who roam over a list of
 * free points worked out once at the start. If GameData reports a newcomer, that child and the
 * player are parked instead, and an arrival runs as a chain of callbacks: the opened door sends
 * the child, the child's arrival sends the player, and the player's arrival starts the dance.
 * NormalMove then lets both roam again. Each walker reports its first arrival only, so the chain
 * can't repeat within a visit.
 */
#include "game/meta/nursery/children_controller.h"

#include "engine/anim/tween.h"
#include "engine/nav/nav_grid.h"
#include "engine/physics/collider.h"
#include "engine/scene/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/characters/camera_controller.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/core/screens/base_ui.h"
#include "game/meta/nursery/children.h"
#include "game/meta/nursery/children_ai.h"
#include "game/night/roaming_points.h"

namespace {

constexpr float kWalkerScale = 0.5f;
constexpr float kScanSeconds = 0.2f;
constexpr float kDoorSeconds = 0.5f;
constexpr float kDanceSeconds = 3;
constexpr float kSecondsToFirstLaugh = 2;

bool HasNewcomer() { return GameData::Instance()->numNewChildren > 0; }

// Call this after StartChildren, which sets the walker moving; Stay takes that back. The callback
// waits until SendTo has brought the walker to its point.
void WaitAt(ChildrenAI& walker, const Object& start, Callback<> arrived) {
  walker.Stay();
  walker.SetPosition(start.Position());
  walker.callbackStopMove = std::move(arrived);
}

}  // namespace

void GameChildrenController::OnStart() {
  InitRandomLevel();
  CameraController::Instance()->ChangeCameraSizeFollowResolution();
  AudioManager::Instance()->PlayMusic(eMusicName::BgChild);
  btnSetting->onClick.Connect(this, &GameChildrenController::OnClickSetting);
  btnWarning->onClick.Connect(this, &GameChildrenController::OnClickWarning);
}

void GameChildrenController::InitRandomLevel() { Instantiate("nursery", World::Current().Resource(kLayout)); }
void GameChildrenController::OnClickSetting() { CanvasManager::Instance()->Push(eUIName::SettingPopup, {false}); }
void GameChildrenController::OnClickWarning() { CanvasManager::Instance()->Push(eUIName::HowToRescuePopup); }

// --- The room ---

void ChildrenController::Init() {
  // The list of points comes first, because both the player and the children take their places
  // from it.
  GridCheck();
  StartRoutine(ScanMap());
  Instance_CharacterControl();
  if (child_AI) RunAnimChild();
  Children::KeepCalling(*this, eSoundName::ChildrenLaugh, kSecondsToFirstLaugh);
}

void ChildrenController::GridCheck() { listPosGrid = FreeLatticePoints(*grid, cellSize, viewRadius); }
Vec2 ChildrenController::GetPosRoamingGrid() const { return Random::Pick(listPosGrid); }
Vec2 ChildrenController::GetWorldPos(int x, int y) const { return LatticePoint(*grid, cellSize, x, y); }
bool ChildrenController::GetRadiusPos(Vec2 point) const { return !IsSolidWithin(point, viewRadius); }
Object& ChildrenController::SetTargetAI() { return targetchar_point->AddChild("destination"); }
void ChildrenController::RunSoundChildren() { Children::MaybeCall(eSoundName::ChildrenLaugh); }

Routine ChildrenController::ScanMap() {
  // An arriving child sets off only when the door has opened, after 0.5 seconds, so the grid is
  // scanned by then.
  co_await Seconds(kScanSeconds);
  grid->Scan();
}

// --- Who lives in it ---

void ChildrenController::Instance_CharacterControl() {
  Instance_CharAI();
  const int rescued = static_cast<int>(GameData::Instance()->ListSkinChildren().size());
  Instance_ChildrenAI(std::min(rescued, GameData::MaxNumChildren));
}

void ChildrenController::Instance_CharAI() {
  const GameData& data = *GameData::Instance();
  mainAI->GetObject().SetLocalScale(kWalkerScale);
  mainAI->SetPosition(GetPosRoamingGrid());
  mainAI->SetActive(true);
  mainAI->SetSkin(SkinName(CharSkinPath::CharacterControlPath, data.SkinSelectedID()));
  mainAI->nameDisplay->text = data.PlayerName();
  mainAI->StartChildren();
  if (HasNewcomer()) WaitAt(*mainAI, *transPointStartMain, {this, &ChildrenController::MainEndPoint});
}

void ChildrenController::Instance_ChildrenAI(int numberCharAI) {
  // With five children and one newcomer, rows 0 to 3 roam at once and row 4 becomes the arriving
  // child.
  for (int i = 0; i < numberCharAI - GameData::Instance()->numNewChildren; ++i) MakeNewChild(i);
  if (HasNewcomer()) child_AI = MakeNewChild(numberCharAI - 1);
  if (!child_AI) return;
  child_AI->myBox->SetEnabled(false);  // It starts inside the wall.
  WaitAt(*child_AI, *transPointStartChild, {this, &ChildrenController::ChildEndPoint});
}

Ref<ChildrenAI> ChildrenController::MakeNewChild(int i) {
  const int* skin = RowAt(GameData::Instance()->ListSkinChildren(), i);
  if (!skin) return nullptr;
  const auto child = PoolingManager::Instance()->GetObject<ChildrenAI>(
      ePrefabPool::ChildrenAI, {character_point, GetPosRoamingGrid(), {kWalkerScale, kWalkerScale}});
  child->SetSkin(*skin);
  child->StartChildren();
  return child;
}

// --- An arrival ---

void ChildrenController::RunAnimChild() {
  // The door is put in its closed place first, so the opening runs its full way wherever the scene
  // left it.
  transDoor->SetPosition(transPointStartDoor->Position());
  const auto walkIn = [this] { child_AI->SendTo(transPointEndChild->Position()); };
  Tween::Move(transDoor, transPointEndDoor->Position(), kDoorSeconds).OnComplete({this, walkIn});
}

void ChildrenController::ChildEndPoint() {
  // On arrival the walker already has a random next point, and isAutoMove would send it there
  // after its rest. Stay clears that.
  child_AI->Stay();
  // The child is through the wall now, so its collider can work again.
  child_AI->myBox->SetEnabled(true);
  Tween::Move(transDoor, transPointStartDoor->Position(), kDoorSeconds);
  mainAI->SendTo(transPointEndMain->Position());
}

void ChildrenController::MainEndPoint() {
  mainAI->Stay();
  // The walker's next update finds it stopped with the run still showing, so it picks a dance at
  // once. It picks again when its two-second rest runs out.
  mainAI->isDance = true;
  // Clearing the count keeps the next visit from staging the same arrival again.
  GameData::Instance()->numNewChildren = 0;
  GameChildrenController::Instance()->objParticle->SetActive(true);
  AudioManager::Instance()->Shot(eSoundName::Victory);
  Delay(kDanceSeconds, [this] { NormalMove(); });
}

void ChildrenController::NormalMove() {
  // The dance plays on until the current rest ends. One rest ended at two seconds and this comes
  // at three, so that takes about one second more.
  mainAI->isDance = false;
  // Stay left isAutoMove off, so both return to even odds after each rest.
  mainAI->isCanMove = child_AI->isCanMove = true;
}
