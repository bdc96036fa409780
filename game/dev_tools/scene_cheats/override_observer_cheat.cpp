/*
 * Lists the overrides bound in a container and shows their attached flags as coloured, numbered
 * lines. Refresh builds the list and subscribes to each flag; from then on the callbacks update
 * the entries in place, and each drawing pass just reads them. Newly bound overrides and changes
 * of order need another Refresh.
 */
#include "game/dev_tools/scene_cheats/override_observer_cheat.h"

#include <algorithm>

#include "game/fishing/machine/override_strategies.h"
#include "platform/di/di_container.h"
#include "platform/system/format.h"
#include "platform/system/type_name.h"
#include "platform/ui/gui_labels.h"

namespace game::dev_tools {

namespace {

constexpr platform::engine::Color AttachedColor{0, 1, 0, 1};
constexpr platform::engine::Color DetachedColor{0, 0, 0, 1};

}  // namespace

// Tracks the depth of angle brackets so that a "::" inside template arguments is passed over:
// "a::B<c::D>" gives "B<c::D>", not "D>". A name without "::" is returned whole.
std::string ClassNameOf(const std::type_info& type) {
  const std::string full = platform::DemangledName(type);
  // The last "::" outside template arguments.
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i + 1 < full.size(); ++i) {
    if (full[i] == '<') ++depth;
    else if (full[i] == '>') --depth;
    else if (depth == 0 && full[i] == ':' && full[i + 1] == ':') start = i + 2;
  }
  return full.substr(start);
}

OverrideObserverCheatModel::OverrideObserverCheatModel(platform::di::DiContainer& container) : _container(container) {}

OverrideObserverCheatModel::~OverrideObserverCheatModel() { Unsubscribe(); }

void OverrideObserverCheatModel::Unsubscribe() {
  for (auto& entry : _overriders) platform::DisposeOf(entry->Subscription);
}

void OverrideObserverCheatModel::Refresh() {
  Unsubscribe();
  _overriders.clear();
  for (const auto& state : _container.ResolveAll<fishing::IOverrideState>()) {
    auto entry = std::make_shared<OverridersState>();
    // Applied to a reference to a polymorphic object, typeid gives the class of the object itself
    // and not the interface.
    const fishing::IOverrideState& overrideState = *state;
    entry->Name = ClassNameOf(typeid(overrideState));
    entry->State = state->OverrideAdded().Value();
    // The entry owns the subscription, so a callback owning the entry in turn could form a cycle
    // that keeps both alive. With a weak pointer, a late call for a dropped entry does nothing.
    std::weak_ptr<OverridersState> weak = entry;
    entry->Subscription = state->OverrideAdded().Subscribe([weak](const bool& added) {
      if (auto alive = weak.lock()) alive->State = added;
    });
    _overriders.push_back(std::move(entry));
  }
  // Stable, so several overrides of one class keep the order in which the container resolved them.
  std::stable_sort(_overriders.begin(), _overriders.end(), [](const auto& a, const auto& b) { return a->Name < b->Name; });
}

void OverrideObserverCheatGui::MeasureContent() {
  using platform::ui::GuiLabels;
  std::string greatest;
  for (const auto& entry : _model->Overriders()) greatest = std::max(greatest, entry->Name);
  _itemWidth = GuiLabels::Style("Label").CalcSize(greatest).x + GuiLabels::Style("Button").CalcSize("Refresh").x;
}

void OverrideObserverCheatGui::DrawWindow(int) {
  using platform::ui::GuiLabels;
  const auto& skin = GuiLabels::Skin();
  GuiLabels::BeginHorizontal();
  GuiLabels::BeginVertical();
  int position = 0;
  for (const auto& entry : _model->Overriders()) {
    // A copy, so the colour and wrapping set for this line stay out of the shared skin.
    auto style = skin.label;
    style.wordWrap = false;
    style.textColor = entry->State ? AttachedColor : DetachedColor;
    GuiLabels::LayoutLabel(platform::FormatText("{0}. {1}", ++position, entry->Name), style, {_itemWidth});
  }
  GuiLabels::EndVertical();
  GuiLabels::BeginVertical();
  // Refresh clears the list, so it must stay outside the loop over the entries above.
  if (GuiLabels::LayoutButton("Refresh", skin.button)) _model->Refresh();
  if (GuiLabels::LayoutButton("Close", skin.button)) Close();
  GuiLabels::EndVertical();
  GuiLabels::EndHorizontal();
}

}  // namespace game::dev_tools
