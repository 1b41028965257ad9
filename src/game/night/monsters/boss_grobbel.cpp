/*
 * Waits for the game to start, then speaks for five seconds while a separate endless loop
 * alternates at random between resting and walking to a picked point. Speech and movement run as
 * two routines, so neither waits for the other. The night's number decides the text, the icon and
 * whether the box shows.
 */
#include "game/night/monsters/boss_grobbel.h"

#include "engine/nav/nav_agent.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/random.h"
#include "engine/ui/text.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/night/game_controller.h"
#include "game/night/nights.h"

namespace {

constexpr float kSpeechSeconds = 5;
constexpr float kRestSeconds = 2;
constexpr float kArrived = 0.3f;

}  // namespace

void BossCanvasController::ActiveIconObject(bool active) { iconObjectImage->SetActive(active); }
void BossCanvasController::SetChatText(std::string text) { chatText->text = std::move(text); }

void BossCanvasController::SetIconObject(int idMode) {
  if (idMode == Night::kItems) iconObjectImage->sprite = iconWinMode1;
  if (idMode == Night::kBlood) iconObjectImage->sprite = iconWinMode2;
}

void BossGrobbel::OnStart() {
  // A point that hung under him would move along as he walks, and Running would never see him
  // arrive.
  for (const Ref<Object>& point : listPoint) point->SetParent(nullptr);
  skeGrobbel->SetAnimation("idle", true);
  StartRoutine(Live());
}

Routine BossGrobbel::Live() {
  co_await Until([] { return GameController::Instance()->startGame; });
  ShowChatBox();
  while (true) {
    // An empty list forces a rest, so Running always has a point to pick.
    const bool rests = Random::Range(0, 2) == 1 || listPoint.empty();
    co_await (rests ? Idling() : Running());
  }
}

Routine BossGrobbel::Speak() {
  const int night = Night::Current();
  if (night == Night::kTasks) canvasControl->ActiveIconObject(false);
  canvasControl->SetChatText(night == Night::kTasks ? "MISSION" : "FIND");
  canvasControl->ActiveBoxChat(night == Night::kTasks || Night::IsDelivery(night));
  canvasControl->SetIconObject(night);
  co_await Seconds(kSpeechSeconds);
  canvasControl->ActiveBoxChat(false);
}

Routine BossGrobbel::Idling() {
  agent->maxSpeed = 0;
  skeGrobbel->SetAnimation("idle", true);
  co_await Seconds(kRestSeconds);
}

Routine BossGrobbel::Running() {
  agent->target = Random::Pick(listPoint);
  agent->maxSpeed = moveSpeed;
  skeGrobbel->SetScaleSkeletonX(agent->target->Position().x >= Position().x ? 1 : -1);
  skeGrobbel->SetAnimation("walk", true);
  // The agent keeps its speed on arrival; it is Idling that sets it to 0, while another Running
  // simply gives it a new target.
  co_await Until([this] { return Distance(Position(), agent->target->Position()) < kArrived; });
}
