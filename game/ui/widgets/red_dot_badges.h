#pragma once
// The red-dot badges of the lures and rods buttons. The lures badge decides
// from the current location's lure cards when it is made, and afterwards only
// when told; the rods badge follows the rod-cards red-dot system's two sets.
#include <cstdint>
#include <memory>

#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/cards/rod_cards_red_dots.h"
#include "platform/engine/value_types.h"
#include "platform/reactive/reactive_dictionary.h"
#include "platform/system/disposable.h"

namespace game::ui {
class IRedDotService;
class IRedDotController;
class RedDotModel;
}  // namespace game::ui
namespace game::player_state {
class PlayerStateModel;
class ICardsUpgradeSystem;
class ILocationLureCardsData;
}  // namespace game::player_state
namespace platform::engine {
class RectTransform;
}

namespace game::ui {

// A dot made through the red-dot service and given back to it on disposal.
class RedDotBadgeBase : public platform::IDisposable {
 public:
  RedDotBadgeBase(const RedDotBadgeBase&) = delete;
  RedDotBadgeBase& operator=(const RedDotBadgeBase&) = delete;

  void Activate();
  void Deactivate();
  void Dispose() override;

  // Null once disposed.
  const std::shared_ptr<ui::IRedDotController>& Dot() const { return _dot; }

 protected:
  // Marks `target` with a deactivated dot at `delta`.
  RedDotBadgeBase(std::shared_ptr<ui::IRedDotService> redDotService, platform::engine::RectTransform* target,
                  platform::engine::Vector2 delta);
  ~RedDotBadgeBase() override = default;
  void SetShown(bool shown);

  std::shared_ptr<ui::IRedDotService> _redDotService;
  std::shared_ptr<ui::RedDotModel> _redDotModel;
  std::shared_ptr<ui::IRedDotController> _dot;
};

class LuresRedDotController final : public RedDotBadgeBase {
 public:
  using LureCards = player_state::LureCardDictionary;

  LuresRedDotController(const std::shared_ptr<player_state::PlayerStateModel>& playerStateModel,
                        std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem,
                        const std::shared_ptr<player_state::ILocationLureCardsData>& locationLureCardsData,
                        std::shared_ptr<ui::IRedDotService> redDotService, platform::engine::RectTransform* target,
                        platform::engine::Vector2 delta = {});

  void OnRodRequiresAttention(bool flag) { SetShown(flag); }
  // Shown when any of `lures` has an affordable upgrade.
  void CheckRedDot(const LureCards& lures);

 private:
  std::shared_ptr<player_state::ICardsUpgradeSystem> _cardsUpgradeSystem;
};

class RodsRedDotController final : public RedDotBadgeBase {
 public:
  RodsRedDotController(const std::shared_ptr<player_state::IRodCardsRedDotSystem>& rodCardsRedDotSystem,
                       std::shared_ptr<ui::IRedDotService> redDotService, platform::engine::RectTransform* target,
                       platform::engine::Vector2 delta = {});
  // The subscription holds this badge; it must not outlive it.
  ~RodsRedDotController() override;

  void Dispose() override;

 private:
  void Evaluate();

  bool _hasNewRods = false;
  bool _hasUpgradeableRods = false;
  bool _bothKnown = false;
  platform::DisposablePtr _newRodsSubscription;
  platform::DisposablePtr _upgradeableRodsSubscription;
};

}  // namespace game::ui
