#pragma once
// The location scene's part of the fish card: a child container with its
// own kernel (disposed with the scene's) holding the card's presenter, made
// at once, the laid-out view and the provider that serves it as the card's
// popup; the scene's container serves the view too, for the analytics that
// watch its buttons. The layout builder below makes the view with its parts,
// and the template at the UI root's card address carries the installer.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/container_contexts.h"

namespace platform::di {
class DiContainer;
}

namespace game::features::collections {

class FishDemonstrationView;

inline constexpr const char* FishScreenLayoutAddress = "Assets/UI/Prefabs/Collections/FishScreen.prefab";

// Star slots and ruler marks of the default layout, the ruler 800 wide.
inline constexpr int FishScreenStarSlots = 3;
inline constexpr int FishScreenRulerMarks = 6;
inline constexpr float FishScreenRulerWidth = 800;

// The card with its default parts on an inactive root under `parent`.
std::shared_ptr<FishDemonstrationView> BuildFishDemonstrationLayout(platform::engine::Transform* parent = nullptr);
// The same as a template carrying its installer.
std::shared_ptr<platform::engine::GameObject> MakeFishDemonstrationLayout(const nlohmann::json& designerValues);
void RegisterFishDemonstrationLayouts();

class FishDemonstrationInstaller final : public platform::engine::MonoInstaller {
 public:
  // Required; an empty field fails the build with its name.
  std::shared_ptr<FishDemonstrationView> _fishScreenView;

  void InstallBindings() override;
  std::shared_ptr<platform::di::DiContainer> Child() const { return _child; }

 protected:
  // The child holds the scene's container, which holds this view.
  void OnDestroy() override { _child.reset(); }
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<platform::di::DiContainer> _child;
};

}  // namespace game::features::collections
