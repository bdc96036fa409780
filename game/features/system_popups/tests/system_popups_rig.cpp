/*
 * Sets up and takes down the surroundings that the system popup tests run in. The constructor
 * makes the generic popup and the routine host and lists their objects, and the destructor
 * destroys whatever is on that list, including objects the tests add. Inventories are made on
 * request and share the fixture's milestones and the engine's main thread. The button helpers look
 * only at active slots, so a test reads and presses what a player would see.
 */
#include "game/features/system_popups/tests/system_popups_rig.h"

#include "game/networking/api_protocol.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/user_inventory.h"
#include "platform/async/cancellation.h"
#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"
#include "platform/storage/memory_protected_store.h"
#include "platform/ui/widgets.h"

namespace game::features::system_popups::testing {

// Builds a configuration from the switches as they stand at each call, so a switch flipped later
// shows only in a configuration asked for after that.
std::shared_ptr<networking::IGlobalConfig> SwitchedConfig::GlobalConfig() const {
  networking::testing::GlobalConfigValues values;
  values.ScreenRecording = screenRecording;
  values.Survey = survey;
  return std::make_shared<networking::testing::FakeGlobalConfig>(values);
}

// The header declares plain before preferences, so the store already exists when it is passed on
// here; swapping the two declarations would hand over an empty pointer.
SystemPopupsTest::SystemPopupsTest()
    : preferences(std::make_shared<networking::LocalPreferences>(plain, std::make_shared<platform::storage::MemoryProtectedStore>())) {
  auto genericObject = platform::engine::Instantiate(*ui::MakeGenericPopupTemplate());
  objects.push_back(genericObject);
  generic = genericObject->GetComponent<ui::GenericPopupController>();
  rig.popups.Provide(ui::QuellbayPopups::Generic, generic);
  auto hostObject = platform::engine::GameObject::Create("Host");
  objects.push_back(hostObject);
  host = hostObject->AddComponent<Quellbay::Utils::CoroutineManager>();
}

SystemPopupsTest::~SystemPopupsTest() {
  // A test may have destroyed an object itself, so those already gone are skipped.
  for (const auto& object : objects)
    if (object && !object->IsDestroyed()) platform::engine::Object::Destroy(object.get());
  // One more frame runs while the fixture's members are still alive, so work left over for it can
  // still reach them.
  engine.Step();
}

std::shared_ptr<player_state::UserInventory> SystemPopupsTest::MakeInventory() {
  auto balancing = std::make_shared<player_state::testing::FakeGameBalancingProvider>();
  // The fixture shares ownership of the provider, so it lasts as long as the test whatever the
  // inventory keeps of it.
  kept.push_back(balancing);
  // The main thread runner goes in as a shared pointer with no owner behind it: it points into the
  // engine and never deletes it, so the inventory must not use it once the engine is gone.
  return std::make_shared<player_state::UserInventory>(
      std::make_shared<networking::ApiOperationHandlerBinding>(), balancing,
      std::make_shared<player_state::CustomFishValidator>(std::make_shared<player_state::ItemConsts>(appEvents, balancing)), appEvents,
      std::make_shared<platform::async::CancellationTokenSource>(),
      std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &engine.MainThread()));
}

void SystemPopupsTest::SetFishingTotal(player_state::UserInventory& inventory, int32_t total) {
  inventory.UpdateItemCount({player_state::ItemType::Counter, static_cast<int16_t>(player_state::CounterItemType::Fishing)}, total);
}

void SystemPopupsTest::BindInventory(platform::di::DiContainer& container, std::shared_ptr<player_state::UserInventory> inventory) {
  container.Bind<player_state::UserInventory>().FromInstance(std::move(inventory));
}

std::vector<std::string> SystemPopupsTest::GenericButtons() const {
  std::vector<std::string> captions;
  // Hidden slots are left out, so an index in the result is not a slot number: with slots 0 and 2
  // shown, caption 1 belongs to slot 2.
  for (const auto& slot : generic->_buttons)
    if (slot->gameObject().activeSelf()) captions.push_back(slot->_text->text());
  return captions;
}

bool SystemPopupsTest::PressGeneric(const std::string& caption) {
  // The first shown slot with the caption wins, and the result is that of its click, so false can
  // also mean that the button did not take the press.
  for (const auto& slot : generic->_buttons)
    if (slot->gameObject().activeSelf() && slot->_text->text() == caption) return slot->_button->Click();
  return false;
}

}  // namespace game::features::system_popups::testing
