/*
 * Tracks requests by key in two maps under one lock: those in flight, and the replies waiting for
 * a resend.
 */
#include "tools/local_server/kept_replies.h"

#include <algorithm>

namespace LocalServer {

// Callers hold the lock. A reply kept at second 100 is dropped from 160 on.
void KeptReplies::DropExpired(int32_t now) {
  for (auto it = kept_.begin(); it != kept_.end();)
    it = now - it->second.KeptAt >= kLifetimeSeconds ? kept_.erase(it) : std::next(it);
}

KeptReplies::Outcome KeptReplies::Begin(const Key& key, int32_t now, HttpReply& reply) {
  std::lock_guard lock(mutex_);
  // Leaves the count untouched, so a caller told Repeat must not call Finish, which would end the
  // first request's entry.
  if (inFlight_.count(key)) return Outcome::Repeat;
  ++inFlight_[key];
  DropExpired(now);
  const auto kept = kept_.find(key);
  if (kept == kept_.end()) return Outcome::Handle;
  reply = std::move(kept->second.Reply);
  kept_.erase(kept);
  return Outcome::Replay;
}

void KeptReplies::Finish(const Key& key) {
  std::lock_guard lock(mutex_);
  const auto it = inFlight_.find(key);
  if (it != inFlight_.end() && --it->second <= 0) inFlight_.erase(it);
}

void KeptReplies::Keep(const Key& key, const HttpReply& reply, int32_t now) {
  std::lock_guard lock(mutex_);
  DropExpired(now);
  // A key already kept is replaced without growing the map, so it pushes nothing out even at
  // capacity.
  if (kept_.size() >= kCapacity && !kept_.count(key)) {
    const auto oldest = std::min_element(kept_.begin(), kept_.end(),
                                         [](const auto& a, const auto& b) { return a.second.KeptAt < b.second.KeptAt; });
    kept_.erase(oldest);
  }
  Kept& entry = kept_[key];
  entry.Reply = reply;
  entry.Reply.Drop = false;
  entry.Reply.Undelivered = nullptr;
  entry.KeptAt = now;
}

}  // namespace LocalServer
