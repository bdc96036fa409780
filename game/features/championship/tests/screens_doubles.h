#pragma once
// What the championship screen and banner tests run over: the game clock
// on a fake device clock, the real championship holder with a running
// championship around the clock's now, a leaderboard holder set by hand,
// the page registry with every page the screens switch to, and key texts.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/networking/testing/table_texts.h"
#include "game/features/championship/data/championship_data.h"
#include "game/networking/localisation_data_provider.h"
#include "game/ui/screens_model.h"
#include "game/ui/testing/screens_test_rig.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"

namespace game::features::championship::testing {

class HandLeaderboard final : public IChampionshipLeaderboardData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<LeaderboardList>& Leaderboard() const override { return leaderboard; }
  const platform::reactive::IReadOnlyReactiveProperty<std::optional<int32_t>>& PlayerPosition() const override {
    return position;
  }
  platform::reactive::ReactiveProperty<LeaderboardList> leaderboard{nullptr};
  platform::reactive::ReactiveProperty<std::optional<int32_t>> position{std::nullopt};
};

// Frames, the log, crash reports, the preferences and the clock.
class ScreensTest : public ui::testing::UiTest {
 protected:
  ScreensTest() {
    for (const auto type : {ui::ScreenPageType::MainGame, ui::ScreenPageType::CardsMenu, ui::ScreenPageType::Championships,
                            ui::ScreenPageType::ChampionshipsRewards})
      layer->AddPage(std::make_shared<ui::testing::TestPage>(type));
  }

  ui::ScreenPageType ActivePage() const { return layer->ActivePageType().Value(); }

  // A championship running for `secondsLeft` more seconds (started an hour ago).
  Championship Running(int64_t uniqueIdentifier = 1000, double secondsLeft = 3600, std::string name = "Spring Cup") const {
    const platform::DateTime now = Quellbay::Utils::CustomDateTimeUtils::Now();
    Championship championship;
    championship.EventId = 3;
    championship.UniqueIdentifier = uniqueIdentifier;
    championship.ChampionshipInfo.EventName = std::move(name);
    championship.ChampionshipInfo.StartedAt = now.AddSeconds(-3600);
    championship.ChampionshipInfo.FinishedAt = now.AddSeconds(secondsLeft);
    return championship;
  }
  // The holder's status follows the times around the clock's now.
  void SetStatus(ChampionshipStatus status) {
    if (status == ChampionshipStatus::Empty) {
      data->SetCurrentChampionship(std::nullopt);
    } else {
      auto championship = Running();
      if (status == ChampionshipStatus::Pending) {
        championship.ChampionshipInfo.StartedAt = championship.ChampionshipInfo.FinishedAt;
        championship.ChampionshipInfo.FinishedAt = championship.ChampionshipInfo.FinishedAt.AddSeconds(3600);
      } else if (status == ChampionshipStatus::Completed) {
        championship.ChampionshipInfo.FinishedAt = championship.ChampionshipInfo.StartedAt.AddSeconds(60);
      }
      data->SetCurrentChampionship(championship);
    }
    ASSERT_EQ(data->CurrentChampionshipStatus().Value(), status);
  }
  void GiveReward() {
    ChampionshipResult result;
    result.EventId = 3;
    result.Place = 2;
    result.Reward = ItemValue{};
    data->SetChampionshipResult(result);
  }

  std::shared_ptr<platform::FakeDeviceClock> clock =
      std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2026, 5, 1, 12, 0, 0));
  platform::ScopedDeviceClock scopedClock{clock};
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  platform::sdk::ScopedCrashReporter crashes;
  std::shared_ptr<ChampionshipData> data = std::make_shared<ChampionshipData>();
  std::shared_ptr<HandLeaderboard> leaderboard = std::make_shared<HandLeaderboard>();
  std::shared_ptr<ui::ScreenDataLayer> layer = std::make_shared<ui::ScreenDataLayer>();
  std::shared_ptr<networking::testing::TableTexts> texts =
      std::make_shared<networking::testing::TableTexts>(std::map<std::string, std::string>{
          {"ChampionshipEnds", "Ends\nin:"}, {"ChampionshipHint", "Catch the targets"}});
};

}  // namespace game::features::championship::testing
