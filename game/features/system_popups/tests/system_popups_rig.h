#pragma once
// What the consent, survey and rate-us tests share: the popup machinery by
// hand with a real generic popup, the device's preferences in memory, the
// application's milestones, a global configuration the test switches, the
// routine host and a localisation that returns its keys. Compiled once here.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/networking/local_preferences.h"
#include "game/networking/testing/fake_global_config.h"
#include "game/networking/testing/pipeline_fakes.h"
#include "game/ui/popups/generic_popup.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/testing/screens_test_rig.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/storage/memory_preferences.h"

namespace game::player_state {
class UserInventory;
}
namespace platform::di {
class DiContainer;
}

namespace game::features::system_popups::testing {

// A global configuration whose two switches the test sets.
class SwitchedConfig final : public networking::IGlobalConfigBalancingProvider {
 public:
  std::shared_ptr<networking::IGlobalConfig> GlobalConfig() const override;
  bool screenRecording = false;
  bool survey = false;
};

class SystemPopupsTest : public ui::testing::UiTest {
 protected:
  SystemPopupsTest();
  ~SystemPopupsTest() override;

  // The player pressing Play.
  void Play() { appEvents->OnFinishStartupFlow.Trigger(); }
  bool GenericShown() const { return generic->gameObject().activeSelf(); }
  // The captions of the generic popup's shown buttons, in order.
  std::vector<std::string> GenericButtons() const;
  // Presses the generic popup's shown button with that caption; false when there is none.
  bool PressGeneric(const std::string& caption);
  // An empty inventory as the composition root wires it, on this test's frames.
  std::shared_ptr<player_state::UserInventory> MakeInventory();
  // The total of fishing rounds, as a server delta would set it.
  static void SetFishingTotal(player_state::UserInventory& inventory, int32_t total);
  static void BindInventory(platform::di::DiContainer& container, std::shared_ptr<player_state::UserInventory> inventory);

  ui::testing::ScreensRig rig{log};
  std::shared_ptr<ui::GenericPopupController> generic;
  std::shared_ptr<platform::storage::MemoryPreferences> plain = std::make_shared<platform::storage::MemoryPreferences>();
  std::shared_ptr<networking::LocalPreferences> preferences;
  std::shared_ptr<startup::AppEventsData> appEvents = std::make_shared<startup::AppEventsData>();
  std::shared_ptr<SwitchedConfig> config = std::make_shared<SwitchedConfig>();
  std::shared_ptr<networking::testing::FixedLocalisation> localisation = std::make_shared<networking::testing::FixedLocalisation>();
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host;
  std::vector<std::shared_ptr<platform::engine::GameObject>> objects;
  // What the inventories hold on to.
  std::vector<std::shared_ptr<void>> kept;
};

}  // namespace game::features::system_popups::testing
