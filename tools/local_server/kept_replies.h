#pragma once
// Replies the server could not deliver, kept so that the client's resend of
// the same request gets the outcome already applied instead of a second one,
// and the requests still being handled, so that an identical one arriving
// meanwhile is told apart. Memory only; safe from many threads.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "tools/local_server/http_exchange.h"

namespace LocalServer {

class KeptReplies {
 public:
  // Seconds of the game clock a kept reply waits for its resend.
  static constexpr int32_t kLifetimeSeconds = 60;
  // Kept replies beyond this many push out the oldest.
  static constexpr size_t kCapacity = 1024;

  struct Key {
    int64_t UserId = 0;
    uint8_t Code = 0;
    std::string Body;   // the request's body bytes
    std::string Query;  // its query body, for requests that travel as GET
    bool HasQuery = false;

    auto Tie() const { return std::tie(UserId, Code, Body, Query, HasQuery); }
    bool operator<(const Key& other) const { return Tie() < other.Tie(); }
  };

  enum class Outcome {
    Handle,   // handle the request; call Finish when done
    Repeat,   // an identical request is still being handled
    Replay,   // answer with the kept reply, taken out; call Finish when done
  };
  // `reply` receives the kept reply on Replay.
  Outcome Begin(const Key& key, int32_t now, HttpReply& reply);
  void Finish(const Key& key);
  // Keeps a reply that did not reach the client, replacing one kept for the same request.
  void Keep(const Key& key, const HttpReply& reply, int32_t now);

 private:
  struct Kept {
    HttpReply Reply;
    int32_t KeptAt = 0;
  };
  void DropExpired(int32_t now);

  std::mutex mutex_;
  std::map<Key, int> inFlight_;
  std::map<Key, Kept> kept_;
};

}  // namespace LocalServer
