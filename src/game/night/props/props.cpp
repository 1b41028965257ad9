/*
 * Gives a level's props their behaviour: a pipe hole that opens for a while, a cabinet, a straw
 * figure that falls apart when caught, and a group that shuffles the places of its children. The
 * props do not depend on one another. Where a prop has both a look and a sound, one method changes
 * them together.
 */
#include "game/night/props/props.h"

#include "engine/anim/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/random.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/audio_object_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/events.h"
#include "game/night/game_controller.h"
#include "game/night/monsters/boss_manager.h"

void HolepipeControl::OnStart() {
  RegisterListener(this, EventID::Lose, &HolepipeControl::HideMarker);
  RegisterListener(this, EventID::Victory, &HolepipeControl::HideMarker);
}

void HolepipeControl::OnBecameInvisible() {
  if (!GameController::IsInstanceValid()) return;
  const Ref<BossManager> monster = GameController::Instance()->_bossControl;
  // The marker comes on when the hole leaves the view while the monster carries. Either outcome of
  // the level hides it.
  if (monster && monster->isCarry) wayholepoint->SetActive(true);
}

Routine HolepipeControl::OpenForAWhile() {
  SetOpen(true);
  co_await GameData::TimeCloseHolePipe();
  SetOpen(false);
}

void HolepipeControl::SetOpen(bool open) {
  state_holepipe = open ? STATE_HOLEPIPE::OPEN : STATE_HOLEPIPE::CLOSE;
  holepipe->sprite = open ? openState : closeState;
  // Without an AudioManager the hole still changes its state and look, just silently.
  if (AudioManager::IsInstanceValid()) {
    audioController->ShotAudioClipNoAdd(open ? eSoundName::DoorOpen : eSoundName::DoorClose);
  }
}

void CabinetItem::Init(bool state) {
  // Holds the opposite of the argument: Init(true) opens the cabinet and stores false. It is
  // written even when the collider already matches; sprite and sound are then left alone.
  stateCabinet = !state;
  if (mybox->IsEnabled() == state) return;
  mybox->SetEnabled(state);
  sprDisplay->sprite = state ? openCabinet : closeCabinet;
  audioControl->ShotAudioClip(state ? eSoundName::OpenCabinet : eSoundName::CloseCabinet);
}

void CharacterStraw::InitData(int idSkin, std::string name, bool botHasSkin) {
  txtName->SetActive(true);
  txtName->text = std::move(name);
  // Clears what played before, so that the figure starts from the standing animation and not from
  // an earlier fall.
  ske_animation->ClearTracks();
  ske_animation->SetSkins(
      {SkinName(botHasSkin ? CharSkinPath::CharacterControlPath : CharSkinPath::CharacterAIPath, idSkin)});
  ske_animation->Play(0, "straw", true);
  myBox->SetEnabled(true);
}

// Returns false for an object that is no straw figure, so the caller can tell the two cases apart.
bool CharacterStraw::Catch(const Object& object) {
  const Ref<CharacterStraw> straw = object.Get<CharacterStraw>();
  if (straw) straw->Caughted();
  return static_cast<bool>(straw);
}

void CharacterStraw::Caughted() {
  // Switched off before the delay in FallApart, so that the collider cannot be hit again while the
  // figure waits to fall.
  myBox->SetEnabled(false);
  txtName->SetActive(false);
  StartRoutine(FallApart());
}

Routine CharacterStraw::FallApart() {
  co_await GameData::DelayOffColorWithPlushko();
  ske_animation->Play(0, "straw_caught", false, 1, {this, &CharacterStraw::FallOff});
}

void RandomChild::OnCreate() {
  const Object& group = GetObject();
  for (int i = 0; i < group.ChildCount(); ++i) {
    Object& child = group.Child(i);
    Object& other = group.Child(Random::Range(0, group.ChildCount()));
    // Saved before it is overwritten. Swapping keeps the set of places the same, and a child that
    // draws itself stays where it is.
    const Vec2 place = child.Position();
    child.SetPosition(other.Position());
    other.SetPosition(place);
  }
}
