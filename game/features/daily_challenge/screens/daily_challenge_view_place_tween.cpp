/*
 * Rolls a place number past a window by moving two text containers between three marks: above, in
 * and below the window. SetPlacePosition stops what is running, stores both numbers and starts
 * RollUp or RollDown, a routine that handles one number per pass. Each pass puts the containers
 * back on their marks, writes the two neighbouring numbers and slides both containers together.
 * The running slides are kept in _slides, so that a new pass, a stop or the destructor can kill
 * them.
 */
#include "game/features/daily_challenge/screens/daily_challenge_view_place_tween.h"

#include <string>

#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"

namespace game::features::daily_challenge {

namespace engine = platform::engine;
using Quellbay::Utils::EasingFunctions;
using Quellbay::Utils::EasingFunctionsUtils;

namespace {

// An upward roll raises its event this many steps before its end, so the
// badge's place-changed animation lands with the last number.
constexpr int32_t EventStepsBeforeEnd = 4;
// Rolls shorter than this raise the event after their first number, since counting back from the
// end would give a negative step for the shortest ones.
constexpr int32_t ShortRollSteps = 5;

void Show(const std::shared_ptr<platform::ui::Text>& text, int32_t number) {
  if (text) text->SetText(std::to_string(number));
}

}  // namespace

// The running roll, its slides and the place numbers are not copied, so a copy starts at rest.
DailyChallengeViewPlaceTween::DailyChallengeViewPlaceTween(const DailyChallengeViewPlaceTween& other)
    : Component(other),
      _textContainerUpper(other._textContainerUpper),
      _textContainerLower(other._textContainerLower),
      _upperPosition(other._upperPosition),
      _startPosition(other._startPosition),
      _downerPosition(other._downerPosition),
      _textUpper(other._textUpper),
      _textUpperShadow(other._textUpperShadow),
      _textDowner(other._textDowner),
      _textDownerShadow(other._textDownerShadow),
      _dailyChallengeViewPlaceTweenSettings(other._dailyChallengeViewPlaceTweenSettings) {}

// The slides move the containers on their own, so they are killed here and do not outlive the
// component.
DailyChallengeViewPlaceTween::~DailyChallengeViewPlaceTween() { EndSlides(); }

void DailyChallengeViewPlaceTween::OnCloned(const engine::CloneMap& map) {
  map.Remap(_textContainerUpper);
  map.Remap(_textContainerLower);
  map.Remap(_upperPosition);
  map.Remap(_startPosition);
  map.Remap(_downerPosition);
  map.Remap(_textUpper);
  map.Remap(_textUpperShadow);
  map.Remap(_textDowner);
  map.Remap(_textDownerShadow);
}

void DailyChallengeViewPlaceTween::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  using Deps = platform::di::Deps<platform::di::Optional<DailyChallengeViewPlaceTweenSettings>>;
  engine::InjectMethodWith(*this, static_cast<Deps*>(nullptr), &DailyChallengeViewPlaceTween::Construct, container, arguments);
}

// The settings are optional. Without them the field keeps what it had, and if that is nothing both
// eases are linear.
void DailyChallengeViewPlaceTween::Construct(std::shared_ptr<DailyChallengeViewPlaceTweenSettings> settings) {
  if (settings) _dailyChallengeViewPlaceTweenSettings = std::move(settings);
}

void DailyChallengeViewPlaceTween::OnDisable() {
  // The routine stops with the object; its slides must not finish alone.
  StopRoll();
}

EasingFunctions DailyChallengeViewPlaceTween::UpperEase() const {
  return _dailyChallengeViewPlaceTweenSettings ? _dailyChallengeViewPlaceTweenSettings->UpperEase : EasingFunctions::Linear;
}

EasingFunctions DailyChallengeViewPlaceTween::DownerEase() const {
  return _dailyChallengeViewPlaceTweenSettings ? _dailyChallengeViewPlaceTweenSettings->DownerEase : EasingFunctions::Linear;
}

void DailyChallengeViewPlaceTween::SetUpper(int32_t number) {
  Show(_textUpper, number);
  Show(_textUpperShadow, number);
}

void DailyChallengeViewPlaceTween::SetDowner(int32_t number) {
  Show(_textDowner, number);
  Show(_textDownerShadow, number);
}

void DailyChallengeViewPlaceTween::Place(const std::shared_ptr<engine::GameObject>& container,
                                         const std::shared_ptr<engine::Transform>& at) {
  if (container && at) container->transform().SetPosition(at->position());
}

// The target position is read once, at the start, so a mark that moves later does not bend a
// running slide.
void DailyChallengeViewPlaceTween::Slide(const std::shared_ptr<engine::GameObject>& container,
                                         const std::shared_ptr<engine::Transform>& to, float duration, EasingFunctions ease) {
  if (!container || !to) return;
  auto slide = platform::ui::Tweens::Move(container->transform(), to->position(), duration);
  slide->SetEase([ease](float t) { return EasingFunctionsUtils::EaseValue(t, ease); });
  slide->SetTarget(container);
  _slides.push_back(std::move(slide));
}

void DailyChallengeViewPlaceTween::EndSlides() {
  for (const auto& slide : _slides)
    if (slide) slide->Kill();
  _slides.clear();
}

// StopRoutine needs an owner, but the handle and the slides are cleared without one too.
void DailyChallengeViewPlaceTween::StopRoll() {
  if (_roll.IsRunning() && HasOwner()) StopRoutine(_roll);
  _roll = {};
  EndSlides();
}

void DailyChallengeViewPlaceTween::PrepareAnimation() {
  Place(_textContainerUpper, _startPosition);
  Place(_textContainerLower, _startPosition);
}

void DailyChallengeViewPlaceTween::SetPlacePositionWithOutAnimation(int32_t currentPlacement) {
  SetUpper(currentPlacement);
  SetDowner(currentPlacement);
}

void DailyChallengeViewPlaceTween::SetPlacePosition(int32_t currentPlacement, int32_t nextPlacement) {
  StopRoll();
  if (currentPlacement == nextPlacement) {
    // Back in the window also after a roll stopped halfway.
    PrepareAnimation();
    SetPlacePositionWithOutAnimation(currentPlacement);
    return;
  }
  _currentPlaceNumber = currentPlacement;
  _nextPlaceNumber = nextPlacement;
  // With no owner, or while the object is inactive, no routine is started and the texts keep the
  // number they had.
  if (!HasOwner() || !isActiveAndEnabled()) return;
  _roll = nextPlacement < currentPlacement ? StartRoutine(RollUp(currentPlacement - nextPlacement))
                                           : StartRoutine(RollDown(nextPlacement - currentPlacement));
}

// From 5 to 3, the first pass slides 4 in from above while 5 leaves below, and the second does the
// same with 3 and 4. A pass takes 0.4 / 2.5 = 0.16 seconds, and the upper text arrives after 0.12.
engine::Routine DailyChallengeViewPlaceTween::RollUp(int32_t steps) {
  _deltaPlaceNumber = _currentPlaceNumber;
  // A roll of 10 steps gives 6, so the event comes after the seventh number with three still to
  // go; a roll of 5 gives 1.
  const int32_t eventStep = steps < ShortRollSteps ? 0 : steps - EventStepsBeforeEnd;
  for (int32_t step = 0; step < steps; ++step) {
    EndSlides();
    Place(_textContainerUpper, _upperPosition);
    Place(_textContainerLower, _startPosition);
    co_yield nullptr;
    SetUpper(_deltaPlaceNumber - 1);
    SetDowner(_deltaPlaceNumber);
    Slide(_textContainerUpper, _startPosition, 0.3f / UpperSpeed, UpperEase());
    Slide(_textContainerLower, _downerPosition, 0.4f / UpperSpeed, UpperEase());
    co_yield engine::WaitForSeconds{0.4f / UpperSpeed};
    // The lower container returns to the window at the start of the next pass, before its text is
    // written again. It must already show the number that has just arrived, or the old one would
    // flash up.
    SetDowner(_deltaPlaceNumber - 1);
    --_deltaPlaceNumber;
    if (step == eventStep) CounterCompleted();
  }
  // Ends on the exact marks and the requested number, wherever the last slides had got to.
  EndSlides();
  SetUpper(_nextPlaceNumber);
  Place(_textContainerUpper, _startPosition);
  Place(_textContainerLower, _downerPosition);
}

// The mirror of RollUp: the next number rises from below while the old one leaves above. This roll
// does not call CounterCompleted.
engine::Routine DailyChallengeViewPlaceTween::RollDown(int32_t steps) {
  _deltaPlaceNumber = _currentPlaceNumber;
  for (int32_t step = 0; step < steps; ++step) {
    EndSlides();
    Place(_textContainerUpper, _startPosition);
    Place(_textContainerLower, _downerPosition);
    co_yield nullptr;
    SetDowner(_deltaPlaceNumber + 1);
    SetUpper(_deltaPlaceNumber);
    Slide(_textContainerUpper, _upperPosition, 0.4f / DownerSpeed, DownerEase());
    // The lower text sets off 0.075 seconds after the upper one. With the 0.15 seconds of its own
    // slide a pass lasts 0.225, which covers the 0.2 of the upper slide.
    co_yield engine::WaitForSeconds{0.15f / DownerSpeed};
    Slide(_textContainerLower, _startPosition, 0.3f / DownerSpeed, DownerEase());
    co_yield engine::WaitForSeconds{0.3f / DownerSpeed};
    // Same reason as in RollUp: the upper container is back in the window before its text is next
    // written.
    SetUpper(_deltaPlaceNumber + 1);
    ++_deltaPlaceNumber;
  }
  EndSlides();
  SetDowner(_nextPlaceNumber);
  Place(_textContainerUpper, _upperPosition);
  Place(_textContainerLower, _startPosition);
}

}  // namespace game::features::daily_challenge
