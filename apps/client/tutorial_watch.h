#pragma once
// What the headless player sees of the tutorial, read frame by frame before
// the round: the "Ok" button, the guided pull's flags and the time scale, the
// input lock and the controls under its holes, the tap-to-continue shadow,
// the aiming lesson's best chance, and what the guide and the hints say. The
// responder decides; the watch carries it out through the inputs a player
// has (the "Ok" button, the reel, a control's press, a tap beside every
// hole) and prints the steps and passes the player's records gain.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/client/prompt_clock.h"
#include "apps/client/round_watch.h"
#include "apps/client/tutorial_responder.h"

namespace platform::di {
class DiContainer;
}
namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Button;
}
namespace game::player_state {
class IChestsService;
class TutorialStateModel;
class UserInventory;
}  // namespace game::player_state
namespace game::ui {
class ButtonUiHighlightController;
class HintService;
class IDuelUnlockStateTracker;
class InputLockController;
class ShadowsUiHighlightController;
class TutorialNpcController;
}  // namespace game::ui
namespace game::fishing {
class IOverrideState;
namespace pulling {
class ReelInputController;
}
namespace radar {
class ITargetsCollectionData;
}
}  // namespace game::fishing
namespace game::ui {
class IQuestEventsButtonView;
class BaseTutorialScreenController;
}

namespace client {

// The tutorial's objects of the scene the player is in; any may be missing.
struct TutorialScreen {
  std::shared_ptr<game::player_state::TutorialStateModel> model;
  std::shared_ptr<game::player_state::UserInventory> inventory;
  std::shared_ptr<game::ui::InputLockController> lock;
  std::shared_ptr<game::ui::ShadowsUiHighlightController> shadows;
  std::shared_ptr<game::ui::ButtonUiHighlightController> okButton;
  std::shared_ptr<game::ui::TutorialNpcController> guide;
  std::shared_ptr<game::ui::HintService> hints;
  std::shared_ptr<game::fishing::pulling::ReelInputController> reel;
  std::shared_ptr<platform::engine::RectTransform> reelButtonRect;
  std::shared_ptr<game::fishing::radar::ITargetsCollectionData> targets;
  std::shared_ptr<game::ui::IQuestEventsButtonView> questButton;
  // The explanation pages: the duel's, which holds the duel's countdown while
  // shown, and the experience and star pages; each closes on a tap once its
  // delay of real time is over.
  std::shared_ptr<game::ui::BaseTutorialScreenController> duelTutorial;
  std::shared_ptr<game::ui::BaseTutorialScreenController> expTutorial;
  std::shared_ptr<game::ui::BaseTutorialScreenController> starTutorial;
  float aimThreshold = 0;
  // The player's chests, and the first duel chest's rows that a chest
  // waiting for a tap arms: the slots' lesson (row 28) and the hub's (row
  // 29), present once the location has loaded.
  std::shared_ptr<game::player_state::IChestsService> chests;
  std::shared_ptr<game::fishing::IOverrideState> chestSlotsRow;
  std::shared_ptr<game::fishing::IOverrideState> chestHubRow;
  // The main duel button's unlock, whose ceremony the hub plays once.
  std::shared_ptr<game::ui::IDuelUnlockStateTracker> mainDuelUnlock;
};

// Where the round is, as the tutorial's answers need it.
struct TutorialMoment {
  // The fishing machine's and the duel machine's states, by name.
  std::string State;
  std::string DuelState;
  // The type of the duel being played, by name.
  std::string DuelType;
  bool InPulling = false;
  bool InAiming = false;
  // Engine time that runs whatever the time scale.
  double EngineSeconds = 0;
};

// The aiming lesson's best chance, from the project's radar tutorial row; 0
// while the store has not synced.
float AimThreshold(platform::di::DiContainer& project);

class TutorialWatch {
 public:
  explicit TutorialWatch(HeadlessPlayer& player);
  ~TutorialWatch();

  // Once per frame, before the round: finds the objects in the game's
  // containers and answers; what the round must leave alone.
  TutorialGate Update();
  // One frame on the given objects.
  TutorialGate Frame(const TutorialScreen& screen, const TutorialMoment& moment);
  // The run's last tutorial line: the step reached and the passes.
  void Summary();

  // Presses a control the tutorial points at; a press of the hub's start
  // button is a round's start, so its caller may take it. True when taken.
  std::function<bool(platform::ui::Button&)> PressButton;

 private:
  struct Records;
  struct RowSeen;
  void ReportChests(const TutorialScreen& screen);
  void ReportRow(int number, const std::shared_ptr<game::fishing::IOverrideState>& row, RowSeen& seen);
  void Report(const TutorialScreen& screen, const TutorialMoment& moment);
  TutorialSight Read(const TutorialScreen& screen, const TutorialMoment& moment);
  void Carry(const TutorialDecision& decision, const TutorialScreen& screen);
  void Press(const std::shared_ptr<platform::engine::RectTransform>& target, const TutorialScreen& screen);

  HeadlessPlayer& player_;
  TutorialResponder responder_;
  std::unique_ptr<Records> records_;
  PromptClock promptClock_;
};

}  // namespace client
