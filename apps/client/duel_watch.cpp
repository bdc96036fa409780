#include "apps/client/duel_watch.h"

#include <string>

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/duel_faces.h"
#include "libs/game_utils/di_container_extensions.h"
#include "libs/serializer/enum_decl.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/widgets.h"

namespace client {

namespace sm = game::state_machine;
using ButtonType = ::Common::Base::Types::Enums::ButtonType;
template <class T>
using Provider = Quellbay::Utils::ICrossSceneProvider<T>;

namespace {

std::string LowerName(DuelWatch::DuelType type) {
  std::string name(Orvendal::EnumName(type).value_or("none"));
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

bool DuelWatch::Update() {
  if (!duel_ || pressed_ || player_.Exit()) return false;
  auto* scene = platform::engine::SceneContextComponent::Active();
  if (!scene || !scene->HasRun() || !scene->Container()) return false;
  auto& c = *scene->Container();
  const auto machineProvider = c.TryResolve<Provider<sm::FishingGameStateMachine>>();
  const auto hubProvider = c.TryResolve<Provider<game::fishing::FishingGameInterfaceController>>();
  const auto machine = machineProvider ? machineProvider->Instance() : nullptr;
  const auto hub = hubProvider ? hubProvider->Instance() : nullptr;
  const auto inventory = c.TryResolve<game::player_state::UserInventory>();
  const auto flowProvider = c.TryResolve<Provider<game::ui::IDuelFlowManager>>();
  const auto flow = flowProvider ? flowProvider->Instance() : nullptr;
  const auto balancing = c.TryResolve<game::services::balancing::GameBalancingProvider>();
  const auto unlocks = c.TryResolve<game::ui::IDuelUnlockStates>();
  if (!machine || !hub || !inventory || !flow || !balancing || !unlocks) return false;
  if (machine->State() != sm::FishingGameStates::ReadyToFishing || flow->IsInDuelStates().Value()) return false;
  // The tutorial's duel comes first, whichever button it asks for.
  if (inventory->GetDuelsCount() == 0) return false;
  const ButtonType buttonType =
      balancing->GetDuelTypeByPriority(ButtonType::MainButton) == *duel_ ? ButtonType::MainButton : ButtonType::SecondaryButton;
  const auto tracker = unlocks->GetUnlockState(buttonType);
  if (!tracker || !tracker->IsUnlocked()) {
    if (!std::exchange(saidLocked_, true)) player_.Line("duel: " + LowerName(*duel_) + " locked");
    return false;
  }
  const auto& button = buttonType == ButtonType::MainButton ? hub->_duelsButton : hub->_masterDuelsButton;
  if (!button || !button->gameObject().activeInHierarchy() || !button->IsInteractable()) return false;
  pressed_ = true;
  player_.Line("duel: the player presses the " + LowerName(*duel_) + " duel button");
  button->Click();
  return true;
}

}  // namespace client
