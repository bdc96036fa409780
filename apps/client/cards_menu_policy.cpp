/*
 * Turns one frame's view of the cards menu into at most one action, upgrading one lure and then
 * one rod part per stay in the hub. Frame first updates what it remembers (a new visit, a finished
 * upgrade, progress on screen) and only then decides, handing over to InMenu once a tab is up. A
 * pressed upgrade stays in _pending until a later frame shows a higher level. Actions leave
 * through Press, which counts repeated presses of a step, or through Wait, which limits how long
 * nothing may change; both can make the player give up.
 */
#include "apps/client/cards_menu_policy.h"

#include <fmt/format.h>

#include <algorithm>

namespace client {

namespace {

const char* TabName(CardsMenuTab tab) {
  switch (tab) {
    case CardsMenuTab::Lures:
      return "lures";
    case CardsMenuTab::Rods:
      return "rods";
    case CardsMenuTab::None:
      break;
  }
  return "none";
}

// What the menu shows that an answered press changes: the tab, the lure in
// front and every level.
std::string ProgressOf(const CardsMenuSight& sight) {
  // Lure 7 at level 3 in front on the lures tab, with the reel of rod 2 at level 4, gives
  // "lures|0|l7:3|r2reel:4". Live and busy flags are left out, so a flickering button does not
  // restart the wait.
  std::string text = fmt::format("{}|{}", TabName(sight.Tab), sight.SelectedLure);
  for (const auto& lure : sight.Lures) text += fmt::format("|l{}:{}", lure.Id, lure.Level);
  for (const auto& part : sight.RodParts) text += fmt::format("|r{}{}:{}", part.RodId, part.Part, part.Level);
  return text;
}

}  // namespace

bool CardsMenuPolicy::LureWanted(const CardsMenuSight& sight) const {
  // _lureDone is set when the upgrade is seen and cleared on a new visit, which keeps it to one
  // lure per stay.
  if (_lureDone || !sight.LureUpgradeTutorialCompleted) return false;
  return std::any_of(sight.Lures.begin(), sight.Lures.end(), [](const LureSight& l) { return l.CanPurchaseUpgrade; });
}

bool CardsMenuPolicy::PartWanted(const CardsMenuSight& sight) const {
  if (_partDone) return false;
  return std::any_of(sight.RodParts.begin(), sight.RodParts.end(), [](const RodPartSight& p) { return p.Affordable; });
}

// A pressed upgrade is done when its level has gone up on screen.
void CardsMenuPolicy::SeeUpgrades(const CardsMenuSight& sight) {
  if (!_pending) return;
  const Pending& p = *_pending;
  if (p.What == Pending::Kind::Lure) {
    for (const auto& lure : sight.Lures) {
      // The level must be above the one stored at the press. Pressed at level 3, the upgrade is
      // done when the list shows 4 or more; a lure missing from this frame's list leaves it
      // pending.
      if (lure.Id != p.Id || lure.Level <= p.Level) continue;
      _player.Line(fmt::format("lures tab area {}: lure {} level {} \u2192 {}", p.Area, p.Id, p.Level, lure.Level));
      ++_counts.Upgrades;
      _lureDone = true;
      _pending.reset();
      return;
    }
  } else {
    for (const auto& part : sight.RodParts) {
      if (part.RodId != p.Id || part.Part != p.Part || part.Level <= p.Level) continue;
      _player.Line(fmt::format("rods tab: rod {} {} {} \u2192 {}", p.Id, EscapeControl(p.Part), p.Level, part.Level));
      ++_counts.Upgrades;
      _partDone = true;
      _pending.reset();
      return;
    }
  }
}

CardsMenuDecision CardsMenuPolicy::Frame(const CardsMenuSight& sight, double engineSeconds) {
  if (_player.Exit()) return {};
  // _visit starts empty, so the first frame also counts as a new stay. An upgrade still pending
  // from the previous stay is dropped without being counted.
  if (_visit != sight.Visit) {
    _visit = sight.Visit;
    _lureDone = _partDone = _opened = false;
    _pending.reset();
  }
  // Runs before the decision so that an upgrade seen as finished frees this same frame for the
  // next step.
  SeeUpgrades(sight);
  const std::string progress = ProgressOf(sight);
  if (progress != _progress) {
    _progress = progress;
    _waitSince.reset();
  }
  _presses.Progress(progress);
  if (!sight.InHub) return {};
  // An open tab marks the stay as used, which is what later keeps the hub button from being
  // pressed again.
  if (sight.Tab != CardsMenuTab::None) {
    _opened = true;
    return InMenu(sight, engineSeconds);
  }
  // Once closed, the menu stays closed until the next round.
  if (_opened || (!LureWanted(sight) && !PartWanted(sight))) return {};
  // A wait counts as acting, so the next cast is held back while the hub is busy and something is
  // still wanted.
  if (sight.Busy) return Wait("the hub", engineSeconds);
  // A disabled button is the tutorial's: no press, nothing counted, and no
  // wait of the menu's, which a request under way now and then (the
  // championship bots' updates) would otherwise add up to a give-up.
  if (!sight.HubButtonShown || !sight.HubButtonInteractable) {
    _waitSince.reset();
    return {};
  }
  return Press("open lures tab", {CardsMenuAction::OpenLures}, engineSeconds);
}

CardsMenuDecision CardsMenuPolicy::InMenu(const CardsMenuSight& sight, double engineSeconds) {
  if (sight.Busy) return Wait("the menu", engineSeconds);
  // At most one of these is true. A pending upgrade comes before a new one, and the other kind is
  // not started until it is done.
  const bool lurePending = _pending && _pending->What == Pending::Kind::Lure;
  const bool partPending = _pending && _pending->What == Pending::Kind::Part;
  if (sight.Tab == CardsMenuTab::Lures && (lurePending || (!partPending && LureWanted(sight)))) {
    // A pending lure is looked up by id, because after the press it may no longer be affordable
    // though its new level is not on screen yet.
    const auto target = lurePending ? std::find_if(sight.Lures.begin(), sight.Lures.end(),
                                                   [this](const LureSight& l) { return l.Id == _pending->Id; })
                                    : std::find_if(sight.Lures.begin(), sight.Lures.end(),
                                                   [](const LureSight& l) { return l.CanPurchaseUpgrade; });
    if (target == sight.Lures.end()) return Wait("the lures", engineSeconds);
    // The position in the sight's list, compared with the lure in front: a different one is tapped
    // first, and the upgrade comes in a later frame. SelectedLure of -1 never matches and so leads
    // to a tap.
    const int index = static_cast<int>(target - sight.Lures.begin());
    if (sight.SelectedLure != index)
      return Press(fmt::format("select lure {}", target->Id), {CardsMenuAction::TapLure, index}, engineSeconds);
    const std::string step = fmt::format("upgrade lure {}", target->Id);
    if (!sight.LureUpgradeLive) return Wait(step, engineSeconds);
    // Press may answer with a wait or a give-up instead, so the pending upgrade is stored only
    // when the action came back unchanged. A repeated press keeps the first stored level, or a
    // level gained in between would be missed.
    const auto decision = Press(step, {CardsMenuAction::UpgradeLure, index}, engineSeconds);
    if (decision.Action == CardsMenuAction::UpgradeLure && !lurePending)
      _pending = Pending{Pending::Kind::Lure, target->Area, target->Id, {}, target->Level};
    return decision;
  }
  // A pending lure skips this block even when a part is affordable. On the lures tab the only step
  // is the switch; the row is looked for once the rods tab is up.
  if (partPending || (!lurePending && PartWanted(sight))) {
    if (sight.Tab == CardsMenuTab::Lures) {
      if (!sight.RodsToggleLive) return Wait("rods tab", engineSeconds);
      return Press("rods tab", {CardsMenuAction::SwitchToRods}, engineSeconds);
    }
    const auto& parts = sight.RodParts;
    // A row is identified by rod and part kind together, since one rod has several parts.
    const auto row = partPending ? std::find_if(parts.begin(), parts.end(),
                                                [this](const RodPartSight& p) {
                                                  return p.RodId == _pending->Id && p.Part == _pending->Part;
                                                })
                                 : std::find_if(parts.begin(), parts.end(), [](const RodPartSight& p) { return p.Affordable; });
    if (row == parts.end()) return Wait("the rod parts", engineSeconds);
    const std::string step = fmt::format("upgrade rod {} {}", row->RodId, EscapeControl(row->Part));
    if (!row->ButtonLive) return Wait(step, engineSeconds);
    const int index = static_cast<int>(row - parts.begin());
    const auto decision = Press(step, {CardsMenuAction::UpgradePart, index}, engineSeconds);
    if (decision.Action == CardsMenuAction::UpgradePart && !partPending)
      _pending = Pending{Pending::Kind::Part, 0, row->RodId, row->Part, row->Level};
    return decision;
  }
  // Reached when nothing more is wanted or pending for the tab on screen.
  if (!sight.CloseLive) return Wait("close", engineSeconds);
  return Press("close", {CardsMenuAction::Close}, engineSeconds);
}

CardsMenuDecision CardsMenuPolicy::Press(const std::string& step, CardsMenuDecision decision, double engineSeconds) {
  // A press ends the current wait, so later waiting starts from zero; repeated presses are limited
  // by _presses instead.
  _waitSince.reset();
  switch (_presses.Ask(step, engineSeconds)) {
    case PromptPresses::Verdict::Wait:
      return {CardsMenuAction::Wait};
    case PromptPresses::Verdict::Stuck:
      _player.GiveUp("cards menu stuck at " + step);
      return {};
    case PromptPresses::Verdict::Press:
      break;
  }
  return decision;
}

CardsMenuDecision CardsMenuPolicy::Wait(const std::string& what, double engineSeconds) {
  // The clock restarts when the awaited thing changes. Progress on screen and presses clear it
  // elsewhere, so only unbroken waiting for one thing adds up.
  if (what != _waitingFor || !_waitSince) {
    _waitingFor = what;
    _waitSince = engineSeconds;
  }
  // The comparison is strict: a wait begun at 100 s still waits at 115 s and gives up just after
  // it.
  if (engineSeconds - *_waitSince > kWaitSeconds) {
    _player.GiveUp("cards menu stuck at " + what);
    return {};
  }
  return {CardsMenuAction::Wait};
}

}  // namespace client
