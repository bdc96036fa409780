#pragma once
// The Master lure selection screen's part of the in-location interface, laid
// out in code with the designer values on top, with the installer that binds
// it.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/container_contexts.h"

namespace platform::engine {
class GameObject;
}

namespace game::features::duels {

class LureSelectionScreenController;

inline constexpr const char* LureSelectionScreenLayoutAddress = "Assets/UI/Prefabs/Duels/LuresSelection/LureSelectionScreen.prefab";

class LureSelectionScreenInstaller final : public platform::engine::MonoInstaller {
 public:
  LureSelectionScreenInstaller() = default;
  LureSelectionScreenInstaller(const LureSelectionScreenInstaller& other) : MonoInstaller(other), _screen(other._screen) {}

  std::shared_ptr<LureSelectionScreenController> _screen;

  void InstallBindings() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

// The screen, hidden; designer values "_playerCardsCount", "_opponentCardsCount",
// "_selectedCardScale", the four targets' scales and the motions' durations
// and curves.
std::shared_ptr<platform::engine::GameObject> MakeLureSelectionScreenLayout(const nlohmann::json& designerValues);
void RegisterLureSelectionScreenLayout();

}  // namespace game::features::duels
