#pragma once
// What the headless player does with the collection rewards in the hub:
// while the collections button carries its flag it opens the album, goes to
// the star progress screen while the rewards button shows its red dot and
// claims every entry waiting there, back to the album; then it taps each
// fish whose cell shows a red dot and claims on its card; then it closes the
// album. One visit per stay in the hub, and none while the rewards waiting
// are the ones the last visit left. It prints every grant as it arrives,
// whoever pressed for it (a tutorial presses the first claim), and a first
// catch the server refused. Like the other policies it knows nothing of the
// game's objects: the watch reads them into a sight each frame and carries
// out the action decided.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "apps/client/headless_player.h"
#include "apps/client/hub_flows.h"
#include "apps/client/prompt_presses.h"

namespace client {

enum class CollectionsScreen { None, Album, StarProgress, FishCard };

// One entry of the star progress track.
struct StarEntrySight {
  int Step = 0;
  // Drawn as available and still waiting in the rewards data.
  bool Waiting = false;
  bool ClaimLive = false;
  // Its claim was sent and is not answered yet.
  bool Claiming = false;
};

// The hub's collections button and the collections page in one frame.
struct CollectionsSight {
  // Counts the rounds started; a new value is a new stay in the hub.
  int Visit = 0;
  // The bare hub between rounds, ready for a cast.
  bool InHub = false;
  // The collections button's red-dot flag and whether it takes a press.
  bool ButtonFlag = false;
  bool ButtonLive = false;
  // The rewards waiting, as one text: what a visit left is not visited again.
  std::string Waiting;
  // The collections page is the active page.
  bool PageOpen = false;
  // The screen of the page on view and settled; none while they switch.
  CollectionsScreen Screen = CollectionsScreen::None;
  // A request, a lock or an animation is under way: nothing is pressed.
  bool Busy = false;
  // The album.
  bool RewardsDot = false;
  bool RewardsLive = false;
  bool AlbumCloseLive = false;
  // The fish whose cells show a red dot and take a tap, in grid order.
  std::vector<int> DottedFish;
  // The star progress screen.
  std::vector<StarEntrySight> Entries;
  bool BackLive = false;
  // The fish card.
  int CardFish = 0;
  bool CardClaimShown = false;
  bool CardClaimLive = false;
  bool CardCloseLive = false;
};

enum class CollectionsAction {
  None,
  Wait,
  OpenAlbum,
  OpenStarProgress,
  TapFish,
  ShowStep,
  ClaimStep,
  BackToAlbum,
  ClaimFish,
  CloseCard,
  CloseAlbum
};

struct CollectionsDecision {
  CollectionsAction Action = CollectionsAction::None;
  // The fish tapped, or the track's entry shown or claimed.
  int Target = 0;
  bool operator==(const CollectionsDecision&) const = default;
  // The collections hold the hub this frame: the next cast waits.
  bool Acting() const { return Action != CollectionsAction::None; }
};

class CollectionsPolicy {
 public:
  // Waiting this long on a collections screen with nothing moving on is a
  // screen that does not answer.
  static constexpr double kWaitSeconds = 15;

  CollectionsPolicy(HeadlessPlayer& player, HubFlowCounts& counts) : _player(player), _counts(counts) {}

  // `engineSeconds`: the clock the presses are counted on.
  CollectionsDecision Frame(const CollectionsSight& sight, double engineSeconds);
  // A grant as the server gave it; `items` as printed ("400 soft").
  void StepGranted(int step, const std::string& items);
  void FishGranted(int fish, const std::string& items);

 private:
  CollectionsDecision OnAlbum(const CollectionsSight& sight, double engineSeconds);
  CollectionsDecision OnStarProgress(const CollectionsSight& sight, double engineSeconds);
  CollectionsDecision OnFishCard(const CollectionsSight& sight, double engineSeconds);
  void EndVisit(const CollectionsSight& sight);
  // The press of `step`, counted; a wait when it is too soon, none after a give-up.
  CollectionsDecision Press(const std::string& step, CollectionsDecision decision, double engineSeconds);
  CollectionsDecision Wait(const std::string& what, double engineSeconds);

  HeadlessPlayer& _player;
  HubFlowCounts& _counts;
  PromptPresses _presses;
  std::optional<int> _visit;
  // This stay's visit: started (by the player or a lesson), the page seen,
  // over; the star screen visited, the fish tapped, the claims pressed.
  bool _started = false;
  bool _pageSeen = false;
  bool _ended = false;
  // The album's close was pressed and the page has not gone yet.
  bool _closing = false;
  bool _starsVisited = false;
  std::set<int> _tapped;
  std::set<int> _stepsPressed;
  std::set<int> _fishPressed;
  // The first catch whose claim is under way.
  std::optional<int> _fishClaim;
  // The rewards waiting when the last visit ended.
  std::optional<std::string> _leftWith;
  std::string _waitingFor;
  std::optional<double> _waitSince;
  std::string _progress;
};

}  // namespace client
