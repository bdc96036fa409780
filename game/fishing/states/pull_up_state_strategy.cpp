/*
 * Plays the landing of a caught fish, from the last pull of the rod to the result popup. Start
 * launches four routines side by side: hiding the health bar, the combo counter, the fish itself
 * and the result popup. The fish routine first readies the rod and draws the hook to the pull-up
 * point, then runs rod rise, rod bend and fish flight together on the same cached rod parts. The
 * state is left either when the four have ended or after a configured time. A click on claim only
 * raises ShouldDitchPullUp, which the later tweens read at every step to end early.
 */
#include "game/fishing/states/pull_up_state_strategy.h"

#include "game/fishing/hud/core_mechanics_bars.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/hud/fishing_result.h"
#include "game/fishing/hud/health_bar.h"
#include <algorithm>
#include <cmath>

#include "game/fishing/states/result_screens.h"
#include "game/player_state/fishing_configs.h"
#include "game/player_state/fishing_state_model.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/app_services/vibration_system.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/fishing/rod/reel_audio.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/scene/water_effects.h"
#include "game/fishing/scene/fish_prefab_manager.h"
#include "game/ui/results/upper_combo_counter.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/tween_callbacker.h"
#include "platform/di/di_container.h"
#include "platform/engine/log_console.h"
#include "platform/engine/time.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/system/format.h"
#include "game/fishing/rod/game_rod_interfaces.h"

namespace {
inline constexpr platform::di::FixedString FishSplashId{"game::fishing::SplashType.0"};
}  // namespace

ORV_DI_DEFINE_CONSTRUCTION(::game::fishing::PullUpStateStrategy, ::game::fishing::PullUpStateSettings,
                           ::game::fishing::FishPrefabManager, ::game::fishing::PullUpPoint,
                           ::game::fishing::FishPresentationPosition, ::game::fishing::LocationController,
                           ::game::fishing::WaterCirclesController,
                           ::platform::di::Id<::game::fishing::SplashController, FishSplashId>,
                           ::game::fishing::CameraAnimatorController, ::game::fishing::BlurAnimatorController,
                           ::game::fishing::TintAnimatorController, ::game::fishing::FishingGameInterfaceController,
                           ::Quellbay::Utils::CoroutineManager, ::game::fishing::IReelAudioController,
                           ::game::fishing::FishingGameAudioSystem, ::game::fishing::HealthBar,
                           ::game::fishing::IFishResultMechanics, ::game::fishing::SuccessfulFishingController,
                           ::game::ui::UpperComboCounterController,
                           ::game::fishing::ICoreMechanicsBarsController,
                           ::game::services::balancing::IFishingProcessBalancingProvider,
                           ::game::services::app_services::IVibrationSystem, ::game::player_state::IEquippedRodCardsData,
                           ::game::player_state::FishingStateModel, ::game::fishing::IGameRodProvider);

namespace game::fishing {

namespace engine = platform::engine;
using engine::Quaternion;
using engine::Routine;
using engine::Vector3;
using Log = engine::EngineLog;
using Quellbay::Utils::CoroutineManager;
using Quellbay::Utils::TweenCallbacker;

// Wait predicates capture plain pointers: g++ 12 destroys an owning closure
// built inside a co_yield expression twice. Tweens are built before the wait.
namespace {

// Does not clamp: p outside 0..1 runs past a or b, so the tweens here pass it through Clamp01
// first.
float Lerp(float a, float b, float p) { return a + p * (b - a); }
float Clamp01(float p) { return std::clamp(p, 0.0f, 1.0f); }
// An angle in (-180, 180].
float ShortAngle(float degrees) {
  // fmod keeps the sign and leaves a value strictly between -360 and 360, so one correction is
  // enough: 350 becomes -10, 540 becomes 180, and -180 becomes 180.
  float a = std::fmod(degrees, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a <= -180.0f) a += 360.0f;
  return a;
}
// Applied to both ends of a turn before a per-axis lerp: 350 to 10 then runs 20 degrees, from -10
// to 10, rather than 340 degrees back.
Vector3 ShortRange(Vector3 angles) { return {ShortAngle(angles.x), ShortAngle(angles.y), ShortAngle(angles.z)}; }

}  // namespace

// Gives each segment of the rise a share of progress equal to its share of the path length. Entry
// 0 is 0 and the last is 1 up to rounding; segment i spans entries i to i + 1. With a start at 0
// and poses 3 and then 1 further on, the table is 0, 0.75, 1. It is empty when there are no poses
// or the path has no length.
std::vector<float> RiseSegmentTable(Vector3 start, const std::vector<RodPose>& poses) {
  std::vector<float> sums(poses.size() + 1, 0.0f);
  float total = 0;
  Vector3 previous = start;
  for (size_t k = 1; k <= poses.size(); ++k) {
    sums[k] = Vector3::Distance(previous, poses[k - 1].Position);
    total += sums[k];
    previous = poses[k - 1].Position;
  }
  // Written as a negation so that a NaN length is turned away too, along with the zero that would
  // divide below.
  if (!(total > 0)) return {};
  // Works in place and must go upwards: entry k still holds its raw length while entry k - 1 is
  // already the running share.
  for (size_t k = 1; k < sums.size(); ++k) sums[k] = sums[k - 1] + sums[k] / total;
  return sums;
}

// Takes the first segment that holds p, so a shared border belongs to the earlier one: with 0,
// 0.75, 1 a p of 0.75 gives segment 0 at its end, the same pose as the start of segment 1. A p
// past the last entry, from rounding or an easing that overshoots, gets the last segment.
size_t FindRiseSegment(const std::vector<float>& sums, float p) {
  if (sums.size() < 2) return 0;
  const size_t segments = sums.size() - 1;
  for (size_t i = 0; i < segments; ++i)
    if (sums[i] <= p && p <= sums[i + 1]) return i;
  return segments - 1;
}

// Blends the four components in a straight line and scales the result back to unit length. The
// ends are exact for unit inputs, but the turning speed between them is not quite even.
Quaternion Nlerp(Quaternion a, Quaternion b, float t) {
  // q and -q are one rotation: take the nearer one so the turn is the short way.
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  const float sign = dot < 0 ? -1.0f : 1.0f;
  Quaternion q{a.x + t * (sign * b.x - a.x), a.y + t * (sign * b.y - a.y), a.z + t * (sign * b.z - a.z),
               a.w + t * (sign * b.w - a.w)};
  const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  // After the sign flip, two unit inputs blended with t in 0..1 never get shorter than about
  // 0.707, so only zero or NaN input ends here.
  if (!(length > 0)) return Quaternion::identity();
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}

// A rod change swaps all the cached parts at once. The tweens copy the parts they drive into
// locals, so a running tween stays with the rod it began on. The handler captures this, which is
// why Dispose must drop the tracking.
PullUpStateStrategy::PullUpStateStrategy(Collaborators collaborators) : _c(std::move(collaborators)) {
  _disposables.push_back(RodChangedTrack(*_c.rodProvider, [this](const std::shared_ptr<IGameRod>& rod) {
    _hook = rod->GameHook();
    _rodRotator = rod->RodRotator();
    _rodAnimator = rod->RodAnimator();
    _rodLine = rod->RodLine();
    _rodDeformer = rod->RodDeformer();
    _reelRotator = rod->ReelRotator();
  }));
}

PullUpStateStrategy::~PullUpStateStrategy() { Dispose(); }

// Leaves nothing behind to dispose again, so the destructor may follow an explicit call.
void PullUpStateStrategy::Dispose() {
  for (const auto& d : _disposables) d->Dispose();
  _disposables.clear();
  if (_claimSubscription) _claimSubscription->Dispose();
  _claimSubscription.reset();
}

// Read on first use and then kept. Throws while the balancing provider has no configuration to
// give.
const player_state::IFishingProcessConfig& PullUpStateStrategy::ProcessConfig() {
  if (!_processConfig) _processConfig = _c.balancing->FishingProcessConfig();
  if (!_processConfig) throw platform::InvalidOperationException("The fishing process configuration has not been read");
  return *_processConfig;
}

// A negative time means the state waits for the whole landing; zero already counts as a timed
// exit. Being const it cannot fill the cache, so before the first ProcessConfig call it asks the
// provider directly, and a missing configuration gives false.
bool PullUpStateStrategy::SwitchToNextStateAfterTime() const {
  const auto config = _processConfig ? _processConfig : _c.balancing->FishingProcessConfig();
  return config && config->SwitchToNextStateTime() >= 0;
}

void PullUpStateStrategy::Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks) {
  BaseGameState::Start(std::move(callbacks));
  // Called only for its check: a missing configuration throws here, before the interface is
  // changed or a routine started.
  ProcessConfig();
  if (_claimSubscription) _claimSubscription->Dispose();
  _claimSubscription = _c.successfulFishingController->ClaimClicked.Add([this] { OnClaimClicked(); });
  // Resets what the last visit left. A ShouldDitchPullUp still true would end the new tweens at
  // their first step, and an _exitRequested still true would swallow the exit.
  _wobbleClock = 0;
  ShouldDitchPullUp = false;
  _exitRequested = false;
  _c.gameInterfaceController->ExtendedPart->Deactivate();
  _c.healthBar->Hide();
  const bool afterTime = SwitchToNextStateAfterTime();
  // The completion can come after this object is gone, or after a new visit has begun. The weak
  // pointer tells the first case, the comparison of callbacks the second.
  const std::weak_ptr<char> alive = _alive;
  auto visitCallbacks = _callbacks;
  // The completion leaves the state only when no time is configured; otherwise the delayed call
  // below does it, whether or not the routines have ended.
  _c.coroutineManager->RunCoroutinesParallel(
      [this, alive, afterTime, visitCallbacks] {
        if (!afterTime && !alive.expired() && visitCallbacks == _callbacks) RequestExit();
      },
      [&] {
        std::vector<Routine> routines;
        routines.push_back(HideHealthBar());
        routines.push_back(ComboCounter());
        routines.push_back(ShowFish());
        routines.push_back(FishingResult());
        return routines;
      }());
  if (afterTime) RequestExitAfterTime();
}

// The end of the routines, the timer and a failed fish load can each ask to leave in one visit;
// only the first request gets through. The flag goes up before ExitState, so a request made from
// inside that call is ignored as well.
void PullUpStateStrategy::RequestExit() {
  if (_exitRequested) return;
  _exitRequested = true;
  _callbacks->ExitState();
}

// Can be scheduled twice in one visit, by Start and again by a failed fish load; RequestExit lets
// the earlier one count.
void PullUpStateStrategy::RequestExitAfterTime() {
  const std::weak_ptr<char> alive = _alive;
  auto visitCallbacks = _callbacks;
  _c.coroutineManager->DelayedCall(ProcessConfig().SwitchToNextStateTime(), [this, alive, visitCallbacks] {
    if (!alive.expired() && visitCallbacks == _callbacks) RequestExit();
  });
}

// Works once per visit and does not leave the state itself: the tweens see the flag at their next
// step and stop, and the exit still comes from the routines ending or from the timer.
void PullUpStateStrategy::OnClaimClicked() {
  if (_claimSubscription) _claimSubscription->Dispose();
  _claimSubscription.reset();
  ShouldDitchPullUp = true;
}

// Used as a divisor of tween durations, so it must be above zero: with 2, a rise of 1 second takes
// 0.5. The delays before the tweens are not scaled by it.
float PullUpStateStrategy::PullSpeedCoefficient() const {
  // With no rod equipped the landing keeps its own pace.
  if (!_c.equippedRodCardsData->EquippedRod().Value()) return 1;
  const float coefficient = _c.equippedRodCardsData->GetCurrentReelUpgrade().PullSpeedCoefficient;
  if (coefficient > 0) return coefficient;
  Log::LogError(platform::FormatText("PullUpStateStrategy: the reel's PullSpeedCoefficient {0} is not positive; 1 is used",
                                     coefficient));
  return 1;
}

// Returns the wobble for the current clock and then moves the clock on by one frame. The clock
// runs on from MoveToPullUpPoint into RodBend, so the sway keeps its phase between them. Call it
// once a frame, or the wobble speeds up.
float PullUpStateStrategy::WobbleStep(float amplitude) {
  const float w = std::sin(_wobbleClock * _c.settings->WobbleSpeedMultiplier) * amplitude;
  _wobbleClock += engine::Time::deltaTime();
  return w;
}

Routine PullUpStateStrategy::HideHealthBar() {
  co_yield engine::WaitForSeconds{HealthBarOnScreenSeconds};
  _c.healthBar->Hide();
}

Routine PullUpStateStrategy::ComboCounter() {
  auto bars = _c.coreMechanicsBars;
  // The local copy of the bars keeps them alive while the predicate holds a plain pointer.
  co_yield engine::WaitWhile{[b = bars.get()] { return b->IsAnimating(); }};
  const auto& state = *_c.fishingStateModel;
  _c.comboCounter->SetComboTextValue(state.ComboBonus);
  // Shows the bonus part as whole percent with the fraction dropped: a coefficient of 1.256 gives
  // 25.
  _c.comboCounter->SetComboPercentTextValue(static_cast<int32_t>(std::trunc((state.ComboPointsCoefficient() - 1) * 100)));
  _c.comboCounter->Show();
}

Routine PullUpStateStrategy::ShowFish() {
  _c.reelAudioController->PlayFastSpeed();
  // Must be saved before RodPullUp ties the line to the fish's mouth; FlyFish and the end of this
  // routine put it back.
  _savedLineEndpoint = _rodLine ? _rodLine->Endpoint() : nullptr;
  // These two run one after the other because the move takes the pose left by the preparation as
  // its start. Neither watches ShouldDitchPullUp, so an early claim takes effect only in the steps
  // after them.
  co_yield PrepareRod();
  co_yield MoveToPullUpPoint();
  // The rise and the bend both turn the rod: the rise sets its rotation, the
  // bend its cached pitch and then the rotation from it. They run in this
  // order each frame, so while both run the bend's pitch shows, and the
  // rise's turn once the bend has ended; the settings' delays and durations
  // decide which one the rod ends on.
  std::vector<Routine> parts;
  parts.push_back(RodRise());
  parts.push_back(RodBend());
  parts.push_back(RodPullUp());
  // Sets the least length of the presentation: a delay of 0.5 and a presentation time of 2 hold it
  // for 2.5 seconds even if the rod and fish finish sooner. The reel coefficient does not shorten
  // it.
  parts.push_back(CoroutineManager::WaitForSeconds(_c.settings->JumpUpDelay + _c.settings->FishPresentationTime));
  co_yield _c.coroutineManager->RunCoroutinesParallelRoutine(std::move(parts));
  // A claim cut the presentation short and the round has moved on: the rod
  // belongs to the next cast now, and switching its animator off would stop
  // that cast's clip before its events.
  if (ShouldDitchPullUp) co_return;
  // Undoes what RodPullUp set up: the line lets go of the fish's mouth and the animator is
  // switched off again.
  if (_rodLine) _rodLine->SetEndpoint(_savedLineEndpoint);
  if (_rodAnimator) _rodAnimator->SetActiveness(false);
}

Routine PullUpStateStrategy::PrepareRod() {
  auto rotator = _rodRotator;
  auto deformer = _rodDeformer;
  auto line = _rodLine;
  // A missing part skips just this step; ShowFish goes on with the next one.
  if (!rotator || !deformer || !line) co_return;
  const auto& s = *_c.settings;
  // Start values are read once, before the tween, so each step is worked out from fixed ends and
  // no error adds up over frames.
  const float startDeform = deformer->LastVerticalDeformValue();
  const float startStretch = line->Stretch();
  const Vector3 startPosition = rotator->LocalPosition();
  const float startX = rotator->CachedLocalRotation().x;
  const float targetX = rotator->CalculateFullAngleXFromNormalized(s.PrepareRodRodRotationAngleNormalized);
  const auto settings = _c.settings;
  auto tween = TweenCallbacker::Tween(
      [=](float progress) {
        const float p = Clamp01(progress);
        deformer->SetVerticalDeform(Lerp(startDeform, settings->PrepareRodRodDeformLevel, p));
        line->SetStretch(Lerp(startStretch, 1, p));
        if (settings->UseCustomPosition)
          rotator->SetLocalPosition(Vector3::Lerp(startPosition, settings->PrepareRodPosition, p));
        // Read afresh each step so that only the pitch is replaced and the other two axes keep
        // whatever they hold. Setting the cached rotation is followed by UpdateRotation to put it
        // on the rod.
        auto rotation = rotator->CachedLocalRotation();
        rotation.x = Lerp(startX, targetX, p);
        rotator->SetCachedLocalRotation(rotation);
        rotator->UpdateRotation();
      },
      s.PrepareRodTime, s.PrepareRodEasingFunction, true);
  co_yield std::move(tween);
}

Routine PullUpStateStrategy::MoveToPullUpPoint() {
  auto rotator = _rodRotator;
  auto deformer = _rodDeformer;
  auto hook = _hook;
  auto line = _rodLine;
  auto reel = _reelRotator;
  // The line and the reel may be missing: the move then goes without the ripple following or the
  // reel turning.
  if (!rotator || !deformer || !hook) co_return;
  const auto settings = _c.settings;
  const float startDeform = deformer->LastVerticalDeformValue();
  const Vector3 start = hook->Position();
  const Vector3 end = _c.pullUpPoint->transform().position();
  const Vector3 oldRotation = ShortRange(rotator->CachedLocalRotation());
  const Vector3 endRotation =
      ShortRange({rotator->CalculateFullAngleXFromNormalized(settings->MoveToPullUpPointRodAngleNormalized), rotator->CalculateAngleYForEndpoint(end, false), 0});
  const float speed = settings->MoveToPullUpPointSpeed;
  // Distance over speed, but never below the minimum time: with speed 3 and a minimum of 0.5, a
  // distance of 6 takes 2 seconds and a distance of 1 takes 0.5. A speed of zero or less falls
  // back to the minimum instead of dividing.
  const float duration =
      std::max(settings->MoveToPullUpPointMinTime, speed > 0 ? Vector3::Distance(start, end) / speed : 0.0f);
  auto circles = _c.waterCirclesController;
  circles->PlayPointRipple();
  auto tween = TweenCallbacker::Tween(
      [=, this](float progress) {
        const float p = Clamp01(progress);
        const float w = WobbleStep(settings->RodEndWobbleAmplitudeMultiplier);
        // The wobble is laid over the eased bend and never fed back into it, so it sways around
        // the path to the target level.
        deformer->SetVerticalDeform(w * settings->MoveToPullUpPointWobblingLevel +
                                    Lerp(startDeform, settings->MoveToPullUpPointRodBendLevel, p));
        // The reel turns on unscaled time while the wobble clock uses scaled time, so a changed
        // time scale alters the sway but not the reel's turn per real second.
        if (reel) reel->RotateParts(settings->MoveToPullUpPointReelRotationSpeed * engine::Time::unscaledDeltaTime());
        hook->SetPosition(Vector3::Lerp(start, end, p));
        Vector3 rotation = Vector3::Lerp(oldRotation, endRotation, p);
        // Added to the fresh lerp result, not to the cached rotation, so the sway cannot pile up.
        // It reads the clock that WobbleStep has just advanced in this same step.
        rotation.x += settings->RodHorizontalRotationWobbleAmplitudeMultiplier * settings->MoveToPullUpPointWobblingLevel *
                      std::sin(_wobbleClock * settings->WobbleSpeedMultiplier);
        rotator->SetCachedLocalRotation(rotation);
        rotator->UpdateRotation();
        if (line) circles->UpdatePointRipple(EndpointPosition(*line));
      },
      duration, settings->RodMoveToPullUpPointEasingFunction, true);
  co_yield std::move(tween);
}

Routine PullUpStateStrategy::RodBend() {
  const float coefficient = PullSpeedCoefficient();
  co_yield engine::WaitForSeconds{_c.settings->RodBendDelay};
  auto rotator = _rodRotator;
  auto deformer = _rodDeformer;
  auto reel = _reelRotator;
  if (!rotator || !deformer) co_return;
  const auto settings = _c.settings;
  // Read after the delay, so the bend starts from where the rod is by then and not from where it
  // was when the routine began.
  const float startDeform = deformer->LastVerticalDeformValue();
  const Vector3 oldRotation = rotator->CachedLocalRotation();
  // Only the pitch has a new target; the other two axes keep their start values through the whole
  // bend.
  const Vector3 endRotation{rotator->CalculateFullAngleXFromNormalized(settings->RodBendRodAngleNormalized), oldRotation.y, oldRotation.z};
  auto circles = _c.waterCirclesController;
  auto tween = TweenCallbacker::Tween(
      [=, this](float progress) {
        // Returning false ends the tween early. The ripple is stopped here because a claim can
        // come before FlyFish has stopped it.
        if (ShouldDitchPullUp) {
          circles->Stop(0);
          return false;
        }
        const float p = Clamp01(progress);
        const float w = WobbleStep(settings->RodEndWobbleAmplitudeMultiplier);
        deformer->SetVerticalDeform(w * settings->RodBendWobblingLevel + Lerp(startDeform, settings->RodBendRodBendLevel, p));
        if (reel) reel->RotateParts(settings->RodBendReelRotationSpeed * engine::Time::unscaledDeltaTime());
        rotator->SetCachedLocalRotation(Vector3::Lerp(oldRotation, endRotation, p));
        rotator->UpdateRotation();
        return true;
      },
      settings->RodBendDurationTime / coefficient, settings->RodBendEasingFunction, true);
  co_yield std::move(tween);
}

Routine PullUpStateStrategy::RodRise() {
  const float coefficient = PullSpeedCoefficient();
  co_yield engine::WaitForSeconds{_c.settings->RodRiseDelay};
  // RodPullUp stops the reel sound too: the two delays are set separately, and whichever runs out
  // first silences it.
  _c.reelAudioController->Stop();
  _c.audioSystem->PlayPullUp();
  _c.vibrationSystem->Haptic(services::app_services::HapticType::Medium);
  auto rotator = _rodRotator;
  if (!rotator) co_return;
  const auto settings = _c.settings;
  const auto& poses = settings->RodRisePoses;
  if (poses.empty()) {
    Log::LogError("PullUpStateStrategy: no rod rise poses are set; the rod stays where it is");
    co_return;
  }
  // The rod's present pose serves as the start of segment 0, so n poses make n segments and the
  // rise begins without a jump.
  const RodPose startPose{rotator->LocalPosition(), rotator->LocalRotationQuaternion()};
  const std::vector<float> sums = RiseSegmentTable(startPose.Position, poses);
  if (sums.empty()) {
    Log::LogError("PullUpStateStrategy: the rod rise poses all lie on the rod's start position; the rod takes the last one");
    rotator->SetLocalPosition(poses.back().Position);
    rotator->SetLocalRotationQuaternion(poses.back().Rotation);
    co_return;
  }
  auto circles = _c.waterCirclesController;
  auto tween = TweenCallbacker::Tween(
      [=, this](float p) {
        if (ShouldDitchPullUp) {
          circles->Stop(0);
          return false;
        }
        // With the table 0, 0.75, 1 a p of 0.9 falls in segment 1, from pose 0 to pose 1, and u is
        // (0.9 - 0.75) / 0.25 = 0.6.
        const size_t i = FindRiseSegment(sums, p);
        const RodPose& from = i == 0 ? startPose : settings->RodRisePoses[i - 1];
        const RodPose& to = settings->RodRisePoses[i];
        // Two poses at one position make a segment of no width, which would divide by zero. Such a
        // segment also gets no time, so a turn between those poses shows as a jump. The clamp
        // holds the last pose if p overshoots 1.
        const float u = sums[i + 1] == sums[i] ? 0.0f : Clamp01((p - sums[i]) / (sums[i + 1] - sums[i]));
        rotator->SetLocalPosition(Vector3::Lerp(from.Position, to.Position, u));
        rotator->SetLocalRotationQuaternion(Nlerp(from.Rotation, to.Rotation, u));
        return true;
      },
      settings->RodRiseDuration / coefficient, settings->RodRiseEasingFunction, true);
  co_yield std::move(tween);
}

Routine PullUpStateStrategy::RodPullUp() {
  co_yield engine::WaitForSeconds{_c.settings->JumpUpDelay};
  _c.reelAudioController->Stop();
  // Stays on after this routine; ShowFish switches it off at the end, unless a claim has handed
  // the rod on.
  if (_rodAnimator) _rodAnimator->SetActiveness(true);
  auto circles = _c.waterCirclesController;
  if (ShouldDitchPullUp) {
    circles->Stop(0);
    co_return;
  }
  // The task lives in this coroutine across the wait, since the predicate only points to it.
  auto fishTask = _c.fishPrefabManager->GetPreloadedFishInstance();
  co_yield engine::WaitUntil{[t = &fishTask] { return t->IsCompleted(); }};
  std::shared_ptr<FishController> fish;
  std::exception_ptr failure;
  if (fishTask.IsCompletedSuccessfully()) {
    fish = fishTask.Result();
    // A load that succeeds with no fish is treated like one that threw, so the code below can rely
    // on fish being set.
    if (!fish) failure = std::make_exception_ptr(platform::InvalidOperationException("No fish instance"));
  } else {
    failure = fishTask.Exception();
  }
  if (failure) {
    Log::LogError(platform::FormatText("PullUpStateStrategy RodPullUp GetPreloadedFishInstance exception: {0}", failure));
    platform::sdk::CrashReporter::Current().RecordException(failure);
    // Follows the same rule as Start: a configured time is still waited out, otherwise the state
    // is left at once, without waiting for the result popup.
    if (SwitchToNextStateAfterTime())
      RequestExitAfterTime();
    else
      RequestExit();
    circles->Stop(0);
    co_return;
  }
  _fish = fish;
  auto hook = _hook;
  const Vector3 hookPosition = hook ? hook->Position() : Vector3{};
  // Has to come before FlyFish, which takes the fish's position as the start of its path.
  fish->transform().SetPosition(hookPosition);
  fish->PlayPullTrigger();
  fish->ApplyScaleForPresentation(PresentationType::JumpOut);
  fish->SetForPullUp();
  if (_c.splashController) {
    // Takes the hook's place but the height of the water surface, so the splash lies on the water
    // however deep the hook is.
    _c.splashController->SetPosition({hookPosition.x, _c.locationController->WaterSurfaceY(), hookPosition.z});
    _c.splashController->Splash();
  }
  // From here the fish leads: the hook and the end of the line follow its mouth, where before the
  // tween moved the hook.
  if (hook) hook->SetTrackTransform(fish->MouthBone);
  if (_rodLine) {
    _rodLine->SetEndpoint(fish->MouthBone);
    _rodLine->SetStomachPoint(fish->StomachPoint);
  }
  _c.cameraAnimatorController->SetFishOutCameraFollowTarget(fish->BodyMiddle);
  _c.cameraAnimatorController->FishOutTrigger();
  _c.tintAnimatorController->StartTintAnim();
  _c.blurAnimatorController->StartBlur();
  co_yield FlyFish(fish);
  // Keeps this routine from ending, so ShowFish never gets past its parallel wait and, once the
  // fish is out, only the timed exit can leave the state.
  if (_c.settings->EndlessPullUp)
    for (;;) co_yield nullptr;
}

// Adds two movements: the straight way from the hook to the presentation point, shifted by the
// fish's own CameraOffset, and an extra arc on top. The fish ends on the target only if the first
// curve ends at 1 and the arc curve is back at 0.
Routine PullUpStateStrategy::FlyFish(std::shared_ptr<FishController> fish) {
  const float coefficient = PullSpeedCoefficient();
  const auto settings = _c.settings;
  const Vector3 target = _c.fishPresentationPosition->transform().position() + fish->CameraOffset;
  const Vector3 start = fish->transform().position();
  // Holds the full offset, height included, so the difference in height is covered here and the
  // vertical part adds only the arc.
  const Vector3 horizontal = target - start;
  const Vector3 vertical{0, settings->FishMoveToPresentationMaxY - settings->FishMoveToPresentationMinY, 0};
  _c.waterCirclesController->Stop(3);
  auto line = _rodLine;
  auto saved = _savedLineEndpoint;
  auto tween = TweenCallbacker::Tween(
      [=, this](float p) {
        if (ShouldDitchPullUp) {
          // ShowFish returns before its own restore after a claim, so the line must be given back
          // here.
          if (line) line->SetEndpoint(saved);
          return false;
        }
        // The arc curve is read at twice the progress: a p of 0.25 reads it at 0.5 and a p of 0.5
        // at 1, so the second half of the flight uses its stretch from 1 to 2.
        fish->transform().SetPosition(start + horizontal * settings->FishMoveToPresentationHorizontalCurve.Evaluate(p) +
                                      vertical * settings->FishMoveToPresentationCurve.Evaluate(2 * p));
        return true;
      },
      settings->FishMoveToPresentationPositionTime / coefficient, settings->FishPreEasingFunction, true);
  co_yield std::move(tween);
}

Routine PullUpStateStrategy::FishingResult() {
  co_yield engine::WaitForSeconds{_c.settings->PauseBeforeFIshingResultPopup};
  auto done = std::make_shared<bool>(false);
  auto mechanics = _c.fishResultMechanics;
  // Subscribed before Start, so a completion raised within that call is not missed. The flag is
  // shared with the handler, which therefore never writes to a dead local.
  auto subscription = mechanics->OnComplete.Add([done] { *done = true; });
  mechanics->Start();
  co_yield engine::WaitUntil{[d = done.get()] { return *d; }};
  subscription->Dispose();
}

}  // namespace game::fishing
