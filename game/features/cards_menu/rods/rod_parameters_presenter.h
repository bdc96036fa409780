#pragma once
// Feeds the parameters panel from the selected rod and runs a part upgrade
// with the whole screen locked. The row of an upgraded part animates when
// the rod's new record arrives; another rod stops running animations and
// shows without any, a second update of the same rod waits for them.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/features/cards_menu/rods/rod_parameters_view.h"
#include "game/ui/presenters.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::player_state {
class UserInventory;
}
namespace game::ui {
class InputLockController;
}

namespace game::features::cards_menu {

class IRodMenuModel;

class RodParametersPresenter final : public ui::BasePresenter<RodParametersView> {
 public:
  using Dependencies = platform::di::Deps<RodsMenuData, RodsMenuVData, player_state::UserInventory, IRodMenuModel,
                                          ui::InputLockController, platform::async::CancellationTokenSource>;

  RodParametersPresenter(std::shared_ptr<RodsMenuData> data, std::shared_ptr<RodsMenuVData> vData,
                         std::shared_ptr<player_state::UserInventory> inventory, std::shared_ptr<IRodMenuModel> model,
                         std::shared_ptr<ui::InputLockController> inputLock,
                         std::shared_ptr<platform::async::CancellationTokenSource> lifetime);
  ~RodParametersPresenter() override;

  // Fire and forget, as the selected rod's subscription runs it.
  platform::async::Task<void> UpdateView(player_state::RodCardPtr rod);
  // Fire and forget, as a row's press runs it; a press while a request
  // runs does nothing.
  platform::async::Task<void> UpgradeRodPartAsync(RodParameterType parameter);

 protected:
  void SetView(const std::shared_ptr<RodParametersView>& view) override;
  void ViewUnsubscribe(const std::shared_ptr<RodParametersView>& view) override;

 private:
  void CancelUpdate();
  void ClearAnimateFlags();

  const std::shared_ptr<RodsMenuData> _data;
  const std::shared_ptr<RodsMenuVData> _vData;
  const std::shared_ptr<player_state::UserInventory> _inventory;
  const std::shared_ptr<IRodMenuModel> _model;
  const std::shared_ptr<ui::InputLockController> _inputLock;
  const std::shared_ptr<platform::async::CancellationTokenSource> _lifetime;
  std::shared_ptr<platform::async::CancellationTokenSource> _updateAnimationHandle;
  std::map<RodParameterType, bool> _animateParts;
  bool _upgradeInProgress = false;
  std::optional<int16_t> _previousRodId;
  // Updates waiting for the running animations: only the newest goes on.
  uint64_t _updateSerial = 0;
  // Cleared on destruction; a running update or upgrade checks it after
  // each wait.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  platform::DisposablePtr _upgradePressed;
};

}  // namespace game::features::cards_menu
