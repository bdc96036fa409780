#pragma once
// The location scene's part of the two area popups: each presenter as the
// popup state of its strategy id, made at once, and each popup's single view
// served for its popup id (the area selector 10, the new-area announcement
// 15). The views are laid out by the builders below (or the catalogue's
// layouts at their addresses) and injected by the sub-container that serves
// them.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/container_contexts.h"

namespace game::features::reward_screens {

class AreaSelectorView;
class NewAreaRewardsPopupView;

inline constexpr const char* AreaSelectorPopupLayoutAddress = "Assets/UI/Prefabs/AreaSelection/AreaSelectorPopup.prefab";
inline constexpr const char* NewAreaRewardsLayoutAddress = "Assets/UI/Prefabs/NewAreaReward/NewAreaRewards.prefab";

// The popups with their default widgets on an inactive root under `parent`.
std::shared_ptr<AreaSelectorView> BuildAreaSelectorLayout(platform::engine::Transform* parent = nullptr);
std::shared_ptr<NewAreaRewardsPopupView> BuildNewAreaRewardsLayout(platform::engine::Transform* parent = nullptr);
// The same as templates carrying their installers; the designer values may
// set the selector's tuning ("_inactiveButtonActualWidth", "_autoScrollTime",
// "_nextAreaButtonAnimationDelay", "_nextAreaButtonAnimationDelayDelta").
std::shared_ptr<platform::engine::GameObject> MakeAreaSelectorPopupLayout(const nlohmann::json& designerValues);
std::shared_ptr<platform::engine::GameObject> MakeNewAreaRewardsLayout(const nlohmann::json& designerValues);
void RegisterAreaScreensLayouts();

class AreaSelectorInstaller final : public platform::engine::MonoInstaller {
 public:
  // Required; an empty field fails the build with its name.
  std::shared_ptr<AreaSelectorView> _areaSelectorView;

  void InstallBindings() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_areaSelectorView); }
};

class NewAreaRewardsPopupInstaller final : public platform::engine::MonoInstaller {
 public:
  // Required; an empty field fails the build with its name.
  std::shared_ptr<NewAreaRewardsPopupView> _newAreaRewardsPopupView;

  void InstallBindings() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_newAreaRewardsPopupView); }
};

}  // namespace game::features::reward_screens
