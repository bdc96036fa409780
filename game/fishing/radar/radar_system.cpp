/*
 * Plays one round as a coroutine stepped by frames. An unlock subscription keeps a flag that picks
 * between an immediate locked result and the full game. In the full game Shoot and the sweep loop
 * talk only through _isUpdateActive: Shoot clears it, and the loop sees that when its next frame
 * resumes. The grades are not returned to the loop but read from the targets' data after it ends,
 * so the data must still hold the last pass's values.
 */
#include "game/fishing/radar/radar_system.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "game/fishing/radar/probability_calculator.h"
#include "game/fishing/radar/radar_field.h"
#include "game/fishing/radar/radar_result.h"
#include "game/fishing/radar/radar_targets.h"
#include "game/fishing/radar/radar_unlocks.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/radar/radar_configs.h"
#include "platform/async/frame_awaitables.h"
#include "platform/system/exceptions.h"

namespace game::fishing::radar {

namespace async = platform::async;

namespace {

// The default validation, so that Shoot can call the held function without testing for an empty
// one, which would throw.
bool AllowEveryShot() { return true; }

}  // namespace

RadarSystem::RadarSystem(std::shared_ptr<IRadarUnlockData> unlockData, std::shared_ptr<IFieldModel> field,
                         std::shared_ptr<IRadarBoostersModel> boosters, std::shared_ptr<IMarkerModel> marker,
                         std::shared_ptr<ITargetsCollectionModel> targets, std::shared_ptr<ITargetsCollectionData> targetsData,
                         std::shared_ptr<IProbabilityCalculator> probabilityCalculator,
                         std::shared_ptr<IRadarResultModel> radarResult,
                         std::shared_ptr<services::balancing::IRadarBalancingProvider> radarBalancingProvider)
    : _field(std::move(field)),
      _boosters(std::move(boosters)),
      _marker(std::move(marker)),
      _targets(std::move(targets)),
      _targetsData(std::move(targetsData)),
      _probabilityCalculator(std::move(probabilityCalculator)),
      _radarResult(std::move(radarResult)),
      _probabilityForLockedMinigame(radarBalancingProvider->GetCommonRadarConfig()->MinZoneProbability()),
      _shootValidationCallback(AllowEveryShot) {
  // The callback holds a raw `this`, so the subscription has to end before the object does; the
  // destructor sees to it through Dispose.
  _unlockSubscription = unlockData->Unlocked().Subscribe([this](bool unlocked) { _isUnlocked = unlocked; });
}

void RadarSystem::Dispose() {
  // Dispose can run twice, by an explicit call and from the destructor; the reset makes the second
  // a no-op.
  if (_unlockSubscription) _unlockSubscription->Dispose();
  _unlockSubscription.reset();
}

void RadarSystem::Shoot() {
  // A refused shot leaves the sweep running.
  if (_shootValidationCallback()) _isUpdateActive = false;
}

void RadarSystem::RemoveShootValidation() { _shootValidationCallback = AllowEveryShot; }

async::Task<MinigameResult> RadarSystem::PlayMinigameAsync(async::CancellationToken token) {
  if (!_isUnlocked) return async::Task<MinigameResult>::FromResult(PlayLocked());
  return PlayUnlocked(token);
}

MinigameResult RadarSystem::PlayLocked() {
  _radarResult->ResetResult();
  const auto probability = _probabilityCalculator->GetProbabilityResult(_probabilityForLockedMinigame);
  if (const auto first = _targetsData->TryGetTarget(0)) return {first->Data->FishId(), first->Data->Index(), probability};
  // With no targets the result names fish 1 at index 0, still with the minimum probability.
  return {1, 0, probability};
}

async::Task<MinigameResult> RadarSystem::PlayUnlocked(async::CancellationToken token) {
  MinigameResult result;
  _marker->ResetMovement();
  _radarResult->ResetResult();
  _targets->ResetProbabilities();

  _boosters->Show();
  _marker->Show();
  _targets->ShowAll();
  co_await _field->ShowAsync();

  // The failure is carried out of the handlers so that HideAll runs before it is rethrown.
  bool failed = false;
  std::exception_ptr failure;
  try {
    _isUpdateActive = true;
    while (_isUpdateActive) {
      token.ThrowIfCancellationRequested();
      _marker->Update();
      _probabilityCalculator->CalculateProbability();
      co_await async::NextFrame();
    }

    // The best probability; on a tie the target earlier in the collection.
    std::vector<TargetComposite> targets = _targetsData->Targets().Items();
    // Sorts a copy, so the collection keeps its order. With chances 0.2, 0.7 and 0.7 the second
    // target comes first.
    std::stable_sort(targets.begin(), targets.end(), [](const TargetComposite& a, const TargetComposite& b) {
      return a.Data->ProbabilityResult().Value().Probability > b.Data->ProbabilityResult().Value().Probability;
    });
    std::optional<TargetComposite> shot;
    if (!targets.empty()) shot = targets.front();
    if (shot) {
      const auto& data = *shot->Data;
      result = {data.FishId(), data.Index(), data.WorldPosition(), data.WorldScale(), data.ProbabilityResult().Value()};
    }
    // The result is already taken here, so changes during the shot effect do not alter it.
    _boosters->Hide();
    if (shot) co_await shot->Model->ShootAsync();
  } catch (const platform::OperationCanceledException&) {
    _boosters->Hide();
    _isUpdateActive = false;
  } catch (...) {
    failed = true;
    failure = std::current_exception();
  }
  HideAll();
  if (failed) std::rethrow_exception(failure);
  co_return result;
}

// Leaves out the booster panel, which a shot hides before its effect plays.
void RadarSystem::HideAll() {
  _marker->Hide();
  _targets->HideAll();
  _field->Hide();
}

}  // namespace game::fishing::radar
