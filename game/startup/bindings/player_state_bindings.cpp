/*
 * Registers the models that hold the player's progress and inventory. Those in the project
 * container outlast a location, while the ceremonies model is bound per location scene and starts
 * afresh with each one. The models are created when first needed, since none of these bindings is
 * marked NonLazy.
 */
#include "game/startup/bindings/player_state_bindings.h"

#include "game/networking/api_protocol.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/local_preferences.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/inventory_trackers.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/shop_items.h"
#include "platform/async/cancellation.h"
#include "platform/engine/main_thread_queue.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace ps = game::player_state;

void BindPlayerStateModels(di::DiContainer& container) {
  container.Bind<ps::PlayerStateModel>().AsSingle();
  // Only the interface is bound, so users depend on IBestFishIds and the implementation can be
  // exchanged on this line alone.
  container.Bind<ps::IBestFishIds>().To<ps::CustomFishBestFishIds>().AsSingle();
  container.Bind<ps::FishingStateModel>().AsSingle();
  // Bound under its class and its interfaces as one object, so a change made through one is
  // visible through the others. Separate bindings would split the inventory.
  container.BindInterfacesAndSelfTo<ps::UserInventory>().AsSingle();
  container.Bind<ps::ItemConsts>().AsSingle();
  container.Bind<ps::CustomFishValidator>().AsSingle();
  container.Bind<ps::TutorialStateModel>().AsSingle();
  container.BindInterfacesAndSelfTo<ps::TensionData>().AsSingle();
}

void BindInventoryTrackers(di::DiContainer& container) { container.Install<ps::InventoryTrackersInstaller>(); }

void BindPlayerStateScene(di::DiContainer& container) {
  container.Bind<ps::ICeremoniesModel>().To<ps::CeremoniesModel>().AsSingle();
}

}  // namespace game::startup::bindings
