#pragma once
// Drives the profile popup: sends the player's new name and avatar to the
// server and reports the profile that applies (the previous one when the
// server refused the change), and logs a signed-in player out.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/menu_popup_views.h"
#include "game/ui/popup_state.h"
#include "game/ui/widgets/request_press.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace game::networking {
class LocalUserData;
class UserAuthModel;
class UserDataSyncModel;
class ILocalisationDataProvider;
}  // namespace game::networking
namespace game::player_state {
class IUserInventoryReader;
}
namespace game::ui {
class IQbPopupNavigator;
}

namespace game::fishing {

class ProfileScreenPresenter final : public ui::PopupStatePresenter<ui::ProfileScreenController> {
 public:
  ProfileScreenPresenter(std::shared_ptr<ui::IQbPopupNavigator> popupNavigator,
                         std::shared_ptr<networking::UserAuthModel> userAuthModel,
                         std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                         std::shared_ptr<networking::UserDataSyncModel> userDataSyncModel,
                         std::shared_ptr<player_state::IUserInventoryReader> userInventory,
                         std::shared_ptr<networking::LocalUserData> localUserData);
  ~ProfileScreenPresenter() override;

  // The name and avatar that apply after an apply.
  platform::Event<std::string, uint8_t> Applied;

  using PopupStatePresenter::Start;
  void Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks,
             std::shared_ptr<ui::ProfileScreenController> popup) override;
  void Exit() override;

 private:
  platform::async::Task<> Apply(std::string newName, std::optional<uint8_t> avatarId);
  void SignAppleClicked();
  void Unsubscribe();

  std::shared_ptr<ui::IQbPopupNavigator> _popupNavigator;
  std::shared_ptr<networking::UserAuthModel> _userAuthModel;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  std::shared_ptr<networking::UserDataSyncModel> _userDataSyncModel;
  std::shared_ptr<player_state::IUserInventoryReader> _userInventory;
  std::shared_ptr<networking::LocalUserData> _localUserData;
  std::vector<platform::DisposablePtr> _subscriptions;
  std::shared_ptr<char> _alive = std::make_shared<char>();
  ui::RequestPress _applyPress;
};

}  // namespace game::fishing

ORV_DI_DECLARE_CONSTRUCTION(::game::fishing::ProfileScreenPresenter);
