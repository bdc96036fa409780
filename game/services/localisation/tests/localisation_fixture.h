#pragma once
// The localisation over a store of the rows a test needs, on a device of the
// test's culture, with the preferences, the game's log and the engine's log
// kept for the test to read.
#include <memory>
#include <optional>
#include <string>

#include "game/player_state/item_consts.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/engine/log_console.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/device_culture.h"

namespace game::services::localisation::testing {

using balancing::testing::json;
using balancing::testing::Rows;
using balancing::testing::ShippedRows;

class LocalisationTest : public balancing::testing::BalancingTest {
 protected:
  void SetUp() override {
    BalancingTest::SetUp();
    platform::storage::PreferencesHolder::Install(preferences_);
    Device("C");
    gameLog_ = Orvendal::Logger::CapturingLogWriter::InstallGlobal(Orvendal::Logger::LogLevel::All);
  }
  void TearDown() override {
    Orvendal::Logger::Log::SetLogger(nullptr);
    device_.reset();
    BalancingTest::TearDown();
  }

  // The device's culture from a locale name, or as culture and region apart.
  void Device(std::string_view locale) {
    device_.reset();
    device_.emplace(locale);
  }
  void Device(platform::DeviceCulture culture) {
    device_.reset();
    device_.emplace(std::move(culture));
  }

  // A provider built now, as the localisation container builds it.
  std::shared_ptr<LocalisationDataProvider> Provider() {
    const auto facade = Facade();
    auto itemConsts = std::make_shared<player_state::ItemConsts>(appEvents_, facade);
    return std::make_shared<LocalisationDataProvider>(itemConsts, std::make_shared<StorageLocalisationProvider>(), facade,
                                                      std::make_shared<MeasurementProvider>(), facade);
  }

  // The storage's lines for keys a table lacks (a missing row's localised
  // texts add lines of their own, as every missing text entry does).
  std::vector<std::string> GridLines() const {
    std::vector<std::string> lines;
    for (const std::string& line : StorageErrors())
      if (line.starts_with("Grid '")) lines.push_back(line);
    return lines;
  }
  std::vector<std::string> GameErrors() const { return gameLog_->Texts(Orvendal::Logger::CapturingLogWriter::Op::Error); }

  std::shared_ptr<platform::storage::MemoryPreferences> preferences_ = std::make_shared<platform::storage::MemoryPreferences>();
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> gameLog_;
  platform::engine::ScopedLogCapture engineLog_;
  std::optional<platform::ScopedDeviceCulture> device_;
};

}  // namespace game::services::localisation::testing
