#pragma once
// The test API of a local server started as a child (its test build): one
// command line out, one answer line back, over the child's standard input
// and output. Each call fails the running test when the server gives no
// answer or an error.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/custom_operation_code.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/structs/item_keys.h"
#include "tools/local_server/fault_script.h"
#include "tools/local_server/launcher/local_server_launcher.h"

namespace LocalServerTesting {

class ServerTestApi {
 public:
  using Code = Common::Protocol::CustomOperationCode;

  explicit ServerTestApi(LocalServer::LocalServerProcess& server) : server_(server) {}

  // The raw exchange; "no answer" when the server gives none in time.
  std::string Command(const std::string& line);

  // The next `times` requests of the operation are answered with the result code.
  void FailWith(Code code, Common::Protocol::CustomErrorCode result, int times = 1);
  // The next `times` requests of the operation get the HTTP status and no body.
  void RespondWithStatus(Code code, int status, int times = 1);
  // The next `times` requests of the operation lose their connection mid-reply.
  void DropReplies(Code code, int times = 1);
  // The same, after each request was handled: the server keeps the reply for the resend.
  void CutReplies(Code code, int times = 1);
  // The state delta of the operation's next successful reply.
  void AttachDelta(Code code, const Common::Protocol::Data::ChangePropertiesDTO& delta);

  // How the following Startup replies carry the player's shop purchases.
  void SetPurchases(LocalServer::PurchasesInReply purchases);

  // Every request received, in arrival order.
  std::vector<Code> Received();
  int ReceivedCount(Code code);
  // The headers of the operation's last request; nullopt before the first.
  std::optional<LocalServer::FaultScript::Headers> LastRequestHeaders(Code code);

  void Reset();

  // Player lines: the change shows at the client's next start-up or reply.
  // The slot (0: where a chest without a slot waits) holds the chest; none empties it.
  void SetChest(int64_t userId, int slot, std::optional<int16_t> chestId);
  // The next chest the player opens grants exactly these.
  void SetNextChestRewards(int64_t userId, const std::vector<Common::Base::Types::Structs::ItemValue>& items);
  // The free chest on offer, free from the Unix second, for the price before it.
  void SetFreeChest(int64_t userId, int16_t chestId, int64_t freeAtUnixSecond,
                    const std::vector<Common::Base::Types::Structs::ItemValue>& price = {});
  void WithdrawFreeChest(int64_t userId);
  // Duel wins (the DuelWins counter) and the wins already rewarded with accumulative chests.
  void SetDuelWins(int64_t userId, int32_t duelWins, int32_t rewardedWins);

  // The server's clock, in Unix seconds; it never goes back.
  int64_t ClockNow();
  // The clock stands at the second.
  void SetClock(int64_t unixSecond);
  // A standing clock stands that much later, a running one runs that far ahead.
  void AdvanceClock(int64_t seconds);

 private:
  void Expect(const std::string& line, const std::string& answer);

  LocalServer::LocalServerProcess& server_;
};

}  // namespace LocalServerTesting
