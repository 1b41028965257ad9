/*
 * Registers the screens between levels. A table pairs each popup's name with its builder, the loop
 * puts the pairs into the CanvasPrefTable, and the nursery then adds its own scene. Nothing is
 * built yet, as just the functions are stored.
 */
#include "content/meta/meta.h"

#include "game/core/screens/base_ui.h"

void RegisterMeta() {
  const std::pair<eUIName, Template> popups[] = {
      {eUIName::SkinPopup, BuildSkinPopup},
      {eUIName::PetPopup, BuildPetPopup},
      {eUIName::NewSkinPopup, BuildNewSkinPopup},
      {eUIName::NewPetPopup, BuildNewPetPopup},
      {eUIName::NotEnoughCoinPopup, BuildNotEnoughCoinPopup},
      {eUIName::DailyRewardPopup, BuildDailyRewardPopup},
      {eUIName::SpinPopup, BuildSpinPopup},
      {eUIName::ChildrenPopup, BuildChildrenPopup},
      {eUIName::HowToRescuePopup, BuildHowToRescuePopup},
  };
  for (const auto& [name, build] : popups) PerRun<CanvasPrefTable>().Add(name, eUIType::Popup, build);
  RegisterNursery();
}
