/*
 * Keeps the settings, entry points and run-time state of a mover whose work is done in coroutines.
 * Shorter Move and MoveAsync overloads fill in an origin and forward to the ones that take a
 * position; both paths lead to BatchRoutine, which starts a FlightRoutine per icon. The flights of
 * one call share a Batch, while a Flight belongs to one icon. Idle icons wait in _queue and
 * launches are recorded in _itemsInUse.
 */
#pragma once
// Flies a batch of small icons (coins, points) from an origin to a target:
// they appear scattered around the origin one after another, each travels on
// its own timing with a sideways swing and a size curve, lands and goes back
// to the idle queue. The first, each and the last landing are reported, with
// a sound at the configured moment and a haptic tick per landing.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/services/app_services/vibration_system.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/async/task.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"

namespace game::services::audio {
class IAudioPlayer;
}

namespace game::ui {

class VisualItemMover final : public platform::engine::Component {
 public:
  // A single choice, not a set of flags: AllFinished = 3 does not mean FirstFinished and
  // EachFinished together.
  enum class AudioPlayTime : int32_t { None = 0, FirstFinished = 1, EachFinished = 2, AllFinished = 3 };
  // Decides whose child an icon is while it flies; with Target and no target set it stays under
  // the mover.
  enum class IconsParent : int32_t { Target = 0, Mover = 1 };
  using Callback = std::function<void()>;

  VisualItemMover() = default;
  VisualItemMover(const VisualItemMover& other);

  void Construct(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                 std::shared_ptr<services::audio::IAudioPlayer> audioPlayer,
                 std::shared_ptr<services::app_services::IVibrationSystem> vibrationSystem);

  // Editor values.
  std::shared_ptr<platform::engine::Transform> _target;
  // Supplies the start position when a caller passes none; the parameterless Move uses it only if
  // _from is null.
  std::shared_ptr<platform::engine::Transform> _origin;
  std::shared_ptr<platform::engine::GameObject> _animatedCoinTemplate;
  // The text "None" stands for no sound and is compared literally in PlaySound.
  std::string _audioObjectId = "None";
  AudioPlayTime _audioPlayTime = AudioPlayTime::FirstFinished;
  bool _canHaptic = false;
  // When false, each move first destroys the idle icons and builds new ones.
  bool _usePool = true;
  // Limits one call, not the number of icons in the air across several calls.
  int32_t _maxAmount = 10;
  // Each flight draws its own duration between this and _maxAnimDuration; equal values make all
  // flights take the same time.
  float _minAnimDuration = 0.5f;
  float _maxAnimDuration = 1.0f;
  // Read over the flight's 0 to 1 time. The value becomes the local scale itself, so 0.5 gives
  // (0.5, 0.5, 0.5) whatever scale the template has.
  platform::engine::AnimationCurve _itemSizeCurve;
  // Maps the share of time to the share of the path covered. A dip in the curve holds the icon
  // still instead of moving it back, and from 1 on it stays on the target.
  platform::engine::AnimationCurve _itemMovementPaceCurve;
  // Sideways distance in world units, not a share of the path; positive values lie to the right of
  // the flight direction.
  platform::engine::AnimationCurve _itemLeftRightMovementOffsetCurve;
  float _spread = 0;
  // Seconds between launches.
  float _delayItemMove = 0.05f;
  // Read only by the parameterless Move; the other overloads take their own amount.
  int32_t _amount = 10;
  std::shared_ptr<platform::engine::Transform> _from;
  std::shared_ptr<platform::engine::Transform> _to;
  IconsParent _iconsParent = IconsParent::Target;

  void Move();
  void Move(int32_t amount, std::shared_ptr<platform::engine::Transform> target, Callback onComplete = nullptr,
            Callback onFirstComplete = nullptr);
  void Move(int32_t amount, platform::engine::Vector3 originPosition, std::shared_ptr<platform::engine::Transform> target,
            Callback onComplete = nullptr, Callback onFirstComplete = nullptr);
  // Completes when the last icon has been launched, not when it lands.
  platform::async::Task<> MoveAsync(int32_t amount, std::shared_ptr<platform::engine::Transform> target,
                                    std::shared_ptr<platform::engine::GameObject> customTemplate = nullptr,
                                    Callback onFirstComplete = nullptr);
  // The only overload that accepts callbacks for each landing and for the last one.
  platform::async::Task<> MoveAsync(int32_t amount, platform::engine::Vector3 originPosition,
                                    std::shared_ptr<platform::engine::Transform> target,
                                    std::shared_ptr<platform::engine::GameObject> customTemplate = nullptr,
                                    Callback onFirstComplete = nullptr, Callback onEachComplete = nullptr,
                                    Callback onAllComplete = nullptr);
  std::vector<std::shared_ptr<platform::engine::GameObject>> GetMovingIcons() const;
  // Destroys every idle icon.
  void ClearQueue();
  std::size_t IdleCount() const { return _queue.size(); }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  struct Flight {
    std::shared_ptr<platform::engine::GameObject> icon;
    std::shared_ptr<platform::engine::Transform> target;
    float duration = 0;
    platform::engine::Vector3 startPosition;
    // The position along the path without the sideways swing; the next step continues from here.
    platform::engine::Vector3 nextPosition;
    // The pace value of the previous step, needed to work out what share of the remaining way to
    // cover.
    float lastPacedTime = 0;
  };
  // Held by shared pointer because flights still need the callbacks after the batch routine has
  // ended. It is filled by position, so the member order matters to its creators.
  struct Batch {
    int32_t amount = 0;
    Callback onFirst, onEach, onAll;
  };

  platform::engine::Vector3 OriginPosition() const;
  void PrepareCoins(int32_t amount);
  platform::engine::RoutineHandle RunBatch(int32_t amount, Callback onAll, Callback onFirst, Callback onEach);
  platform::engine::Routine BatchRoutine(std::shared_ptr<Batch> batch);
  platform::engine::Routine FlightRoutine(std::shared_ptr<Flight> flight, std::shared_ptr<Batch> batch);
  void UpdateFlight(Flight& flight, float t) const;
  void Land(Flight& flight, const Batch& batch);
  void PlaySound(AudioPlayTime moment) const;

  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<services::audio::IAudioPlayer> _audioPlayer;
  std::shared_ptr<services::app_services::IVibrationSystem> _vibrationSystem;
  std::deque<std::shared_ptr<platform::engine::GameObject>> _queue;
  std::deque<std::shared_ptr<platform::engine::GameObject>> _itemsInUse;
  // Chosen at the start of each move and read when PrepareCoins has to create icons.
  std::shared_ptr<platform::engine::GameObject> _currentAnimatedTemplate;
  // Read at every launch, not once per batch, so a new move also shifts the start of icons still
  // waiting.
  platform::engine::Vector3 _coinPosition;
};

}  // namespace game::ui
