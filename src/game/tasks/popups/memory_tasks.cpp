/*
 * Runs three memory games in which a turn shows something at random and taps are checked against
 * what was stored. The base wires each answer button to OnClickButton with its index, and the
 * start button to RandomButton, which begins a turn. The shows are routines that wait in real
 * time. A wrong tap runs Fail, which leads into a new turn by itself, and the last right tap calls
 * Close.
 */
#include "game/tasks/popups/memory_tasks.h"

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/scene/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

constexpr Color kClear{1, 1, 1, 0};
constexpr Color kRed = Color::Hex(0xff4040);

// Only one show, or one pause after a mistake, runs at a time.
constexpr const char* kTurn = "Turn";
constexpr float kFailSeconds = 1;

constexpr int kLightOdds = 5;
constexpr float kLitSeconds = 1;
constexpr int kFlashes = 6;
constexpr float kFlashSeconds = 0.1f;

constexpr float kBlinkSeconds = 0.2f;
constexpr float kBlinkGap = 0.5f;

// A key stays lit for 0.4 s of each 0.7 s beat, and the 0.3 s left over keeps a repeated note
// apart from the one before.
constexpr float kNoteSeconds = 0.4f;
constexpr float kBeatSeconds = 0.7f;

}  // namespace

void MemoryTask::OnCreate() {
  // The index is captured by value and is the id used everywhere else, so the sprite lists must
  // follow the order of listButton.
  for (int i = 0; i < ButtonCount(); ++i) listButton[i]->onClick.Connect(this, [this, i] { OnClickButton(i); });
  startButton->onClick.Connect(this, [this] {
    ShowTut(false);
    RandomButton();
  });
}

Image& MemoryTask::Face(int id) const { return *listButton[id]->GetObject().GetInChildren<Image>(); }

void MemoButtonManager::Opening() {
  Clear();
  panelButton->SetActive(false);
  startButton->SetActive(true);
}

void MemoButtonManager::Clear() {
  for (int i = 0; i < ButtonCount(); ++i) {
    Face(i).sprite = buttonCloseSprite;
    Face(i).color = kWhite;
  }
  listButtonSelected_.clear();
  progress_ = 0;
  failPanel->SetActive(false);
  animator->SetEnabled(false);
  lampImage->color = kWhite;
}

void MemoButtonManager::RandomButton() {
  ShowTut(false);  // A wrong tap can begin the first turn, too.
  Clear();
  // Each light has a chance of one in five, and the draw stops once maxLightOpen are chosen.
  // Lights are tried in index order, so a full list leaves the later ones out.
  for (int i = 0; i < ButtonCount() && std::ssize(listButtonSelected_) != maxLightOpen; ++i) {
    if (Random::Range(0, kLightOdds) == 0) listButtonSelected_.push_back(i);
  }
  // A turn needs at least one light, as only a right tap can finish it.
  if (listButtonSelected_.empty()) listButtonSelected_.push_back(Random::Range(0, ButtonCount()));
  // Kept apart from the list, which shrinks with each right tap.
  available_ = static_cast<int>(listButtonSelected_.size());
  Shot(eSoundName::ShowRemember);
  RestartRoutine(kTurn, Flash());
}

void MemoButtonManager::ShowSelected(const Sprite& look) {
  for (const int id : listButtonSelected_) Face(id).sprite = look;
}

Routine MemoButtonManager::Flash() {
  startButton->SetActive(false);
  panelButton->SetActive(true);
  ShowSelected(buttonOpenSprite);
  co_await RealSeconds(kLitSeconds);
  // Odd passes close the lights and even ones open them. The sixth leaves them open, so they are
  // closed straight after the loop, before the panel lifts.
  for (int flash = 1; flash <= kFlashes; ++flash) {
    co_await RealSeconds(kFlashSeconds);
    ShowSelected(flash % 2 == 0 ? buttonOpenSprite : buttonCloseSprite);
  }
  ShowSelected(buttonCloseSprite);
  panelButton->SetActive(false);
  startButton->SetActive(true);
}

void MemoButtonManager::OnClickButton(int id) {
  Face(id).sprite = buttonOpenSprite;
  // A light already found has left the list, so tapping it again counts as a mistake.
  if (std::erase(listButtonSelected_, id) == 0) return RestartRoutine(kTurn, Fail(id));
  Shot(eSoundName::ClickRemember);
  if (++progress_ != available_) return;
  progress_ = 0;
  lampImage->color = kGreen;
  Close();
}

Routine MemoButtonManager::Fail(int id) {
  progress_ = 0;
  failPanel->SetActive(true);
  animator->SetEnabled(true);
  animator->Play("Fail");
  lampImage->color = Face(id).color = kRed;
  Shot(eSoundName::SliderCardFail);
  co_await RealSeconds(kFailSeconds);
  // Comes last because RandomButton restarts kTurn, the routine that this runs in.
  RandomButton();
}

void Memory2ButtonManager::Opening() {
  for (int i = 0; i < ButtonCount(); ++i) Face(i).color = kClear;
  // No button has this index, so no tap can match before the first turn.
  id_ = -1;
  SetProgress(0);
  failPanel->SetActive(false);
  panelImage->SetActive(true);
}

void Memory2ButtonManager::SetProgress(int progress) {
  progress_ = progress;
  progressText->text = fmt::format("{}/{}", progress, kRounds);
}

void Memory2ButtonManager::RandomButton() {
  panelImage->SetActive(false);
  id_ = Random::Range(0, ButtonCount());
  StartRoutine(Blink(id_));
}

Routine Memory2ButtonManager::Blink(int id) {
  Face(id).color = kWhite;
  co_await RealSeconds(kBlinkSeconds);
  Face(id).color = kClear;
}

Routine Memory2ButtonManager::NextTurn() {
  // The tapped button blinks for 0.2 s of this 0.5 s wait, so 0.3 s of darkness separates it from
  // the next blink, even when the same button is drawn again.
  co_await RealSeconds(kBlinkGap);
  RandomButton();
}

void Memory2ButtonManager::OnClickButton(int id) {
  if (id != id_) return StartRoutine(Fail(id));
  StartRoutine(Blink(id));
  StartRoutine(NextTurn());
  SetProgress(progress_ + 1);
  Shot(eSoundName::ClickRemember);
  if (progress_ == kRounds) Close();
}

Routine Memory2ButtonManager::Fail(int id) {
  Face(id).color = kRed;
  // The four right taps must come in a row: a mistake after three starts again from 0/4.
  SetProgress(0);
  failPanel->SetActive(true);
  animator->Play("Fail");
  Shot(eSoundName::SliderCardFail);
  co_await RealSeconds(kFailSeconds);
  failPanel->SetActive(false);
  Face(id).color = kClear;
  co_await NextTurn();
}

void PianoMemoryManager::Opening() {
  for (int i = 0; i < ButtonCount(); ++i) {
    Face(i).sprite = listPianoKeyOff[i];
    Face(i).color = kWhite;
  }
  listID_.clear();
  panel->SetActive(false);
  startButton->SetActive(true);
}

void PianoMemoryManager::RandomButton() { RestartRoutine(kTurn, PlayTune()); }

Routine PianoMemoryManager::Sound(int id) {
  // Relies on the piano sounds standing one after another in eSoundName, in the order of the keys.
  Shot(static_cast<eSoundName>(static_cast<int>(eSoundName::piano0) + id));
  Face(id).sprite = listPianoKeyOn[id];
  co_await RealSeconds(kNoteSeconds);
  Face(id).sprite = listPianoKeyOff[id];
}

Routine PianoMemoryManager::PlayTune() {
  startButton->SetActive(false);
  panel->SetActive(true);
  listID_.clear();
  press_ = 0;
  while (!HasTunePlayed()) {
    listID_.push_back(Random::Range(0, ButtonCount()));
    StartRoutine(Sound(listID_.back()));
    // The list has already grown by this note, so the test tells whether it was the last. With
    // maxPianoKeyOn at 2, notes start at 0, 0.7 and 1.4 s, and the panel lifts at 1.8 s.
    co_await RealSeconds(HasTunePlayed() ? kNoteSeconds : kBeatSeconds);
  }
  panel->SetActive(false);
  co_await RealSeconds(kBeatSeconds);
  startButton->SetActive(true);
}

void PianoMemoryManager::OnClickButton(int id) {
  // Also keeps the index below in range: a full tune has more than maxPianoKeyOn notes, and press_
  // never exceeds that number here.
  if (!HasTunePlayed()) return;
  if (id != listID_[press_]) return RestartRoutine(kTurn, Fail(id));
  StartRoutine(Sound(id));
  // With maxPianoKeyOn at 2, the third right press makes press_ 3 and finishes the tune.
  if (++press_ <= maxPianoKeyOn) return;
  press_ = 0;
  Close();
}

Routine PianoMemoryManager::Fail(int id) {
  Face(id).color = kRed;
  // An empty list makes HasTunePlayed false, so taps are ignored until the new tune is complete.
  listID_.clear();
  panel->SetActive(true);
  startButton->SetActive(false);
  Shot(eSoundName::SliderCardFail);
  co_await RealSeconds(kFailSeconds);
  Face(id).color = kWhite;
  co_await RealSeconds(kBeatSeconds);
  // Awaited rather than started apart, so the new tune still belongs to kTurn and a restart
  // replaces it too.
  co_await PlayTune();
}
