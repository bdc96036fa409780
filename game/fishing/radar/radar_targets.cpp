/*
 * Keeps one fish target on the field in step with the active lure, moving it to a new random place
 * each time its timer runs out. The collection builds its targets through the factory, waits for
 * the lures to be known, then hands each active lure to the targets. A model turns the lure card
 * into zone sizes, picks a place and writes the results into a data object that it shares with the
 * readers. Field size, booster state and card upgrades arrive through subscriptions whose handlers
 * hold a raw this, so they must be released before the model goes.
 */
#include "game/fishing/radar/radar_targets.h"

#include "game/fishing/radar/radar_field.h"
#include "game/fishing/radar/radar_timers.h"
#include "game/fishing/radar/radar_unlocks.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/radar/radar_configs.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/cards/cards_faces.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/engine_random.h"

namespace game::fishing::radar {

using ::Common::Base::Types::Enums::BoosterTypeEnum;

// The constructor takes three plain floats, so a swapped order would compile unnoticed: zone, zero
// zone, dead zone.
TargetSize TargetSize::FromCard(const player_state::LureCardData& card) {
  const auto& zones = card.FishingZoneInfo;
  return {zones.FishingDiameterZone, zones.FishingDiameterZoneZero, zones.FishingDiameterDeadZone};
}

TargetSize TargetSizeExtensions::WithZoneMultiplier(const TargetSize& size, float multiplier) {
  return {size.ZoneDiameter * multiplier, size.ZeroZoneDiameter, size.DeadZoneDiameter};
}

TargetModel::TargetModel(std::shared_ptr<ITargetMutableData> data, std::shared_ptr<IFieldData> fieldData,
                         std::shared_ptr<IRadarBoostersData> boostersData, std::shared_ptr<ITimer> timer,
                         std::shared_ptr<player_state::ICardsUpgradeSystem> lureCardsSystemEvents,
                         std::shared_ptr<const services::balancing::ICommonRadarConfig> commonConfig,
                         std::shared_ptr<player_state::IRodBoostersService> rodBoostersService)
    : _data(std::move(data)),
      _fieldData(std::move(fieldData)),
      _boostersData(std::move(boostersData)),
      _timer(std::move(timer)),
      _lureCardsSystemEvents(std::move(lureCardsSystemEvents)),
      _rodBoostersService(std::move(rodBoostersService)),
      _regenerationTime(commonConfig->FishZoneRegenerationTime()) {
  // Each expiry places the target again and restarts the timer, which keeps the cycle going until
  // StopTimer.
  _timeIsUp = _timer->TimeIsUp.Add(platform::Action([this] { GenerateNewPosition(); }));
  _upgraded = _lureCardsSystemEvents->OnCardLureUpgraded.Add(
      [this](const player_state::LureCardPtr& card) {
        if (card) OnCardLureUpgraded(*card);
      });
  // If the current value is delivered at once, the card size is still zero, so the zone written
  // here is zero too.
  _boostersSubscription = _boostersData->ChanceBoosterActivated().Subscribe([this](bool active) { UpdateZone(active); });
}

// The time-up subscription is released here and not in Dispose, which covers the other three.
TargetModel::~TargetModel() {
  Dispose();
  platform::DisposeOf(_timeIsUp);
}

void TargetModel::TrackLure(const player_state::LureCardData& card) {
  // The same lure keeps its place and its running timer; a changed card with the same id comes in
  // through OnCardLureUpgraded instead.
  if (card.ItemId == _data->FishId()) return;
  _data->SetFishId(card.ItemId);
  _maxTargetSize = _lureCardTargetSize = radar::TargetSize::FromCard(card);
  UpdateZone(_boostersData->ChanceBoosterActivated().Value());
  // A former lure may still be waiting for the field; dropping its subscription keeps it from
  // placing the target as well.
  platform::DisposeOf(_fieldInitializedSubscription);
  // Placed once the field size is known: at once when it is already.
  auto placed = std::make_shared<bool>(false);
  // The flag is shared because the lambda's own captures are const and the handler may be copied.
  // It lets one tracked lure cause one placement, even if the field reports itself initialized
  // again.
  _fieldInitializedSubscription = _fieldData->Initialized().Subscribe([this, placed](bool initialized) {
    if (!initialized || *placed) return;
    *placed = true;
    GenerateNewPosition();
  });
}

// An upgrade changes the zones in place: position, timer and the margin size taken at tracking
// stay as they are.
void TargetModel::OnCardLureUpgraded(const player_state::LureCardData& card) {
  if (card.ItemId != _data->FishId()) return;
  _lureCardTargetSize = radar::TargetSize::FromCard(card);
  UpdateZone(_boostersData->ChanceBoosterActivated().Value());
}

// Works from the card's size each time, so repeated calls never compound. With a zone of 40 and an
// effect of 1.5 the zone becomes 60, and returns to 40 when the booster ends. An active booster
// without a rod effect leaves the card's size.
void TargetModel::UpdateZone(bool chanceBoosterActivated) {
  float effect = 0;
  if (chanceBoosterActivated && _rodBoostersService->TryGetTotalBoosterEffect(BoosterTypeEnum::Chance, effect))
    _data->SetTargetSize(TargetSizeExtensions::WithZoneMultiplier(_lureCardTargetSize, effect));
  else
    _data->SetTargetSize(_lureCardTargetSize);
}

void TargetModel::GenerateNewPosition() {
  PlaceAtRandom();
  StartTimer();
}

void TargetModel::PlaceAtRandom() {
  using platform::engine::Random;
  const auto field = _fieldData->FieldSize();
  // Half the zone's width keeps the whole zone between the edges: with edges -60 and 60 and a
  // width of 30, the angle falls within -45 to 45. Growth from the booster or a later upgrade is
  // not counted.
  const float margin = _maxTargetSize.ZoneDiameter / 2;
  // A zone wider than the field reverses the range; the draw still lies
  // between its two bounds.
  const float angle = Random::Range(field.LeftEdge + margin, field.RightEdge - margin);
  // No margin applies here, as the zone widths are angles; the full height is open.
  const float radial = Random::Range(0.0f, field.Height);
  _data->SetRelativePosition({RelativeOnField(angle, _fieldData->MaxFieldExtent()), Fraction(radial, field.Height)});
  _data->SetPosition({angle, radial});
}

// Counts the full regeneration time again; time left from before a stop is not resumed.
void TargetModel::StartTimer() { _timer->Start(_regenerationTime); }
void TargetModel::StopTimer() { _timer->Stop(); }

// Stored as the view gives them. A new placement does not touch these values, so they describe the
// former place until the next report.
void TargetModel::ReportWorldPosition(Vector3 worldPosition, Vector3 worldScale) {
  _data->SetWorldPosition(worldPosition);
  _data->SetWorldScale(worldScale);
}

void TargetModel::ResetProbability() { _data->SetProbabilityResult({}); }
void TargetModel::UpdateProbability(radar::ProbabilityResult result) { _data->SetProbabilityResult(result); }

platform::async::Task<> TargetModel::ShootAsync() {
  // The wait and its time-out exist before OnShot: a view that confirms
  // while it is raised (an inactive view, an effect of no length) completes
  // the shot at once instead of holding the round for the time-out.
  _shot.Begin();
  // Taken before the event because a handler may call ReportShootConfirmed, which also forgets the
  // wait.
  auto confirmed = _shot.Task();
  OnShot();
  return confirmed;
}

// Completing comes first, so that the waiting caller is released before the wait is dropped.
void TargetModel::ReportShootConfirmed() {
  _shot.Complete();
  _shot.Forget();
}

// Changes visibility only; a hidden target keeps its place and its timer runs on.
void TargetModel::Show() { _data->SetShown(true); }
void TargetModel::Hide() { _data->SetShown(false); }

// Can run twice, from the collection's Dispose and then from the destructor.
void TargetModel::Dispose() {
  platform::DisposeOf(_upgraded);
  platform::DisposeOf(_boostersSubscription);
  platform::DisposeOf(_fieldInitializedSubscription);
}

TargetFactory::TargetFactory(std::shared_ptr<IFieldData> fieldData,
                             std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem,
                             std::shared_ptr<IRadarBoostersData> boostersData,
                             std::shared_ptr<services::balancing::IRadarBalancingProvider> radarBalancingProvider,
                             std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                             std::shared_ptr<player_state::IRodBoostersService> rodBoostersService)
    : _fieldData(std::move(fieldData)),
      _cardsUpgradeSystem(std::move(cardsUpgradeSystem)),
      _boostersData(std::move(boostersData)),
      _radarBalancingProvider(std::move(radarBalancingProvider)),
      _coroutineManager(std::move(coroutineManager)),
      _rodBoostersService(std::move(rodBoostersService)) {}

// The model and the returned composite share one data object, so what the model writes is what
// readers see.
TargetComposite TargetFactory::Create(int32_t index) {
  auto data = std::make_shared<TargetData>(index);
  auto model = std::make_shared<TargetModel>(data, _fieldData, _boostersData, std::make_shared<ServerSyncedTimer>(_coroutineManager),
                                             _cardsUpgradeSystem, _radarBalancingProvider->GetCommonRadarConfig(),
                                             _rodBoostersService);
  return {std::move(model), std::move(data)};
}

std::optional<TargetComposite> TargetsCollectionData::TryGetTarget(int32_t index) const {
  // The sign is tested before the cast to an unsigned type. With one target, index 0 finds it,
  // while -1 and 1 give none.
  if (index < 0 || static_cast<size_t>(index) >= _targets.Count()) return std::nullopt;
  return _targets[static_cast<size_t>(index)];
}

// Appending in creation order makes a target's place in the list equal its index.
void TargetsCollectionData::AddTarget(TargetComposite target) { _targets.Insert(_targets.Count(), std::move(target)); }

TargetsCollectionModel::TargetsCollectionModel(std::shared_ptr<ITargetsCollectionMutableData> data,
                                               std::shared_ptr<IRadarLuresData> luresData,
                                               std::shared_ptr<ITargetFactory> targetFactory)
    : _data(std::move(data)), _luresData(std::move(luresData)) {
  for (int32_t index = 0; index < TargetsCount; ++index) _data->AddTarget(targetFactory->Create(index));
  // Set after the targets are added, so whoever reacts to it finds the full list.
  _data->SetInitialized(true);
  _luresInitializedSubscription = _luresData->Initialized().Subscribe([this](bool initialized) {
    // A repeated report must not subscribe to the active lure a second time.
    if (!initialized || _activeLureSubscription) return;
    _activeLureSubscription = _luresData->ActiveLure().Subscribe([this](const LureCard& lure) {
      // With no active lure the targets keep the one they tracked last.
      if (!lure) return;
      ForEach([&lure](ITargetModel& target) { target.TrackLure(*lure); });
    });
  });
}

TargetsCollectionModel::~TargetsCollectionModel() { Dispose(); }

template <class F>
void TargetsCollectionModel::ForEach(F&& apply) {
  // A copy: a target's handler may not change the list under the walk.
  const auto targets = _data->Targets().Items();
  for (const auto& target : targets) apply(*target.Model);
}

void TargetsCollectionModel::StartTimers() {
  ForEach([](ITargetModel& target) { target.StartTimer(); });
}
void TargetsCollectionModel::StopTimers() {
  ForEach([](ITargetModel& target) { target.StopTimer(); });
}
// This also restarts the timers, even after StopTimers.
void TargetsCollectionModel::GenerateNewPositions() {
  ForEach([](ITargetModel& target) { target.GenerateNewPosition(); });
}
void TargetsCollectionModel::ResetProbabilities() {
  ForEach([](ITargetModel& target) { target.ResetProbability(); });
}
void TargetsCollectionModel::ShowAll() {
  ForEach([](ITargetModel& target) { target.Show(); });
}
void TargetsCollectionModel::HideAll() {
  ForEach([](ITargetModel& target) { target.Hide(); });
}

void TargetsCollectionModel::Dispose() {
  if (_disposed) return;
  _disposed = true;
  // Released first because its handler creates the active lure subscription; the targets follow
  // once no lure can reach them.
  platform::DisposeOf(_luresInitializedSubscription);
  platform::DisposeOf(_activeLureSubscription);
  ForEach([](ITargetModel& target) { target.Dispose(); });
}

}  // namespace game::fishing::radar
