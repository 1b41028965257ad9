#include "engine/ui/label_spacing.h"

#include <algorithm>

#include "engine/scene/per_run.h"
#include "engine/ui/text.h"

namespace {

// A little air between a label and what it keeps off, as a share of the label's height.
constexpr float kAirShare = 0.1f;

class LabelSpacing : public System {
 public:
  std::vector<Ref<KeepClear>> faces;
  std::vector<Ref<SpacedLabel>> labels;

  void Tick(Stage stage) override {
    if (stage != Stage::Layout || labels.empty()) return;
    std::vector<Rect> taken;
    for (const Ref<KeepClear>& face : faces) {
      if (face->GetObject().IsActiveInScene()) taken.push_back(face->GetObject().LocalToWorld().Bounds(face->area));
    }
    std::vector<Ref<SpacedLabel>> order = labels;
    std::ranges::stable_sort(order, std::greater<>(), [](const Ref<SpacedLabel>& label) { return label->rank; });
    bool first = true;
    for (const Ref<SpacedLabel>& label : order) {
      if (!label->text || label->text->text.empty()) continue;
      Place(*label, taken, std::exchange(first, false));
    }
  }

 private:
  static Rect Bounds(const SpacedLabel& label) {
    const Rect local = label.text->LocalBounds();
    return label.text->GetObject().LocalToWorld().Bounds(local.Grown(Vec2{1, 1} * local.Size().y * kAirShare));
  }

  static void Place(SpacedLabel& label, std::vector<Rect>& taken, bool mustShow) {
    Object& object = label.GetObject();
    for (const Vec2 spot : label.spots) {
      object.SetLocalPosition(spot);
      const Rect bounds = Bounds(label);
      if (std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(bounds); })) {
        label.text->SetEnabled(true);
        taken.push_back(bounds);
        return;
      }
    }
    if (!label.spots.empty()) object.SetLocalPosition(label.spots.front());
    label.text->SetEnabled(mustShow);
    if (mustShow) taken.push_back(Bounds(label));
  }
};

template <class T>
void Forget(std::vector<Ref<T>>& list, const T* item) {
  std::erase_if(list, [item](const Ref<T>& each) { return !each || each.Get() == item; });
}

}  // namespace

void KeepClear::OnEnable() { PerRun<LabelSpacing>().faces.push_back(*this); }
void KeepClear::OnDisable() { Forget(PerRun<LabelSpacing>().faces, this); }

SpacedLabel::SpacedLabel(Ref<Text> text, std::vector<Vec2> spots, int rank)
    : text(std::move(text)), spots(std::move(spots)), rank(rank) {}

void SpacedLabel::OnEnable() { PerRun<LabelSpacing>().labels.push_back(*this); }

void SpacedLabel::OnDisable() {
  Forget(PerRun<LabelSpacing>().labels, this);
  if (text) text->SetEnabled(true);
}
