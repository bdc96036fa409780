/*
 * Runs icon flights as coroutines over a shared pool. A move clamps the amount, fills the idle
 * queue, stores origin and target, then starts a batch routine that launches icons one by one,
 * each with its own flight routine. Landing puts the icon back and fires sounds and callbacks.
 * Queues, target and origin belong to the mover, not to a batch, so overlapping batches share
 * them. Construct must come before a move, because the coroutine manager is used without a null
 * check.
 */
#include "game/ui/widgets/visual_item_mover.h"

#include <algorithm>
#include <cmath>

#include "game/services/audio/audio_system.h"
#include "platform/engine/engine_random.h"
#include "platform/engine/time.h"

namespace game::ui {

namespace engine = platform::engine;

// The two queues, the current template and the stored origin are not copied, so a clone begins
// with an empty pool and never flies the source's icons. The services are copied, so it can work
// without its own Construct.
VisualItemMover::VisualItemMover(const VisualItemMover& other)
    : Component(other),
      _target(other._target),
      _origin(other._origin),
      _animatedCoinTemplate(other._animatedCoinTemplate),
      _audioObjectId(other._audioObjectId),
      _audioPlayTime(other._audioPlayTime),
      _canHaptic(other._canHaptic),
      _usePool(other._usePool),
      _maxAmount(other._maxAmount),
      _minAnimDuration(other._minAnimDuration),
      _maxAnimDuration(other._maxAnimDuration),
      _itemSizeCurve(other._itemSizeCurve),
      _itemMovementPaceCurve(other._itemMovementPaceCurve),
      _itemLeftRightMovementOffsetCurve(other._itemLeftRightMovementOffsetCurve),
      _spread(other._spread),
      _delayItemMove(other._delayItemMove),
      _amount(other._amount),
      _from(other._from),
      _to(other._to),
      _iconsParent(other._iconsParent),
      _coroutineManager(other._coroutineManager),
      _audioPlayer(other._audioPlayer),
      _vibrationSystem(other._vibrationSystem) {}

void VisualItemMover::OnCloned(const engine::CloneMap& map) {
  map.Remap(_target);
  map.Remap(_origin);
  map.Remap(_from);
  map.Remap(_to);
}

void VisualItemMover::Construct(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                std::shared_ptr<services::audio::IAudioPlayer> audioPlayer,
                                std::shared_ptr<services::app_services::IVibrationSystem> vibrationSystem) {
  _coroutineManager = std::move(coroutineManager);
  _audioPlayer = std::move(audioPlayer);
  _vibrationSystem = std::move(vibrationSystem);
}

// Without an origin transform this falls back to a default vector, so the overloads that take no
// position still work.
engine::Vector3 VisualItemMover::OriginPosition() const { return _origin ? _origin->position() : engine::Vector3{}; }

void VisualItemMover::Move() {
  // _from and _to win over _origin and _target when set. The chosen end point goes through the
  // full overload, so a set _to also becomes _target for later moves.
  const auto origin = _from ? _from->position() : OriginPosition();
  Move(_amount, origin, _to ? _to : _target);
}

void VisualItemMover::Move(int32_t amount, std::shared_ptr<engine::Transform> target, Callback onComplete,
                           Callback onFirstComplete) {
  Move(amount, OriginPosition(), std::move(target), std::move(onComplete), std::move(onFirstComplete));
}

void VisualItemMover::Move(int32_t amount, engine::Vector3 originPosition, std::shared_ptr<engine::Transform> target,
                           Callback onComplete, Callback onFirstComplete) {
  // An earlier MoveAsync may have left a custom template here, so the configured one is put back
  // first.
  _currentAnimatedTemplate = _animatedCoinTemplate;
  // With _maxAmount 10, a request for 25 becomes 10 and -3 becomes 0. A batch of 0 launches
  // nothing, so none of its callbacks run. _maxAmount must not be negative, as std::clamp needs
  // ordered bounds.
  amount = std::clamp(amount, 0, _maxAmount);
  PrepareCoins(amount);
  _coinPosition = originPosition;
  // A null target keeps the one from before; a given one stays in force for later calls.
  if (target) _target = std::move(target);
  RunBatch(amount, std::move(onComplete), std::move(onFirstComplete), nullptr);
}

platform::async::Task<> VisualItemMover::MoveAsync(int32_t amount, std::shared_ptr<engine::Transform> target,
                                                   std::shared_ptr<engine::GameObject> customTemplate,
                                                   Callback onFirstComplete) {
  return MoveAsync(amount, OriginPosition(), std::move(target), std::move(customTemplate), std::move(onFirstComplete));
}

// Parameters are taken by value because the coroutine has to own them across its suspension.
platform::async::Task<> VisualItemMover::MoveAsync(int32_t amount, engine::Vector3 originPosition,
                                                   std::shared_ptr<engine::Transform> target,
                                                   std::shared_ptr<engine::GameObject> customTemplate,
                                                   Callback onFirstComplete, Callback onEachComplete,
                                                   Callback onAllComplete) {
  amount = std::clamp(amount, 0, _maxAmount);
  _currentAnimatedTemplate = customTemplate ? std::move(customTemplate) : _animatedCoinTemplate;
  PrepareCoins(amount);
  _coinPosition = originPosition;
  if (target) _target = std::move(target);
  auto done = std::make_shared<platform::async::TaskCompletionSource<>>();
  auto batch = std::make_shared<Batch>(Batch{amount, std::move(onFirstComplete), std::move(onEachComplete),
                                             std::move(onAllComplete)});
  // The lambda holds its own share of the completion source. Flights are separate coroutines, so
  // the end of BatchRoutine says nothing about landings.
  _coroutineManager->RunCoroutine(BatchRoutine(batch), [done] { done->TrySetResult(); });
  co_await done->Task();
}

// The callbacks arrive as all, first, each, but Batch stores them as first, each, all. They share
// one type, so a swapped pair would still compile.
engine::RoutineHandle VisualItemMover::RunBatch(int32_t amount, Callback onAll, Callback onFirst, Callback onEach) {
  auto batch = std::make_shared<Batch>(Batch{amount, std::move(onFirst), std::move(onEach), std::move(onAll)});
  return _coroutineManager->RunCoroutine(BatchRoutine(std::move(batch)));
}

void VisualItemMover::PrepareCoins(int32_t amount) {
  if (!_usePool) ClearQueue();
  // Only the shortfall is created: 10 wanted with 4 idle makes 6. Without a template the loop ends
  // at once and the batch uses what is idle.
  while (static_cast<int32_t>(_queue.size()) < amount && _currentAnimatedTemplate) {
    auto icon = engine::Instantiate(*_currentAnimatedTemplate);
    icon->transform().SetLocalScale(transform().localScale());
    icon->SetActive(false);
    icon->transform().SetParent(&transform(), true);
    _queue.push_back(std::move(icon));
  }
}

void VisualItemMover::ClearQueue() {
  // Icons in flight are not in this queue, so they survive and return to it when they land.
  for (auto& icon : _queue) engine::Object::Destroy(icon);
  _queue.clear();
}

std::vector<std::shared_ptr<engine::GameObject>> VisualItemMover::GetMovingIcons() const {
  // A snapshot with shared ownership: later launches and landings do not change it.
  return {_itemsInUse.begin(), _itemsInUse.end()};
}

engine::Routine VisualItemMover::BatchRoutine(std::shared_ptr<Batch> batch) {
  // Overlapping batches draw on the same queue, so it can run out before the count does; the test
  // also protects front(), which needs a non-empty deque.
  for (int32_t left = batch->amount; left >= 1 && !_queue.empty(); --left) {
    auto icon = _queue.front();
    _queue.pop_front();
    _itemsInUse.push_back(icon);
    icon->SetActive(true);
    // onUnitSphere gives a direction of length 1, so with _spread 2 each icon starts 2 units from
    // the origin, and with 0 exactly on it.
    icon->transform().SetPosition(_coinPosition + engine::Random::onUnitSphere() * _spread);
    if (_iconsParent == IconsParent::Target && _target) icon->transform().SetParent(_target.get(), true);

    auto flight = std::make_shared<Flight>();
    flight->icon = icon;
    // The flight keeps its own target, so a later move to another place does not redirect icons
    // already under way.
    flight->target = _target;
    flight->duration = engine::Random::Range(_minAnimDuration, _maxAnimDuration);
    flight->startPosition = flight->nextPosition = icon->transform().position();
    auto handle = _coroutineManager->RunCoroutine(FlightRoutine(flight, batch));
    _coroutineManager->RegisterCoroutineForStopOnLocationSwitch(handle);

    // The wait also follows the last launch: 10 icons at 0.05 s keep the routine busy for about
    // 0.5 s. With no delay, one icon is still launched per step.
    if (_delayItemMove > 0)
      co_yield engine::WaitForSeconds{_delayItemMove};
    else
      co_yield nullptr;
  }
}

engine::Routine VisualItemMover::FlightRoutine(std::shared_ptr<Flight> flight, std::shared_ptr<Batch> batch) {
  // Unscaled: slow motion does not slow the icons.
  float elapsed = 0;
  // Applies the starting position and size at once, before the first wait.
  UpdateFlight(*flight, 0);
  while (true) {
    co_yield nullptr;
    elapsed += engine::Time::unscaledDeltaTime();
    // With a duration of 0.5, 0.25 s elapsed gives 0.5 and 0.6 s is capped at 1. A duration of
    // zero skips the division and finishes on the first step.
    const float t = flight->duration > 0 ? std::min(1.0f, elapsed / flight->duration) : 1.0f;
    UpdateFlight(*flight, t);
    if (t >= 1) break;
  }
  Land(*flight, *batch);
}

void VisualItemMover::UpdateFlight(Flight& flight, float t) const {
  // Without a target the icon stays where it is, but the timer runs on and the flight still lands.
  if (!flight.target || flight.target->IsDestroyed()) return;
  const auto target = flight.target->position();
  if (t >= 1) {
    // The last step goes straight to the target, whatever value the pace curve ends on.
    flight.nextPosition = target;
  } else {
    const float paced = _itemMovementPaceCurve.Evaluate(t);
    // Once the pace has arrived the icon stays on the target as it moves;
    // the fraction of what is left would be 0 / 0 there.
    const float d = paced >= 1 ? 1.0f
                               : std::clamp((paced - flight.lastPacedTime) / std::max(1 - flight.lastPacedTime, 0.001f),
                                            0.0f, 1.0f);
    flight.lastPacedTime = paced;
    // Moves by a share of the remaining way, so a moving target is followed without a jump. If the
    // pace goes from 0.2 to 0.6, d is 0.4 / 0.8 = 0.5, and half of the remaining 0.8 brings the
    // icon to 0.6 of the path.
    flight.nextPosition = flight.nextPosition + (target - flight.nextPosition) * d;
  }
  const engine::Vector2 v{target.x - flight.startPosition.x, target.y - flight.startPosition.y};
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  // The unit vector to the right of the line from start to target: v = (3, 4) has length 5 and
  // gives (0.8, -0.6). When the two points coincide there is no direction, hence no swing.
  const engine::Vector3 side = length > 0.00001f ? engine::Vector3{v.y / length, -v.x / length, 0} : engine::Vector3{};
  // The swing is added only to the shown position; stored in nextPosition it would pile up from
  // step to step.
  flight.icon->transform().SetPosition(flight.nextPosition + side * _itemLeftRightMovementOffsetCurve.Evaluate(t));
  const float s = _itemSizeCurve.Evaluate(t);
  flight.icon->transform().SetLocalScale({s, s, s});
}

void VisualItemMover::Land(Flight& flight, const Batch& batch) {
  if (flight.target && !flight.target->IsDestroyed()) flight.icon->transform().SetPosition(flight.target->position());
  flight.icon->SetActive(false);
  // Back under the mover, so a waiting icon is not destroyed along with the target it flew to.
  flight.icon->transform().SetParent(&transform(), true);
  _queue.push_back(flight.icon);
  if (_canHaptic && _vibrationSystem) _vibrationSystem->Haptic(services::app_services::HapticType::Medium);
  // Every icon of the batch still counts as in flight only at the first
  // landing after the last launch.
  if (static_cast<int32_t>(_itemsInUse.size()) == batch.amount) {
    PlaySound(AudioPlayTime::FirstFinished);
    if (batch.onFirst) batch.onFirst();
  }
  if (!_itemsInUse.empty()) _itemsInUse.pop_front();
  if (_itemsInUse.empty()) {
    PlaySound(AudioPlayTime::AllFinished);
    if (batch.onAll) batch.onAll();
  }
  // Comes after the all-landed step, so a lone batch of one icon calls onFirst, onAll and onEach
  // in that order.
  PlaySound(AudioPlayTime::EachFinished);
  if (batch.onEach) batch.onEach();
}

void VisualItemMover::PlaySound(AudioPlayTime moment) const {
  // One moment is configured, so at most one of the calls made per landing gets past this test. An
  // inactive target also keeps the sound silent.
  if (_audioPlayTime != moment || !_target || _target->IsDestroyed() || !_target->gameObject().activeInHierarchy()) return;
  if (_audioObjectId == "None" || !_audioPlayer) return;
  _audioPlayer->Play(_audioObjectId);
}

}  // namespace game::ui
