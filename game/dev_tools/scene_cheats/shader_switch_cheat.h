#pragma once
// The shader switcher: the quality-dependent shader switches of the loaded
// scenes, grouped by their group name, one active per group at a press.
#include <memory>
#include <string>
#include <vector>

#include "game/dev_tools/scene_cheats/model_cheats_window.h"
#include "platform/di/dependencies.h"
#include "platform/di/factory.h"

namespace game::services::performance {
class IShaderSwitcher;
}

namespace game::dev_tools {

class ShaderSwitchModel final {
 public:
  using Switchers = std::vector<std::vector<std::shared_ptr<services::performance::IShaderSwitcher>>>;
  using Dependencies = platform::di::Deps<>;

  // Every switcher of the loaded scenes, inactive ones included, grouped in
  // the order their groups first appear.
  void Refresh();
  // Activates switcher `index` of group `group` and deactivates the rest of
  // the group, in group order.
  void Activate(size_t group, size_t index);
  const Switchers& Groups() const { return _switchers; }

 private:
  Switchers _switchers;
};

class ShaderSwitchCheatView final : public ModelCheatsWindow<ShaderSwitchCheatView, ShaderSwitchModel> {
 public:
  static constexpr const char* WindowName = "ShaderSwitchCheatView";
  class Factory : public platform::di::PlaceholderFactory<ShaderSwitchCheatView> {};

  ShaderSwitchCheatView() : ModelCheatsWindow(WindowName) {}

 protected:
  void MeasureContent() override;
  void DrawWindow(int id) override;
};

}  // namespace game::dev_tools
