#pragma once
// The lure upgrade screen's part of the in-location interface: its template,
// laid out in code with the designer values on top, and the installer on it
// that binds the screen and the lure upgrade controller (which the duel lure
// selection takes).
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/container_contexts.h"

namespace platform::engine {
class GameObject;
}

namespace game::features::cards_menu {

class LureUpgradeScreen;

inline constexpr const char* LureUpgradeScreenLayoutAddress = "Assets/UI/Prefabs/LureUpgradeScreen.prefab";

class LureUpgradeScreenInstaller final : public platform::engine::MonoInstaller {
 public:
  LureUpgradeScreenInstaller() = default;
  LureUpgradeScreenInstaller(const LureUpgradeScreenInstaller& other) : MonoInstaller(other), _screen(other._screen) {}

  // Editor-set.
  std::shared_ptr<LureUpgradeScreen> _screen;

  void InstallBindings() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

// The screen hidden, with its installer, every element set; the designer
// values may give "hideDelayAfterUpgrade" (seconds). A value of the wrong
// kind refuses the layout with a FormatException.
std::shared_ptr<platform::engine::GameObject> MakeLureUpgradeScreenLayout(const nlohmann::json& designerValues);
// Registers the layout under its address, in place of the empty part.
void RegisterLureUpgradeScreenLayout();

}  // namespace game::features::cards_menu
