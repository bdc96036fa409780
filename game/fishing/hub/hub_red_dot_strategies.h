/*
 * Declares three hub states with different lifetimes for what they drive. The location strategy is
 * handed a rect on entry, so it keeps the services it needs to build and despawn a dot each time.
 * The offer strategy gets its button at construction, so it keeps the finished dot and no dot
 * service. The priority strategy owns no dot and passes entry and exit on to the shared priority
 * service.
 */
#pragma once
// The red dots of the hub: each strategy decides one badge when the hub is
// entered and puts it away when the hub is left. The new-location dot keeps
// the set of newly available locations in a preference; the free-offer dot
// counts the free chest offers; the priority strategy runs the shake loop.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/fishing/hub/hub_button_red_dot_strategies.h"
#include "game/ui/red_dots/red_dot_strategy_targets.h"
#include "platform/di/dependencies.h"

namespace game::fishing {
class IBuyAdsCurrenciesData;
}
namespace game::player_state {
class UserInventory;
class IShopModel;
}
namespace game::startup {
class AppEventsData;
}

namespace game::fishing {

// Two lifetimes meet here: the dot lives from Entry to Exit, while the set and its subscription
// live from construction to Dispose. Location changes are therefore recorded outside the hub too.
class AvailableNewLocationRedDotStrategy final : public state_machine::BaseGameState<state_machine::BasicStateCallbacks>,
                                                 public ui::IRectTargetRedDotStrategy,
                                                 public platform::IDisposable {
 public:
  // The key under which the set is stored on the device. Renaming it would make a saved set
  // unreadable, and the next start would begin with an empty one.
  static constexpr const char* PrefsAvailableLocationHashSetName = "PrefsAvailableLocationHashSetName";

  // Reads the set: empty entries and entries that are not location ids are
  // skipped (a warning line each).
  AvailableNewLocationRedDotStrategy(std::shared_ptr<ui::IRedDotService> redDotService,
                                     std::shared_ptr<ui::IRedDotPriorityService> priorityService,
                                     std::shared_ptr<player_state::UserInventory> userInventory,
                                     std::shared_ptr<startup::AppEventsData> appEventsData,
                                     std::shared_ptr<ui::RedDotDeltasSettings> deltas);
  ~AvailableNewLocationRedDotStrategy() override;

  using BaseGameState::Entry;
  // The overload that builds the dot. Declaring it would hide the Entry the base class offers,
  // which the using line above brings back into view.
  void Entry(platform::engine::RectTransform* rect) override;
  void Exit() override;
  void Dispose() override;

  // A live view, not a snapshot: a location change can remove ids while a caller iterates over it.
  // Copy the set to keep it.
  const std::set<int16_t>& NewLocations() const { return _locations; }

 private:
  void OnLocationChanged(int32_t locationId);
  void Save();
  // Requires _dot to be set; it does not check for itself.
  void Refresh();

  std::shared_ptr<ui::IRedDotService> _redDotService;
  std::shared_ptr<ui::IRedDotPriorityService> _priorityService;
  std::shared_ptr<startup::AppEventsData> _appEventsData;
  std::shared_ptr<ui::RedDotDeltasSettings> _deltas;
  // Made once and bound to each new dot in turn, so it carries over from one entry to the next.
  std::shared_ptr<ui::RedDotModel> _model;
  // Null before the first Entry and after each Exit; that null is how a location change knows
  // there is nothing to redraw.
  std::shared_ptr<ui::IRedDotController> _dot;
  // Ordered and free of duplicates, which makes the stored text the same for the same ids,
  // whatever order they were read in.
  std::set<int16_t> _locations;
  platform::DisposablePtr _locationSubscription;
};

// The listeners live from Entry to Exit, the dot as long as the object. Dispose ends the listeners
// but does not hide the dot; that is Exit's part.
class FreeOfferRedDotReadyToFishingStateStrategy final
    : public state_machine::BaseGameState<state_machine::BasicStateCallbacks>,
      public platform::IDisposable {
 public:
  FreeOfferRedDotReadyToFishingStateStrategy(std::shared_ptr<ui::IRedDotService> redDotService,
                                             std::shared_ptr<ui::IRedDotPriorityService> priorityService,
                                             std::shared_ptr<player_state::IShopModel> shopModel,
                                             std::shared_ptr<IBuyAdsCurrenciesData> buyAdsCurrenciesData,
                                             std::shared_ptr<fishing::FishingGameInterfaceController> gameInterface,
                                             std::shared_ptr<ui::RedDotDeltasSettings> deltas);
  ~FreeOfferRedDotReadyToFishingStateStrategy() override;

  void Entry() override;
  void Exit() override;
  void Dispose() override;

  const std::shared_ptr<ui::IRedDotController>& Dot() const { return _dot; }
  const std::shared_ptr<ui::RedDotModel>& Model() const { return _model; }

 private:
  // Recounts from scratch instead of adjusting a running number, so a missed or repeated event
  // cannot make the count drift.
  void Evaluate();
  void Unsubscribe();

  std::shared_ptr<player_state::IShopModel> _shopModel;
  std::shared_ptr<IBuyAdsCurrenciesData> _buyAdsCurrenciesData;
  std::shared_ptr<ui::RedDotModel> _model;
  std::shared_ptr<ui::IRedDotController> _dot;
  // Holds one handle per offer item found on entry plus one for the ads flag, and is empty outside
  // the hub.
  std::vector<platform::DisposablePtr> _subscriptions;
};

class PriorityRedDotReadyToFishingStateStrategy final
    : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  using Dependencies = platform::di::Deps<ui::IRedDotPriorityService>;
  explicit PriorityRedDotReadyToFishingStateStrategy(std::shared_ptr<ui::IRedDotPriorityService> priorityService)
      : _priorityService(std::move(priorityService)) {}
  void Entry() override;
  void Exit() override;

 private:
  std::shared_ptr<ui::IRedDotPriorityService> _priorityService;
};

}  // namespace game::fishing
