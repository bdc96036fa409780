/*
 * Shows the outcome of a radar game: a saved, graded result becomes texts and a flying fish icon,
 * and the model hears when the show is over. The presenter subscribes to the result data, builds
 * the view data and awaits the view. The view triggers its animator and starts the icon's flight,
 * then finishes once both the hide event and the flight have come in. The flight moves and scales
 * the icon by tweens, with a second leg in a simple duel. Completion, cancellation and standard
 * exceptions alike end in ReportPresented, which releases whoever waits on the model.
 */
#include "game/fishing/radar/radar_result_views.h"

#include <algorithm>

#include "game/fishing/radar/radar_unlocks.h"
#include "game/fishing/radar/view_steps.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/duel_state_model.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "game/services/dynamic_assets/card_load_data.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/duel_faces.h"
#include "game/ui/toolkit/ui_utils.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/system/exceptions.h"

namespace game::fishing::radar {

namespace async = platform::async;
namespace engine = platform::engine;
namespace tw = platform::ui;
using Quellbay::Utils::ContainerQuellbayStaticExtensions;

namespace {

float Linear(float t) { return t; }
// Returns a reference, so the fallback is a static: a local one would be gone before the caller
// used it.
const tw::EaseFunction& EaseOr(const tw::EaseFunction& ease) {
  static const tw::EaseFunction linear = Linear;
  return ease ? ease : linear;
}

}  // namespace

// Tweens a plain 0 to 1 progress and places the icon in world space between the two points. From x
// = 2 to x = 6, progress 0.25 gives x = 3. The clamp keeps an overshooting ease from carrying the
// icon past either end. The tween's setter holds the icon weakly, so a step after the icon is gone
// does nothing.
tw::TweenPtr FishIconAnim::AnimatePosition(Vector3 from, Vector3 to, float duration) {
  auto icon = engine::SharedOf(transform());
  auto tween = tw::Tweens::Float(0, 1, duration, [weak = std::weak_ptr<engine::Transform>(icon), from, to](float progress) {
    if (auto target = weak.lock()) target->SetPosition(from + (to - from) * std::clamp(progress, 0.0f, 1.0f));
  });
  tween->SetTarget(icon);
  return tween;
}

void FishIconAnim::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &FishIconAnim::Construct, container, arguments);
}

// The flight before this one is ended first, so only one at a time holds the current token.
// onStart runs when the icon begins to grow, after the hold; onComplete runs only if the flight
// gets to its end.
void FishIconAnim::PlayAnimation(bool isDuel, Vector3 initialPosition, Vector3 initialWorldScale, std::function<void()> onStart,
                                 std::function<void()> onComplete) {
  _flight.End();
  _flight.Begin();
  FlyInAsync(isDuel, initialPosition, initialWorldScale, std::move(onStart), std::move(onComplete)).Forget();
}

// Turns a tween into an awaitable: completion resumes the caller, while a kill or the flight's
// token throws a cancellation into it. The first outcome wins, so a kill after completion changes
// nothing.
async::Task<> FishIconAnim::Await(const tw::TweenPtr& tween) {
  async::TaskCompletionSource<void> done;
  tween->OnComplete([done] { done.TrySetResult(); });
  tween->OnKill([done] { done.TrySetCanceled(); });
  auto registration = _flight.Token().Register([done] { done.TrySetCanceled(); });
  co_await done.Task();
  registration.Dispose();
}

async::Task<> FishIconAnim::FlyInAsync(bool isDuel, Vector3 initialPosition, Vector3 initialWorldScale,
                                       std::function<void()> onStart, std::function<void()> onComplete) {
  // Keeps this component alive across the awaits, since the task is forgotten by its starter.
  const auto self = engine::SharedOf(*this);
  const auto token = _flight.Token();
  try {
    _flyPositions->Activate();
    auto& reference = *_flyPositions->ResultFishIconReferencePosition();
    // A position closer to the origin than about 0.00001 counts as not given, and the icon then
    // starts at its destination.
    if (initialPosition.sqrMagnitude() < 1e-10f) initialPosition = reference.position();
    _originalParent = transform().parent();
    // The given world scale is taken into the original parent's space and its z used for all three
    // axes: under an unrotated parent of scale 2, a world scale of 1 gives 0.5. Without a scale or
    // a parent it stays 1.
    float s = 1;
    if (initialWorldScale.sqrMagnitude() >= 1e-10f && _originalParent)
      s = _originalParent->InverseTransformVector(initialWorldScale).z;
    transform().SetParent(&reference, true);
    transform().SetPosition(initialPosition);
    transform().SetLocalScale({s, s, s});

    // A move from a point to itself, used as a delay that holds the icon in place and that KillAll
    // can stop like the other tweens.
    auto hold = AnimatePosition(initialPosition, initialPosition, _fishIconInAnimDelay);
    _animationInCompositeDisposable.push_back(hold);
    co_await Await(hold);

    const auto* own = dynamic_cast<const engine::RectTransform*>(&transform());
    // Compares the left edges of the two rects, which for centred pivots is the ratio of widths:
    // -100 against -50 doubles the icon. A zero edge or a transform without a rect leaves the
    // scale alone instead of dividing by zero.
    const float iconMin = own ? own->rect().x : 0;
    const float k = iconMin != 0 ? reference.rect().x / iconMin : 1;
    auto scale = tw::Tweens::Scale(transform(), transform().localScale() * k, _fishIconInAnimDuration);
    scale->SetEase(EaseOr(_fishIconInAnimEase)).OnStart(onStart ? onStart : [] {});
    auto move = AnimatePosition(initialPosition, reference.position(), _fishIconInAnimDuration);
    move->SetEase(EaseOr(_fishIconInAnimEase));
    _animationInCompositeDisposable.push_back(scale);
    _animationInCompositeDisposable.push_back(move);
    // Awaiting the move is enough, as the scale tween runs for the same duration.
    co_await Await(move);

    transform().SetParent(_originalParent, true);
    if (isDuel) {
      co_await FlyOutAsync();
      co_await async::Delay(static_cast<int64_t>(_delayBeforeIconDisappear * 1000.0f), true, async::FramePhase::Update, token);
    }
    // The duel leg hangs the icon under the duel reference, so it is returned to its own parent
    // again here.
    transform().SetParent(_originalParent, true);
    _flyPositions->Deactivate();
  } catch (const platform::OperationCanceledException&) {
    // A cancelled flight ends quietly, without onComplete.
    co_return;
  }
  // Called outside the try, so a cancellation thrown by the callback is not mistaken for one of
  // the flight.
  if (onComplete) onComplete();
}

// The second leg, to the duel position. It catches nothing: a cancellation passes up to
// FlyInAsync, which ends the whole flight.
async::Task<> FishIconAnim::FlyOutAsync() {
  const auto token = _flight.Token();
  co_await async::Delay(static_cast<int64_t>(_fishIconOutAnimDelay * 1000.0f), true, async::FramePhase::Update, token);
  auto& duel = *_flyPositions->DuelFishIconReferencePosition();
  transform().SetParent(&duel, true);
  const auto* own = dynamic_cast<const engine::RectTransform*>(&transform());
  const float iconWidth = own ? ui::UiUtils::GetWorldSizeRect(*own).x : 0;
  // World widths are compared here, so differing parent scales don't matter: an icon 2 wide going
  // to a spot 1 wide is scaled by 0.5.
  const float k = iconWidth != 0 ? ui::UiUtils::GetWorldSizeRect(duel).x / iconWidth : 1;
  auto scale = tw::Tweens::Scale(transform(), transform().localScale() * k, _fishIconOutAnimDuration);
  scale->SetEase(EaseOr(_fishIconOutAnimEase)).SetDelay(_fishIconOutAnimDelay);
  auto move = AnimatePosition(transform().position(), duel.position(), _fishIconOutAnimDuration);
  move->SetEase(EaseOr(_fishIconOutAnimEase)).SetDelay(_fishIconOutAnimDelay);
  _animationOutCompositeDisposable.push_back(scale);
  _animationOutCompositeDisposable.push_back(move);
  co_await Await(move);
}

// Killing a tween that is still awaited also cancels its Await, so the flight stops there.
void FishIconAnim::KillAll() {
  for (auto* tweens : {&_animationInCompositeDisposable, &_animationOutCompositeDisposable}) {
    for (const auto& tween : *tweens) tween->Kill();
    tweens->clear();
  }
}

void FishIconAnim::OnDisable() {
  _flight.End();
  KillAll();
}

// PresentAsync calls this too, so the check on the subscription keeps a hide event from being
// handled twice.
void RadarResultView::Awake() {
  if (_animationEvents && !_resultHidden)
    _resultHidden = _animationEvents->ResultHidden.Add(platform::Action([this] { OnResultHidden(); }));
}

void RadarResultView::OnCloned(const engine::CloneMap& map) {
  map.Remap(_animator);
  map.Remap(_animationEvents);
  map.Remap(_targetIcon);
  map.Remap(_fishIconAnim);
  for (auto* text : {&_result, &_resultVfx, &_probabilityResult}) map.Remap(*text);
}

// The handler holds a bare pointer to this view and must not outlive it.
void RadarResultView::OnDestroy() {
  if (_resultHidden) _resultHidden->Dispose();
  _resultHidden.reset();
}

// The source is cleared before it is completed, because completing it may resume the waiter at
// once. A hide event with nothing pending is ignored.
void RadarResultView::OnResultHidden() {
  if (!_presentationTcs) return;
  const auto presentation = *_presentationTcs;
  _presentationTcs.reset();
  presentation.TrySetResult(true);
}

// Throws a cancellation if the view's token source is inactive or cancelled, and returns at once
// for an inactive object, whose animator would never raise the hide event. Both make the presenter
// report without delay.
async::Task<> RadarResultView::PresentAsync(RadarResultViewData data) {
  if (!_cancellationTokenSource.Active() || _cancellationTokenSource.IsCancellationRequested())
    throw platform::OperationCanceledException();
  if (!gameObject().activeInHierarchy()) co_return;
  Awake();
  const auto self = engine::SharedOf(*this);
  _presentationTcs.emplace();
  _fishIconAnimationTcs.emplace();
  // Copies for this presentation: the fields are cleared as each part finishes, possibly before it
  // is awaited below, and the cancellation callback must reach these same sources.
  const auto presentation = *_presentationTcs;
  const auto flight = *_fishIconAnimationTcs;
  auto registration = _cancellationTokenSource.Token().Register([presentation, flight] {
    presentation.TrySetCanceled();
    flight.TrySetCanceled();
  });

  _animator->SetTrigger(ShowKey);
  _targetIcon->SetBackgroundMaterial(data.FishIcon.RarityMaterial);
  _targetIcon->SetFishIcon(data.FishIcon.FishIconSprite);
  _targetIcon->SetProbabilityText(data.ProbabilityText);
  _fishIconAnim->PlayAnimation(
      data.IsDuel, data.TargetWorldPosition, data.TargetWorldScale, [icon = _targetIcon] { icon->ToggleArrow(false); },
      [this, flight] {
        flight.TrySetResult(true);
        _fishIconAnimationTcs.reset();
      });
  _resultVfx->SetText(data.ResultText);
  _result->SetText(data.ResultText);
  _probabilityResult->SetText(data.ProbabilityResultText);

  try {
    // The two may finish in either order; one that is already done is passed straight through.
    co_await presentation.Task();
    co_await flight.Task();
  } catch (...) {
    registration.Dispose();
    throw;
  }
  registration.Dispose();
}

RadarResultPresenter::RadarResultPresenter(std::shared_ptr<IRadarResultModel> model, std::shared_ptr<IRadarResultData> data,
                                           std::shared_ptr<IRadarResultView> view,
                                           std::shared_ptr<ui::IDuelFlowManager> duelFlowManager,
                                           std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                           std::shared_ptr<FishIconViewDataFactory> fishIconViewDataFactory,
                                           std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                                           std::shared_ptr<services::balancing::IRadarBalancingProvider> radarBalancing)
    : _model(std::move(model)),
      _data(std::move(data)),
      _view(std::move(view)),
      _duelFlowManager(std::move(duelFlowManager)),
      _duelStateModel(std::move(duelStateModel)),
      _fishIconViewDataFactory(std::move(fishIconViewDataFactory)),
      _localisation(std::move(localisation)),
      _commonConfig(radarBalancing->GetCommonRadarConfig()) {
  // Subscribing delivers the value already held, and the data outlives the location, so without
  // the skip an earlier game's result would be shown again.
  _subscription = _data->Result()
                      .Skip(1)
                      .Where([](const MinigameResult& result) {
                        // Ungraded results are not shown; for those the model waits a fixed time
                        // instead of a report.
                        return result.ProbabilityResult.ResultType != RadarResultType::None && result != MinigameResult{};
                      })
                      .Subscribe([this](const MinigameResult& result) { PresentAsync(_view, _model, BuildViewData(result)).Forget(); });
}

void RadarResultPresenter::Dispose() {
  if (_subscription) _subscription->Dispose();
  _subscription.reset();
}

// Gathers all the view needs up front, so the view itself looks nothing up.
RadarResultViewData RadarResultPresenter::BuildViewData(const MinigameResult& result) const {
  RadarResultViewData data;
  data.FishIcon = _fishIconViewDataFactory->Create(result.FishId);
  const auto grade = static_cast<int16_t>(result.ProbabilityResult.ResultType);
  data.ResultText = grade < 1 ? std::string() : _commonConfig->GetResultText(grade);
  data.ProbabilityText = _localisation->GetLocalisedFloatPercent(result.ProbabilityResult.Probability);
  std::string sentence = _localisation->GetLocalisedKey(ProbabilityResultKey);
  static constexpr std::string_view chance = "[CHANCE]";
  // Fills in each mark and goes on searching after the inserted text: with "85%" put in at
  // position 0, the next search starts at 3. Inserted text is thus never searched again.
  for (auto at = sentence.find(chance); at != std::string::npos; at = sentence.find(chance, at + data.ProbabilityText.size()))
    sentence.replace(at, chance.size(), data.ProbabilityText);
  data.ProbabilityResultText = std::move(sentence);
  // Both must hold for the icon to make its second leg: a duel in progress, and one of the simple
  // type.
  data.IsDuel = _duelFlowManager->IsInDuelStates().Value() &&
                _duelStateModel->DuelType == ::Common::Base::Types::Enums::DuelType::Simple;
  data.TargetWorldPosition = result.TargetWorldPosition;
  data.TargetWorldScale = result.TargetWorldScale;
  data.RadarResult = result.ProbabilityResult.ResultType;
  return data;
}

// Works only on its arguments, so a presentation under way doesn't depend on the presenter's
// fields. A cancellation is normal and passes silently; other standard exceptions are recorded and
// logged.
async::Task<> RadarResultPresenter::PresentAsync(std::shared_ptr<IRadarResultView> view, std::shared_ptr<IRadarResultModel> model,
                                                 RadarResultViewData data) {
  try {
    co_await view->PresentAsync(std::move(data));
  } catch (const platform::OperationCanceledException&) {
  } catch (const std::exception& failure) {
    platform::sdk::CrashReporter::Current().RecordException(std::current_exception());
    platform::engine::EngineLog::LogError(std::string("Error happened during showing the result: ") + failure.what());
  }
  // Reached after a failure too; otherwise the state waiting on the model would be held until its
  // time limit.
  model->ReportPresented();
}

// The presenters are bound NonLazy because nothing asks for them: the result presenter does its
// work from the subscription made in its constructor.
void RadarViewInstaller::InstallBindings() {
  _child = Container().CreateSubContainer();
  ContainerQuellbayStaticExtensions::BindKernelManually(_child);
  _child->Bind<FishIconViewDataFactory>().AsSingle();
  _child->BindInterfacesTo<RadarBoostersPresenter>().AsSingle().NonLazy();
  _child->Bind<IRadarBoostersView>().FromInstance(std::static_pointer_cast<IRadarBoostersView>(_radarBoostersViewView));
  _child->BindInterfacesTo<RadarResultPresenter>().AsSingle().NonLazy();
  _child->Bind<IRadarResultView>().FromInstance(std::static_pointer_cast<IRadarResultView>(_resultView));
}

void RadarIconFlyPositionsInstaller::InstallBindings() {
  Container().Bind<RadarIconFlyPositions>().FromInstance(GetComponent<RadarIconFlyPositions>());
}

}  // namespace game::fishing::radar
