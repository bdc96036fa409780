#include "apps/client/live_events_policy.h"

#include <algorithm>
#include <fmt/format.h>

namespace client {

std::string_view FeatureName(LiveFeature feature) {
  switch (feature) {
    case LiveFeature::Championship:
      return "championship";
    case LiveFeature::Daily:
      return "daily";
    case LiveFeature::Quest:
      return "quest";
  }
  return "event";
}

void LiveEventsPolicy::Frame(LiveFeature feature, const LiveEventSight& sight, double nowSeconds) {
  Feature& f = features_[static_cast<size_t>(feature)];
  const auto end = [&] {
    f.ended = true;
    f.endedAt = nowSeconds;
    f.unpaid = true;
  };
  if (sight.Run && sight.Run != f.run) {
    // A run replaced by the next has ended too; its claim may still come.
    if (f.run && !f.ended) end();
    f.run = sight.Run;
    f.ended = false;
  }
  if (sight.Run) f.finishAt = nowSeconds + sight.SecondsToFinish;
  // A run that goes away (its event cleared once claimed) has ended too.
  if (f.run && !f.ended && (sight.Ended || !sight.Run)) end();
  f.claimDue = sight.ClaimDue;
  if (f.unpaid && !f.claimDue) {
    f.unpaid = false;
    ++f.completed;
  }
  if (waitingSince_) GiveUpIfStuck(nowSeconds);
}

AfterRounds LiveEventsPolicy::AfterLastRound(double nowSeconds) {
  if (!waitingSince_) waitingSince_ = nowSeconds;
  GiveUpIfStuck(nowSeconds);
  if (player_.Exit()) return AfterRounds::Wait;
  const auto open = [](const Feature& f) { return f.completed == 0; };
  if (std::none_of(features_.begin(), features_.end(), open)) return AfterRounds::Done;
  const bool claimDue =
      std::any_of(features_.begin(), features_.end(), [&](const Feature& f) { return open(f) && f.unpaid && f.claimDue; });
  return claimDue ? AfterRounds::PlayOn : AfterRounds::Wait;
}

void LiveEventsPolicy::GiveUpIfStuck(double nowSeconds) {
  for (const LiveFeature feature : kLiveFeatures) {
    const Feature& f = features_[static_cast<size_t>(feature)];
    if (f.completed > 0) continue;
    // No start since the rounds ended, no end since its finish time, or a
    // claim that no way back to the hub offered.
    const double deadline = f.unpaid ? *f.endedAt + timeout_ : !f.run ? *waitingSince_ + timeout_ : f.finishAt + timeout_;
    // A run that ends further off than the wait allows (one made on the
    // tables' lengths by a run without --events) is not waited for.
    const bool beyond = f.run && !f.ended && !f.unpaid && f.finishAt - nowSeconds > timeout_;
    if (nowSeconds >= deadline || beyond) {
      player_.GiveUp(fmt::format("events: stuck waiting for {}", FeatureName(feature)));
      return;
    }
  }
}

std::string LiveEventsPolicy::Summary() const {
  const auto count = [this](LiveFeature feature) { return features_[static_cast<size_t>(feature)].completed; };
  return fmt::format("events: championship {}, daily {}, quest {}", count(LiveFeature::Championship), count(LiveFeature::Daily),
                     count(LiveFeature::Quest));
}

}  // namespace client
