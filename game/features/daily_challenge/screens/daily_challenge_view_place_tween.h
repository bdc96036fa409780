#pragma once
// The badge's rolling place number: two containers of texts slide past a
// window one number at a time, up for a better place, down for a worse one.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/ui/daily_challenge_faces.h"
#include "libs/game_utils/easing.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"

namespace platform::ui {
class Text;
class Tween;
}  // namespace platform::ui

namespace game::features::daily_challenge {

// The eases of the two rolls, tuned by the designer.
class DailyChallengeViewPlaceTweenSettings final {
 public:
  Quellbay::Utils::EasingFunctions UpperEase = Quellbay::Utils::EasingFunctions::Linear;
  Quellbay::Utils::EasingFunctions DownerEase = Quellbay::Utils::EasingFunctions::Linear;
};

class DailyChallengeViewPlaceTween : public platform::engine::Component, public ui::IDailyChallengeViewPlaceTween {
 public:
  static constexpr float UpperSpeed = 2.5f;
  static constexpr float DownerSpeed = 2.0f;

  DailyChallengeViewPlaceTween() = default;
  DailyChallengeViewPlaceTween(const DailyChallengeViewPlaceTween& other);
  ~DailyChallengeViewPlaceTween() override;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<DailyChallengeViewPlaceTweenSettings> settings);

  // Both containers to the window.
  virtual void PrepareAnimation();
  virtual void SetPlacePositionWithOutAnimation(int32_t currentPlacement);
  // A roll still running stops first: two rolls on the same texts would
  // leave whichever ends last on show.
  void SetPlacePosition(int32_t currentPlacement, int32_t nextPlacement) override;

  bool IsRolling() const { return _roll.IsRunning(); }

  std::shared_ptr<platform::engine::GameObject> _textContainerUpper;
  std::shared_ptr<platform::engine::GameObject> _textContainerLower;
  std::shared_ptr<platform::engine::Transform> _upperPosition;
  std::shared_ptr<platform::engine::Transform> _startPosition;
  std::shared_ptr<platform::engine::Transform> _downerPosition;
  std::shared_ptr<platform::ui::Text> _textUpper;
  std::shared_ptr<platform::ui::Text> _textUpperShadow;
  std::shared_ptr<platform::ui::Text> _textDowner;
  std::shared_ptr<platform::ui::Text> _textDownerShadow;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
  void OnDisable() override;

 private:
  platform::engine::Routine RollUp(int32_t steps);
  platform::engine::Routine RollDown(int32_t steps);
  void StopRoll();
  void EndSlides();
  void SetUpper(int32_t number);
  void SetDowner(int32_t number);
  void Place(const std::shared_ptr<platform::engine::GameObject>& container,
             const std::shared_ptr<platform::engine::Transform>& at);
  void Slide(const std::shared_ptr<platform::engine::GameObject>& container,
             const std::shared_ptr<platform::engine::Transform>& to, float duration,
             Quellbay::Utils::EasingFunctions ease);
  Quellbay::Utils::EasingFunctions UpperEase() const;
  Quellbay::Utils::EasingFunctions DownerEase() const;

  std::shared_ptr<DailyChallengeViewPlaceTweenSettings> _dailyChallengeViewPlaceTweenSettings;
  int32_t _currentPlaceNumber = 0;
  int32_t _nextPlaceNumber = 0;
  int32_t _deltaPlaceNumber = 0;
  platform::engine::RoutineHandle _roll;
  std::vector<std::shared_ptr<platform::ui::Tween>> _slides;
};

}  // namespace game::features::daily_challenge
