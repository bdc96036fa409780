#pragma once
// What the headless player does about the tutorial: it answers the lessons'
// prompts before anything else of a frame (the radar and fight policies wait
// while it acts), prints what the lessons say, and gives up when a prompt
// keeps coming back with nothing moving on. Like the player it knows nothing
// of the game's objects: the main job reads them into a sight each frame,
// with the engine time, and carries out the action decided.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/client/headless_player.h"
#include "apps/client/prompt_presses.h"

namespace client {

// The tutorial as the screen shows it in one frame.
struct TutorialSight {
  // The step of a shown "Ok" button ("Step_3a"); empty when none shows.
  std::string OkButton{};
  // The guided pull's flags, read in the pulling state only.
  bool InPulling = false;
  bool HoldHintShown = false;
  bool HeldReelButton = false;
  float TimeScale = 1;
  // The input lock, when it is on: the controls under its holes, oldest
  // first; none means every tap outside is what it waits for.
  bool Locked = false;
  std::vector<std::string> Holes{};
  // A shadow that goes on a tap anywhere.
  bool TapToContinue = false;
  // The aiming lesson: the best target's chance and what the lesson accepts.
  bool AimingLesson = false;
  float BestChance = 0;
  float AimThreshold = 0;
  // Anything whose change shows the tutorial or the round went on (the
  // machine's state, the step, the lessons in force), as one text.
  std::string Progress{};
};

enum class TutorialAction { None, PressOk, HoldReel, ReleaseReel, PressControl, TapOutside };

struct TutorialDecision {
  TutorialAction Action = TutorialAction::None;
  // The button pressed: the "Ok" button's step or the hole's control.
  std::string Control{};
  // The reel is the tutorial's this frame: the fight policy keeps off it.
  bool HoldsReel = false;
  bool operator==(const TutorialDecision&) const = default;
};

class TutorialResponder {
 public:
  // A prompt answered this many times with no progress in between is a
  // tutorial that does not take the answer.
  static constexpr int kPressesWithoutProgress = PromptPresses::kPressesWithoutProgress;
  // A prompt that stays is answered again after this much engine time.
  static constexpr double kRepeatSeconds = PromptPresses::kRepeatSeconds;

  explicit TutorialResponder(HeadlessPlayer& player) : _player(player) {}

  TutorialDecision Frame(const TutorialSight& sight, double engineSeconds);
  // Whether the radar may take its shot now: in the aiming lesson only once
  // the best target is good enough for it.
  static bool RadarMayShoot(const TutorialSight& sight);

  void Guide(std::string_view text);
  void Hint(std::string_view text);
  void StepRecorded(std::string_view step);
  void PassRecorded(std::string_view pass);
  // The run's last line of the tutorial: the step reached and the passes.
  void Summary(std::string_view lastStep, const std::vector<std::string>& passes);

 private:
  // Counts an answer to `prompt`; false when the player gave up on it.
  bool Answer(const std::string& prompt, double engineSeconds);

  HeadlessPlayer& _player;
  PromptPresses _presses;
  bool _holding = false;
  bool _released = false;
};

}  // namespace client
