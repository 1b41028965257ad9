#include "engine/ui/text_field.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"

namespace {

constexpr double kBlinkPeriod = 1;

bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }
bool IsControl(char byte) { return static_cast<unsigned char>(byte) < ' '; }

void DropLastCharacter(std::string& text) {
  while (!text.empty()) {
    const char last = text.back();
    text.pop_back();
    if (StartsCharacter(last)) return;
  }
}

}  // namespace

void TextField::OnCreate() {
  label->style.richText = false;
  PointerRouter::Current().onAnyDown.Connect(this, [this](Ref<Object> hit) {
    if (!hit || hit->GetInParents<TextField>() != this) EndEdit();
  });
}

void TextField::SetValue(std::string value) {
  if (value == value_) return;
  value_ = std::move(value);
  ShowValue();
  onValueChanged.Emit(value_);
}

void TextField::BeginEdit() {
  editing_ = true;
  Input::Current().StartTyping({this, &TextField::Type}, {this, &TextField::Press});
}

void TextField::EndEdit() {
  if (!std::exchange(editing_, false)) return;
  Input::Current().StopTyping();
  onEndEdit.Emit(value_);
}

void TextField::Type(std::string_view text) {
  std::string value = value_ + std::string(text);
  std::erase_if(value, IsControl);
  while (std::ranges::count_if(value, StartsCharacter) > characterLimit) DropLastCharacter(value);
  SetValue(std::move(value));
}

void TextField::Press(std::string_view key) {
  if (key == "Return" || key == "Keypad Enter" || key == Input::kBackKey) EndEdit();
  if (key != "Backspace") return;
  std::string value = value_;
  DropLastCharacter(value);
  SetValue(std::move(value));
}

void TextField::ShowValue() {
  const bool caret = editing_ && std::fmod(Time::RealNow(), kBlinkPeriod) < kBlinkPeriod / 2;
  label->text = caret ? value_ + "|" : value_;
}
