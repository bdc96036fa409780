#pragma once
// The game server's request handling, free of sockets: routing by the
// catalogue, the signature and token checks, the scripted faults, sign-in and
// start-up, and the reply frames. Safe to call from many threads at once.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "libs/foundation/custom_random.h"
#include "libs/protocol_client/protocol_serializer.h"
#include "shared_model/protocol/operations/all_operations.h"
#include "tools/local_server/event_schedule.h"
#include "tools/local_server/fault_script.h"
#include "tools/local_server/frames.h"
#include "tools/local_server/http_exchange.h"
#include "tools/local_server/kept_replies.h"
#include "tools/local_server/operation_handlers.h"
#include "tools/local_server/player_store.h"
#include "tools/local_server/request_decoder.h"
#include "tools/local_server/server_clock.h"
#include "tools/local_server/signature_check.h"
#include "tools/local_server/store_catalogue.h"

namespace LocalServer {

struct ServerSettings {
  // The pair's signing key; never logged.
  std::string AppKey;
  // The build's version: the service name of unsigned-version requests.
  std::string AppVersion;
  // Clients below it get AppVersionFail.
  std::string MinVersion;
  // Answers the developer cheats' operations (area unlock, completed tutorial).
  bool DeveloperOperations = false;
  // The live events' lengths where they replace the tables'.
  EventSchedule Schedule = {};
};

// Fills a new player's starting state (at game-clock second `now`) from the balance tables.
using StartingState = std::function<void(PlayerState& state, int32_t now)>;

class GameServer {
 public:
  GameServer(ServerSettings settings, std::shared_ptr<PlayerStore> players, std::shared_ptr<const StoreCatalogue> store,
             StartingState startingState);

  HttpReply Handle(const HttpRequest& request);

  FaultScript& Faults() { return faults_; }
  const RequestDecoder& Decoder() const { return decoder_; }

  // The game clock's second as every rule reads it (by default the server's
  // clock), and the machine's ticks since 0001-01-01, which the signature
  // check and the server's clock read; both replaceable by tests.
  std::function<int32_t()> GameNow;
  std::function<int64_t()> UtcTicks;

 private:
  // The reply past the scripted faults; `cut`: it will not be delivered.
  HttpReply Answer(const HttpRequest& request, const DecodedRequest& decoded, bool cut);
  // The operation's reply, its scripted delta attached; errors become failure replies.
  HttpReply Handled(const DecodedRequest& decoded, int64_t userId);
  HttpReply Dispatch(const DecodedRequest& decoded, int64_t userId);
  HttpReply Authenticate(const DecodedRequest& decoded);
  HttpReply Startup(const DecodedRequest& decoded, int64_t userId);
  HttpReply UserLocationRewardUpdate(const DecodedRequest& decoded, int64_t userId);   // location_rewards.cpp
  HttpReply UserLocationRewardReceive(const DecodedRequest& decoded, int64_t userId);  // location_rewards.cpp
  HttpReply Failure(uint8_t code, Common::Protocol::CustomErrorCode result, std::string message) const;
  template <class TResponse>
  HttpReply Success(uint8_t code, const TResponse& response) const;
  // One line per second at most, CR and LF escaped.
  void Note(const std::string& text);

  ServerSettings settings_;
  std::shared_ptr<const Common::Protocol::CustomOperations::Operations> operations_;
  std::shared_ptr<const Orvendal::Protocol::BinaryProtocolSerializer> serializer_;
  RequestDecoder decoder_;
  Frames frames_;
  SignatureCheck signature_;
  std::shared_ptr<PlayerStore> players_;
  std::shared_ptr<const StoreCatalogue> store_;
  StartingState startingState_;
  // The test API moves it; kept in the data folder. Shared with GameNow,
  // which the undelivered-reply callbacks copy.
  std::shared_ptr<ServerClock> clock_;
  FaultScript faults_;
  // Chest contents draw from it, seeded from the shared source at the start:
  // the start's seed fixes them, whatever the other draws.
  uint64_t seed_;
  Orvendal::Common::CustomRandom::Stream contents_;
  // Lure offers draw from their own, seeded from the same start without a
  // draw of its own, so neither moves the other nor the shared source.
  Orvendal::Common::CustomRandom::Stream lureOffers_;
  // Duels draw from their own, for the same reason.
  Orvendal::Common::CustomRandom::Stream duels_;
  // Daily challenge rivals draw from their own, for the same reason.
  Orvendal::Common::CustomRandom::Stream dailyChallenges_;
  // Championship bots draw from their own, for the same reason.
  Orvendal::Common::CustomRandom::Stream championships_;
  OperationServices services_;
  OperationHandlers handlers_;
  // Shared with the undelivered-reply callbacks, which may outlive a request.
  std::shared_ptr<KeptReplies> kept_;

  std::mutex noteMutex_;
  std::chrono::steady_clock::time_point lastNote_{};
  int suppressedNotes_ = 0;
};

// The main version of the client's version text, by the shared rule; nullopt when malformed.
std::optional<std::string> ClientMainVersion(const std::optional<std::string>& applicationVersion);
// -1, 0, 1; nullopt unless both are dot-separated decimal numbers.
std::optional<int> CompareVersions(std::string_view a, std::string_view b);

}  // namespace LocalServer
