#pragma once
// The main screen's free chest: the button's picture, its ready look and
// "FREE" once the time is up, and what a click does: open the chest at once
// when its time is up, else show the details popup, where the player waits,
// watches an ad or pays to open it early. The model does the server work;
// the presenter asks for the next offer after each opening. Ticked once a
// frame; main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/player_state/chest_records.h"
#include "game/ui/free_chest_presenter_face.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/di/kernel_interfaces.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "shared_model/structs/item_keys.h"

namespace game::player_state {
class IUserInventoryReader;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::services::dynamic_assets {
class ChestSpriteProvider;
}
namespace game::ui {
class FreeChestTimerButtonView;
class IPopup;
class IQbPopupNavigator;
}  // namespace game::ui

namespace game::features::chests {

class FreeChestModel;
class IChestDetailsPopup;

class FreeChestPresenter final : public ui::IFreeChestPresenter,
                                 public platform::di::IInitializable,
                                 public platform::di::ITickable,
                                 public platform::IDisposable {
 public:
  using ItemValue = ::Common::Base::Types::Structs::ItemValue;
  using Interfaces = platform::di::Contracts<ui::IFreeChestPresenter, platform::di::IInitializable, platform::di::ITickable,
                                             platform::IDisposable>;

  FreeChestPresenter(std::shared_ptr<FreeChestModel> model, std::shared_ptr<ui::FreeChestTimerButtonView> button,
                     std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                     std::shared_ptr<ui::IQbPopupNavigator> popupNavigator,
                     std::shared_ptr<services::dynamic_assets::ChestSpriteProvider> chestSpriteProvider,
                     std::shared_ptr<player_state::IUserInventoryReader> inventory);
  ~FreeChestPresenter() override;

  void Initialize() override;
  void Tick() override;
  void Dispose() override;

  platform::async::Task<> ShowFreeChestWindow(bool throwException = true) override;
  bool IsChestReadyToOpen() const override { return _isChestReadyToOpen; }
  platform::Event<>& OnIsChestReadyToOpenChanged() override { return _onIsChestReadyToOpenChanged; }

  // (opened, chest id, seconds since the last opening, openings on this device)
  platform::Event<bool, int32_t, int32_t, int32_t> ChestViewed;

 private:
  // Detached: the picture loads while the rest goes on.
  platform::async::Task<> ChestInitialization();
  bool CanPurchase(const std::optional<std::vector<ItemValue>>& price) const;
  void SetIsChestReadyToOpen(bool value);
  void DrawPopup();
  void ShowPopup();
  void HidePopup();
  void OnPopupHidden();
  void OnOpenButtonPressed();
  platform::async::Task<> OpenReadyChest();
  platform::async::Task<> OpenWithAds();
  platform::async::Task<> OpenWithPurchase();
  void UnlockPopupInputIfShown();
  void OnChestOpened();
  void RaiseChestViewed(bool opened);
  void DropPopupSubscriptions();

  std::shared_ptr<FreeChestModel> _model;
  std::shared_ptr<ui::FreeChestTimerButtonView> _button;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<ui::IQbPopupNavigator> _popupNavigator;
  std::shared_ptr<services::dynamic_assets::ChestSpriteProvider> _chestSpriteProvider;
  std::shared_ptr<player_state::IUserInventoryReader> _inventory;

  bool _isPurchaseAvailable = false;
  bool _isChestInitialized = false;
  bool _isChestReadyToOpen = false;
  bool _isChestPopupShowed = false;
  bool _isChestOpened = false;
  // Shared with the shown popup, which reads the flags the drawing sets.
  player_state::ChestDataPtr _chestData;
  uint64_t _initialisations = 0;
  std::shared_ptr<ui::IPopup> _chestPopup;
  std::shared_ptr<IChestDetailsPopup> _chestPopupController;

  platform::Event<> _onIsChestReadyToOpenChanged;
  std::vector<platform::DisposablePtr> _modelSubscriptions;
  platform::DisposablePtr _popupHiddenSubscription;
  std::vector<platform::DisposablePtr> _popupButtonSubscriptions;
};

}  // namespace game::features::chests

ORV_DI_DECLARE_CONSTRUCTION(::game::features::chests::FreeChestPresenter);
