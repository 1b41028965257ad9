/*
 * Stores the answer about personalised ads and can put a note before a caller's next step. As
 * ATT::IsOSReady is a constant false, CheckATTReadly returns false without keeping or calling the
 * callback, so the caller has to go on by itself.
 */
#include "game/services/consent/consent.h"

#include "game/core/data/game_data.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace {

constexpr char kShowedATT[] = "ShowedATT";

}  // namespace

void GDPRPopup::ButtonGDPR(bool isAccept) {
  // Set for either answer, so a refusal counts as shown too.
  GameData::Instance()->SetGDPRShowed(true);
  GameData::Instance()->SetGDPR(isAccept);
  SetActive(false);
  World::Current().LoadScene("HomeScene");
}

void GDPRPopup::OpenLink(const std::string& link) { Platform::Current().device->OpenLink(link); }

bool ATTPopup::ShowedATT() const { return Platform::Current().preferences->GetFlag(kShowedATT); }
void ATTPopup::SetShowedATT(bool showed) { Platform::Current().preferences->SetFlag(kShowedATT, showed); }

bool ATTPopup::CheckATTReadly(Callback<> callBack) {
  if (!ATT::IsOSReady() || ShowedATT()) return false;
  nextAction_.Connect(std::move(callBack));
  attPreObject->SetActive(true);
  return true;
}

void ATTPopup::NextClick() {
  attPreObject->SetActive(false);
  nextAction_.Emit();
}
