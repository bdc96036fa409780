#pragma once
// The player's inventory on the end-to-end client side, hooked into the
// binding every reply's delta passes through and posting to the frame
// driver's main thread.
#include <memory>

#include "game/networking/api_protocol.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/user_inventory.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/async/cancellation.h"
#include "platform/engine/frame_driver.h"

namespace EndToEnd {

inline std::shared_ptr<game::player_state::UserInventory> MakeInventory(
    std::shared_ptr<game::networking::ApiOperationHandlerBinding> binding,
    std::shared_ptr<game::player_state::IGameBalancingProvider> balancing,
    std::shared_ptr<game::startup::AppEventsData> appEvents, platform::engine::FrameDriver& engine) {
  namespace PS = game::player_state;
  return std::make_shared<PS::UserInventory>(
      binding, balancing, std::make_shared<PS::CustomFishValidator>(std::make_shared<PS::ItemConsts>(appEvents, balancing)),
      appEvents, std::make_shared<platform::async::CancellationTokenSource>(),
      std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &engine.MainThread()));
}

}  // namespace EndToEnd
