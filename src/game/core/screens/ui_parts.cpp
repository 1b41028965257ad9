/*
 * Gives interface objects their small behaviours: labels that follow saved values, press effects,
 * keys that act as taps, and plain visual helpers. Labels listen for data events only while
 * enabled. Press effects and ShowAfter work over time, through tweens or waits, while the key
 * buttons and RotateImg act in their frame updates.
 */
#include "game/core/screens/ui_parts.h"

#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/events.h"
#include "game/core/helpers/text.h"

namespace {

constexpr Vec2 kPressedScale{0.94f, 0.88f};
constexpr float kSinkSeconds = 0.06f;
constexpr float kSpringSeconds = 0.25f;

}  // namespace

void TextData::OnEnable() {
  if (!txtOut) txtOut = Get<Text>();
  // Changes made while the label was disabled were not heard, so it reads the value afresh each
  // time it is enabled.
  UpdateText();
  RegisterListener(this, EventID::UpdateData, &TextData::UpdateText);
}

void TextData::OnDisable() { RemoveListener(this, EventID::UpdateData, &TextData::UpdateText); }

void TextData::UpdateText() {
  const Ref<GameData> data = GameData::Instance();
  switch (textType) {
    case TextType::Coin: txtOut->text = AbbrevationUtility::AbbreviateNumber(data->CoinFake); break;
    case TextType::Diamond: txtOut->text = AbbrevationUtility::AbbreviateNumber(data->DiamondFake); break;
    // The stored level counts from zero, so 0 reads "Level: 1". The long long addend keeps the sum
    // from overflowing at the largest int.
    case TextType::Level: txtOut->text = "Level: " + std::to_string(data->CurrentLevel() + 1LL); break;
  }
}

void ButtonScaler::OnPointerDown(const Pointer&) {
  if (const Ref<Button> button = Get<Button>(); button && !button->IsInteractable()) return;
  tween_.Kill();
  // Unscaled, so the face still moves while game time is stopped.
  tween_ = Tween::Scale(face, kPressedScale, kSinkSeconds).Unscaled();
  if (!silent && AudioManager::IsInstanceValid()) AudioManager::Instance()->Shot(eSoundName::ButtonClick);
}

void ButtonScaler::OnPointerUp(const Pointer&) {
  tween_.Kill();
  tween_ = Tween::Scale(face, 1, kSpringSeconds).Ease(Ease::OutBack).Unscaled();
}

void ButtonScaler::OnDisable() {
  // The tween goes first, or it could overwrite the restored scale. A button hidden in mid-press
  // thus comes back at full size.
  tween_.Kill();
  face->SetLocalScale(1);
}

void KeyButton::OnUpdate() {
  if (!Input::Current().WasKeyPressed(key_)) return;
  const Ref<Button> button = Get<Button>();
  if (!button->IsInteractable() || !PointerRouter::IsReachable(GetObject())) return;
  Input::Current().ConsumeKey(key_);  // Or it would also press what this click opens or uncovers.
  button->Click();
}

AndroidBackButton::AndroidBackButton() : KeyButton(std::string(Input::kBackKey)) {}

void RotateImg::OnUpdate() { GetObject().SetLocalRotation(GetObject().LocalRotation() + axis * speed * Time::Delta()); }

void OcclusionShadowCaster::LoadShadowComponent() { shadow = GetObject().Parent()->Get<ShadowCaster>(); }

void ChangeMaterials::ChangeMaterial() {
  for (const Ref<SpriteRenderer>& sprite : GetObject().GetAllInChildren<SpriteRenderer>()) {
    // Sprites that are inactive in the scene at this moment keep the material they have.
    if (sprite->GetObject().IsActiveInScene()) sprite->material = targetMaterial;
  }
}

Routine ShowAfter(Ref<Object> object, float seconds) {
  object->SetActive(false);
  co_await Seconds(seconds);
  object->SetActive(true);
}
