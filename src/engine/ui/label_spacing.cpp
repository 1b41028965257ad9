/*
 * Enabled faces and labels list themselves in one system per run, which places the labels in its
 * layout stage. Each pass fills `taken_` afresh with the world bounds of the faces, then adds
 * those of each label that shows, so a label is tested only against what was placed before it.
 */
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
  // By rank, highest first, and in the order they came within a rank.
  std::vector<Ref<SpacedLabel>> labels;

  void Add(SpacedLabel& label) {
    // Stops at the first strictly lower rank, so equals stay in order: a new 3 among 5, 3, 1 goes
    // just before the 1. The rank is read only here, so a later change does not move a listed
    // label.
    const auto after =
        std::ranges::find_if(labels, [&](const Ref<SpacedLabel>& each) { return each->rank < label.rank; });
    labels.insert(after, label);
  }

  void Tick(Stage stage) override {
    if (stage != Stage::Layout || labels.empty()) return;
    taken_.clear();
    for (const Ref<KeepClear>& face : faces) taken_.push_back(face->GetObject().LocalToWorld().Bounds(face->area));
    bool first = true;
    for (const Ref<SpacedLabel>& label : labels) {
      // A label with nothing to show is skipped before `first` is used up, so the right to be
      // always shown passes to the next one.
      if (!label->text || label->text->text.empty() || label->spots.empty()) continue;
      Place(*label, std::exchange(first, false));
    }
  }

 private:
  bool IsClear(const Rect& bounds) const {
    return std::ranges::none_of(taken_, [&](const Rect& other) { return other.Overlaps(bounds); });
  }

  // Tries the spots in turn, walking the label's parents only once.
  void Place(SpacedLabel& label, bool mustShow) {
    Object& object = label.GetObject();
    const Rect local = label.text->LocalBounds();
    const Rect lines = local.Grown(Vec2{1, 1} * local.Size().y * kAirShare);
    const Affine parent = object.Parent() ? object.Parent()->LocalToWorld() : Affine{};
    const Affine here = parent * object.LocalToParent();
    const auto boundsAt = [&](Vec2 spot) {
      Affine there = here;
      // Only the origin differs between spots; the parent turns the local step into a world one.
      there.origin += parent.Direction(spot - object.LocalPosition());
      return there.Bounds(lines);
    };
    // Stays the choice if no spot is clear, also for the label that must show.
    Vec2 chosen = label.spots.front();
    bool shows = mustShow;
    for (const Vec2 spot : label.spots) {
      if (IsClear(boundsAt(spot))) {
        chosen = spot;
        shows = true;
        break;
      }
    }
    // A hidden label takes no room from those after it.
    if (shows) taken_.push_back(boundsAt(chosen));
    object.SetLocalPosition(chosen);
    // Only the text is switched, so the label stays listed and is tried again in the next pass.
    if (label.text->IsEnabled() != shows) label.text->SetEnabled(shows);
  }

  std::vector<Rect> taken_;
};

template <class T>
void Forget(std::vector<Ref<T>>& list, const T* item) {
  // Entries whose component is already gone are dropped along the way.
  std::erase_if(list, [item](const Ref<T>& each) { return !each || each.Get() == item; });
}

}  // namespace

void KeepClear::OnEnable() { PerRun<LabelSpacing>().faces.push_back(*this); }
void KeepClear::OnDisable() { Forget(PerRun<LabelSpacing>().faces, this); }

SpacedLabel::SpacedLabel(Ref<Text> text, std::vector<Vec2> spots, int rank)
    : text(text), spots(std::move(spots)), rank(rank) {}

void SpacedLabel::OnEnable() { PerRun<LabelSpacing>().Add(*this); }

void SpacedLabel::OnDisable() {
  Forget(PerRun<LabelSpacing>().labels, this);
  // The last pass may have hidden the text, and no later one would show it again.
  if (text) text->SetEnabled(true);
}
