/*
 * Turns each call into one command line for the server process and checks the one line that comes
 * back. Calls that only change something go through Expect, which demands exactly "ok"; calls that
 * ask for something go through Command and parse the answer themselves. Failures are recorded
 * without stopping the test, so the parsing calls still return a value. An answer carries nothing
 * that ties it to its command, so it has to be read before the next command is written.
 */
#include "tools/local_server/testing/server_test_api.h"

#include <gtest/gtest.h>

#include <sstream>

#include "libs/protocol_client/protocol_serializer.h"
#include "platform/crypto/encoding.h"

namespace LocalServerTesting {

namespace {
std::string Number(ServerTestApi::Code code) { return std::to_string(static_cast<int>(code)); }
}  // namespace

std::string ServerTestApi::Command(const std::string& line) {
  EXPECT_TRUE(server_.Process().WriteLine(line)) << line;
  // A silent server costs up to 20 seconds; the text used in place of its answer is neither "ok"
  // nor a number, so callers that expect one of these fail as well.
  return server_.Process().ReadLine(std::chrono::seconds(20)).value_or("no answer");
}

void ServerTestApi::Expect(const std::string& line, const std::string& answer) {
  EXPECT_EQ(Command(line), answer) << line;
}

void ServerTestApi::FailWith(Code code, Common::Protocol::CustomErrorCode result, int times) {
  Expect("result " + Number(code) + " " + std::to_string(static_cast<int>(result)) + " " + std::to_string(times), "ok");
}

void ServerTestApi::RespondWithStatus(Code code, int status, int times) {
  Expect("status " + Number(code) + " " + std::to_string(status) + " " + std::to_string(times), "ok");
}

void ServerTestApi::DropReplies(Code code, int times) {
  Expect("drop " + Number(code) + " " + std::to_string(times), "ok");
}

void ServerTestApi::CutReplies(Code code, int times) {
  Expect("cut " + Number(code) + " " + std::to_string(times), "ok");
}

void ServerTestApi::AttachDelta(Code code, const Common::Protocol::Data::ChangePropertiesDTO& delta) {
  const std::vector<uint8_t> bytes = Orvendal::Protocol::BinaryProtocolSerializer().Serialize(delta);
  // Hexadecimal digits keep the binary delta free of spaces and line breaks, which would split the
  // command.
  Expect("delta " + Number(code) + " " + platform::crypto::ToHexLower(bytes), "ok");
}

void ServerTestApi::SetPurchases(LocalServer::PurchasesInReply purchases) {
  using enum LocalServer::PurchasesInReply;
  Expect(std::string("purchases ") + (purchases == Present ? "present" : purchases == Empty ? "empty" : "absent"), "ok");
}

std::vector<ServerTestApi::Code> ServerTestApi::Received() {
  const std::string answer = Command("received");
  std::vector<Code> codes;
  if (answer == "none") return codes;
  std::istringstream in(answer);
  int code = 0;
  while (in >> code) codes.push_back(static_cast<Code>(code));
  // Reading stops at the first word that is not a number, and that is the normal finish only at
  // the end of the line: "12 7" passes as two codes, while "12 x" leaves the x unread and fails.
  EXPECT_TRUE(in.eof()) << answer;
  return codes;
}

int ServerTestApi::ReceivedCount(Code code) {
  const std::string answer = Command("count " + Number(code));
  try {
    return std::stoi(answer);
  } catch (const std::exception&) {
    // An answer that does not start with a number makes stoi throw; -1 can be no real count, so it
    // also fails a later comparison.
    ADD_FAILURE() << "count " << Number(code) << ": " << answer;
    return -1;
  }
}

std::optional<LocalServer::FaultScript::Headers> ServerTestApi::LastRequestHeaders(Code code) {
  const std::string answer = Command("headers " + Number(code));
  if (answer == "none") return std::nullopt;
  std::optional<LocalServer::FaultScript::Headers> headers = LocalServer::ParseHeadersLine(answer);
  // An unreadable answer gives nullopt too, so the failure recorded here is what sets it apart
  // from an operation not yet requested.
  EXPECT_TRUE(headers) << answer;
  return headers;
}

void ServerTestApi::Reset() { Expect("reset", "ok"); }

void ServerTestApi::SetChest(int64_t userId, int slot, std::optional<int16_t> chestId) {
  Expect("chest " + std::to_string(userId) + " " + std::to_string(slot) + " " + (chestId ? std::to_string(*chestId) : "none"), "ok");
}

void ServerTestApi::SetNextChestRewards(int64_t userId, const std::vector<Common::Base::Types::Structs::ItemValue>& items) {
  Expect("rewards " + std::to_string(userId) + " " + LocalServer::ItemsText(items), "ok");
}

void ServerTestApi::SetFreeChest(int64_t userId, int16_t chestId, int64_t freeAtUnixSecond,
                                 const std::vector<Common::Base::Types::Structs::ItemValue>& price) {
  std::string line = "freechest " + std::to_string(userId) + " " + std::to_string(chestId) + " " + std::to_string(freeAtUnixSecond);
  // Without a price the line ends after the time, with no items text at all.
  if (!price.empty()) line += " " + LocalServer::ItemsText(price);
  Expect(line, "ok");
}

void ServerTestApi::WithdrawFreeChest(int64_t userId) { Expect("freechest " + std::to_string(userId) + " none", "ok"); }

void ServerTestApi::SetDuelWins(int64_t userId, int32_t duelWins, int32_t rewardedWins) {
  Expect("wins " + std::to_string(userId) + " " + std::to_string(duelWins) + " " + std::to_string(rewardedWins), "ok");
}

int64_t ServerTestApi::ClockNow() {
  const std::string answer = Command("clock");
  try {
    size_t used = 0;
    const int64_t second = std::stoll(answer, &used);
    // The whole answer has to be the number: "12 s" parses as 12 but uses two of four characters,
    // so it drops to the failure below, as does an answer that makes stoll throw.
    if (used == answer.size()) return second;
  } catch (const std::exception&) {
  }
  ADD_FAILURE() << "clock: " << answer;
  return -1;
}

void ServerTestApi::SetClock(int64_t unixSecond) { Expect("clock set " + std::to_string(unixSecond), "ok"); }

void ServerTestApi::AdvanceClock(int64_t seconds) { Expect("clock advance " + std::to_string(seconds), "ok"); }

}  // namespace LocalServerTesting
