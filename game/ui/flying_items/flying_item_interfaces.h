#pragma once
// The contracts of a flight: what is drawn (the controller), where it is at
// each point of the flight (the mover), the record that times it, and the
// runner that steps every flight once per frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/networking/activatable.h"
#include "game/ui/toolkit/rect_transform_delta.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace platform::engine {
class RectTransform;
}
namespace game::services::audio {
class IAudioPlayer;
}

namespace game::ui {

// Maps a flight's progress to an eased value; may leave [0, 1].
using FlyEasing = std::function<float(float)>;

class IFlyingItemController : public platform::IDisposable, public networking::IActivatable {
 public:
  virtual platform::engine::RectTransform* RectTransform() const = 0;
  virtual platform::DisposablePtr AddOnDispose(platform::Action listener) = 0;
  virtual void RemoveOnDispose(const platform::Action& listener) = 0;
  virtual void Move(const IRectTransformDelta& delta, float progress) = 0;
};

class IFlyingItemMover : public platform::IDisposable {
 public:
  virtual void Update(float progress) = 0;
};

// One sound of a flight, played the first time the flight's clock passes its
// time.
class FlyingItemAudio {
 public:
  FlyingItemAudio(float time, std::string audioObjectId, std::shared_ptr<services::audio::IAudioPlayer> audioPlayer)
      : _time(time), _audioObjectId(std::move(audioObjectId)), _audioPlayer(std::move(audioPlayer)) {}

  void Update(float elapsed);
  void Play();
  bool Played() const { return _played; }

 private:
  float _time;
  std::string _audioObjectId;
  std::shared_ptr<services::audio::IAudioPlayer> _audioPlayer;
  bool _played = false;
};

struct FlyingItemProcessParams {
  float DelayBeforeStart = 0;
  float Duration = 0;
  bool DisposeOnComplete = true;
  std::shared_ptr<IFlyingItemController> ItemController;
  std::shared_ptr<IFlyingItemMover> ItemMover;
  std::function<void()> OnStart;
  std::function<void()> OnComplete;
  std::shared_ptr<FlyingItemAudio> ItemAudio;
};

class IFlyingItemHandler : public platform::IDisposable {
 public:
  virtual platform::DisposablePtr AddOnDispose(platform::Action listener) = 0;
  virtual void RemoveOnDispose(const platform::Action& listener) = 0;
  virtual platform::DisposablePtr AddOnStart(platform::Action listener) = 0;
  virtual void RemoveOnStart(const platform::Action& listener) = 0;
  virtual bool IsCompleted() const = 0;
  virtual bool IsAnimating() const = 0;
  virtual std::shared_ptr<IFlyingItemController> Controller() const = 0;
  virtual void Update() = 0;
};

class IFlyingItemRunner {
 public:
  virtual ~IFlyingItemRunner() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<bool>& HasActiveAnimations() const = 0;
  virtual std::shared_ptr<IFlyingItemHandler> Start(FlyingItemProcessParams params) = 0;
};

// Spawns drawn copies of an item; built by the fly mechanics.
class IFlyingItemControllerSpawner {
 public:
  struct ISpawnData {
    platform::engine::RectTransform* Item = nullptr;
    int Amount = 0;
    bool SetCenteredAnchorsForTransform = false;
    platform::engine::RectTransform* Parent = nullptr;
    IRectTransformDelta StartRectTransformState;
  };
  virtual ~IFlyingItemControllerSpawner() = default;
  virtual std::vector<std::shared_ptr<IFlyingItemController>> Spawn(const ISpawnData& data) = 0;
};

}  // namespace game::ui
