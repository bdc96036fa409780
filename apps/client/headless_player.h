#pragma once
// The headless player: what a player would see of the start-up and of the
// rounds, printed, and what a player would do about it. It answers each popup
// with its first button, presses Play once it is enabled, starts a round
// each time the hub is ready until it has played the rounds asked for, and
// gives up when the start-up or a round does not get anywhere. It knows nothing of the game's objects: the main
// job tells it what happened and the time on its own clock, and carries out
// what it decides.
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace client {

// Control characters (C0, DEL and C1) as escapes, so a text from the server
// cannot drive the terminal.
std::string EscapeControl(std::string_view text);

struct PlayerExit {
  int Code = 0;
  std::string Line;
  bool operator==(const PlayerExit&) const = default;
};

struct Popup {
  std::string Kind;
  std::string Header;
  std::string Text;
  // In order; empty for a popup that answers itself (maintenance).
  std::vector<std::string> Buttons;
  // Printed when the first button opens the store page.
  std::string StoreAddress;
};

struct PlayerLimits {
  int PopupsWithoutProgress = 5;
  int HardReloadsWithoutPlay = 3;
  // To Play, then for each round.
  double TimeoutSeconds = 120;
  // Rounds to play after entering the game; none ends the run there.
  int Rounds = 0;
};

// One moment of a fight as the screen shows it.
struct FightFrame {
  double Seconds = 0;
  float Tension = 0;
  // The rod's red zone on the tension bar.
  float RedZone = 1;
  std::string Caption;
  float Energy = 0;
  int Health = 0;
  int MaxHealth = 0;
  std::string FishState;
};

// How the fight of a round went.
struct FightRecord {
  bool Caught = false;
  double Seconds = 0;
  int PowerMoves = 0;
  int Combo = 0;
};

// "  6.5s [####|!!__] 0.82 Tap  energy 40%  fish 120/200 Resisting": a
// 40-cell tension bar, `|` at the red zone, `!` and `_` the filled and empty
// cells beyond it.
std::string FightBarLine(const FightFrame& frame);
// "caught after 23.4 s, 1 power move, combo 14" or "line broke after 8.2 s".
std::string FightText(const FightRecord& fight);

// How the aiming game of a round ended: nothing to aim while locked, else
// the shot target's chance (0..1) and its grade ("Perfect", "Great", "Nice").
struct RadarOutcome {
  bool Locked = false;
  float Chance = 0;
  std::string Grade;
  bool operator==(const RadarOutcome&) const = default;
};

// The main screen's resources bar as the player reads it: the two amounts
// as written, the level with the experience within it, and the stars
// bar's label while the stars bar is allowed.
struct BarReading {
  std::string Soft;
  std::string Hard;
  int Level = 0;
  int Xp = 0;
  int MaxXp = 0;
  std::optional<std::string> Stars;
  bool operator==(const BarReading&) const = default;
};

// "bar: soft 1.2K | hard 15 | level 3 40/200 | stars 57"
std::string BarLine(const BarReading& bar);

// How a round ended, as the player saw it.
struct RoundOutcome {
  enum class Kind { Caught, PullRefused, LineBroke, CastRefused, Cancelled };
  Kind Outcome = Kind::Cancelled;
  int FishId = 0;
  int Stars = 0;
  int Points = 0;
  int Gold = 0;
  // Where a cancelled round left for the hub.
  std::string State;
  // The round's fight, when it had one.
  std::optional<FightRecord> Fight;
  // The player's stars after a catch and the next milestone of the track;
  // negative when not known.
  int TotalStars = -1;
  int NextMilestone = -1;
  // The resources bar once the round's rewards are in; printed after the
  // round line.
  std::optional<BarReading> Bar{};
};

// What the player does on a ready hub once the rounds asked for are played:
// end the run, stay in the hub, or play one round more.
enum class AfterRounds { Done, Wait, PlayOn };

class HeadlessPlayer {
 public:
  // `terminal`: the progress bar is redrawn in place; otherwise one line per
  // tenth. `startSeconds` is the clock's reading at start.
  HeadlessPlayer(std::ostream& out, bool terminal, PlayerLimits limits, double startSeconds);

  void Version(std::string_view fullVersion);
  // A start-up step ended; `result` is the short outcome ("guest 17").
  void StepEnded(std::string_view name, std::string_view result);
  // The loading progress, 0 to 1.
  void Progress(double progress);
  // Printed; the index of the button to press (none: leave it be), or the
  // give-up when it is one popup too many.
  std::optional<size_t> PopupShown(const Popup& popup);
  // A popup of the game's popup service opened or closed, by its name.
  void PopupOpened(std::string_view id);
  void PopupClosed(std::string_view id);
  // The screens switched to a menu page, by its name.
  void PageActivated(std::string_view page);
  void HardReload();
  // True once: the time to press Play.
  bool PlayEnabled();
  void EnteredGame(double nowSeconds);
  // The hub is ready for a cast: true when the player starts the next round
  // now; after the last round the run ends with the summary. A duel's rounds
  // are its own: they count toward no limit and end no run.
  bool ReadyToFish(double nowSeconds);
  // Whether the duel is on; a round keeps the kind it started with.
  void InDuel(bool inDuel) {
    if (inDuel && !inDuel_) duelPlayed_ = 0;
    inDuel_ = inDuel;
  }
  // The round's aiming game handed its shot to the cast; its line names it.
  void AimingEnded(const RadarOutcome& outcome) { radar_ = outcome; }
  void RoundEnded(const RoundOutcome& outcome, double nowSeconds);
  // A line of the round in progress: the fight's, the tutorial's.
  void Line(std::string_view line);
  // Stuck on something that is not a popup or a round's time: exit 2.
  void GiveUp(std::string line);
  // The state the round is in, named in a give-up.
  void InState(std::string_view state) { state_ = state; }
  // A one-button popup of the game's popup service: printed, counted like
  // any popup; false when it is one popup too many.
  bool PopupButtonPressed(std::string_view button);
  // A start-up that cannot go on: exit 1 with the line.
  void Failed(std::string_view line);
  // The time limit, checked once per frame.
  void Tick(double nowSeconds);

  const std::optional<PlayerExit>& Exit() const { return exit_; }
  // Rounds played so far.
  int Played() const { return played_; }
  // Printed just before the run's last line once the game was entered, in
  // the order given: the lines that sum the run up beside the rounds' (the
  // tutorial's, the live events').
  void BeforeLastLine(std::function<void()> lines) { beforeLastLine_.push_back(std::move(lines)); }
  // Asked on each ready hub once the rounds asked for are played; without
  // it the run ends there.
  void AfterLastRound(std::function<AfterRounds(double nowSeconds)> decide) { afterLastRound_ = std::move(decide); }
  // The next ready hub after the rounds plays one round more whatever the
  // wait says: a lesson asked for a cast.
  void PlayOneMore() { oneMore_ = true; }
  // What the rounds' summary line adds at its end (", chests opened 2").
  void SummaryAddition(std::function<std::string()> addition) { summaryAddition_ = std::move(addition); }
  // The player's soft currency, stars and waiting star rewards as last read;
  // the first reading once the game is entered is the run's start, and the
  // summary says how they moved.
  void Wallet(int softGold, int stars, int starRewardsWaiting);

 private:
  void Finish(int code, std::string line);
  void EndProgressLine();

  std::ostream& out_;
  const bool terminal_;
  const PlayerLimits limits_;
  const double startSeconds_;
  bool CountPopup();

  std::optional<PlayerExit> exit_;
  std::vector<std::function<void()>> beforeLastLine_;
  std::function<AfterRounds(double)> afterLastRound_;
  bool oneMore_ = false;
  std::function<std::string()> summaryAddition_;
  struct WalletReading {
    int SoftGold = 0;
    int Stars = 0;
    int StarRewardsWaiting = 0;
  };
  std::optional<WalletReading> walletStart_, wallet_;
  int popupsSinceStep_ = 0;
  bool inRounds_ = false;
  bool roundRunning_ = false;
  int played_ = 0;
  int caught_ = 0;
  bool inDuel_ = false;
  bool duelRound_ = false;
  // The current duel's rounds so far.
  int duelPlayed_ = 0;
  double roundStart_ = 0;
  std::string state_;
  std::optional<RadarOutcome> radar_;
  int hardReloads_ = 0;
  bool playPressed_ = false;
  // The last tenth printed (-1: none), or whether the bar is on screen.
  int printedTenth_ = -1;
  bool barShown_ = false;
  std::string lastBar_;
};

}  // namespace client
