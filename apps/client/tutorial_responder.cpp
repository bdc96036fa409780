/*
 * Turns each frame's sight into at most one action, trying the "Ok" button first, then the guided
 * pull, the lock's newest hole and last a tap outside. Button presses and taps go through Answer,
 * which limits repeats and gives up; the reel's hold and release are tracked by two flags instead.
 */
#include "apps/client/tutorial_responder.h"

#include <fmt/format.h>

#include <utility>

namespace client {

TutorialDecision TutorialResponder::Frame(const TutorialSight& sight, double engineSeconds) {
  if (_player.Exit()) return {};
  // Comes before any Answer, so that a change in this frame counts before the prompt is asked
  // again.
  _presses.Progress(sight.Progress);
  if (!sight.OkButton.empty()) {
    if (!Answer("ok " + sight.OkButton, engineSeconds)) return {};
    return {TutorialAction::PressOk, sight.OkButton};
  }
  if (!sight.InPulling) {
    // Leaving the pull lets the next one ask for its own hold and release.
    _holding = _released = false;
  } else if (sight.HoldHintShown && !sight.HeldReelButton) {
    // The guided pull waits for an unbroken hold: the reel stays down until
    // the lesson has seen it.
    if (std::exchange(_holding, true)) return {TutorialAction::None, {}, true};
    // Reached once per pull: std::exchange sets the flag and returns its old value, so later
    // frames give no action but still keep the fight policy off the reel.
    _player.Line("tutorial: hold the reel");
    return {TutorialAction::HoldReel, {}, true};
  } else if (sight.HeldReelButton && sight.TimeScale < 1) {
    // Slowed down again after the hold: the lesson asks for the reel let go.
    if (std::exchange(_released, true)) return {TutorialAction::None, {}, true};
    _player.Line("tutorial: release the reel");
    return {TutorialAction::ReleaseReel, {}, true};
  } else {
    // Only the release can be asked for again within the same pull, at the next slowdown; _holding
    // stays set until the pull ends.
    _released = false;
  }
  if (sight.Locked && !sight.Holes.empty()) {
    if (!Answer("press " + sight.Holes.back(), engineSeconds)) return {};
    return {TutorialAction::PressControl, sight.Holes.back()};
  }
  if (sight.Locked || sight.TapToContinue) {
    if (!Answer("tap outside", engineSeconds)) return {};
    return {TutorialAction::TapOutside, {}, false};
  }
  return {};
}

// False also covers a prompt that is merely waiting for its repeat time; Frame then decides
// nothing, without trying the prompts further down.
bool TutorialResponder::Answer(const std::string& prompt, double engineSeconds) {
  switch (_presses.Ask(prompt, engineSeconds)) {
    case PromptPresses::Verdict::Wait:
      return false;
    case PromptPresses::Verdict::Stuck:
      _player.GiveUp("tutorial stuck at " + EscapeControl(prompt));
      return false;
    case PromptPresses::Verdict::Press:
      break;
  }
  _player.Line("tutorial: " + EscapeControl(prompt));
  return true;
}

bool TutorialResponder::RadarMayShoot(const TutorialSight& sight) {
  // A chance equal to the threshold is enough: with 0.65 asked, 0.65 shoots and 0.6 waits.
  return !sight.AimingLesson || sight.BestChance >= sight.AimThreshold;
}

void TutorialResponder::Guide(std::string_view text) { _player.Line("tutorial: guide: " + EscapeControl(text)); }

void TutorialResponder::Hint(std::string_view text) { _player.Line("tutorial: hint: " + EscapeControl(text)); }

void TutorialResponder::StepRecorded(std::string_view step) {
  _player.Line(fmt::format("tutorial: step {} recorded", EscapeControl(step)));
}

void TutorialResponder::PassRecorded(std::string_view pass) {
  _player.Line(fmt::format("tutorial: pass {} recorded", EscapeControl(pass)));
}

void TutorialResponder::Summary(std::string_view lastStep, const std::vector<std::string>& passes) {
  std::string names;
  for (const auto& pass : passes) names += (names.empty() ? "" : ", ") + EscapeControl(pass);
  _player.Line(fmt::format("tutorial: last step {}, passes: {}", EscapeControl(lastStep), names.empty() ? "none" : names));
}

}  // namespace client
