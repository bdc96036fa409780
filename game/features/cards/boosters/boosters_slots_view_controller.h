#pragma once
// The fishing screen's five booster slots: each shows its booster's picture,
// amount or plus sign and a glow while the booster is on, and a tap on it is
// reported with the booster's storage id; the panel's input can be locked
// while a switch is under way.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/fishing/states/booster_panel_faces.h"
#include "game/ui/booster_slot_views.h"
#include "game/ui/flying_items/fly_destinations.h"
#include "game/ui/view_controllers.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::player_state {
class IBoostersService;
}

namespace game::features::cards {

class BoosterSlotViewController final : public ui::BaseBoosterSlotViewController {
 public:
  static constexpr const char* GlowShow = "Show";
  static constexpr const char* GlowHide = "Hide";

  // Set in the layout.
  std::shared_ptr<platform::ui::Animator> _glow;
  std::shared_ptr<platform::ui::Button> _button;
  std::shared_ptr<platform::ui::Text> _amountText;
  std::shared_ptr<platform::engine::GameObject> _plus;

  platform::Event<> OnClick;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // The picture, the glow from the record's mark, the amount or the plus sign.
  void UpdateVisuals(const BoosterData& data) override;
  void SetVisibleStatus(bool active);
  bool IsActivated() const { return _activated; }

 protected:
  void Awake() override { ListenToButton(); }
  void OnEnable() override { PlayGlow(); }
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void ListenToButton();
  void PlayGlow();

  bool _activated = false;
  platform::DisposablePtr _click;
};

// Implements the faces the fishing states and the flights read: the shop
// request of the plus sign and the slot of a booster type.
class BoostersSlotsViewController final : public ui::BaseViewController,
                                          public fishing::IBoostersSlotsViewController,
                                          public ui::IBoosterSlotFlyTargets {
 public:
  using BoosterTypeEnum = ::Common::Base::Types::Enums::BoosterTypeEnum;
  static constexpr const char* Name = "BoostersSlotsViewController";

  // Set in the layout.
  std::shared_ptr<BoosterSlotViewController> _weight, _chance, _speed, _sonar, _luck;
  std::shared_ptr<platform::ui::CanvasGroup> _canvasGroup;

  // A booster's storage id.
  platform::Event<int32_t> OnBoosterButtonPressed;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<player_state::IBoostersService> boosterService);

  // A type without a slot is logged.
  void UpdateBoosterData(const player_state::BoosterData& data);
  void LockInput() override;
  void UnLockInput() override;
  void OnPlusButtonClicked();
  // Null for a type without a slot.
  std::shared_ptr<BoosterSlotViewController> GetSlotController(BoosterTypeEnum type) const;
  platform::engine::RectTransform* GetSlotRect(BoosterTypeEnum booster) const override;

 protected:
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<player_state::IBoostersService> _boostersService;
  std::map<BoosterTypeEnum, std::shared_ptr<BoosterSlotViewController>> _boosters;
  std::map<int32_t, std::shared_ptr<BoosterSlotViewController>> _boostersById;
  std::vector<platform::DisposablePtr> _slotClicks;
};

class BoostersSlotsViewInstaller final : public platform::engine::MonoInstaller {
 public:
  // Set in the layout.
  std::shared_ptr<BoostersSlotsViewController> _boostersSlotsViewController;

  void InstallBindings() override;
};

}  // namespace game::features::cards
