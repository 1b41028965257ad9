/*
 * Hides bears in random cabinets and lets the player open one cabinet at a time until a bear
 * shows. OnCreate places the bears once, while each opening shuts all cabinets and draws new
 * styles.
 */
#include "game/tasks/popups/find_bear_task.h"

#include "engine/scene/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace {

constexpr int kBears = 3;

}  // namespace

void FindBearManager::OnCreate() {
  const int count = static_cast<int>(listButton.size());
  cabinets_.resize(count);
  // Only a cabinet without a bear counts, so draws of 4, 4 and 1 hide two. The minimum keeps the
  // loop from running forever with fewer than three cabinets.
  for (int hidden = 0; hidden < std::min(kBears, count);) {
    if (!std::exchange(cabinets_[Random::Range(0, count)].hasBear, true)) ++hidden;
  }
  for (int i = 0; i < count; ++i) listButton[i]->onClick.Connect(this, [this, i] { OnClickButton(i); });
}

void FindBearManager::Opening() {
  openCabinet_ = -1;
  for (int i = 0; i < std::ssize(cabinets_); ++i) {
    // The style indexes all three sprite lists, so the two open ones need at least as many entries
    // as listButtonOff.
    cabinets_[i].style = Random::Range(0, static_cast<int>(listButtonOff.size()));
    Show(i, listButtonOff, kClosedSize);
  }
}

void FindBearManager::Show(int id, const std::vector<Sprite>& looks, Vec2 size) {
  listButton[id]->Get<Image>()->sprite = looks[cabinets_[id].style];
  listButton[id]->GetObject().SetSize(size);
}

void FindBearManager::OnClickButton(int id) {
  Shot(eSoundName::OpenMinitaskCabinet);
  if (id == openCabinet_) return;
  if (openCabinet_ >= 0) Show(openCabinet_, listButtonOff, kClosedSize);
  openCabinet_ = id;
  if (!cabinets_[id].hasBear) return Show(id, listCabinetDontHaveBear, kEmptySize);
  Show(id, listCabinetHaveBear, kBearSize);
  // Keeps a running self-play from opening further cabinets after the bear is found.
  StopRoutine(kSelfPlay);
  Close();
}

Routine FindBearManager::SelectBtn() {
  for (const Ref<Button>& cabinet : listButton) {
    co_await Seconds(1);
    cabinet->Click();
  }
}
