#pragma once
// The main screen's resources bar as tests build it: the scene's layout,
// and a balance store that holds only the level table the bar's level bars
// read, for tests that load no store of their own. Compiled once here.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/main_screen/main_screen_layouts.h"
#include "game/ui/main_screen/resources_model_view_controller.h"

namespace platform::engine {
class Transform;
}
namespace platform::test_data {
class TempFolder;
}
namespace Orvendal::BalanceStorage {
class StorageInitializer;
}
namespace Orvendal::Logger {
class CapturingLogWriter;
}

namespace game::ui::testing {

// Loads a store whose level table has one row per total, levels from 1;
// the storage's lines (a level without a row) are kept.
class LevelTableStore {
 public:
  explicit LevelTableStore(const std::vector<int32_t>& totals = {100, 250, 450});
  ~LevelTableStore();
  LevelTableStore(const LevelTableStore&) = delete;
  LevelTableStore& operator=(const LevelTableStore&) = delete;
  std::vector<std::string> StorageErrors() const;

 private:
  std::unique_ptr<platform::test_data::TempFolder> folder_;
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> writer_;
  std::unique_ptr<Orvendal::BalanceStorage::StorageInitializer> storage_;
};

// The laid-out bar under `parent` (the active scene's root when none).
std::shared_ptr<ResourcesModelViewController> MakeResourcesBar(platform::engine::Transform* parent = nullptr,
                                                                const MainScreenBarsLayout& layout = {});

// The bar without player-info widgets, for tests with a balance store of
// their own and no level table: both currencies with their icons, amounts,
// plus buttons and layouts, and one Default variant that holds only its
// level icon.
std::shared_ptr<ResourcesModelViewController> MakeCurrenciesBar(platform::engine::Transform* parent = nullptr);
bool PlusButtonsOn(const ResourcesModelViewController& bar);
// The sorting order of the bar's own canvas; -1 when it draws in none.
int SortingOrder(const ResourcesModelViewController& bar);

// The Default variant's widget and its level bar.
PlayerInfoController& DefaultPlayerInfo(const ResourcesModelViewController& bar);
LevelProgressBar& DefaultLevelBar(const ResourcesModelViewController& bar);

}  // namespace game::ui::testing
