/*
 * Builds a free chest model whose collaborators stay reachable as members of the test class, so a
 * test can change an ad result, queue a reply or move the clock after the model exists and then
 * read what was recorded. SetUp prepares the chests' fixture, the preferences, the inventory and
 * the clock; Make then wires a model to them, and the test gives it an offer through Setup. Models
 * made in one test share these members, so their recordings and stored counts add up unless the
 * test clears them.
 */
#pragma once
// The free chest model over the chests' fixture: the opening model and the
// ad service as recording doubles, the offer and opening replies, the game
// clock set to a second and the inventory's free-chest counter moved by
// hand. Shared by the model's and the presenter's tests.
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/features/chests/free_chest/free_chest_model.h"
#include "game/features/chests/free_chest/free_chest_network_handler.h"
#include "game/features/chests/free_chest/free_chest_settings.h"
#include "game/features/chests/tests/chests_fixture.h"
#include "game/networking/testing/counting_game_session.h"
#include "game/services/ads/testing/ads_service_double.h"
#include "platform/async/cancellation.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "shared_model/protocol/request_and_response/chest_shop_records.h"

namespace game::features::chests::testing {

namespace ps = player_state;
namespace ads = services::ads;
namespace Records = ::Common::Protocol::RequestAndResponse;
using ::Common::Base::Types::Enums::CurrencyItemType;
using Orvendal::Common::CustomDate;
using Prices = std::optional<std::vector<ItemValue>>;

// Chest 1 of the fixture's tables.
constexpr int16_t FreeChest = 1;

// Keeps what an opening hands on through the table id overload of ChestReceived. The location and
// doubling calls do nothing, and the overload taking a chest record fails the test.
class RecordedOpenings final : public ps::IChestRewardModel {
 public:
  struct Opened {
    int16_t ChestId;
    ps::ChestRewards Rewards;
    ps::ChestSource Source;
    // Lets a test compare the whole list of openings at once, order and number included.
    bool operator==(const Opened&) const = default;
  };
  void ReceiveLocationReward(int16_t, const std::string&) override {}
  platform::async::Task<> ReceiveLocationRewardAsync(int16_t, std::string, bool) override { co_return; }
  void RewardClaimed() override {}
  void ChestReceived(int16_t chestId, ps::ChestRewards rewards, ps::ChestSource source, std::optional<state_machine::FishingGameStates>,
                     int32_t, ps::ChestOpenSource) override {
    opened.push_back({chestId, std::move(rewards), source});
  }
  void ChestReceived(const ps::ChestData&, ps::ChestRewards, ps::ChestSource, std::optional<state_machine::FishingGameStates>, int32_t,
                     ps::ChestOpenSource) override {
    ADD_FAILURE() << "the free chest is handed over by its table id";
  }
  platform::async::Task<> DoubleAndStoreReward() override { co_return; }
  std::vector<Opened> opened;
};

class ScriptedAds final : public ads::testing::AdsServiceDouble {
 public:
  platform::async::Task<ads::AdAvailabilityState> CheckAvailableAsync(const ads::AdPlacement& placement,
                                                                      platform::async::CancellationToken, bool sendAnalytics) override {
    // Logged before the failure is raised, so a check that fails still shows among the calls. The
    // suffix tells a check with analytics from one without.
    calls.push_back("check " + placement.Id + (sendAnalytics ? " analytics" : ""));
    // Rethrown inside the coroutine, so the caller meets it through the task, as with a real
    // failed check.
    if (checkFailure) std::rethrow_exception(checkFailure);
    co_return available;
  }
  platform::async::Task<ads::AdShowState> ShowRewardedAsync(const ads::AdPlacement& placement, platform::async::CancellationToken) override {
    calls.push_back("show " + placement.Id);
    co_return shown;
  }
  // No ad is there unless a test says so, while one that is shown counts as watched to the end.
  ads::AdAvailabilityState available = ads::AdAvailabilityState::Unavailable;
  ads::AdShowState shown = ads::AdShowState::Completed;
  std::exception_ptr checkFailure;
  Strings calls;
};

// The time is in seconds of the game clock, as the server sends it, before the model adds its own
// extra wait.
inline Records::UserFreeChestInfoGetResponse Offer(int16_t chestId, int32_t availableAt) {
  Records::UserFreeChestInfoGetResponse offer;
  offer.ChestId = chestId;
  offer.AvailableAt = availableAt;
  return offer;
}

inline Records::UserFreeChestOpenResponse Granted(std::vector<ItemValue> rewards) {
  Records::UserFreeChestOpenResponse reply;
  reply.Rewards = std::move(rewards);
  return reply;
}

class FreeChestModelTest : public ChestsTest {
 protected:
  // The base set-up goes first because it installs a store of its own, which the next step
  // replaces. The clock is set last and before a test calls Make: a model takes its creation time
  // as the last opening when the store has none, so 900 is the base of the elapsed seconds
  // expected in the tests.
  void SetUp() override {
    ChestsTest::SetUp();
    // In place of the balancing fixture's own store, which its tear-down removes.
    platform::storage::PreferencesHolder::Install(preferences);
    Build();
    At(900);
  }

  std::shared_ptr<FreeChestModel> Make() {
    auto model = std::make_shared<FreeChestModel>(std::make_shared<FreeChestNetworkHandler>(provider), inventory, openings, settings,
                                                  localisation, facade, session, journal, ads, cancellation);
    // Captures a raw pointer because the model owns this handler; a shared pointer would make the
    // model keep itself alive. The handler is added before Setup, so the announcements Setup makes
    // are recorded too.
    model->OnChestAvailable.Add([this, raw = model.get()] { availability.push_back(raw->IsChestAvailable()); });
    return model;
  }
  // The game clock at that second.
  void At(int32_t second) { clock->Set(CustomDate::DateTimeFromSeconds(second)); }
  // One change of the counter, one announcement.
  void FreeChestCounter(int32_t value) {
    inventory->UpdateItemCount(ps::UserInventory::PersonalId(ps::PersonalItemType::FreeChestAvailable), value);
  }

  // A fresh store per test, so counts and times written by one test do not reach the next.
  std::shared_ptr<platform::storage::MemoryPreferences> preferences = std::make_shared<platform::storage::MemoryPreferences>();
  std::shared_ptr<RecordedOpenings> openings = std::make_shared<RecordedOpenings>();
  std::shared_ptr<FreeChestSettings> settings = std::make_shared<FreeChestSettings>();
  std::shared_ptr<networking::testing::CountingGameSession> session = std::make_shared<networking::testing::CountingGameSession>();
  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  std::shared_ptr<platform::async::CancellationTokenSource> cancellation = std::make_shared<platform::async::CancellationTokenSource>();
  // One value per announcement, read from the model at that moment, for models made through Make.
  std::vector<bool> availability;
};

inline const ItemValue AdPrice{CurrencyItemType::Ad, 1};
inline const ItemValue HardPrice{CurrencyItemType::Hard, 20};

}  // namespace game::features::chests::testing
