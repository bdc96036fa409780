#pragma once
// Fakes for what the shop, the hub and the menu presenters call of the
// subsystems not built yet: a popup navigator that records what it is asked
// to show, the menu balancing, the localisation and the shop's server side.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/networking/localisation_data_provider.h"
#include "game/services/ads/testing/ads_service_double.h"
#include "game/services/balancing/balancing_families.h"
#include "game/fishing/shop_faces.h"
#include "game/player_state/shop_items.h"
#include "game/networking/generic_popup_model.h"
#include "game/ui/testing/duel_flow_doubles.h"
#include "game/ui/popup_service.h"
#include "game/ui/screens_neighbours.h"
#include "libs/protocol_client/operation_exception.h"

namespace game::fishing::testing {

// A flat copy of one popup request. RecordingNavigator fills it by position, so the order of the
// fields must match the list in ShowPopup.
struct ShownPopup {
  ui::QuellbayPopups id;
  std::optional<state_machine::FishingGameStates> returnBackState;
  int layer = 0;
  bool skipStateSwitching = false;
  bool clearOnShow = false;
  bool clearOnClose = false;
  std::any model;

  // The cast needs exactly this pointer type; a request holding another model throws
  // std::bad_any_cast, which fails the test.
  std::shared_ptr<networking::GenericPopupModel> Generic() const {
    return std::any_cast<std::shared_ptr<networking::GenericPopupModel>>(model);
  }
};

using Log = std::vector<std::string>;

// Writes each invitation asked for, by the fishing state, and keeps its
// accept action.
class LoggingDuelPopups final : public ui::IDuelPopupService {
 public:
  explicit LoggingDuelPopups(Log& log) : log_(log) {}
  // The action is kept but not run, so the test plays the player who accepts. A later request
  // replaces the earlier action.
  void TryShowQueuedPopup(state_machine::FishingGameStates state, std::function<void()> goToDuel) override {
    log_.push_back("TryShowQueuedPopup " + state_machine::ToString(state));
    accept = std::move(goToDuel);
  }
  void ForceHidePopup() override { log_.push_back("ForceHidePopup"); }
  std::function<void()> accept;

 private:
  Log& log_;
};

// Records only the start of a duel and inherits the rest. The enums are written as numbers, so
// type 1 from source 1 reads "BeginDuel 1 1".
class LoggingDuelFlow final : public ui::testing::StillDuelFlowManager {
 public:
  explicit LoggingDuelFlow(Log& log) : log_(log) {}
  void BeginDuel(::Common::Base::Types::Enums::DuelType type, ui::DuelStartSource source) override {
    log_.push_back("BeginDuel " + std::to_string(static_cast<int>(type)) + " " + std::to_string(static_cast<int>(source)));
  }

 private:
  Log& log_;
};

class RecordingNavigator final : public ui::IQbPopupNavigator {
 public:
  // Reads the navigation at the time of the call, so it must not be null. The caller gets a null
  // popup back and cannot use the result as a real one.
  std::shared_ptr<ui::IPopup> ShowPopup(ui::QuellbayPopups id, std::shared_ptr<const ui::FishingPopupNavigation> navigation,
                                        const std::any& model) override {
    Shown.push_back({id, navigation->ReturnBackStates(), navigation->Layer(), navigation->SkipStateSwitching(),
                     navigation->ClearPopupStackOnShow(), navigation->ClearPopupStackOnClose(), model});
    return nullptr;
  }
  void BindCustomNavigation(const std::shared_ptr<ui::IPopup>&, std::shared_ptr<const ui::FishingPopupNavigation>) override {}

  std::vector<ShownPopup> Shown;
};

// Gives fixed answers: the main button leads to a Simple duel and every other button to a Master
// one.
class FakeMenuBalancing final : public services::balancing::IMenuBalancingProvider {
 public:
  using DuelType = ::Common::Base::Types::Enums::DuelType;
  using ButtonType = ::Common::Base::Types::Enums::ButtonType;
  DuelType GetDuelTypeByPriority(ButtonType buttonType) const override {
    return buttonType == ButtonType::MainButton ? DuelType::Simple : DuelType::Master;
  }
  DuelType MainDuelType() const override { return DuelType::Simple; }
  std::string GetPrivatePolicyLink() const override { return "https://example.test/privacy"; }
  std::string GetTermsOfUseLink() const override { return "https://example.test/terms"; }
};

// Every key reads as itself in brackets, so a test sees it went through.
class BracketLocalisation final : public networking::ILocalisationDataProvider {
 public:
  std::string GetTutorialText(const std::string& key) const override { return "<" + key + ">"; }
  std::string GetLocalisedKey(const std::string& key) const override { return "<" + key + ">"; }
};

// Keeps a single value that both the test and the strategy read and write, so a test can request a
// category beforehand and see the chosen one afterwards.
class FakeShopCategory final : public ui::IShopModel {
 public:
  ui::ShopCategory InitialCategory() const override { return Category; }
  void SetInitialCategory(ui::ShopCategory category) override { Category = category; }
  ui::ShopCategory Category;
};

// Answers each purchase as scripted: nothing set buys it.
class ScriptedShopService final : public fishing::IShopService {
 public:
  // The call is recorded before the refusal is thrown. As this is a coroutine, the exception goes
  // into the task and reaches the code that awaits it. On success the item is marked as purchased.
  platform::async::Task<> BuyItem(std::shared_ptr<player_state::ShopItemModel> item) override {
    Calls.push_back("BuyItem " + std::to_string(item->Id));
    if (FailWithCode) throw Orvendal::Protocol::CustomOperations::OperationException<>("not enough coins", *FailWithCode);
    item->SetIsPurchased(true);
    co_return;
  }
  // Behaves like BuyItem with its own refusal text; the separate name in Calls shows which route a
  // purchase took.
  platform::async::Task<> ClaimFreeItem(std::shared_ptr<player_state::ShopItemModel> item) override {
    Calls.push_back("ClaimFreeItem " + std::to_string(item->Id));
    if (FailWithCode) throw Orvendal::Protocol::CustomOperations::OperationException<>("already claimed", *FailWithCode);
    item->SetIsPurchased(true);
    co_return;
  }
  // Stays set once given, so each later purchase is refused too until the test resets it.
  std::optional<int16_t> FailWithCode;
  std::vector<std::string> Calls;
};

// By default an ad is available and completes. Availability does not block ShowRewardedAsync, so
// it is up to the caller to stop after a failed check, and Calls shows whether it did.
class ScriptedAds final : public services::ads::testing::AdsServiceDouble {
 public:
  platform::async::Task<services::ads::AdAvailabilityState> CheckAvailableAsync(const services::ads::AdPlacement& placement,
                                                                               platform::async::CancellationToken,
                                                                               bool sendAnalytics) override {
    // The suffix records the flag, so a check made without analytics would read differently.
    Calls.push_back("Check " + placement.Id + (sendAnalytics ? " analytics" : ""));
    co_return Availability;
  }
  platform::async::Task<services::ads::AdShowState> ShowRewardedAsync(const services::ads::AdPlacement& placement,
                                                                     platform::async::CancellationToken) override {
    Calls.push_back("Show " + placement.Id);
    co_return Result;
  }
  void LaunchTestSuite() override { Calls.push_back("TestSuite"); }

  services::ads::AdAvailabilityState Availability = services::ads::AdAvailabilityState::Available;
  services::ads::AdShowState Result = services::ads::AdShowState::Completed;
  std::vector<std::string> Calls;
};

}  // namespace game::fishing::testing
