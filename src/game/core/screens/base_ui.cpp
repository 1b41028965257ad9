/*
 * Shows and hides screens, reusing the hidden ones. Push takes a hidden screen or makes one from
 * the template that CanvasPrefManager holds, and Pop hides it and stacks it for the next Push.
 * ListUI holds the screens made, shown or hidden, while DictUIDisabled holds those waiting, so a
 * screen is out of the second while it shows. CanvasPrefManager must have read its table before
 * CanvasManager prepares its first screens.
 */
#include "game/core/screens/base_ui.h"

#include <algorithm>

namespace {

bool Shows(const Ref<BaseUI>& screen) { return screen && screen->GetObject().IsActive(); }

}  // namespace

void BaseUI::Pop() { CanvasManager::Instance()->Pop(*this); }

void CanvasPrefManager::OnCreate() {
  SingletonComponent::OnCreate();
  UpdateKey();
}

void CanvasPrefManager::UpdateKey() {
  // Emptied first, or a second call would meet its own earlier rows and throw.
  DictUISerialized.clear();
  for (const auto& row : PerRun<CanvasPrefTable>().Serializers) {
    if (!DictUISerialized.insert(row).second) throw std::logic_error("two templates for " + NameOf(row.first));
  }
}

const CanvasPrefTable::SettingUI& CanvasPrefManager::Setting(eUIName name) const {
  const auto found = DictUISerialized.find(name);
  if (found == DictUISerialized.end()) throw std::out_of_range("no template for the screen " + NameOf(name));
  return found->second;
}

void CanvasManager::OnCreate() {
  SingletonComponent::OnCreate();
  for (eUIType type : ValuesOf<eUIType>()) {
    DictMenu[type] = GetObject().AddChild(NameOf(type));
    DictMenu[type]->Stretch();
  }
  // Comes after the loop above, since Make looks up the type's parent with at(), which throws if
  // there is none.
  for (eUIName name : preparedScreens) Prepare(name);
}

Ref<BaseUI> CanvasManager::Push(eUIName identifier, const ScreenArgs& args) {
  Ref<BaseUI> screen = TakeHidden(identifier);
  if (!screen) screen = Make(identifier);
  screen->GetObject().SetAsLastSibling();
  screen->SetActive(true);
  // Init runs on each push, once the screen is active, so a reused one takes the new args.
  screen->Init(args);
  return screen;
}

void CanvasManager::Prepare(eUIName identifier) {
  // One screen of that name is enough, shown or hidden.
  if (!ListUI[identifier].empty()) return;
  const Ref<BaseUI> screen = Make(identifier);
  screen->GetObject().drawnAhead = true;
  DictUIDisabled[identifier].push_back(screen);
}

Ref<BaseUI> CanvasManager::TakeHidden(eUIName identifier) {
  std::vector<Ref<BaseUI>>& hidden = DictUIDisabled[identifier];
  if (hidden.empty()) return nullptr;
  // The screen hidden last is taken first.
  const Ref<BaseUI> screen = hidden.back();
  hidden.pop_back();
  return screen;
}

// It is made hidden, so that it is listed and named before its first hook runs.
Ref<BaseUI> CanvasManager::Make(eUIName identifier) {
  const CanvasPrefTable::SettingUI& setting = CanvasPrefManager::Instance()->Setting(identifier);
  const auto build = [&](Object& root) {
    root.Stretch();
    setting.baseUI(root);
    root.SetActive(false);
  };
  const Ref<BaseUI> screen = Instantiate(NameOf(identifier), build, DictMenu.at(setting.uiType)).Get<BaseUI>();
  screen->uiName = identifier;
  // Kept so that Pop by type can pick out its screens.
  screen->uiType = setting.uiType;
  ListUI[identifier].push_back(screen);
  return screen;
}

void CanvasManager::Pop(BaseUI& ui) {
  if (!Shows(ui)) return;  // Stacked twice, it would be handed out while it shows.
  ui.SetActive(false);
  // Filed under the name that Make wrote, which is where TakeHidden looks. The screen stays in
  // ListUI.
  DictUIDisabled[ui.uiName].push_back(ui);
}

void CanvasManager::Pop(eUIName identifier) {
  if (const Ref<BaseUI> screen = FindEnabling(identifier)) screen->Pop();
}

void CanvasManager::Pop(eUIType identifier) {
  for (eUIName name : ValuesOf<eUIName>()) {
    // FindEnabling gives at most one screen, so a call closes at most one for each name.
    const Ref<BaseUI> screen = FindEnabling(name);
    if (screen && screen->uiType == identifier) screen->Pop();
  }
}

Ref<BaseUI> CanvasManager::FindEnabling(eUIName identifier) const {
  const auto made = ListUI.find(identifier);
  if (made == ListUI.end()) return nullptr;
  const auto found = std::ranges::find_if(made->second, Shows);
  return found == made->second.end() ? nullptr : *found;
}

bool CanvasManager::IsHavePopupShowing() const {
  // The lambda needs no null check, as Showing has already left out empty refs through Shows.
  return std::ranges::any_of(Showing(), [](const Ref<BaseUI>& screen) { return screen->uiType == eUIType::Popup; });
}

std::vector<Ref<BaseUI>> CanvasManager::Showing() const {
  std::vector<Ref<BaseUI>> showing;
  for (const auto& [name, made] : ListUI) std::ranges::copy_if(made, std::back_inserter(showing), Shows);
  return showing;
}
