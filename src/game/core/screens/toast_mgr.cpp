/*
 * Posts each notice to the engine, so that the show clip and its text change together in one later
 * call.
 */
#include "game/core/screens/toast_mgr.h"

#include "engine/anim/animator.h"
#include "engine/scene/engine.h"
#include "engine/ui/text.h"

void ToastMgr::Show(std::string mess) {
  Engine::Current().Post({this, [this, mess] {
                            animator->Play(toastPlayNameAnim);
                            toastText->text = mess;
                          }});
}

void ToastMgr::EndShow() { animator->Play(toastPlayIdle); }
