#pragma once
// The location scene's part of the two round-end screens: each screen's view
// bound as the face the round reads, laid out by the builders below (or the
// catalogue's layouts at their addresses) and injected by the container that
// first resolves it.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/container_contexts.h"

namespace game::fishing {
class FishPresentationRotator;
}

namespace game::features::reward_screens {

class SuccessfulFishingController;
class UnsuccessfulFishingController;

inline constexpr const char* SuccessfulFishingLayoutAddress = "Assets/UI/Prefabs/SuccessFailScreen/SuccessfullFishing.prefab";
inline constexpr const char* UnsuccessfulFishingLayoutAddress = "Assets/UI/Prefabs/SuccessFailScreen/UnccessfullFishing.prefab";

// Seconds of each screen's own show animation in the default layouts.
inline constexpr float ResultScreenShowSeconds = 0.3f;

// The screens with their default widgets on an inactive root under `parent`.
std::shared_ptr<SuccessfulFishingController> BuildSuccessfulFishingLayout(platform::engine::Transform* parent = nullptr);
std::shared_ptr<UnsuccessfulFishingController> BuildUnsuccessfulFishingLayout(platform::engine::Transform* parent = nullptr);
// The same as templates carrying their installers; the designer values may
// set the screens' durations by their field names ("_countReachedAnimDuration", ...).
std::shared_ptr<platform::engine::GameObject> MakeSuccessfulFishingLayout(const nlohmann::json& designerValues);
std::shared_ptr<platform::engine::GameObject> MakeUnsuccessfulFishingLayout(const nlohmann::json& designerValues);
void RegisterResultScreensLayouts();

class SuccessfulFishingPopupInstaller final : public platform::engine::MonoInstaller {
 public:
  // Required; an empty field fails the build with its name.
  std::shared_ptr<SuccessfulFishingController> _successfulFishingController;
  // The scene's drag-to-rotate control of the presented fish; the scene sets it.
  std::shared_ptr<fishing::FishPresentationRotator> _fishPresentationRotator;

  void InstallBindings() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class UnsuccessfulFishingPopupInstaller final : public platform::engine::MonoInstaller {
 public:
  // Required; an empty field fails the build with its name.
  std::shared_ptr<UnsuccessfulFishingController> _unsuccessfulFishingController;

  void InstallBindings() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

}  // namespace game::features::reward_screens
