#pragma once
// Steps every flight once per frame on the scaled frame time. A flight waits
// out its delay, moves for its duration, lands exactly on progress 1 and is
// dropped by the runner on the tick after it completed; the runner's flag
// stays up until a tick finds no unfinished flight.
#include <memory>
#include <vector>

#include "game/ui/flying_items/flying_item_interfaces.h"
#include "platform/di/dependencies.h"
#include "platform/di/kernel_interfaces.h"

namespace game::ui {

class FlyingItemHandler final : public IFlyingItemHandler {
 public:
  explicit FlyingItemHandler(FlyingItemProcessParams params) : _params(std::move(params)) {}

  platform::DisposablePtr AddOnDispose(platform::Action listener) override { return OnDispose.Add(std::move(listener)); }
  void RemoveOnDispose(const platform::Action& listener) override { OnDispose.Remove(listener); }
  platform::DisposablePtr AddOnStart(platform::Action listener) override { return OnStart.Add(std::move(listener)); }
  void RemoveOnStart(const platform::Action& listener) override { OnStart.Remove(listener); }
  bool IsCompleted() const override { return _isCompleted; }
  bool IsAnimating() const override { return _isAnimated; }
  std::shared_ptr<IFlyingItemController> Controller() const override { return _params.ItemController; }
  void Update() override;
  // Ends the flight early: no OnComplete, the mover is left alone.
  void Dispose() override;

  // Seconds of motion so far; negative during the delay.
  float AnimationTime() const { return _totalTime - _params.DelayBeforeStart; }

  platform::Event<> OnDispose;
  platform::Event<> OnStart;

 private:
  FlyingItemProcessParams _params;
  bool _isCompleted = false;
  bool _isAnimated = false;
  bool _isStarted = false;
  float _totalTime = 0;
  bool _isDisposed = false;
};

class FlyingItemRunner final : public IFlyingItemRunner, public platform::di::ITickable {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IFlyingItemRunner, platform::di::ITickable>;

  const platform::reactive::IReadOnlyReactiveProperty<bool>& HasActiveAnimations() const override {
    return _hasActiveAnimation;
  }
  // A flight started while the update pass walks the list (from a start or
  // completion callback) joins the list after the pass and is first stepped
  // on the next tick.
  std::shared_ptr<IFlyingItemHandler> Start(FlyingItemProcessParams params) override;
  void Tick() override;

  size_t HandlerCount() const { return _handlers.size() + _startedDuringUpdate.size(); }

 private:
  void AppendStartedDuringUpdate();

  platform::reactive::ReactiveProperty<bool> _hasActiveAnimation{false};
  std::vector<std::shared_ptr<FlyingItemHandler>> _handlers;
  std::vector<std::shared_ptr<FlyingItemHandler>> _startedDuringUpdate;
  bool _updating = false;
};

}  // namespace game::ui
