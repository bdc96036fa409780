/*
 * Runs casts, sonar casts and pulls through whichever handler accepts the player's successful
 * catch count, and records the results in the fishing state model. Each operation reads the count,
 * awaits a handler, awaits its answer and only then applies it; exceptions from these steps all
 * end in Fail, which reports them and optionally rethrows. The rest picks between the base and the
 * duel model, by asking the duel state each time a model is requested.
 */
#include "game/fishing/round/fishing_model.h"

#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/fishing/radar/radar_result.h"
#include "game/networking/operation_failure.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "platform/system/type_name.h"

namespace game::fishing {

namespace sm = game::state_machine;
using player_state::FishRadarStats;
using player_state::FishRewards;
using player_state::FishStats;

FishingModel::FishingModel(std::shared_ptr<player_state::UserInventory> userInventory,
                           std::shared_ptr<IFishingHandler> hardcodedFishingHandler,
                           std::shared_ptr<IFishingHandler> networkingFishingHandler,
                           std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                           std::shared_ptr<radar::IRadarResultData> radarResultData)
    : _userInventory(std::move(userInventory)),
      _hardcodedFishingHandler(std::move(hardcodedFishingHandler)),
      _networkingFishingHandler(std::move(networkingFishingHandler)),
      _fishingStateModel(std::move(fishingStateModel)),
      _radarResultData(std::move(radarResultData)) {}

float FishingModel::MinigameProbability() const { return _radarResultData->ProbabilityResult().Probability; }

// The scripted handler is asked first, so it wins when both would accept; the networking one is
// not asked at all then. The message is a format whose {0} becomes the count.
platform::async::Task<std::shared_ptr<IFishingHandler>> FishingModel::GetFishingHandlerAsync(int32_t successfulFishings,
                                                                                             const char* exceptionMessage) {
  // Awaited apart from the test: g++ 12 mishandles a co_await inside a condition.
  const bool scripted = co_await _hardcodedFishingHandler->CanHandleFish(successfulFishings);
  if (scripted) co_return _hardcodedFishingHandler;
  const bool networking = co_await _networkingFishingHandler->CanHandleFish(successfulFishings);
  if (networking) co_return _networkingFishingHandler;
  // The operations call this inside their try blocks, so a missing handler goes through Fail like
  // any other error.
  throw platform::InvalidOperationException(platform::FormatText(exceptionMessage, successfulFishings));
}

// Operation failures go to the state model, whichever operation they came from; everything else is
// only logged under the given name. Call it with a captured exception, as the rethrow needs one.
void FishingModel::Fail(const char* name, const std::exception_ptr& failure, bool throwException) {
  if (networking::AsOperationFailure(failure))
    _fishingStateModel->ProcessFailedRodPull(failure);
  else
    platform::engine::EngineLog::LogError(platform::FormatText("{0} Fail! error: {1}", name, failure));
  // Comes last, so the failure has been reported even when the caller gets the exception as well.
  if (throwException) std::rethrow_exception(failure);
}

namespace {
constexpr const char* kCastMessage = "No fish provider can handle cast. Successful fishing count = {0}";
}  // namespace

// With throwException false a failure comes back as default FishRadarStats, which the return value
// alone does not mark as a failure. The success path returns from inside the try, so the code
// after the catch runs only on failure.
platform::async::Task<FishRadarStats> FishingModel::CastSonarAsync(bool isNextFish, float probability, bool throwException) {
  std::exception_ptr failure;
  try {
    const int32_t count = _userInventory->GetFishingSuccessCount();
    auto handler = co_await GetFishingHandlerAsync(count, kCastMessage);
    co_return co_await handler->GetFishSonar(count, isNextFish, probability);
  } catch (...) {
    failure = std::current_exception();
  }
  Fail("UserSonarInfoGetOperation", failure, throwException);
  co_return FishRadarStats{};
}

platform::async::Task<FishStats> FishingModel::CastRodAsync(bool resetSonar, bool throwException) {
  std::exception_ptr failure;
  try {
    // Read once, so the handler is chosen and called with the same count even if the inventory
    // changes during an await.
    const int32_t count = _userInventory->GetFishingSuccessCount();
    auto handler = co_await GetFishingHandlerAsync(count, kCastMessage);
    const FishStats stats = co_await handler->GetFish(count, MinigameProbability(), resetSonar);
    // The state model is touched only after the handler has delivered a fish, so a failed request
    // does not mark fishing as started.
    _fishingStateModel->ProcessFishingStarted();
    _fishingStateModel->SetFromFishStats(stats);
    co_return stats;
  } catch (...) {
    failure = std::current_exception();
  }
  Fail("RodThrowOperation", failure, throwException);
  co_return FishStats{};
}

// Asks the handler to repeat the throw and leaves the fishing state alone on success.
platform::async::Task<> FishingModel::CastRodRetryAsync(bool throwException) {
  std::exception_ptr failure;
  try {
    const int32_t count = _userInventory->GetFishingSuccessCount();
    auto handler = co_await GetFishingHandlerAsync(count, kCastMessage);
    co_await handler->RodThrowRetry();
    co_return;
  } catch (...) {
    failure = std::current_exception();
  }
  Fail("UserRodThrowRetryOperation", failure, throwException);
}

// Two requests in sequence: the pull brings the rewards, the report follows. If the report fails,
// the rewards are already in the state model and FishDataGot is true, but PullReported stays false
// and the caller gets the exception or empty rewards.
platform::async::Task<FishRewards> FishingModel::PullRodAsync(bool successful, bool throwException) {
  std::exception_ptr failure;
  try {
    const int32_t count = _userInventory->GetFishingSuccessCount();
    // Both flags are cleared before the first await, so values from the previous pull are not
    // visible while this one is pending.
    _fishingStateModel->FishDataGot = false;
    _fishingStateModel->PullReported = false;
    auto puller = co_await GetFishingHandlerAsync(count, "No fish provider can handle pull. Successful fishing count = {0}");
    const FishRewards rewards =
        co_await puller->RodPull(count, successful, static_cast<double>(_fishingStateModel->ComboBonus),
                                 _fishingStateModel->PowerMoveActivations, MinigameProbability());
    if (successful)
      _fishingStateModel->ProcessSuccessfulRodPull(rewards);
    else
      _fishingStateModel->ProcessUnsuccessfulRodPull(rewards);
    _fishingStateModel->ProcessFishingEnded(successful);
    // Set after the rewards and the end of fishing are processed, so whoever sees the flag finds
    // the state up to date.
    _fishingStateModel->FishDataGot = true;
    // The handler is chosen anew for the report, but with the count read before the pull, so a
    // catch counted in between does not shift the choice.
    auto reporter =
        co_await GetFishingHandlerAsync(count, "No fish provider can handle pull report. Successful fishing count = {0}");
    co_await reporter->ReportRodPull(count, successful, _fishingStateModel->PowerMoveActivations,
                                     static_cast<double>(_fishingStateModel->ComboBonus), MinigameProbability());
    _fishingStateModel->PullReported = true;
    co_return rewards;
  } catch (...) {
    failure = std::current_exception();
  }
  Fail("RodPullOperation", failure, throwException);
  co_return FishRewards{};
}

sm::ModelType FishingModelTypeSelector::Select() {
  return _duelStateModel->IsInDuel().Value() ? sm::ModelType::Duel : sm::ModelType::Base;
}

// Indexes the models by kind at construction, so an unknown or repeated kind fails here and not at
// the first request.
FishingModelProvider::FishingModelProvider(const std::vector<std::shared_ptr<sm::IFishingModel>>& models,
                                           std::shared_ptr<sm::IFishingModelTypeSelector> selector)
    : _selector(std::move(selector)) {
  for (const auto& model : models) {
    sm::ModelType type;
    if (dynamic_cast<FishingModel*>(model.get()))
      type = sm::ModelType::Base;
    else if (dynamic_cast<sm::IDuelFishingModel*>(model.get()))
      type = sm::ModelType::Duel;
    else {
      // typeid on a reference to a polymorphic object yields its dynamic type, so the message
      // names the concrete class.
      const sm::IFishingModel& unsupported = *model;
      throw platform::InvalidOperationException("IFishingModel with type " + platform::DemangledName(typeid(unsupported)) +
                                                " is not supported");
    }
    // emplace leaves an existing entry alone and returns false in second, which exposes the
    // duplicate.
    if (!_models.emplace(type, model).second)
      throw platform::ArgumentException("An item with the same key has already been added. Key: " +
                                        std::to_string(static_cast<int32_t>(type)));
  }
}

// The selector is asked on every call, so a result kept by the caller does not follow a duel that
// starts or ends later.
std::shared_ptr<sm::IFishingModel> FishingModelProvider::GetFishingModel() { return GetFishingModel(_selector->Select()); }

std::shared_ptr<sm::IFishingModel> FishingModelProvider::GetFishingModel(sm::ModelType type) {
  const auto found = _models.find(type);
  // Reached when no model of that kind was passed to the constructor, for example a Duel request
  // when only the base model was given.
  if (found == _models.end())
    throw platform::KeyNotFoundException(platform::FormatText("IFishingModel by {0} was not found", static_cast<int32_t>(type)));
  return found->second;
}

}  // namespace game::fishing
