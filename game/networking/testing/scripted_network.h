#pragma once
// The game's network facade over a scripted exchange: each send takes the
// next answer of the script (a response record, a result code, a lost
// connection, a time-out, an error of the transport) at once, on the
// calling thread, and is written to the shared event log as
// "send <operation>" ("send <no connection>" for a lost connection). An
// empty script fails the send. The facade's own send cycle, resends
// included, runs unchanged on top.
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/networking/custom_network.h"
#include "libs/protocol_client/protocol_serializer.h"
#include "libs/serializer/object.h"

namespace game::networking::testing {

using EventLog = std::vector<std::string>;

class ScriptedNetwork {
 public:
  struct Answer {
    enum class Kind { Frame, ConnectionLost, Timeout, Throw };
    Kind What = Kind::Frame;
    int16_t ReturnCode = 0;
    std::optional<std::string> DebugMessage;
    std::optional<std::vector<uint8_t>> Response;
    std::exception_ptr Error;
  };

  template <class TResponse>
  static Answer Ok(const TResponse& response) {
    static const Orvendal::Protocol::BinaryProtocolSerializer serializer;
    Answer answer;
    answer.Response = serializer.Serialize(response);
    return answer;
  }
  static Answer Code(::Common::Protocol::CustomErrorCode code, std::optional<std::string> debugMessage = std::nullopt) {
    Answer answer;
    answer.ReturnCode = static_cast<int16_t>(code);
    answer.DebugMessage = std::move(debugMessage);
    return answer;
  }
  static Answer ConnectionLost() { return Of(Answer::Kind::ConnectionLost); }
  static Answer Timeout() { return Of(Answer::Kind::Timeout); }
  static Answer Throw(std::exception_ptr error) {
    Answer answer = Of(Answer::Kind::Throw);
    answer.Error = std::move(error);
    return answer;
  }

  explicit ScriptedNetwork(std::shared_ptr<EventLog> log);

  void Push(Answer answer);
  void Push(std::vector<Answer> answers);
  size_t Left() const;
  // Every request sent so far, in order.
  const std::vector<Orvendal::ByteParser::Object>& Requests() const;

  const std::shared_ptr<Orvendal::Exapmle::Networking::CustomNetwork>& Network() const { return network_; }

 private:
  static Answer Of(Answer::Kind kind) {
    Answer answer;
    answer.What = kind;
    return answer;
  }
  class Exchange;
  std::shared_ptr<Exchange> exchange_;
  std::shared_ptr<Orvendal::Exapmle::Networking::CustomNetwork> network_;
};

}  // namespace game::networking::testing
