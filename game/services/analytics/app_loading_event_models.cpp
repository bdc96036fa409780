/*
 * Turns start-up progress and application state into analytics models. Factories read the live
 * sources, such as the reload counter, the inventory or the frame-rate monitor, when Create is
 * called and store the values in the model; GetParameters later lists them in a fixed order. The
 * exception is "come_from", which is read from the clock each time the parameters are built. User
 * properties instead give name and value pairs, and those for tests get both from one parser that
 * splits the full test name.
 */
#include "game/services/analytics/app_loading_event_models.h"

#include "game/networking/global_config.h"
#include "game/services/location_loading/location_loading_strategy.h"
#include "game/services/performance/performance_monitor.h"
#include "libs/foundation/log.h"
#include "platform/engine/application.h"
#include "platform/engine/time.h"
#include "platform/system/exceptions.h"

namespace game::services::analytics {

namespace {
// Real seconds since the application started, as the 32-bit value the events send.
float AppLoadingSecondsSinceStart() { return static_cast<float>(platform::engine::Time::realtimeSinceStartup()); }
}  // namespace

// Milestones override GetEventName and so never get here through their name; a phase model has to
// override this method, or asking for its name throws.
std::string BaseAppLoadingAnalyticModel::BaseName() const {
  throw platform::NotImplementedException();
}

std::string BaseAppLoadingAnalyticModel::Ending() const {
  // This asks whether the optional holds a value, not whether that value is true. A phase that has
  // started holds false and must pass this check: "ui_build" with false becomes "ui_build_start",
  // and with no value there is no ending at all.
  if (!IsCompleted) return "";
  return *IsCompleted ? "_end" : "_start";
}

SdkParameters BaseAppLoadingAnalyticModel::GetParameters() const {
  // Two calls on the same model can give different "come_from" values, while Reload stays as it
  // was when the model was made.
  return {FloatParam("come_from", AppLoadingSecondsSinceStart()), IntParam("Reload", Reload)};
}

LocationLoadingAnalyticsModel::StartEndEventFactory::StartEndEventFactory(
    std::shared_ptr<startup::ReloadCounter> reloadCounter,
    std::shared_ptr<location_loading::ILocationLoadingStrategy> locationLoadingStrategy)
    : reloadCounter_(std::move(reloadCounter)), locationLoadingStrategy_(std::move(locationLoadingStrategy)) {}

std::shared_ptr<LocationLoadingAnalyticsModel> LocationLoadingAnalyticsModel::StartEndEventFactory::Create(
    bool completed) {
  // Both the reload count and the level are read on each call, so the start and end models of one
  // load can differ if either changes in between.
  return std::make_shared<LocationLoadingAnalyticsModel>(reloadCounter_->ReloadCount(), completed,
                                                         locationLoadingStrategy_->LevelInProgress());
}

std::string ToString(LoadingPlaces place) {
  switch (place) {
    case LoadingPlaces::Startup:
      return "Startup";
  }
  // Reached only by a value without a case above. The event is still made, with the number as its
  // place, so an unnamed place costs a warning and not the event.
  const auto number = std::to_string(static_cast<int32_t>(place));
  Orvendal::Logger::Log::Warn("[LoadingPlaces] Loading place {0} has no name.", number);
  return number;
}

SdkParameters LoadingStartedAnalyticModel::GetParameters() const {
  // The location and stars it carries stay behind.
  return {IntParam("loading_id", LoadingId), TextParam("loading_place", LoadingPlace)};
}

std::shared_ptr<LoadingStartedAnalyticModel> LoadingStartedAnalyticModel::Factory::Create(int32_t loadingId,
                                                                                         LoadingPlaces loadingPlace) {
  auto model = std::make_shared<LoadingStartedAnalyticModel>(loadingId, ToString(loadingPlace));
  // The constructor takes only the id and the place, so the location and stars are filled in
  // afterwards, before anyone else holds the model.
  PlayerStatePropertySets::AddLocationAndStars(*model, *inventory_);
  return model;
}

SdkParameters LoadingCompletedAnalyticModel::GetParameters() const {
  // The model passes itself as the source of the inventory values, so they must have been set by
  // then, as the factory does before it returns the model.
  return WithUserInventoryParams({IntParam("loading_id", LoadingId), TextParam("loading_place", LoadingPlace),
                                  FloatParam("time_spent", TimeSpent)},
                                 *this);
}

std::shared_ptr<LoadingCompletedAnalyticModel> LoadingCompletedAnalyticModel::Factory::Create(
    int32_t loadingId, LoadingPlaces loadingPlace, float timeSpent) {
  auto model = std::make_shared<LoadingCompletedAnalyticModel>(loadingId, ToString(loadingPlace), timeSpent);
  PlayerStatePropertySets::AddLocationAndStars(*model, *inventory_);
  return model;
}

SdkParameters UIGameEnteredAnalyticModel::GetParameters() const {
  return WithUserInventoryParams({BoolParam("is_from_tray", IsFromTray), BoolParam("is_push_opened", IsPushOpened),
                                  FloatParam("total_loading_time", TotalLoadingTime),
                                  FloatParam("download_time", DownloadTime), FloatParam("loading_time", LoadingTime)},
                                 *this);
}

// The sources are listed in the order PlayerStateSources takes them, which is not the parameter
// order: boosters is the fourth parameter here but the last source. Keep this in mind when adding
// a source to either list.
UIGameEnteredAnalyticModel::Factory::Factory(std::shared_ptr<player_state::UserInventory> inventory,
                                             std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure,
                                             std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod,
                                             std::shared_ptr<player_state::IBoostersService> boosters,
                                             std::shared_ptr<player_state::DuelStateModel> duelState,
                                             std::shared_ptr<player_state::ICardsSystem> cards)
    : sources_{std::move(inventory), std::move(equippedLure), std::move(equippedRod),
               std::move(duelState), std::move(cards),        std::move(boosters)} {}

std::shared_ptr<UIGameEnteredAnalyticModel> UIGameEnteredAnalyticModel::Factory::Create() {
  // The clock is read once so that the total and the loading time are exactly equal; two reads
  // could differ slightly.
  const float secondsSinceStart = AppLoadingSecondsSinceStart();
  auto model = std::make_shared<UIGameEnteredAnalyticModel>(secondsSinceStart, secondsSinceStart);
  // Copies the player state into the model now, so later changes to the inventory or the equipped
  // cards call for a new model.
  PlayerStatePropertySets::AddFullPlayerState(*model, sources_);
  return model;
}

PerformanceUserPropertyAnalyticModel::Factory::Factory(std::shared_ptr<performance::PerformanceMonitor> monitor)
    : monitor_(std::move(monitor)) {}

std::shared_ptr<PerformanceUserPropertyAnalyticModel> PerformanceUserPropertyAnalyticModel::Factory::Create() {
  // The model keeps this one reading; a fresh value needs another Create.
  return std::make_shared<PerformanceUserPropertyAnalyticModel>(monitor_->AverageFps());
}

SdkSyncedUserPropertyAnalyticModel::Factory::Factory(
    std::shared_ptr<networking::IGlobalConfigBalancingProvider> balancing)
    : balancing_(std::move(balancing)) {}

std::shared_ptr<SdkSyncedUserPropertyAnalyticModel> SdkSyncedUserPropertyAnalyticModel::Factory::Create() {
  // The test id ends up in the property name and the rest in its value: a player group "12_b"
  // gives "player_group_12" with the value "b".
  auto [testName, group] =
      ABTestUserPropertyParser::ParseToFinalProperties("player_group", balancing_->GlobalConfig()->PlayerGroup());
  std::string store = platform::engine::Application::installerName();
  if (store.empty()) store = "editor";
  return std::make_shared<SdkSyncedUserPropertyAnalyticModel>(std::move(testName), std::move(group),
                                                              std::move(store));
}

std::shared_ptr<StorageInitializedUserPropertyAnalyticModel> StorageInitializedUserPropertyAnalyticModel::Factory::
    Create(std::string branchName) {
  // Same split as for the player group: a branch "7_new_prices" gives "storage_branch_7" with the
  // value "new_prices".
  auto [testName, branch] = ABTestUserPropertyParser::ParseToFinalProperties("storage_branch", branchName);
  return std::make_shared<StorageInitializedUserPropertyAnalyticModel>(std::move(testName), std::move(branch));
}

std::pair<std::string, std::string> ABTestUserPropertyParser::ParseToFinalProperties(
    const std::string& titlePrefix, const std::string& testFullName) {
  // Only the first underscore splits the name, so the value may contain more of them. An empty
  // name has none and gives the bare prefix with an empty value.
  const auto firstSeparator = testFullName.find('_');
  if (firstSeparator == std::string::npos) return {titlePrefix, testFullName};
  // The first part is the test id; the rest, joined again, is the value.
  const std::string testId = testFullName.substr(0, firstSeparator);
  // A name that starts with an underscore has an empty id, and the prefix is then used without a
  // trailing underscore: "_b" gives the prefix and "b".
  std::string name = testId.empty() ? titlePrefix : titlePrefix + "_" + testId;
  // When the underscore is the last character, substr starts exactly at the end of the text, which
  // is allowed and gives an empty value: "12_" yields the prefix with "_12" and "".
  return {std::move(name), testFullName.substr(firstSeparator + 1)};
}

}  // namespace game::services::analytics
