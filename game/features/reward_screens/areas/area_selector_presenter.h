/*
 * Declares the presenter that is started with a view for a showing of the area selector and gets
 * its services from the container. Initialize has to run before the first Start, since it fills
 * the button models that Start refreshes. Between calls it keeps the models, the mode of the
 * current showing, the switch flag, the running switch and its subscriptions. Entry state changes
 * arrive through one subscription held from construction to disposal, presses through handlers
 * renewed at Start.
 */
#pragma once
// Runs the area selector popup: builds one button per area once, refreshes
// their states (open by stars, the first closed one after an open one on the
// way, the rest closed, unbuilt areas coming soon) at every start, and turns
// a press into a switch (the Chance booster off where needed, the location
// change on the server, the new location loaded) or, in lures mode, into the
// cards menu on that area's lures. A switch the server refuses puts the
// selection back and lets the player choose again.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/features/reward_screens/areas/area_button_view.h"
#include "game/features/reward_screens/areas/area_selector_view.h"
#include "game/ui/popup_state.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/di/kernel_interfaces.h"
#include "platform/system/disposable.h"

namespace game::player_state {
class PlayerStateModel;
class UserInventory;
}  // namespace game::player_state
namespace game::services::balancing {
class GameBalancingProvider;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::services::location_loading {
class LocationDependeciesLoader;
class IScreenLocationLoaderStrategy;
}  // namespace game::services::location_loading
namespace game::services::area_progression {
class IAreaUnlockProgressService;
}
namespace game::services::dynamic_assets {
class AddressableSpriteFactory;
class AreasSpriteLoadDataFactory;
}  // namespace game::services::dynamic_assets
namespace game::networking {
class LocationNetworkOperations;
}
namespace game::features::cards {
class BoostersService;
}
namespace game::fishing {
class FishingGameInterfaceController;
}
namespace game::ui {
class AreaSelectorViewEntryData;
class AreaSelectorViewEntrySystem;
class CardMenuSharedData;
class IAreaSelectorDataAccess;
class IQbPopupService;
class IScreensModel;
class LuresMenuViewEntrySystem;
struct AreaSelectorViewEntryState;
}  // namespace game::ui

namespace game::features::reward_screens {

class AreaSelectorModel;

// Registered under three contracts: as a popup state it is started with a view, as an
// initializable it prepares the models, and as a disposable it lets go of the entry state.
class AreaSelectorPresenter final : public ui::PopupStatePresenter<AreaSelectorView>,
                                    public platform::di::IInitializable,
                                    public platform::IDisposable {
 public:
  // Looked up through the localisation like the two button keys, so the English text is itself the
  // key and changing it needs a matching entry there.
  static constexpr const char* DownloadText = "This location should be downloaded.\nProceed?";
  static constexpr const char* YesKey = "Yes";
  static constexpr const char* NoKey = "No";
  // Between the new selection and the request, in milliseconds of game time.
  static constexpr int64_t SwitchDelayMilliseconds = 300;

  using Dependencies = platform::di::Deps<
      services::localisation::LocalisationDataProvider, services::location_loading::LocationDependeciesLoader,
      services::location_loading::IScreenLocationLoaderStrategy, player_state::PlayerStateModel, player_state::UserInventory,
      services::balancing::GameBalancingProvider, networking::LocationNetworkOperations,
      services::area_progression::IAreaUnlockProgressService, ui::IQbPopupService, cards::BoostersService, AreaSelectorModel,
      services::dynamic_assets::AddressableSpriteFactory, fishing::FishingGameInterfaceController, ui::IScreensModel,
      ui::LuresMenuViewEntrySystem, ui::IAreaSelectorDataAccess, ui::AreaSelectorViewEntrySystem, ui::AreaSelectorViewEntryData,
      services::dynamic_assets::AreasSpriteLoadDataFactory, ui::CardMenuSharedData>;
  using Interfaces = platform::di::Contracts<ui::IPopupState, platform::di::IInitializable, platform::IDisposable>;

  // The parameters stand in the same order as the types in Dependencies, so a change to one list
  // has to be made in the other.
  AreaSelectorPresenter(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                        std::shared_ptr<services::location_loading::LocationDependeciesLoader> dependenciesLoader,
                        std::shared_ptr<services::location_loading::IScreenLocationLoaderStrategy> screenLocationLoader,
                        std::shared_ptr<player_state::PlayerStateModel> playerStateModel,
                        std::shared_ptr<player_state::UserInventory> userInventory,
                        std::shared_ptr<services::balancing::GameBalancingProvider> balancing,
                        std::shared_ptr<networking::LocationNetworkOperations> locationNetworkOperations,
                        std::shared_ptr<services::area_progression::IAreaUnlockProgressService> areaUnlockProgressService,
                        std::shared_ptr<ui::IQbPopupService> popupService, std::shared_ptr<cards::BoostersService> boostersService,
                        std::shared_ptr<AreaSelectorModel> areaSelectorModel,
                        std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> spriteFactory,
                        std::shared_ptr<fishing::FishingGameInterfaceController> fishingGameInterface,
                        std::shared_ptr<ui::IScreensModel> screensModel,
                        std::shared_ptr<ui::LuresMenuViewEntrySystem> luresMenuViewEntrySystem,
                        std::shared_ptr<ui::IAreaSelectorDataAccess> areaSelectorDataAccess,
                        std::shared_ptr<ui::AreaSelectorViewEntrySystem> areaSelectorViewEntrySystem,
                        std::shared_ptr<ui::AreaSelectorViewEntryData> areaSelectorViewEntryData,
                        std::shared_ptr<services::dynamic_assets::AreasSpriteLoadDataFactory> areaSpriteKeys,
                        std::shared_ptr<ui::CardMenuSharedData> cardMenuSharedData);
  ~AreaSelectorPresenter() override;

  // Creates the buttons on the view that the popup provider serves, so that provider has to be
  // available by now.
  void Initialize() override;
  using PopupStatePresenter::Start;
  // The using line above keeps the base overloads visible, which this override would otherwise
  // hide.
  void Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks, std::shared_ptr<AreaSelectorView> popup) override;
  // Ends only the entry state subscription; the view handlers stay until the popup closes, the
  // next Start or the destructor.
  void Dispose() override;

  bool LuresMode() const { return _luresMode; }
  // True from an accepted area press until a new start, a failed switch or a declined download.
  bool LocationSwitchingDisabled() const { return _disableLocationSwitching; }
  // Returned by reference and made of shared models, so a caller that holds on to it sees later
  // refreshes.
  const std::vector<std::shared_ptr<AreaButtonModel>>& AreaButtonModels() const { return _areaButtonModels; }
  // The last switch's run; a failure ends it after the selector is restored.
  const platform::async::Task<>& SwitchTask() const { return _switchTask; }

  // Changes the models only; the view has to be told separately to show the new values.
  void UpdateAreaButtons();
  void ChangeLocationAndEquipLastLure(int32_t id);
  void OnLuresButtonPressed(int32_t id);

 private:
  void HandleAreaSelectorRequest(const ui::AreaSelectorViewEntryState& state);
  void HidePopup(bool noAnimation);
  void CloseAreaSelector();
  // Goes straight to the switch, so a needed download must be settled before the call.
  void StartSwitch(int32_t id);
  platform::async::Task<> SwitchSequence(int32_t id);
  void RestoreAfterRefusal();
  void ShowLures(int32_t id);
  // onProceed is handed to the loader only after a Yes, and has to check for itself that the
  // presenter still exists.
  void LoadLocationFlow(int32_t id, std::function<void()> onProceed);
  void UnsubscribeView();
  bool PopupActive() const;

  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  // May be null; areas are then treated as needing no download.
  std::shared_ptr<services::location_loading::LocationDependeciesLoader> _dependenciesLoader;
  std::shared_ptr<services::location_loading::IScreenLocationLoaderStrategy> _screenLocationLoader;
  std::shared_ptr<player_state::PlayerStateModel> _playerStateModel;
  std::shared_ptr<player_state::UserInventory> _userInventory;
  std::shared_ptr<services::balancing::GameBalancingProvider> _balancing;
  std::shared_ptr<networking::LocationNetworkOperations> _locationNetworkOperations;
  std::shared_ptr<services::area_progression::IAreaUnlockProgressService> _areaUnlockProgressService;
  std::shared_ptr<ui::IQbPopupService> _popupService;
  std::shared_ptr<cards::BoostersService> _boostersService;
  std::shared_ptr<AreaSelectorModel> _areaSelectorModel;
  // May be null, as may _areaSpriteKeys; sprites are created only when both are there.
  std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> _spriteFactory;
  // May be null; the location button's animation is then left as it is.
  std::shared_ptr<fishing::FishingGameInterfaceController> _fishingGameInterface;
  std::shared_ptr<ui::IScreensModel> _screensModel;
  std::shared_ptr<ui::LuresMenuViewEntrySystem> _luresMenuViewEntrySystem;
  // The reading side of the selection. Writes go through _areaSelectorModel, so both must stand on
  // the same data for a refresh to see a new choice.
  std::shared_ptr<ui::IAreaSelectorDataAccess> _areaSelectorDataAccess;
  std::shared_ptr<ui::AreaSelectorViewEntrySystem> _areaSelectorViewEntrySystem;
  std::shared_ptr<ui::AreaSelectorViewEntryData> _areaSelectorViewEntryData;
  std::shared_ptr<services::dynamic_assets::AreasSpriteLoadDataFactory> _areaSpriteKeys;
  std::shared_ptr<ui::CardMenuSharedData> _cardMenuSharedData;

  // Kept in the order of GetAllAreas, which the mode chain in UpdateAreaButtons depends on.
  std::vector<std::shared_ptr<AreaButtonModel>> _areaButtonModels;
  // Also stays set after a successful switch, so a press during the level load starts nothing.
  bool _disableLocationSwitching = false;
  // Taken from the view at Start and unchanged until the next one; it decides what pressing the
  // current area does.
  bool _luresMode = false;
  platform::DisposablePtr _subscription;
  // Handlers of the current view, kept apart from _subscription because they end with the popup
  // while that one lasts across showings.
  std::vector<platform::DisposablePtr> _viewSubscriptions;
  // Replaced by the next switch, so it tells about the latest one only.
  platform::async::Task<> _switchTask;
  // Carries no data; only its lifetime counts, and callbacks hold it weakly to learn whether the
  // presenter still exists. Declared last, so it is destroyed first and the weak copies have
  // expired before the other members go.
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace game::features::reward_screens
