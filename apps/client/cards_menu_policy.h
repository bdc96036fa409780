#pragma once
// What the headless player does in the cards menu between two rounds: when
// a lure of the area can be upgraded now it opens the lures tab from the
// hub's button, brings that lure to the front and upgrades it; when a part
// of the shown rod can be upgraded it goes on to the rods tab and upgrades
// that row; then it closes the menu. At most one lure and one part per stay
// in the hub, so a run stays short, and no lure before the lure lesson is
// passed (the lesson upgrades its lure itself). Like the tutorial's
// responder it knows nothing of the game's objects: the watch reads them
// into a sight each frame and carries out the action decided.
#include <optional>
#include <string>
#include <vector>

#include "apps/client/headless_player.h"
#include "apps/client/hub_flows.h"
#include "apps/client/prompt_presses.h"

namespace client {

enum class CardsMenuTab { None, Lures, Rods };

struct LureSight {
  int Area = 0;
  int Id = 0;
  int Level = 0;
  bool CanPurchaseUpgrade = false;
};

struct RodPartSight {
  int RodId = 0;
  // The part kind as the game names it, lower case ("reel").
  std::string Part;
  int Level = 0;
  // Its next step is paid for by what the player holds.
  bool Affordable = false;
  // Its row's upgrade button takes a press now (the rods tab only).
  bool ButtonLive = false;
};

// The cards menu and its way in as the screen shows them in one frame.
struct CardsMenuSight {
  // The hub is up between rounds (the fishing machine is ready to fish).
  bool InHub = false;
  // The hub's lures button.
  bool HubButtonShown = false;
  bool HubButtonInteractable = false;
  bool LureUpgradeTutorialCompleted = false;
  // The tab on screen; none on the main page.
  CardsMenuTab Tab = CardsMenuTab::None;
  // The area's lures: in the lures tab its carousel, in carousel order.
  std::vector<LureSight> Lures;
  // The position of the lure in front of the carousel.
  int SelectedLure = -1;
  bool LureUpgradeLive = false;
  bool RodsToggleLive = false;
  bool CloseLive = false;
  // The shown rod's four parts (in the hub: the rod the tab opens on).
  std::vector<RodPartSight> RodParts;
  // A request, a load, a lock or a glide is under way: nothing is pressed.
  bool Busy = false;
  // Counts the rounds started; a new value is a new stay in the hub.
  int Visit = 0;
};

enum class CardsMenuAction { None, Wait, OpenLures, TapLure, UpgradeLure, SwitchToRods, UpgradePart, Close };

struct CardsMenuDecision {
  CardsMenuAction Action = CardsMenuAction::None;
  // The carousel position tapped, or the part row pressed.
  int Index = -1;
  bool operator==(const CardsMenuDecision&) const = default;
  // The menu flow holds the hub this frame: the next cast waits.
  bool Acting() const { return Action != CardsMenuAction::None; }
};

class CardsMenuPolicy {
 public:
  // Waiting this long in the open menu with nothing moving on is a menu
  // that does not answer.
  static constexpr double kWaitSeconds = 15;

  CardsMenuPolicy(HeadlessPlayer& player, HubFlowCounts& counts) : _player(player), _counts(counts) {}

  // `engineSeconds`: the clock the presses are counted on.
  CardsMenuDecision Frame(const CardsMenuSight& sight, double engineSeconds);

 private:
  struct Pending {
    enum class Kind { Lure, Part } What = Kind::Lure;
    int Area = 0;
    int Id = 0;
    std::string Part;
    int Level = 0;
  };
  bool LureWanted(const CardsMenuSight& sight) const;
  bool PartWanted(const CardsMenuSight& sight) const;
  void SeeUpgrades(const CardsMenuSight& sight);
  CardsMenuDecision InMenu(const CardsMenuSight& sight, double engineSeconds);
  // The press of `step`, counted; a wait when it is too soon, none after a give-up.
  CardsMenuDecision Press(const std::string& step, CardsMenuDecision decision, double engineSeconds);
  CardsMenuDecision Wait(const std::string& what, double engineSeconds);

  HeadlessPlayer& _player;
  HubFlowCounts& _counts;
  PromptPresses _presses;
  std::optional<int> _visit;
  bool _lureDone = false;
  bool _partDone = false;
  // The menu was opened this stay; once closed it stays closed.
  bool _opened = false;
  std::optional<Pending> _pending;
  std::string _waitingFor;
  std::optional<double> _waitSince;
  std::string _progress;
};

}  // namespace client
