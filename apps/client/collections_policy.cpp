/*
 * Decides, one frame at a time, the next press that collects the star and first-catch rewards,
 * from a sight of the hub and the collections page. Frame brings the stay's state up to date, then
 * hands over to the handler of the screen on view, or considers the hub's button when the page is
 * not open. The handlers answer through Press, which asks the press counter, or through Wait,
 * which gives up when nothing moves. Since Press may turn an action into a wait, what was pressed
 * is remembered only when the action itself comes back. Grants arrive outside Frame and release a
 * pending fish claim.
 */
#include "apps/client/collections_policy.h"

#include <fmt/format.h>

#include <algorithm>

namespace client {

namespace {

// What an answered press changes: the screen, the rewards waiting, the
// track's claims, the cells' dots and the card's fish and claim.
std::string ProgressOf(const CollectionsSight& sight) {
  // An open album with "s2 " waiting and fish 7 dotted reads "1|true|s2 |f7|c0:falsefalse". Busy
  // and the close and back buttons are left out, so their changes do not count as progress.
  std::string text = fmt::format("{}|{}|{}", static_cast<int>(sight.Screen), sight.PageOpen, sight.Waiting);
  for (const auto& entry : sight.Entries)
    text += fmt::format("|s{}:{}{}{}", entry.Step, entry.Waiting, entry.ClaimLive, entry.Claiming);
  for (const int fish : sight.DottedFish) text += fmt::format("|f{}", fish);
  text += fmt::format("|c{}:{}{}", sight.CardFish, sight.CardClaimShown, sight.CardClaimLive);
  return text;
}

}  // namespace

void CollectionsPolicy::StepGranted(int step, const std::string& items) {
  _player.Line(fmt::format("  collections: claimed star step {}: {}", step, items));
  ++_counts.CollectionRewards;
}

void CollectionsPolicy::FishGranted(int fish, const std::string& items) {
  _player.Line(fmt::format("  collections: claimed first catch of fish {}: {}", fish, items));
  ++_counts.CollectionRewards;
  // Only the awaited fish's grant ends the wait on its card; a grant for another fish leaves it
  // standing.
  if (_fishClaim == fish) _fishClaim.reset();
}

CollectionsDecision CollectionsPolicy::Frame(const CollectionsSight& sight, double engineSeconds) {
  if (_player.Exit()) return {};
  // The first frame always enters here, as _visit is still empty. _leftWith is kept on purpose: it
  // has to outlive the stay to stop a new one from reopening the album for the same rewards.
  if (_visit != sight.Visit) {
    _visit = sight.Visit;
    _started = _pageSeen = _ended = _closing = _starsVisited = false;
    _tapped.clear();
    _stepsPressed.clear();
    _fishPressed.clear();
    _fishClaim.reset();
  }
  const std::string progress = ProgressOf(sight);
  // Restarting the wait clock on a change makes the limit count from the last thing that moved,
  // not from the opening of the page.
  if (progress != _progress) {
    _progress = progress;
    _waitSince.reset();
  }
  _presses.Progress(progress);

  // A first catch the server refused leaves the card's claim pressable again.
  if (_fishClaim && sight.Screen == CollectionsScreen::FishCard && sight.CardFish == *_fishClaim && sight.CardClaimLive &&
      !sight.Busy) {
    _player.Line(fmt::format("  collections: claim refused: fish {}", *_fishClaim));
    // The fish stays in _fishPressed, so a refused claim is not pressed again on this visit and
    // OnFishCard goes on to close the card.
    _fishClaim.reset();
  }

  if (sight.PageOpen || sight.Screen != CollectionsScreen::None) {
    // This has to come before the check of _ended: the visit is already over while the page is
    // still going away, and those frames would otherwise start it afresh.
    if (_closing) return Wait("the album to close", engineSeconds);
    // A lesson may have opened the page, before this stay's visit or after
    // it: a visit all the same.
    if (_ended) {
      _ended = _starsVisited = false;
      _tapped.clear();
      _stepsPressed.clear();
      _fishPressed.clear();
    }
    _started = _pageSeen = true;
    switch (sight.Screen) {
      case CollectionsScreen::Album:
        return OnAlbum(sight, engineSeconds);
      case CollectionsScreen::StarProgress:
        return OnStarProgress(sight, engineSeconds);
      case CollectionsScreen::FishCard:
        return OnFishCard(sight, engineSeconds);
      case CollectionsScreen::None:
        break;
    }
    return Wait("the collections screens", engineSeconds);
  }
  // Reached only with the page gone, so a close that was pressed has taken effect.
  _closing = false;
  if (_started && !_ended) {
    // Pressed and not open yet; a page that went without the close (a
    // reload) ends the visit.
    if (!_pageSeen) return Wait("the album", engineSeconds);
    EndVisit(sight);
  }
  // _started stays true after the visit ends, which is what limits a stay to one visit. Before any
  // visit has ended _leftWith is empty and blocks nothing.
  if (_started || !sight.InHub || !sight.ButtonFlag || (_leftWith && *_leftWith == sight.Waiting)) {
    _waitSince.reset();
    return {};
  }
  if (sight.Busy) return Wait("the hub", engineSeconds);
  // Unlike a busy hub, a button that takes no press does not hold up the next cast: the answer is
  // no action rather than a wait.
  if (!sight.ButtonLive) {
    _waitSince.reset();
    return {};
  }
  const auto decision = Press("open the album", {CollectionsAction::OpenAlbum}, engineSeconds);
  if (decision.Action == CollectionsAction::OpenAlbum) _started = true;
  return decision;
}

void CollectionsPolicy::EndVisit(const CollectionsSight& sight) {
  _ended = true;
  // If fish 7 was refused and "f7 " is all that is left, later stays skip the album until this
  // text changes.
  _leftWith = sight.Waiting;
}

CollectionsDecision CollectionsPolicy::OnAlbum(const CollectionsSight& sight, double engineSeconds) {
  if (sight.Busy) return Wait("the album", engineSeconds);
  // _starsVisited prevents going back and forth for ever when the dot is still lit after the track
  // was seen.
  if (sight.RewardsDot && !_starsVisited) {
    if (!sight.RewardsLive) return Wait("the rewards button", engineSeconds);
    const auto decision = Press("open the star progress", {CollectionsAction::OpenStarProgress}, engineSeconds);
    if (decision.Action == CollectionsAction::OpenStarProgress) _starsVisited = true;
    return decision;
  }
  // One tap a frame at most. With fish 4 and 9 dotted, 4 is tapped and its card handled; back on
  // the album 4 is skipped even if its dot remains, and 9 is next.
  for (const int fish : sight.DottedFish) {
    if (_tapped.contains(fish)) continue;
    const auto decision = Press(fmt::format("tap fish {}", fish), {CollectionsAction::TapFish, fish}, engineSeconds);
    if (decision.Action == CollectionsAction::TapFish) _tapped.insert(fish);
    return decision;
  }
  if (!sight.AlbumCloseLive) return Wait("the album's close", engineSeconds);
  const auto decision = Press("close the album", {CollectionsAction::CloseAlbum}, engineSeconds);
  if (decision.Action == CollectionsAction::CloseAlbum) {
    EndVisit(sight);
    _closing = true;
  }
  return decision;
}

CollectionsDecision CollectionsPolicy::OnStarProgress(const CollectionsSight& sight, double engineSeconds) {
  // Opened by the album's lesson as well: one visit of the track a stay.
  _starsVisited = true;
  if (sight.Busy) return Wait("the star progress", engineSeconds);
  // The whole track is searched for a claim under way before any entry is pressed, so claims go
  // out one at a time.
  for (const auto& entry : sight.Entries)
    if (entry.Claiming) return Wait(fmt::format("the claim of step {}", entry.Step), engineSeconds);
  for (const auto& entry : sight.Entries) {
    if (!entry.Waiting || _stepsPressed.contains(entry.Step)) continue;
    // An entry outside the track's view is scrolled to first.
    if (!entry.ClaimLive)
      return Press(fmt::format("show step {}", entry.Step), {CollectionsAction::ShowStep, entry.Step}, engineSeconds);
    // Showing a step does not mark it as pressed, so it is claimed here in a later frame, once its
    // button is live.
    const auto decision =
        Press(fmt::format("claim step {}", entry.Step), {CollectionsAction::ClaimStep, entry.Step}, engineSeconds);
    if (decision.Action == CollectionsAction::ClaimStep) _stepsPressed.insert(entry.Step);
    return decision;
  }
  if (!sight.BackLive) return Wait("the way back to the album", engineSeconds);
  return Press("back to the album", {CollectionsAction::BackToAlbum}, engineSeconds);
}

CollectionsDecision CollectionsPolicy::OnFishCard(const CollectionsSight& sight, double engineSeconds) {
  // Cleared by FishGranted or by the refusal check in Frame; until then the card is neither
  // claimed again nor closed.
  if (_fishClaim) return Wait(fmt::format("the claim of fish {}", *_fishClaim), engineSeconds);
  if (sight.Busy) return Wait("the fish card", engineSeconds);
  if (sight.CardClaimShown && !_fishPressed.contains(sight.CardFish)) {
    if (!sight.CardClaimLive) return Wait(fmt::format("the claim of fish {}", sight.CardFish), engineSeconds);
    const auto decision = Press(fmt::format("claim fish {}", sight.CardFish), {CollectionsAction::ClaimFish, sight.CardFish},
                                engineSeconds);
    if (decision.Action == CollectionsAction::ClaimFish) {
      _fishPressed.insert(sight.CardFish);
      _fishClaim = sight.CardFish;
    }
    return decision;
  }
  if (!sight.CardCloseLive) return Wait("the card's close", engineSeconds);
  return Press("close the card", {CollectionsAction::CloseCard}, engineSeconds);
}

CollectionsDecision CollectionsPolicy::Press(const std::string& step, CollectionsDecision decision, double engineSeconds) {
  // A press is limited by the press counter instead, so a wait that follows starts its clock anew.
  _waitSince.reset();
  switch (_presses.Ask(step, engineSeconds)) {
    case PromptPresses::Verdict::Wait:
      return {CollectionsAction::Wait};
    case PromptPresses::Verdict::Stuck:
      _player.GiveUp("collections stuck at " + step);
      return {};
    case PromptPresses::Verdict::Press:
      break;
  }
  return decision;
}

CollectionsDecision CollectionsPolicy::Wait(const std::string& what, double engineSeconds) {
  // Each thing waited for has its own limit. A wait begun at 40.0 s still holds at 55.0 s, since
  // 15 is not more than 15, and gives up on the first frame after that.
  if (what != _waitingFor || !_waitSince) {
    _waitingFor = what;
    _waitSince = engineSeconds;
  }
  if (engineSeconds - *_waitSince > kWaitSeconds) {
    _player.GiveUp("collections stuck at " + what);
    return {};
  }
  return {CollectionsAction::Wait};
}

}  // namespace client
