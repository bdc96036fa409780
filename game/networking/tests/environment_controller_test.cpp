/*
 * Checks that an environment name reaching the controller through a stored request or a baked
 * resource is taken only when it is prod, and that the controller otherwise stays on prod and logs
 * a warning. The whole test shares one in-memory preferences object and one log capture, so its
 * order matters: save counts add up, and a stored request outlives the controller that read it.
 * Requests go through static calls; fresh controllers then pick them up with
 * SwitchRuntimeEnvironment, or read the resource with SwitchBackedEnvironment.
 */
#include "game/networking/environment_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/networking/testing/game_network.h"
#include "platform/engine/log_console.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"

namespace game::networking {
namespace {

namespace fs = std::filesystem;
using platform::engine::LogType;
using platform::engine::ScopedLogCapture;
using platform::storage::MemoryPreferences;
using platform::storage::ScopedPreferences;

// A resources folder whose baked environment text is `text` (none when null).
std::vector<std::pair<std::string, std::string>> BakedEnvironment(const char* text) {
  // Null gives no entry at all, while an empty string still gives an entry with empty text;
  // GetBackedEnvironment tells these two apart although both lead to the same warning.
  if (!text) return {};
  return {{"environment", text}};
}

TEST(CounterAndEnvironment, RequestsAndBakedNamesOnlyEverSelectTheUsableProd) {
  auto preferences = std::make_shared<MemoryPreferences>();
  ScopedPreferences installed(preferences);
  ScopedLogCapture log;

  EXPECT_EQ(EnvironmentController(true).Environment(), "prod");
  EXPECT_EQ(Environments::AvailableEnvironments().size(), 1u);
  for (const char* name : {"prod"}) EXPECT_TRUE(Environments::IsEnvironmentAvailable(name)) << name;
  // The match is exact, so a change of case or a trailing space is enough to make a name
  // unavailable.
  for (const char* name : {"Prod", "PROD", "prod ", "dev", "test", "uat", "devred", "devblue", ""})
    EXPECT_FALSE(Environments::IsEnvironmentAvailable(name)) << name;

  // Requesting an unusable name fails and stores nothing.
  for (const char* name : {"dev", "Prod", ""}) {
    SCOPED_TRACE(name);
    try {
      EnvironmentController::SetRuntimeEnvironmentRequest(name);
      // Without this, a call that returned normally would skip the message check unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const platform::InvalidOperationException& e) {
      EXPECT_EQ(e.Message(),
                "[EnvironmentController] Environment " + std::string(name) + " is not available and can not be requested");
    }
    EXPECT_FALSE(EnvironmentController::HasEnvironmentSwitchRequest());
    EXPECT_EQ(preferences->SaveCount(), 0);
  }

  EnvironmentController::SetRuntimeEnvironmentRequest("prod");
  EXPECT_EQ(EnvironmentController::GetEnvironmentSwitchRequest(), "prod");
  EXPECT_EQ(preferences->SaveCount(), 1);
  EXPECT_EQ(log->Texts(LogType::Warning),
            std::vector<std::string>{"[EnvironmentController] Environment will be switch to prod after reboot"});
  {
    EnvironmentController controller;
    controller.SwitchRuntimeEnvironment(false);
    EXPECT_EQ(controller.Environment(), "prod");
    EXPECT_EQ(log->Texts(LogType::Log).back(), "[EnvironmentController] Loaded environment from prefs:prod");
  }
  EnvironmentController::ClearRuntimeEnvironmentRequest();
  EXPECT_FALSE(EnvironmentController::HasEnvironmentSwitchRequest());
  EXPECT_EQ(EnvironmentController::GetEnvironmentSwitchRequest(), std::nullopt);
  // One save for the request and one for the clearing; the switch in between added none.
  EXPECT_EQ(preferences->SaveCount(), 2);

  // A stored request the client may not use is ignored with a warning; the
  // request stays stored, and ignorePrefs skips it altogether.
  log->Clear();
  // Written directly, since SetRuntimeEnvironmentRequest throws for dev and could not put it
  // there.
  preferences->SetString("EnvironmentSwitchRequested", "dev");
  {
    EnvironmentController controller;
    // The ignoring call comes first, while the log is still empty, so the single warning expected
    // below must come from the second call.
    controller.SwitchRuntimeEnvironment(true);
    EXPECT_TRUE(log->Entries().empty());
    controller.SwitchRuntimeEnvironment(false);
    EXPECT_EQ(controller.Environment(), "prod");
    EXPECT_EQ(log->Texts(LogType::Warning),
              std::vector<std::string>{"[EnvironmentController] Environment dev is not available. Current env set to prod"});
    EXPECT_EQ(EnvironmentController::GetEnvironmentSwitchRequest(), "dev");
  }

  // Baked texts.
  struct Baked {
    const char* text;
    const char* warning;  // null: loaded
  };
  const Baked baked[] = {
      {nullptr, "[EnvironmentController] Environment not found. Current env set to prod"},
      {"", "[EnvironmentController] Environment not found. Current env set to prod"},
      {"dev", "[EnvironmentController] Environment dev is not available. Current env set to prod"},
      {"Prod", "[EnvironmentController] Environment Prod is not available. Current env set to prod"},
      {"prod", nullptr},
  };
  for (const auto& row : baked) {
    SCOPED_TRACE(row.text ? row.text : "(no resource)");
    networking::testing::ScopedResources resources(BakedEnvironment(row.text));
    log->Clear();
    EXPECT_EQ(EnvironmentController::GetBackedEnvironment().has_value(), row.text != nullptr);
    EnvironmentController controller;
    controller.SwitchBackedEnvironment();
    // prod is also the fallback, so this holds for every row; only the log shows whether the text
    // was loaded.
    EXPECT_EQ(controller.Environment(), "prod");
    if (row.warning) {
      EXPECT_EQ(log->Texts(LogType::Warning), std::vector<std::string>{row.warning});
    } else {
      EXPECT_TRUE(log->Texts(LogType::Warning).empty());
      EXPECT_EQ(log->Texts(LogType::Log), std::vector<std::string>{"[EnvironmentController] Loaded environment from file:prod"});
    }
  }

  // An unavailable name is accepted here without an exception, unlike in
  // SetRuntimeEnvironmentRequest.
  EnvironmentController::SetBackedEnvironment("dev");
  EXPECT_EQ(EnvironmentController::EnvironmentNameFile(),
            fs::path("Assets") / "NetworkingConfigs" / "Resources" / "ActiveConfig" / "environment");
}

}  // namespace
}  // namespace game::networking
