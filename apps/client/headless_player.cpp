/*
 * Turns what the caller reports about the start-up and the rounds into printed lines and into
 * decisions: which popup button to press, when to press Play, when to cast. Finish is the one
 * place that stores the exit, and apart from Version the reporting methods print nothing once it
 * is set. EnteredGame divides the run in two: before it, popups are counted between start-up steps
 * and time from the start; after it, both are counted per round. ReadyToFish opens a round and
 * RoundEnded closes it, so calls out of that order are ignored.
 */
#include "apps/client/headless_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace client {

namespace {

constexpr int kBarWidth = 30;

// The number is padded to six places, so "  5.00 %" is as long as "100.00 %" and a bar redrawn
// over the last one leaves no old characters behind.
std::string Percent(double progress) { return fmt::format("{:6.2f} %", progress * 100.0); }

}  // namespace

std::string EscapeControl(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Plain char may be signed; without the cast a UTF-8 byte would be negative and pass for a
    // control below 0x20.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      out += fmt::format("\\x{:02x}", c);
    } else if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
      // U+0080 to U+009F in UTF-8: terminals read some of them as controls too.
      out += fmt::format("\\u{:04x}", static_cast<unsigned char>(text[++i]));
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

HeadlessPlayer::HeadlessPlayer(std::ostream& out, bool terminal, PlayerLimits limits, double startSeconds)
    : out_(out), terminal_(terminal), limits_(limits), startSeconds_(startSeconds) {}

void HeadlessPlayer::Version(std::string_view fullVersion) { out_ << "client " << fullVersion << "\n"; }

// The bar is drawn without a line end, so this has to run before other text is printed or that
// text lands on the bar's line. Clearing lastBar_ lets the next Progress draw again even at an
// unchanged value.
void HeadlessPlayer::EndProgressLine() {
  if (!barShown_) return;
  out_ << "\n";
  barShown_ = false;
  lastBar_.clear();
}

void HeadlessPlayer::StepEnded(std::string_view name, std::string_view result) {
  if (exit_) return;
  popupsSinceStep_ = 0;
  EndProgressLine();
  out_ << "step " << name;
  if (!result.empty()) out_ << ": " << EscapeControl(result);
  out_ << "\n";
}

void HeadlessPlayer::Progress(double progress) {
  if (exit_) return;
  // Keeps the filled count within 0 to 30; outside it, one of the two string lengths below would
  // be negative.
  progress = std::clamp(progress, 0.0, 1.0);
  if (terminal_) {
    const int filled = static_cast<int>(std::floor(progress * kBarWidth));
    std::string bar = "[" + std::string(filled, '#') + std::string(kBarWidth - filled, ' ') + "] " + Percent(progress);
    if (bar == lastBar_) return;
    out_ << "\r" << bar << std::flush;
    lastBar_ = std::move(bar);
    barShown_ = true;
    return;
  }
  // The small addend makes a product just under a whole number count as that tenth:
  // 0.2999999999999 gives 3, while 0.29 still gives 2. Since only a higher tenth prints, a first
  // report of 0.05 prints 0 % and a following 0.37 prints 30 %, with no lines for 10 and 20.
  const int tenth = static_cast<int>(std::floor(progress * 10.0 + 1e-9));
  if (tenth <= printedTenth_) return;
  printedTenth_ = tenth;
  out_ << "loading " << Percent(tenth / 10.0) << "\n";
}

// Popups without buttons are counted too, so one that keeps coming back still ends in a give-up.
// An empty result means the run is over, this popup ended it, or there is nothing to press.
std::optional<size_t> HeadlessPlayer::PopupShown(const Popup& popup) {
  if (exit_) return std::nullopt;
  EndProgressLine();
  out_ << "popup " << popup.Kind << ": " << EscapeControl(popup.Header) << " | " << EscapeControl(popup.Text) << "\n";
  if (!CountPopup()) return std::nullopt;
  if (popup.Buttons.empty()) {
    out_ << "  waiting: it retries by itself\n";
    return std::nullopt;
  }
  out_ << "  pressed " << EscapeControl(popup.Buttons.front()) << "\n";
  if (!popup.StoreAddress.empty()) out_ << "  store page: " << EscapeControl(popup.StoreAddress) << "\n";
  return 0;
}

// Expects the caller to have checked exit_. The popup that reaches the limit ends the run: with a
// limit of 5, four are answered and the fifth gives up. StepEnded, EnteredGame and RoundEnded set
// the count back to zero.
bool HeadlessPlayer::CountPopup() {
  if (++popupsSinceStep_ < limits_.PopupsWithoutProgress) return true;
  Finish(2, fmt::format("gave up: {} popups with no {} ending in between", popupsSinceStep_,
                        inRounds_ ? "round" : "start-up step"));
  return false;
}

bool HeadlessPlayer::PopupButtonPressed(std::string_view button) {
  if (exit_) return false;
  EndProgressLine();
  if (!CountPopup()) return false;
  out_ << "  pressed " << EscapeControl(button) << "\n";
  return true;
}

void HeadlessPlayer::PopupOpened(std::string_view id) {
  if (exit_) return;
  EndProgressLine();
  out_ << "popup " << EscapeControl(id) << " shown\n";
}

void HeadlessPlayer::PopupClosed(std::string_view id) {
  if (exit_) return;
  EndProgressLine();
  out_ << "popup " << EscapeControl(id) << " closed\n";
}

void HeadlessPlayer::PageActivated(std::string_view page) {
  if (exit_) return;
  EndProgressLine();
  out_ << "page " << EscapeControl(page) << "\n";
}

void HeadlessPlayer::HardReload() {
  if (exit_) return;
  EndProgressLine();
  ++hardReloads_;
  // Lets the tenths print again from the beginning, as the loading starts over.
  printedTenth_ = -1;
  out_ << "hard reload " << hardReloads_ << ": the start-up runs again\n";
  if (hardReloads_ >= limits_.HardReloadsWithoutPlay)
    Finish(2, fmt::format("gave up: {} hard reloads without reaching Play", hardReloads_));
}

bool HeadlessPlayer::PlayEnabled() {
  if (exit_ || playPressed_) return false;
  playPressed_ = true;
  EndProgressLine();
  out_ << "Play\n";
  return true;
}

void HeadlessPlayer::EnteredGame(double nowSeconds) {
  if (exit_) return;
  EndProgressLine();
  out_ << "Entered the game\n";
  const std::string line = fmt::format("time to Play: {:.2f} s", nowSeconds - startSeconds_);
  // Finishing here leaves inRounds_ false, so the BeforeLastLine callbacks do not run for a run
  // without rounds.
  if (limits_.Rounds <= 0) {
    Finish(0, line);
    return;
  }
  out_ << line << "\n";
  inRounds_ = true;
  roundStart_ = nowSeconds;
  popupsSinceStep_ = 0;
}

bool HeadlessPlayer::ReadyToFish(double nowSeconds) {
  if (exit_ || !inRounds_ || roundRunning_) return false;
  // Fixed at the start of the round, so a duel that begins or ends meanwhile does not change how
  // RoundEnded counts it.
  duelRound_ = inDuel_;
  if (!duelRound_ && played_ >= limits_.Rounds) {
    AfterRounds next = afterLastRound_ ? afterLastRound_(nowSeconds) : AfterRounds::Done;
    // A requested extra round overrides whatever the callback decided, Done included, and the
    // request is used up. The callback may itself have given up, which is why exit_ is looked at
    // again before going on.
    if (std::exchange(oneMore_, false) && !exit_) next = AfterRounds::PlayOn;
    if (exit_) return false;
    if (next == AfterRounds::Wait) {
      // Waiting in the hub is no round's time.
      roundStart_ = nowSeconds;
      return false;
    }
    if (next == AfterRounds::Done) {
      std::string walletMoved;
      // Both readings are needed for a difference: 100 gold at the start and 350 now prints "+250
      // gold". The waiting star rewards are a plain count, not a change.
      if (walletStart_ && wallet_)
        walletMoved = fmt::format("; {:+d} gold, {:+d} stars, {} star rewards waiting", wallet_->SoftGold - walletStart_->SoftGold,
                                  wallet_->Stars - walletStart_->Stars, wallet_->StarRewardsWaiting);
      Finish(0, fmt::format("rounds: {} played, {} caught, {} lost{}{}", played_, caught_, played_ - caught_,
                            summaryAddition_ ? summaryAddition_() : std::string(), walletMoved));
      return false;
    }
  }
  // Reached by an ordinary round, a duel round and PlayOn alike. Dropping the old radar outcome
  // keeps it off this round's line when no aiming follows.
  roundRunning_ = true;
  roundStart_ = nowSeconds;
  radar_.reset();
  return true;
}

void HeadlessPlayer::RoundEnded(const RoundOutcome& outcome, double nowSeconds) {
  if (exit_ || !roundRunning_) return;
  roundRunning_ = false;
  // Tick measures from here until the hub is ready again, so a way back that never ends is caught
  // by the same time limit.
  roundStart_ = nowSeconds;
  popupsSinceStep_ = 0;
  EndProgressLine();
  if (duelRound_) {
    out_ << "duel round " << ++duelPlayed_ << ": ";
  } else {
    if (played_ >= limits_.Rounds)
      out_ << "round " << ++played_ << " (extra): ";
    else
      out_ << "round " << ++played_ << "/" << limits_.Rounds << ": ";
  }
  if (const auto radar = std::exchange(radar_, std::nullopt))
    out_ << (radar->Locked ? std::string("radar locked, ")
                           : fmt::format("radar {:.0f}% {}, ", radar->Chance * 100.0f, EscapeControl(radar->Grade)));
  using Kind = RoundOutcome::Kind;
  // Only a catch outside a duel raises caught_. The summary takes the lost rounds as played_ minus
  // caught_, so refused casts, refused pulls and cancelled rounds count as lost there.
  switch (outcome.Outcome) {
    case Kind::Caught:
      if (!duelRound_) ++caught_;
      out_ << fmt::format("caught fish {}, {} stars, {} points, +{} gold", outcome.FishId, outcome.Stars, outcome.Points,
                          outcome.Gold);
      break;
    case Kind::PullRefused:
      out_ << fmt::format("landed fish {}, pull refused, nothing granted", outcome.FishId);
      break;
    case Kind::LineBroke:
      out_ << fmt::format("line broke, fish {} escaped, no retry", outcome.FishId);
      break;
    case Kind::CastRefused:
      out_ << "cast refused, no fish, no retry";
      break;
    case Kind::Cancelled:
      out_ << "cancelled in " << EscapeControl(outcome.State);
      break;
  }
  if (outcome.Fight) out_ << "; " << FightText(*outcome.Fight);
  if (outcome.TotalStars >= 0) out_ << fmt::format("; stars {}, next milestone {}", outcome.TotalStars, outcome.NextMilestone);
  out_ << "\n";
  if (outcome.Bar && !duelRound_) out_ << BarLine(*outcome.Bar) << "\n";
}

std::string BarLine(const BarReading& bar) {
  std::string line = fmt::format("bar: soft {} | hard {} | level {} {}/{}", EscapeControl(bar.Soft), EscapeControl(bar.Hard),
                                 bar.Level, bar.Xp, bar.MaxXp);
  if (bar.Stars) line += " | stars " + EscapeControl(*bar.Stars);
  return line;
}

void HeadlessPlayer::Wallet(int softGold, int stars, int starRewardsWaiting) {
  // Before the game is entered the inventory may not hold the server's state yet.
  if (!inRounds_) return;
  wallet_ = WalletReading{softGold, stars, starRewardsWaiting};
  if (!walletStart_) walletStart_ = wallet_;
}

// Tension 0.82 fills 33 of the 40 cells; with the red zone at 0.75, cell 30, that draws 30 '#',
// the '|', 3 '!' and 7 '_'. The bar is 41 characters long at any value, since both positions are
// clamped.
std::string FightBarLine(const FightFrame& frame) {
  static constexpr int kCells = 40;
  const auto cells = [](float value) { return std::clamp(static_cast<int>(std::lround(value * kCells)), 0, kCells); };
  const int filled = cells(frame.Tension);
  const int redZone = cells(frame.RedZone);
  std::string bar;
  bar.reserve(kCells + 1);
  for (int cell = 0; cell < kCells; ++cell) {
    if (cell == redZone) bar += '|';
    const bool full = cell < filled;
    bar += cell < redZone ? (full ? '#' : '.') : (full ? '!' : '_');
  }
  // The loop stops at cell 39, so a red zone at the very end gets its marker here.
  if (redZone == kCells) bar += '|';
  return fmt::format("  {:.1f}s [{}] {:.2f} {}  energy {:.0f}%  fish {}/{} {}", frame.Seconds, bar, frame.Tension,
                     frame.Caption, frame.Energy * 100.0f, frame.Health, frame.MaxHealth, frame.FishState);
}

std::string FightText(const FightRecord& fight) {
  if (!fight.Caught) return fmt::format("line broke after {:.1f} s", fight.Seconds);
  return fmt::format("caught after {:.1f} s, {} power move{}, combo {}", fight.Seconds, fight.PowerMoves,
                     fight.PowerMoves == 1 ? "" : "s", fight.Combo);
}

// The text is printed as given, unlike in Failed, so callers escape whatever comes from the
// server.
void HeadlessPlayer::Line(std::string_view line) {
  if (exit_) return;
  EndProgressLine();
  out_ << line << "\n";
}

void HeadlessPlayer::GiveUp(std::string line) {
  if (exit_) return;
  Finish(2, std::move(line));
}

void HeadlessPlayer::Failed(std::string_view line) {
  if (exit_) return;
  Finish(1, EscapeControl(line));
}

// In the rounds the clock runs from roundStart_, which EnteredGame, ReadyToFish and RoundEnded
// move forward; with a limit of 120 s and a round begun at 300, the run gives up at 420. Before
// that it runs from the start of the program, and a hard reload does not extend it.
void HeadlessPlayer::Tick(double nowSeconds) {
  if (exit_) return;
  if (inRounds_) {
    if (nowSeconds - roundStart_ >= limits_.TimeoutSeconds)
      Finish(2, fmt::format("gave up: round {}/{} stuck in {} for {} s", played_ + 1, limits_.Rounds,
                            EscapeControl(state_), limits_.TimeoutSeconds));
    return;
  }
  if (nowSeconds - startSeconds_ >= limits_.TimeoutSeconds)
    Finish(2, fmt::format("gave up: no Play within {} s", limits_.TimeoutSeconds));
}

// The callbacks run while exit_ is still unset, because Line would drop their output afterwards.
// Taking the list out first means they run once, even if one of them ends the run itself. The line
// is printed before it is moved into the exit.
void HeadlessPlayer::Finish(int code, std::string line) {
  if (inRounds_)
    for (const auto& lines : std::exchange(beforeLastLine_, {})) lines();
  EndProgressLine();
  out_ << line << "\n";
  exit_ = PlayerExit{code, std::move(line)};
}

}  // namespace client
