#pragma once
// The operations the server answers beyond sign-in and start-up: one handler
// per operation code, registered by its group (operation_groups.h), each
// seeing the decoded request, the signed-in player and the server's services.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "libs/foundation/custom_random.h"
#include "libs/protocol_client/record_type.h"
#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/custom_operation_code.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "tools/local_server/event_schedule.h"
#include "tools/local_server/frames.h"
#include "tools/local_server/http_exchange.h"
#include "tools/local_server/player_store.h"
#include "tools/local_server/request_decoder.h"

namespace LocalServer {

struct ServerSettings;

// What every handler may use; owned by the game server, shared by all threads.
struct OperationServices {
  const ServerSettings& Settings;
  PlayerStore& Players;
  const Frames& Replies;
  // The server's game clock, in seconds.
  const std::function<int32_t()>& GameNow;
  // The random source of chest contents.
  Orvendal::Common::CustomRandom::Stream& Contents;
  // The random source of lure offers.
  Orvendal::Common::CustomRandom::Stream& LureOffers;
  // The random source of duel bots, their lures and throws.
  Orvendal::Common::CustomRandom::Stream& Duels;
  // The random source of daily challenge rivals.
  Orvendal::Common::CustomRandom::Stream& DailyChallenges;
  // The random source of championship bots.
  Orvendal::Common::CustomRandom::Stream& Championships;
  // The duration the test API set for the next duel starts; none: the balance data's.
  std::function<std::optional<int32_t>()> DuelSeconds;
  // The live events' lengths where they replace the tables'.
  const EventSchedule& Schedule;
};

struct OperationCall {
  const DecodedRequest& Decoded;
  int64_t UserId = 0;
  const OperationServices& Services;

  // The request as its operation's record; null when it came without a body.
  template <class TRequest>
  const TRequest* Request() const {
    return Decoded.Request.TryGet<TRequest>();
  }

  HttpReply Failure(Common::Protocol::CustomErrorCode result, std::string message) const {
    return {200, Services.Replies.Failure(Decoded.Code, static_cast<int16_t>(result), std::move(message))};
  }
  // The operation's own failure code.
  HttpReply Failure(std::string message) const {
    return {200, Services.Replies.Failure(Decoded.Code, Decoded.Operation->ErrorCode(), std::move(message))};
  }
  template <class TResponse>
  HttpReply Success(const TResponse& response,
                    const std::optional<Common::Protocol::Data::ChangePropertiesDTO>& delta = std::nullopt) const {
    std::optional<std::vector<uint8_t>> deltaBytes;
    if (delta) deltaBytes = Services.Replies.Serializer().Serialize(*delta);
    return {200, Services.Replies.Success(Decoded.Code, Orvendal::ByteParser::Object(response),
                                          Orvendal::Protocol::RecordTypeOf<TResponse>(), deltaBytes)};
  }
};

// Why a request is refused; a refused request changes nothing.
struct Refusal {
  Common::Protocol::CustomErrorCode Code;
  std::string Reason;
};
using Outcome = std::optional<Refusal>;

// Runs `step` on the player's state at the game clock's second; the state is
// written unless the step refuses.
template <class Step>
Outcome Change(const OperationCall& call, Step step) {
  Outcome refused;
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    refused = step(state, call.Services.GameNow());
    return !refused;
  });
  return refused;
}

// The refusal, or the response with its delta.
template <class TResponse>
HttpReply Reply(const OperationCall& call, const Outcome& refused, const TResponse& response,
                const std::optional<Common::Protocol::Data::ChangePropertiesDTO>& delta = std::nullopt) {
  if (refused) return call.Failure(refused->Code, refused->Reason);
  return call.Success(response, delta);
}

class OperationHandlers {
 public:
  using Handler = std::function<HttpReply(const OperationCall&)>;

  // A second handler for one code replaces the first.
  void Add(Common::Protocol::CustomOperationCode code, Handler handler) {
    handlers_[static_cast<uint8_t>(code)] = std::move(handler);
  }
  // Null when no group answers the code.
  const Handler* Find(uint8_t code) const { return handlers_[code] ? &handlers_[code] : nullptr; }

 private:
  std::array<Handler, 256> handlers_;
};

// Sets the player's resource items and gathers them as the reply's delta: an
// item the player held goes out as changed, a new one as added.
class ItemChanges {
 public:
  explicit ItemChanges(PlayerState& state) : state_(state) {}

  // False when the item already had that value.
  bool Set(Common::Base::Types::Enums::ItemType type, int16_t id, int32_t value);
  bool SetBits(Common::Base::Types::Enums::ItemType type, int16_t id, int32_t bits);
  std::optional<int32_t> Value(Common::Base::Types::Enums::ItemType type, int16_t id) const;

  bool Any() const { return !changed_.empty() || !added_.empty(); }
  Common::Protocol::Data::ChangePropertiesDTO Delta(int32_t transactionTime) const;

 private:
  PlayerState& state_;
  std::vector<Data::ResourcesItemDTO> changed_;
  std::vector<Data::ResourcesItemDTO> added_;
};

// Spends the whole price or, when any part of it is not covered, nothing.
Outcome Spend(ItemChanges& items, const std::vector<Structs::ItemValue>& price);

}  // namespace LocalServer
