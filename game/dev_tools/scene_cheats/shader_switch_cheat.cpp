/*
 * Collects the shader switchers found in the loaded scenes into groups and draws each group as a
 * column of buttons. The model holds a snapshot: `Refresh` rebuilds it, and a switcher that
 * appears later is missing until the next call. A press on a button goes back to the model, which
 * switches the group, and the button colours are read from the switchers themselves on every draw.
 */
#include "game/dev_tools/scene_cheats/shader_switch_cheat.h"

#include <algorithm>

#include "game/networking/activatable.h"
#include "game/services/performance/quality_switchers.h"
#include "platform/engine/scene.h"
#include "platform/system/format.h"
#include "platform/ui/gui_labels.h"

namespace game::dev_tools {

namespace {

namespace sp = game::services::performance;

constexpr platform::engine::Color ActiveShaderColor{0, 1, 0, 1};
constexpr platform::engine::Color InactiveShaderColor{0, 0, 0, 1};

// The pointer form of the cast gives null for a switcher without `IActivatable`, which is then
// left as it is.
void SwitchShader(sp::IShaderSwitcher& switcher, bool active) {
  // Every switcher placed in a scene can be switched on and off.
  if (auto* activatable = dynamic_cast<networking::IActivatable*>(&switcher))
    active ? activatable->Activate() : activatable->Deactivate();
}

}  // namespace

void ShaderSwitchModel::Refresh() {
  using platform::engine::SceneManager;
  _switchers.clear();
  // Runs parallel to `_switchers`: `names[i]` is the name of group `i`. Switchers of groups A, B,
  // A give names {A, B} and groups of two and one.
  std::vector<std::string> names;
  for (int i = 0; i < SceneManager::sceneCount(); ++i)
    for (const auto& root : SceneManager::GetSceneAt(i).GetRootGameObjects())
      for (const auto& component : root->GetComponentsInChildren<platform::engine::Component>(true)) {
        auto switcher = std::dynamic_pointer_cast<sp::IShaderSwitcher>(component);
        if (!switcher) continue;
        const std::string group = switcher->ShaderGroupName();
        auto it = std::find(names.begin(), names.end(), group);
        if (it == names.end()) {
          names.push_back(group);
          _switchers.emplace_back();
          // The `push_back` may have moved the storage and made `it` invalid, so it is set again
          // to the new last element.
          it = names.end() - 1;
        }
        _switchers[static_cast<size_t>(it - names.begin())].push_back(std::move(switcher));
      }
}

// A `group` out of range is ignored. An `index` out of range matches no switcher, so the whole
// group goes off. With three switchers and `index` 1 the calls are off, on, off.
void ShaderSwitchModel::Activate(size_t group, size_t index) {
  if (group >= _switchers.size()) return;
  const auto& switchers = _switchers[group];
  for (size_t i = 0; i < switchers.size(); ++i) SwitchShader(*switchers[i], i == index);
}

void ShaderSwitchCheatView::MeasureContent() {
  using platform::ui::GuiLabels;
  std::string greatest;
  for (const auto& group : _model->Groups())
    for (const auto& switcher : group) greatest = std::max(greatest, switcher->ShaderName());
  _itemWidth = GuiLabels::Style("Button").CalcSize(greatest).x;
}

void ShaderSwitchCheatView::DrawWindow(int) {
  using platform::ui::GuiLabels;
  const auto& skin = GuiLabels::Skin();
  GuiLabels::BeginHorizontal();
  GuiLabels::LayoutLabel(WindowName, skin.label);
  // Runs before the loop below reads the groups, so a refresh replaces the lists while no
  // iteration is under way.
  if (GuiLabels::LayoutButton("Refresh", skin.button)) _model->Refresh();
  if (GuiLabels::LayoutButton("Close", skin.button)) Close();
  GuiLabels::EndHorizontal();
  GuiLabels::BeginHorizontal();
  const auto& groups = _model->Groups();
  for (size_t g = 0; g < groups.size(); ++g) {
    GuiLabels::BeginVertical();
    // `front()` needs a group that isn't empty; `Refresh` adds a group only together with its
    // first switcher.
    GuiLabels::LayoutLabel(groups[g].front()->ShaderGroupName(), skin.label);
    for (size_t i = 0; i < groups[g].size(); ++i) {
      // A copy, so the colour set for this button doesn't spread to the shared skin.
      auto style = skin.button;
      style.textColor = groups[g][i]->IsActive() ? ActiveShaderColor : InactiveShaderColor;
      if (GuiLabels::LayoutButton(platform::FormatText("{0}. {1}", static_cast<int32_t>(i + 1), groups[g][i]->ShaderName()), style,
                                  {_itemWidth, true}))
        _model->Activate(g, i);
    }
    GuiLabels::EndVertical();
  }
  GuiLabels::EndHorizontal();
}

}  // namespace game::dev_tools
