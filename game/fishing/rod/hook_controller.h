/*
 * Holds the state that Flight and LateUpdate in the source file share: the public fields set up
 * the flight and the hanging position, and the private ones carry the tracked object and the
 * progress of a cast. Callers start a cast, then poll IsCastCompleted or listen to OnCast.
 */
#pragma once
// The hook with its lure: it hangs under the rod tip, flies along an arc to
// the cast point in real time, and sticks to a tracked object when given
// one.
#include <memory>

#include "game/fishing/rod/game_rod_interfaces.h"
#include "game/fishing/rod/rod_animation.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/system/event.h"

namespace game::fishing {

struct HookFlightSettings {
  float CastDuration = 1;
  float MaxHeight = 0;
  platform::engine::AnimationCurve FlyCurveY;
  platform::engine::AnimationCurve FlyCurveXZ;
};

class HookController final : public platform::engine::Component, public IGameHook {
 public:
  HookController() = default;
  HookController(const HookController& other) = default;

  platform::engine::Transform* HookTransform() override { return &transform(); }
  void SetTrackTransform(platform::engine::Transform* target) override { _trackTransform = target; }
  Vector3 Position() const override { return transform().position(); }
  void SetPosition(Vector3 position) override { transform().SetPosition(position); }
  bool IsCastCompleted() const override { return _isCastCompleted; }
  void SetFollowLastRing(bool follow) override { FollowLastRing = follow; }
  void Cast(Vector3 endPosition) override;
  // Repeats the last cast, since Flight stores its end point in HookCastEndpoint.
  void Cast() { Cast(HookCastEndpoint); }
  void SetLureVisibility(bool visible) override;
  void ResetLureRotation() override;
  void Init();
  // Raises the event only; a direct call leaves IsCastCompleted as it was.
  void FinishCast() { _onCast.event(); }
  platform::Event<>& OnCast() { return _onCast.event; }

  // A copied hook shares this object with its source, so a changed value reaches both.
  std::shared_ptr<HookFlightSettings> flightSettings = std::make_shared<HookFlightSettings>();
  Vector3 startPosition{};
  bool FollowLastRing = false;
  float DistanceFromRing = 0;
  float FollowLastRingLerpKof = 1;
  platform::engine::Transform* LastRingTransform = nullptr;
  std::shared_ptr<platform::engine::GameObject> LureObject;
  Vector3 HookCastEndpoint{};

  // The copy constructor takes over the source's pointers; without the remap a cloned hook could
  // go on following the source's ring and turning its lure.
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(LastRingTransform);
    map.Remap(LureObject);
    map.Remap(_trackTransform);
  }

 protected:
  void LateUpdate() override;

 private:
  platform::engine::Routine Flight(Vector3 end);

  FreshEvent<platform::Event<>> _onCast;
  platform::engine::Transform* _trackTransform = nullptr;
  Vector3 _lastPosition{};
  // False before the first cast and again from the start of each flight.
  bool _isCastCompleted = false;
};

}  // namespace game::fishing
