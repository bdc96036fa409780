#pragma once
// What the hub holds, filled by the scene builder: the championship banner,
// the daily-challenge badge, and the quest-events, collections and
// rod-selector buttons with their installers.
#include <memory>
#include <string>
#include <vector>

#include "game/ui/hub_faces.h"
#include "platform/engine/container_contexts.h"

namespace platform::engine {
class Transform;
}
namespace game::fishing {
class CurrentLureCardInstaller;
class FishingGameInterfaceControllerInstaller;
class FishingResultInstaller;
}  // namespace game::fishing

namespace game::startup {

class FreeChestTimerButtonViewInstaller;

// The hub's lure cards take their pictures' services from the scene's
// container once it has resolved.
class HubLureCardsInjection final : public platform::engine::MonoInstaller {
 public:
  std::vector<std::shared_ptr<platform::engine::Component>> _cards;
  void InstallBindings() override;
};

struct HudLayoutInstallers {
  std::shared_ptr<fishing::FishingGameInterfaceControllerInstaller> hub;
  std::shared_ptr<fishing::FishingResultInstaller> fishingResult;
  std::shared_ptr<fishing::CurrentLureCardInstaller> currentLureCard;
  // The free chest button over the hub's place for it, with the presenter's installer.
  std::shared_ptr<FreeChestTimerButtonViewInstaller> freeChestButton;
};

// The hub (with its lure card, banner, badge and free chest button), the result banner and the
// current lure card under `parent`, and their installers on `root` (the
// scene context's object) with every field set.
HudLayoutInstallers BuildHudLayouts(platform::engine::GameObject& root, platform::engine::Transform& parent);

}  // namespace game::startup
