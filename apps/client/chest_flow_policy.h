#pragma once
// What the headless player does with chests in the hub: a chest that is
// ready is tapped, a waiting chest gets one ad speed-up (when its popup
// offers one), an unlock is started when no timer runs, the free chest is
// opened once it is free or when an ad opens it, and the opening screen is
// tapped through, doubled by ad when it offers to and claimed. It never
// presses a hard-currency price and never waits on a timer that only time
// would end. Like the player it knows nothing of the game's objects: the
// main job reads them into a sight each frame and carries out the action.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "apps/client/headless_player.h"
#include "apps/client/hub_flows.h"
#include "apps/client/prompt_presses.h"

namespace client {

struct ChestSlotSight {
  int Id = 0;
  // The chest state's name ("Empty", "Waiting", "ReadyToOpen", ...).
  std::string State;
  int SecondsLeft = 0;
  // Only a quick open for hard currency opens it now: another slot's timer runs.
  bool AcceleratedOnly = false;
  // The strip's item takes a tap.
  bool Tappable = false;
};

// The chest details popup, for a slot's chest or the free chest.
struct ChestPopupSight {
  bool Shown = false;
  bool FreeChest = false;
  int Slot = 0;
  bool AdLive = false;
  float AdHours = 0;
  bool OpenLive = false;
  bool CloseLive = false;
  // Engine seconds since it showed: the ad offer is checked after it shows.
  double ShownSeconds = 0;
  // Counts the popup's showings: one open press a showing.
  int Showing = 0;
};

struct ChestOpeningSight {
  bool Shown = false;
  // From the opening's announcement: the chest's name and where it came from.
  std::string Name;
  std::string Source;
  // The cards in reveal order ("lure 1 x3 Common", "soft 150").
  std::vector<std::string> Cards;
  int Opened = 0;
  int PackSize = 8;
  std::string Counter;
  bool ContinueLive = false;
  bool DoubleShown = false;
  bool DoubleLive = false;
  bool ClaimLive = false;
};

struct ChestFlowSight {
  // The hub waits for a cast with nothing over it.
  bool InHub = false;
  // A request or a loader under way: nothing is pressed.
  bool Busy = false;
  // The accumulative chest's progress; total 0 when there is none.
  int AccCurrent = 0;
  int AccTotal = 0;
  std::vector<ChestSlotSight> Slots;
  // "ad", "ready", "time" (its time left runs) or "" (none offered).
  std::string FreeChest;
  int FreeChestSeconds = 0;
  bool FreeChestLive = false;
  ChestPopupSight Popup;
  ChestOpeningSight Opening;
  // The chest slots screen, which a claim may leave open over the hub.
  bool SlotsScreenShown = false;
  bool SlotsScreenCloseLive = false;
};

enum class ChestAction {
  None,
  TapSlot,
  TapFreeChest,
  PressAdSpeedUp,
  PressOpen,
  ClosePopup,
  TapOpening,
  PressDouble,
  PressClaim,
  CloseSlotsScreen
};

struct ChestDecision {
  ChestAction Action = ChestAction::None;
  int Slot = 0;
  // The flow has something under way: the next cast waits.
  bool Acting = false;
  bool operator==(const ChestDecision&) const = default;
};

// "00:42", "01:00:00".
std::string ChestClock(int seconds);
// "chests: [acc 0/3] [1 Waiting 00:42] [2 Empty]  free: ad".
std::string ChestStripLine(const ChestFlowSight& sight);

class ChestFlowPolicy {
 public:
  ChestFlowPolicy(HeadlessPlayer& player, HubFlowCounts& counts) : player_(player), counts_(counts) {}

  ChestDecision Frame(const ChestFlowSight& sight, double engineSeconds);
  // The opening of a chest was announced, with what it cost in hard currency.
  void ChestOpened(int hardPrice);

 private:
  ChestDecision Press(const std::string& step, ChestDecision decision, double engineSeconds, const std::string& line = {});
  ChestDecision Popup(const ChestFlowSight& sight, double engineSeconds);
  ChestDecision Opening(const ChestFlowSight& sight, double engineSeconds);
  ChestDecision Hub(const ChestFlowSight& sight, double engineSeconds);
  void ReportOpening(const ChestOpeningSight& opening);
  static std::string Progress(const ChestFlowSight& sight);

  HeadlessPlayer& player_;
  HubFlowCounts& counts_;
  PromptPresses presses_;
  std::string strip_;
  // Slots whose chest got its ad speed-up, and slots whose popup offered
  // nothing to press, by what they showed then.
  std::set<int> speedUps_;
  std::map<int, std::string> lookedAt_;
  // The free chest's offer ("ad", "ready") when its popup offered nothing
  // to press: it is tapped again once the offer changes.
  std::optional<std::string> freeChestLookedAt_;
  // The free chest's offer when its tap was made: a ready chest opens from
  // the tap itself, its button inert while the server answers, so the flow
  // acts on until the offer moves on or the button takes presses again.
  std::optional<std::string> freeChestTapped_;
  // The showing whose open button was pressed, and when: an open starts a
  // server operation, which is never asked twice; a popup that stays after
  // it is closed.
  std::optional<int> openPressed_;
  double openPressedAt_ = 0;
  static constexpr double kOpenWaitSeconds = 5;
  std::optional<int> lastSpeedUp_;
  // The opening on screen: the cards reported, doubled, claimed.
  bool opening_ = false;
  int reportedCards_ = 0;
  int packs_ = 0;
  bool doublePressed_ = false;
  std::vector<std::string> beforeDouble_;
  bool claimPressed_ = false;
  // How long the claim waits for a double button that shows but is not live yet.
  static constexpr double kDoubleWaitSeconds = 3;
  std::optional<double> claimLiveSince_;
};

}  // namespace client
