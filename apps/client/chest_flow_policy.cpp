/*
 * Decides frame by frame how chests are tapped, sped up, opened and claimed, and prints what
 * changed. Frame refreshes its memory first, then picks the frontmost thing: a running opening, a
 * popup, the slots screen, or the bare hub. Chests that were looked at without result are
 * remembered with their state, so the hub does not tap them again until that state changes.
 * Presses go through one counted step, which can delay them or give up; a decision without an
 * action may still be acting, which keeps the flow in charge while it waits.
 */
#include "apps/client/chest_flow_policy.h"

#include <fmt/format.h>

#include <algorithm>

namespace client {

namespace {

// Takes a range so that only the newly opened cards can be listed; an empty range gives an empty
// string.
std::string Join(std::vector<std::string>::const_iterator begin, std::vector<std::string>::const_iterator end) {
  std::string joined;
  for (auto it = begin; it != end; ++it) joined += (joined.empty() ? "" : ", ") + EscapeControl(*it);
  return joined;
}

bool TimerRuns(const ChestFlowSight& sight) {
  return std::any_of(sight.Slots.begin(), sight.Slots.end(), [](const ChestSlotSight& s) { return s.State == "Waiting"; });
}

// The pointer leads into the sight passed in and is valid only as long as that sight; null when no
// slot has the id.
const ChestSlotSight* FindSlot(const ChestFlowSight& sight, int id) {
  for (const auto& slot : sight.Slots)
    if (slot.Id == id) return &slot;
  return nullptr;
}

// What a chest looked at must change before it is tapped again.
std::string LookKey(const ChestSlotSight& slot) { return slot.State + (slot.AcceleratedOnly ? " only for a price" : ""); }

// The strip without its running times: what a change of is printed.
std::string StripShape(const ChestFlowSight& sight) {
  // With 3 of 10 and two chests this gives "3/10 1:Waiting 2:Available free:ad". With the seconds
  // included, a running timer would print a new strip line every second.
  std::string shape = fmt::format("{}/{}", sight.AccCurrent, sight.AccTotal);
  for (const auto& slot : sight.Slots) shape += fmt::format(" {}:{}", slot.Id, slot.State);
  return shape + " free:" + sight.FreeChest;
}

}  // namespace

std::string ChestClock(int seconds) {
  // A timer already past its end shows as 00:00.
  seconds = std::max(seconds, 0);
  // 3725 s gives 01:02:05 and 125 s gives 02:05; hours appear only from 3600 s on.
  if (seconds >= 3600) return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string ChestStripLine(const ChestFlowSight& sight) {
  std::string line = "chests:";
  if (sight.AccTotal > 0) line += fmt::format(" [acc {}/{}]", sight.AccCurrent, sight.AccTotal);
  for (const auto& slot : sight.Slots) {
    line += fmt::format(" [{} {}", slot.Id, EscapeControl(slot.State));
    if (slot.State == "Waiting") line += " " + ChestClock(slot.SecondsLeft);
    line += "]";
  }
  // Only the "time" state has a countdown to show; other states are printed as they are, and an
  // empty one as "none".
  const std::string free = sight.FreeChest == "time" ? ChestClock(sight.FreeChestSeconds) : sight.FreeChest;
  return line + "  free: " + (free.empty() ? "none" : free);
}

std::string ChestFlowPolicy::Progress(const ChestFlowSight& sight) {
  const auto& p = sight.Popup;
  const auto& o = sight.Opening;
  // Holds what a press can change on screen. Running times are left out, so a timer counting down
  // does not pass for an answer to a press.
  return fmt::format("{}|{}{}{}{}{}|{}{}/{}/{}{}{}{}|{}{}", StripShape(sight), p.Shown, p.FreeChest, p.Slot, p.AdLive,
                     p.OpenLive, o.Shown, o.Opened, o.Counter, Join(o.Cards.begin(), o.Cards.end()), o.ContinueLive,
                     o.DoubleLive, o.ClaimLive, sight.Busy, sight.SlotsScreenShown);
}

ChestDecision ChestFlowPolicy::Frame(const ChestFlowSight& sight, double engineSeconds) {
  if (player_.Exit()) return {};
  // A strip without slots is neither printed nor stored, so slots that return unchanged after a
  // gap are not printed twice.
  if (const std::string shape = StripShape(sight); shape != strip_ && !sight.Slots.empty()) {
    strip_ = shape;
    player_.Line(ChestStripLine(sight));
  }
  // A chest whose state moved on may be looked at again.
  for (auto it = lookedAt_.begin(); it != lookedAt_.end();) {
    const auto* slot = FindSlot(sight, it->first);
    // An entry survives only while its chest exists and looks the same; a chest going from
    // "Waiting" to "ReadyToOpen" is dropped here. erase returns the next element, which is why the
    // loop has no step of its own.
    it = slot && LookKey(*slot) == it->second ? std::next(it) : lookedAt_.erase(it);
  }
  if (freeChestLookedAt_ && *freeChestLookedAt_ != sight.FreeChest) freeChestLookedAt_.reset();
  presses_.Progress(Progress(sight));
  // Checked before Busy and without needing the view: a running opening must still report cards
  // while busy, and must be closed off and counted after its view has gone.
  if (sight.Opening.Shown || opening_) return Opening(sight, engineSeconds);
  if (sight.Busy) return {ChestAction::None, 0, true};
  if (sight.Popup.Shown) return Popup(sight, engineSeconds);
  if (sight.SlotsScreenShown) {
    if (!sight.SlotsScreenCloseLive) return {ChestAction::None, 0, true};
    return Press("slots screen close", {ChestAction::CloseSlotsScreen}, engineSeconds);
  }
  if (!sight.InHub) return {};
  return Hub(sight, engineSeconds);
}

void ChestFlowPolicy::ChestOpened(int hardPrice) {
  // A price of 0 prints nothing. The remembered chest is cleared either way, so a later opening is
  // not credited to it.
  if (hardPrice > 0 && lastSpeedUp_) player_.Line(fmt::format("chest {}: quick open, {} hard", *lastSpeedUp_, hardPrice));
  lastSpeedUp_.reset();
}

ChestDecision ChestFlowPolicy::Press(const std::string& step, ChestDecision decision, double engineSeconds,
                                     const std::string& line) {
  decision.Acting = true;
  switch (presses_.Ask(step, engineSeconds)) {
    case PromptPresses::Verdict::Wait:
      return {ChestAction::None, 0, true};
    case PromptPresses::Verdict::Stuck:
      player_.GiveUp("chest flow stuck at " + step);
      return {};
    case PromptPresses::Verdict::Press:
      break;
  }
  // Printed only when the press is really made, so frames that hold it back stay silent.
  if (!line.empty()) player_.Line(line);
  return decision;
}

ChestDecision ChestFlowPolicy::Popup(const ChestFlowSight& sight, double engineSeconds) {
  const auto& popup = sight.Popup;
  // The ad offer is asked for once the popup shows; a moment later it is known.
  constexpr double kSettleSeconds = 0.3;
  // A popup shown for 0.2 s is left alone; acting that early could take a missing ad offer for a
  // final answer.
  if (popup.ShownSeconds < kSettleSeconds) return {ChestAction::None, 0, true};
  const auto close = [&] {
    // The mark is set even while the close button is not live yet. Without it the hub would tap
    // the same chest again as soon as the popup is gone.
    if (popup.FreeChest) freeChestLookedAt_ = sight.FreeChest;
    else if (const auto* slot = FindSlot(sight, popup.Slot)) lookedAt_[popup.Slot] = LookKey(*slot);
    if (!popup.CloseLive) return ChestDecision{ChestAction::None, 0, true};
    return Press("popup close", {ChestAction::ClosePopup, popup.Slot}, engineSeconds);
  };
  const auto open = [&](const std::string& step, int slot, const std::string& line) {
    openPressed_ = popup.Showing;
    openPressedAt_ = engineSeconds;
    return Press(step, {ChestAction::PressOpen, slot}, engineSeconds, line);
  };
  // An open is asked for once per showing. For kOpenWaitSeconds the popup is left alone so the
  // opening can take over, which Frame then handles first; after that the popup is closed.
  if (openPressed_ == popup.Showing) {
    if (engineSeconds - openPressedAt_ < kOpenWaitSeconds) return {ChestAction::None, 0, true};
    return close();
  }
  if (popup.FreeChest) {
    if (!popup.OpenLive || (sight.FreeChest != "ad" && sight.FreeChest != "ready")) return close();
    return open("free chest open", 0, sight.FreeChest == "ad" ? "free chest: opened by ad" : "free chest: opened");
  }
  const auto* slot = FindSlot(sight, popup.Slot);
  // The chest has left the strip, so there is nothing to mark and only the close remains.
  if (!slot) return close();
  // Once its id is in speedUps_, a chest that still waits falls through to the close, and the hub
  // no longer taps it for an ad.
  if (slot->State == "Waiting" && popup.AdLive && !speedUps_.contains(slot->Id)) {
    speedUps_.insert(slot->Id);
    lastSpeedUp_ = slot->Id;
    return Press(fmt::format("chest {} ad speed-up", slot->Id), {ChestAction::PressAdSpeedUp, slot->Id}, engineSeconds,
                 fmt::format("chest {}: ad speed-up, {} h", slot->Id, popup.AdHours));
  }
  // No line is passed, because the opening prints its own once the cards are known.
  if (slot->State == "ReadyToOpen" && popup.OpenLive) return open(fmt::format("chest {} open", slot->Id), slot->Id, {});
  // The open button of an unstarted chest starts its timer, unless another
  // timer runs: then it is a quick open for hard currency.
  if (slot->State == "Available" && popup.OpenLive && !slot->AcceleratedOnly && !TimerRuns(sight))
    return open(fmt::format("chest {} unlock", slot->Id), slot->Id,
                fmt::format("chest {}: unlock started, {} s", slot->Id, slot->SecondsLeft));
  return close();
}

ChestDecision ChestFlowPolicy::Hub(const ChestFlowSight& sight, double engineSeconds) {
  const auto tap = [&](const ChestSlotSight& slot) {
    return Press(fmt::format("chest {} tap", slot.Id), {ChestAction::TapSlot, slot.Id}, engineSeconds);
  };
  // The order is the priority: finished chests first, then running timers that may take an ad,
  // then a new unlock, and the free chest last.
  for (const auto& slot : sight.Slots)
    if (slot.Tappable && slot.State == "ReadyToOpen") return tap(slot);
  for (const auto& slot : sight.Slots)
    if (slot.Tappable && slot.State == "Waiting" && !speedUps_.contains(slot.Id) && !lookedAt_.contains(slot.Id)) return tap(slot);
  // Unlocking needs the timer to be free, so unstarted chests are left alone while any chest
  // waits.
  if (!TimerRuns(sight))
    for (const auto& slot : sight.Slots)
      if (slot.Tappable && slot.State == "Available" && !slot.AcceleratedOnly && !lookedAt_.contains(slot.Id)) return tap(slot);
  // After a tap the button goes dead before the popup shows. As long as the state is the one
  // tapped, the flow holds on; a changed state or a live button ends this.
  if (freeChestTapped_ && *freeChestTapped_ == sight.FreeChest && !sight.FreeChestLive) return {ChestAction::None, 0, true};
  freeChestTapped_.reset();
  if (sight.FreeChestLive && !freeChestLookedAt_ && (sight.FreeChest == "ad" || sight.FreeChest == "ready")) {
    freeChestTapped_ = sight.FreeChest;
    return Press("free chest tap", {ChestAction::TapFreeChest}, engineSeconds);
  }
  return {};
}

void ChestFlowPolicy::ReportOpening(const ChestOpeningSight& opening) {
  const int total = static_cast<int>(opening.Cards.size());
  // Limited to the number of cards, since it is used as the end of a range in the list.
  const int opened = std::min(opening.Opened, total);
  if (opened <= reportedCards_) return;
  // At least 1, which keeps the division below from dividing by zero.
  const int packSize = std::max(opening.PackSize, 1);
  // Rounded up: 10 cards in packs of 4 give (10 + 3) / 4 = 3 packs.
  const int packCount = (total + packSize - 1) / packSize;
  ++packs_;
  // Lists only what is new: with 4 cards reported and 8 opened, the cards at positions 4 to 7. Two
  // packs opened between frames share one line.
  player_.Line(fmt::format("pack {}/{}: {}  {}", packs_, packCount,
                           Join(opening.Cards.begin() + reportedCards_, opening.Cards.begin() + opened),
                           EscapeControl(opening.Counter)));
  reportedCards_ = opened;
}

ChestDecision ChestFlowPolicy::Opening(const ChestFlowSight& sight, double engineSeconds) {
  const auto& o = sight.Opening;
  const int cards = static_cast<int>(o.Cards.size());
  // The next queued chest may show at once after a claim.
  const bool next = opening_ && claimPressed_ && o.Shown && o.Opened < reportedCards_;
  if (opening_ && (!o.Shown || next)) {
    // An opening that ends without a claim is dropped without being counted.
    if (claimPressed_) {
      player_.Line(fmt::format("claimed: {} cards", reportedCards_));
      ++counts_.ChestsOpened;
      counts_.Cards += reportedCards_;
    }
    opening_ = false;
    // If the next chest is already showing, the code runs on and starts it in this same frame.
    if (!o.Shown) return {ChestAction::None, 0, sight.Busy};
  }
  if (!opening_) {
    // The view is up but its cards are not known yet; starting now would print a chest with 0
    // cards.
    if (cards == 0) return {ChestAction::None, 0, true};
    opening_ = true;
    reportedCards_ = packs_ = 0;
    doublePressed_ = claimPressed_ = false;
    beforeDouble_.clear();
    claimLiveSince_.reset();
    player_.Line(fmt::format("chest opened: {} ({}), {} cards", EscapeControl(o.Name), EscapeControl(o.Source), cards));
  }
  ReportOpening(o);
  // The list from before the double press is kept until the cards differ from it, so the doubled
  // result is printed once.
  if (!beforeDouble_.empty() && o.Cards != beforeDouble_) {
    player_.Line("doubled: " + Join(o.Cards.begin(), o.Cards.end()));
    beforeDouble_.clear();
  }
  if (sight.Busy) return {ChestAction::None, 0, true};
  // Taps on only while cards are still unreported, so the double and claim buttons get their turn
  // once all are out.
  if (o.ContinueLive && reportedCards_ < cards) return Press("opening tap", {ChestAction::TapOpening}, engineSeconds);
  // The double button comes alive a moment after the claim's; once used it
  // stays off.
  if (o.DoubleShown && o.DoubleLive) {
    // Stored on the first press only; a repeated press must not replace it with cards that may
    // already be doubled.
    if (!doublePressed_) beforeDouble_ = o.Cards;
    doublePressed_ = true;
    return Press("opening double", {ChestAction::PressDouble}, engineSeconds);
  }
  // While the claim button has not been live, the elapsed time counts as 0 and the wait goes on.
  // The clock starts on its first live frame, and after kDoubleWaitSeconds the claim goes ahead
  // without doubling.
  if (o.DoubleShown && !doublePressed_ && engineSeconds - claimLiveSince_.value_or(engineSeconds) < kDoubleWaitSeconds) {
    if (o.ClaimLive && !claimLiveSince_) claimLiveSince_ = engineSeconds;
    return {ChestAction::None, 0, true};
  }
  if (o.ClaimLive) {
    // This flag is what lets the end of the showing count as a claimed chest.
    claimPressed_ = true;
    return Press("opening claim", {ChestAction::PressClaim}, engineSeconds);
  }
  // All cards are reported but no claim is live, so a tap moves the view on.
  if (o.ContinueLive) return Press("opening tap", {ChestAction::TapOpening}, engineSeconds);
  return {ChestAction::None, 0, true};
}

}  // namespace client
