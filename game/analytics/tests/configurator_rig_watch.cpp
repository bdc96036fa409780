// The rig's record of what reaches the bus: one short line per model.
#include <sstream>
#include <string>
#include <type_traits>

#include "game/analytics/tests/configurator_rig.h"
#include "game/services/analytics/app_loading_event_models.h"
#include "game/services/analytics/duel_event_models.h"
#include "game/services/analytics/economy_event_models.h"
#include "game/services/analytics/item_event_models.h"
#include "game/services/analytics/sdk_providers.h"
#include "platform/di/signal_bus.h"

namespace game::analytics::configurator_testing {

namespace an = services::analytics;

namespace {

// Marks an absent value visibly, so a line shows the difference between a name that was not set
// and one that is empty.
std::string Text(const std::optional<std::string>& text) { return text ? *text : "<missing>"; }

// Joins the pairs as name=value with single spaces, in the order the data yields them. A text
// value x under a and a float 1.5 under b give "a=x b=1.500000", since std::to_string writes six
// decimals.
std::string PropertyText(const an::UserPropertyData& data) {
  std::string out;
  for (const auto& [name, value] : data) {
    // The separator goes in front of each pair but the first, so there is no trailing space and
    // empty data gives an empty string.
    if (!out.empty()) out += " ";
    out += name + "=";
    // Text is tried first and the rest is read as float; std::get throws std::bad_variant_access
    // if the value holds another type.
    if (const auto* text = std::get_if<std::string>(&value)) out += *text;
    else out += std::to_string(std::get<float>(value));
  }
  return out;
}

}  // namespace

// Declares each signal on the new bus and subscribes one recorder to it. A model that a
// configurator starts to fire needs an entry here, or it leaves no line.
void ConfiguratorRig::Watch() {
  auto& bus = *bus_;
  // The tag carries only a type: std::type_identity lets a generic lambda receive the model type
  // as an ordinary argument, without constructing a model.
  auto watch = [&](auto tag, auto describe) {
    using Model = typename decltype(tag)::type;
    // Declared before the subscription, and once per model type for each bus, which is why Restart
    // makes a new bus before calling Watch again.
    bus.DeclareSignal<Model>();
    // describe is captured by value because the lambdas passed in are gone when Watch returns. The
    // recorder also keeps this, so its subscription is held in watches_, which belongs to the rig.
    // Lines are appended as models arrive, which gives the firing order.
    watches_.push_back(bus.Subscribe<Model>([this, describe](const Model& model) { lines_.push_back(describe(model)); }));
  };
  // Fits models that offer GetEventName; those with GetName are given their own lambdas below.
  // Only the name is recorded, so a wrong field in such a model does not change its line.
  auto named = [](const auto& model) { return model.GetEventName(); };
  watch(std::type_identity<an::LoginEvent>{}, [](const an::LoginEvent&) { return std::string("login"); });
  watch(std::type_identity<an::PlayButtonTapAnalyticModel>{}, named);
  watch(std::type_identity<an::LocationLoadingAnalyticsModel>{}, named);
  watch(std::type_identity<an::LoadSceneBundleAnalyticsModel>{}, named);
  watch(std::type_identity<an::UiBuildAnalyticsModel>{}, named);
  watch(std::type_identity<an::FinalPassAnalyticsModel>{}, named);
  watch(std::type_identity<an::WaitForSceneReadyAnalyticsModel>{}, named);
  watch(std::type_identity<an::InitCardSystemAnalyticsModel>{}, named);
  // Two models share the level_up prefix. Reaching level 7 gives "level_up 7" from this one, while
  // the next writes the fixed text "level_up boosters", so a test can check each separately.
  watch(std::type_identity<an::LevelUpgradeAnalyticsModel>{},
        [](const an::LevelUpgradeAnalyticsModel& m) { return "level_up " + std::to_string(m.level); });
  watch(std::type_identity<an::LevelUpAnalyticsModel>{}, [](const an::LevelUpAnalyticsModel&) { return std::string("level_up boosters"); });
  watch(std::type_identity<an::CurrencyAccrualAnalyticsModel>{}, [](const an::CurrencyAccrualAnalyticsModel& m) {
    return "earn " + m.CurrencyName + " " + std::to_string(m.CurrencyAmount) + " " + m.Source;
  });
  watch(std::type_identity<an::DuelStartAnalyticsModel>{}, [](const an::DuelStartAnalyticsModel& m) { return m.GetName(); });
  // Fixed text proves only that the model was fired and when; its contents have to be checked
  // elsewhere.
  watch(std::type_identity<an::StartProgressionAnalyticsModel>{},
        [](const an::StartProgressionAnalyticsModel&) { return std::string("progression start"); });
  watch(std::type_identity<an::DuelResultAnalyticsModel>{}, [](const an::DuelResultAnalyticsModel& m) { return m.GetName(); });
  watch(std::type_identity<an::EndProgressionAnalyticsModel>{},
        [](const an::EndProgressionAnalyticsModel&) { return std::string("progression end"); });
  // An absent chest name shows as the marker from Text, so the line keeps its two parts.
  watch(std::type_identity<an::ChestOpenEndAnalyticModel>{},
        [](const an::ChestOpenEndAnalyticModel& m) { return m.GetName() + " " + Text(m.ChestName); });
  // The resources are appended in the order the model holds them. One purchase paid with 5 of a
  // currency c ends in "x1 c=5"; with no resources the line stops after the amount.
  watch(std::type_identity<an::VirtualCurrencyPaymentAnalyticsModel>{}, [](const an::VirtualCurrencyPaymentAnalyticsModel& m) {
    std::string out = "spend " + m.PurchaseId + " " + m.SpendingCategory + " x" + std::to_string(m.PurchaseAmount);
    for (const auto& [currency, amount] : m.Resources) out += " " + currency + "=" + std::to_string(amount);
    return out;
  });
  watch(std::type_identity<an::ItemUpgradeAnalyticModel>{}, [](const an::ItemUpgradeAnalyticModel& m) {
    return m.GetName() + " " + std::to_string(m.ItemId) + " " + m.ItemTypeName + " from " + Text(m.Source);
  });
  watch(std::type_identity<an::ChestRewardReceivedAnalyticModel>{}, [](const an::ChestRewardReceivedAnalyticModel& m) {
    return m.GetName() + " " + m.ChestType + " " + Text(m.ChestName) + " " + std::to_string(m.BucksUsed);
  });
  watch(std::type_identity<an::PerformanceUserPropertyAnalyticModel>{},
        [](const an::PerformanceUserPropertyAnalyticModel&) { return std::string("fps_now"); });
  watch(std::type_identity<an::StorageSyncedAnalyticModel>{}, named);
  watch(std::type_identity<an::SdkSyncedUserPropertyAnalyticModel>{},
        [](const an::SdkSyncedUserPropertyAnalyticModel&) { return std::string("sdk synced property"); });
  watch(std::type_identity<an::InventorySyncedAnalyticModel>{}, named);
  watch(std::type_identity<an::BaseDataGotAnalyticModel>{}, named);
  watch(std::type_identity<an::AdditionalDataGotAnalyticModel>{}, named);
  watch(std::type_identity<an::AssetCatalogInitedAnalyticModel>{}, named);
  watch(std::type_identity<an::GameEnteredAnalyticModel>{}, named);
  // The loading id is written by both the started and the completed line, so a test can match the
  // two ends of one loading.
  watch(std::type_identity<an::LoadingStartedAnalyticModel>{}, [](const an::LoadingStartedAnalyticModel& m) {
    return m.GetName() + " " + std::to_string(m.LoadingId) + " " + m.LoadingPlace;
  });
  watch(std::type_identity<an::LoadingCompletedAnalyticModel>{}, [](const an::LoadingCompletedAnalyticModel& m) {
    // A stream is used because its default format drops trailing zeros: 2.5 is written as "2.5s",
    // where std::to_string would give "2.500000s". Expected lines depend on this format and on its
    // six significant digits.
    std::ostringstream seconds;
    seconds << m.TimeSpent;
    return m.GetName() + " " + std::to_string(m.LoadingId) + " " + m.LoadingPlace + " " + seconds.str() + "s";
  });
  watch(std::type_identity<an::UIGameEnteredAnalyticModel>{}, [](const an::UIGameEnteredAnalyticModel& m) { return m.GetName(); });
  // Writes the whole property set after the prefix, so an added or renamed property changes the
  // line and the tests that expect it.
  watch(std::type_identity<an::StorageInitializedUserPropertyAnalyticModel>{},
        [](const an::StorageInitializedUserPropertyAnalyticModel& m) { return "branch " + PropertyText(m.GetData()); });
}

}  // namespace game::analytics::configurator_testing
