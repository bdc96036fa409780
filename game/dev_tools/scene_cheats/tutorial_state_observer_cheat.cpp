/*
 * Shows eight values of the tutorial state model as text that follows their changes. `Refresh`
 * makes one entry per value, the entry's subscription rewrites its text, and the window prints
 * whatever text the entries hold when it draws. The list is empty until the first `Refresh`, and
 * the subscriptions end at the next one or with the model.
 */
#include "game/dev_tools/scene_cheats/tutorial_state_observer_cheat.h"

#include <algorithm>

#include "game/player_state/tutorial_state_model.h"
#include "platform/system/format.h"
#include "platform/ui/gui_labels.h"

namespace game::dev_tools {

namespace {

// `Follow` picks one of these overloads by the property's value type, so a property of a new type
// may need its own.
std::string ValueText(player_state::TutorialStepsEnum step) { return Orvendal::EnumToString(step); }
std::string ValueText(int32_t value) { return std::to_string(value); }
std::string ValueText(bool value) { return value ? "True" : "False"; }

// The entry owns the subscription while the callback holds the entry weakly. A shared pointer in
// the callback would close a circle in which the entry keeps itself alive. Once the entry is gone,
// a late call finds nothing to lock and does nothing.
template <class T>
std::shared_ptr<TutorialPropertyState> Follow(std::string name, const platform::reactive::IReadOnlyReactiveProperty<T>& property) {
  auto entry = std::make_shared<TutorialPropertyState>();
  entry->Name = std::move(name);
  std::weak_ptr<TutorialPropertyState> weak = entry;
  entry->Subscription = property.Subscribe([weak](const T& value) {
    if (auto alive = weak.lock()) alive->Value = ValueText(value);
  });
  return entry;
}

}  // namespace

TutorialStateObserverCheatModel::TutorialStateObserverCheatModel(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel)
    : _tutorialStateModel(std::move(tutorialStateModel)) {}

TutorialStateObserverCheatModel::~TutorialStateObserverCheatModel() { Unsubscribe(); }

void TutorialStateObserverCheatModel::Unsubscribe() {
  for (auto& entry : _overriders) platform::DisposeOf(entry->Subscription);
}

void TutorialStateObserverCheatModel::Refresh() {
  // Ends the subscriptions while the entries can still be reached. Whoever kept an old entry sees
  // its last text and no further changes.
  Unsubscribe();
  _overriders.clear();
  const auto& model = *_tutorialStateModel;
  _overriders.push_back(Follow("CurrentStep", model.CurrentStep()));
  _overriders.push_back(Follow("DuelsPlayed", model.DuelsPlayed()));
  _overriders.push_back(Follow("MasterDuelsWon", model.MasterDuelsWon()));
  _overriders.push_back(Follow("DuelsWon", model.DuelsWon()));
  _overriders.push_back(Follow("FishingSuccess", model.FishingSuccess()));
  // Naming `bool` switches off the deduction of `T`, so the member may reach the parameter type by
  // implicit conversion.
  _overriders.push_back(Follow<bool>("OfferAvailable", model.OfferAvailable));
  _overriders.push_back(Follow("TutorialPassed", model.TutorialPassed()));
  _overriders.push_back(Follow("LureMenuVisited", model.LureMenuVisited()));
  // The order is by character code: `MasterDuelsWon`, added third, ends up sixth, after
  // `LureMenuVisited`.
  std::stable_sort(_overriders.begin(), _overriders.end(), [](const auto& a, const auto& b) { return a->Name < b->Name; });
}

void TutorialStateObserverCheatGui::MeasureContent() {
  using platform::ui::GuiLabels;
  std::string greatest;
  for (const auto& entry : _model->Overriders()) greatest = std::max(greatest, entry->Name + ":" + entry->Value);
  _itemWidth = GuiLabels::Style("Label").CalcSize(greatest).x + GuiLabels::Style("Button").CalcSize("Refresh").x;
}

void TutorialStateObserverCheatGui::DrawWindow(int) {
  using platform::ui::GuiLabels;
  const auto& skin = GuiLabels::Skin();
  GuiLabels::BeginVertical();
  int position = 0;
  for (const auto& entry : _model->Overriders()) {
    // Copied for each row, so the wrapping and colour of the shared skin stay untouched.
    auto style = skin.label;
    style.wordWrap = false;
    style.textColor = platform::engine::Color::black();
    GuiLabels::LayoutLabel(platform::FormatText("{0}. {1}:{2}", ++position, entry->Name, entry->Value), style, {_itemWidth});
  }
  // Stands after the loop because `Refresh` empties the list the loop walks through.
  if (GuiLabels::LayoutButton("Refresh", skin.button, {_itemWidth})) _model->Refresh();
  if (GuiLabels::LayoutButton("Close", skin.button, {_itemWidth})) Close();
  GuiLabels::EndVertical();
}

}  // namespace game::dev_tools
