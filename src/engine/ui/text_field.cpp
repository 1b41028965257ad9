/*
 * Edits a line of UTF-8 text at its end. BeginEdit has the input system send typed text to Type
 * and keys to Press; both build a new string and hand it to SetValue, which stores, shows and
 * reports it. The flag selected_ decides whether the next input replaces the old value or extends
 * it. ShowValue also runs on each update, which makes the caret blink.
 */
#include "engine/ui/text_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/time.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"

namespace {

constexpr double kBlinkPeriod = 1;
// In local units: what the selection mark reaches past the letters, and the gap before the caret.
constexpr float kSelectionMargin = 6;
constexpr float kCaretGap = 4;

bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }
// Without the cast, a signed char would make the bytes of multi-byte characters negative, and they
// would be erased as controls.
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
    // A press on the field or on a child of it keeps the editing going.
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
  editing_ = selected_ = true;
  Input::Current().StartTyping({this, &TextField::Type}, {this, &TextField::Press});
}

void TextField::OnPointerClick(const Pointer&) {
  if (editing_) {
    selected_ = false;
  } else {
    BeginEdit();
  }
}

void TextField::EndEdit() {
  // The flag falls before the signal goes out, so a handler that ends the editing again or
  // disables the field finds nothing left to do.
  if (!std::exchange(editing_, false)) return;
  Input::Current().StopTyping();
  onEndEdit.Emit(value_);
}

void TextField::Type(std::string_view text) {
  std::string value = (std::exchange(selected_, false) ? "" : value_) + std::string(text);
  // Controls go before the count, so that they take no room from the limit, which is in
  // characters, not bytes.
  std::erase_if(value, IsControl);
  while (std::ranges::count_if(value, StartsCharacter) > characterLimit) DropLastCharacter(value);
  SetValue(std::move(value));
}

void TextField::Press(std::string_view key) {
  if (key == "Return" || key == "Keypad Enter") {
    EndEdit();
    Input::Current().PassOn();
  } else if (key == Input::kBackKey) {
    EndEdit();
  } else if (key == "Backspace") {
    std::string value = std::exchange(selected_, false) ? "" : value_;
    DropLastCharacter(value);
    SetValue(std::move(value));
  } else if (key == "Right" || key == "End" || key == "Left" || key == "Home") {
    selected_ = false;  // The caret goes to the end, the one place it can be.
  }
}

void TextField::ShowValue() {
  label->text = value_;
  const Object& line = label->GetObject();
  // Measured after the new text is set, since the caret and the mark are placed by these bounds.
  const Rect letters = label->LocalBounds();
  const float start = line.LocalPosition().x + letters.min.x;
  const float end = line.LocalPosition().x + letters.max.x;
  if (caret) {
    const bool blinkOn = std::fmod(Time::RealNow(), kBlinkPeriod) < kBlinkPeriod / 2;
    caret->SetActive(editing_ && !selected_ && blinkOn);
    caret->SetLocalPosition({end + kCaretGap + caret->Size().x / 2, line.LocalPosition().y});
  }
  if (selection) {
    selection->SetActive(IsAllSelected() && !value_.empty());
    selection->SetSize({end - start + 2 * kSelectionMargin, selection->Size().y});
    selection->SetLocalPosition({(start + end) / 2, line.LocalPosition().y});
  }
}
