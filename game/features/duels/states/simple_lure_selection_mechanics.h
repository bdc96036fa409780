#pragma once
// The Simple duel's slot machine: the offered cards go into the scroller in
// a shuffled order, the player swipes to spin it (or the countdown runs
// out), the server picks the player's lure, and the scroller stops at it.
#include <cstdint>
#include <memory>

#include "game/features/duels/states/base_lure_selection_mechanics.h"
#include "game/features/duels/states/lure_selection_screen_controllers.h"
#include "platform/engine/value_types.h"
#include "platform/system/disposable.h"

namespace game::features::duels {

class SimpleLureSelectionMechanics final : public BaseLureSelectionMechanics {
 public:
  SimpleLureSelectionMechanics(LureSelectionMechanicsServices services, int32_t currentLocation, int32_t duration,
                               std::shared_ptr<ISimpleLureSelectionScreenController> screen, float spinMinTime, float spinMaxTime);
  ~SimpleLureSelectionMechanics() override;

  void Start() override;
  void Exit() override;
  platform::engine::Routine Loop() override;

 private:
  // A swipe to the right spins the scroller to the left.
  void OnSpinTriggered(platform::engine::Vector2 swipe);

  const std::shared_ptr<ISimpleLureSelectionScreenController> _screen;
  const float _spinMinTime;
  const float _spinMaxTime;
  SpinDirection _spinDirection = SpinDirection::Right;
  bool _spinTriggered = false;
  double _countdownEndTime = 0;
  platform::DisposablePtr _spinSubscription;
};

}  // namespace game::features::duels
