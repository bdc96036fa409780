#pragma once
// Stand-ins for the main menu, rod selector and system popups subsystem, which replaces them with
// its popups, rate-us and feedback services. They only exist to be bound, unless start-up calls them.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/stand_ins/popup_scene_components.h"
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"
#include "platform/system/event.h"
#include "platform/ui/widgets.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

class ChestInfoSpriteProvider final {};
class PlayerExperienceConverter final {};
class RateUsData final {};
class RateUsSystem final {};
class UserFeedbackInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
class ChestInfoSpriteNameProvider final {};

// The hub button that opens the rod selector; a press raises OnClickedEvent.
class RodSelectorButtonView : public platform::engine::Component {
 public:
  platform::Event<> OnClickedEvent;
};

// The rod selector wheel: a carousel item per rod of `Rods`, in that order,
// and the two buttons that equip the selected rod.
class RodSelectorView : public platform::engine::Component {
 public:
  struct CarouselItem {
    std::shared_ptr<platform::ui::Button> button;
  };
  // The item at the position of `rodId` in the wheel's rods.
  bool TryGetSelectorItemByRodId(int32_t rodId, CarouselItem& item) const {
    for (size_t i = 0; i < Rods.size() && i < Items.size(); ++i)
      if (Rods[i] == rodId) {
        item = Items[i];
        return true;
      }
    return false;
  }
  std::vector<int32_t> Rods;
  std::vector<CarouselItem> Items;
  std::shared_ptr<platform::ui::Button> EquipButton;
  std::shared_ptr<platform::ui::Button> EquipAndFishButton;
  // Opens the rods tab of the cards menu.
  std::shared_ptr<platform::ui::Button> RodsButton;
};


}  // namespace game::stand_ins
