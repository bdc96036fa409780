/*
 * Drives each flight from its delay to its landing. Tick first drops the flights that completed
 * earlier, then updates the rest and only afterwards merges in those started during that pass. A
 * handler keeps its own clock, from which it derives the mover's progress and the sound's elapsed
 * time.
 */
#include "game/ui/flying_items/flying_item_runner.h"

#include "game/services/audio/audio_system.h"
#include "platform/engine/time.h"

namespace game::ui {

void FlyingItemAudio::Update(float elapsed) {
  if (_played || elapsed <= _time) return;
  Play();
}

void FlyingItemAudio::Play() {
  _played = true;
  if (_audioPlayer) _audioPlayer->Play(_audioObjectId);
}

void FlyingItemHandler::Update() {
  if (_isCompleted) return;
  if (!_isStarted) {
    if (_totalTime >= _params.DelayBeforeStart) {
      _isStarted = true;
      _isAnimated = true;
      // Captures the start transform before the start callbacks can change it.
      _params.ItemMover->Update(0);
      if (_params.OnStart) _params.OnStart();
      OnStart();
    } else {
      _totalTime += platform::engine::Time::deltaTime();
      return;
    }
  }
  const float elapsed = _totalTime - _params.DelayBeforeStart;
  // A zero duration fails this test and goes straight to progress 1, so the division never sees
  // zero. With a delay of 0.5 and a duration of 2, a total time of 1.5 gives progress 0.5.
  if (_params.Duration > elapsed) {
    _params.ItemMover->Update(elapsed / _params.Duration);
    if (_params.ItemAudio && !_params.ItemAudio->Played()) _params.ItemAudio->Update(_totalTime);
  } else {
    _params.ItemMover->Update(1);
    if (_params.DisposeOnComplete) {
      if (_params.ItemController) _params.ItemController->Dispose();
      _params.ItemMover->Dispose();
    }
    _isCompleted = true;
    _isAnimated = false;
    if (_params.OnComplete) _params.OnComplete();
  }
  _totalTime += platform::engine::Time::deltaTime();
}

void FlyingItemHandler::Dispose() {
  if (_isDisposed) return;
  _isCompleted = true;
  _isAnimated = false;
  _isDisposed = true;
  if (_params.ItemController) _params.ItemController->Dispose();
  OnDispose();
}

std::shared_ptr<IFlyingItemHandler> FlyingItemRunner::Start(FlyingItemProcessParams params) {
  auto handler = std::make_shared<FlyingItemHandler>(std::move(params));
  (_updating ? _startedDuringUpdate : _handlers).push_back(handler);
  _hasActiveAnimation.SetValue(true);
  return handler;
}

void FlyingItemRunner::Tick() {
  bool anyActive = false;
  // Walked by index from the end: a dispose listener may start a flight,
  // which is appended past the walk and stepped in this tick's update pass.
  for (size_t i = _handlers.size(); i-- > 0;) {
    if (_handlers[i]->IsCompleted()) {
      auto handler = _handlers[i];
      // Erased before Dispose runs its listeners; the local pointer keeps the handler alive
      // meanwhile.
      _handlers.erase(_handlers.begin() + static_cast<std::ptrdiff_t>(i));
      handler->Dispose();
    } else {
      anyActive = true;
    }
  }
  // Flights started by dispose listeners are unfinished too.
  if (!anyActive)
    for (const auto& handler : _handlers) anyActive = anyActive || !handler->IsCompleted();
  // While this is set, Start leaves _handlers alone, as growing it would invalidate the loop's
  // iterators.
  _updating = true;
  try {
    for (const auto& handler : _handlers) handler->Update();
  } catch (...) {
    _updating = false;
    AppendStartedDuringUpdate();
    throw;
  }
  _updating = false;
  AppendStartedDuringUpdate();
  // The value was taken before the updates, so the flag stays up through the tick in which the
  // last flight lands.
  _hasActiveAnimation.SetValue(anyActive);
}

void FlyingItemRunner::AppendStartedDuringUpdate() {
  for (auto& handler : _startedDuringUpdate) _handlers.push_back(std::move(handler));
  _startedDuringUpdate.clear();
}

}  // namespace game::ui
