#pragma once
// Scripted faults for the end-to-end tests, and what the server received.
// Only the test build of the server reads commands that fill it (over its
// standard input) and records requests; in any other build it stays empty
// and costs one lock per request.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/local_server/player_records.h"

namespace LocalServer {

// How Startup replies carry the player's shop purchases: a client can be
// shown the list missing or empty.
enum class PurchasesInReply { Present, Empty, Absent };

class FaultScript {
 public:
  struct Fault {
    // Drop: the reply's headers go out and the connection closes before its
    // body, which a client sees as a connection lost mid-reply; the request
    // is not handled. Cut: the same, after the request was handled.
    enum class Kind { ResultCode, HttpStatus, Hold, Drop, Cut };
    Kind What = Kind::ResultCode;
    int Value = 0;  // the result code or the HTTP status
  };
  using Headers = std::vector<std::pair<std::string, std::string>>;
  using DeltaCheck = std::function<bool(const std::vector<uint8_t>&)>;
  // Runs the edit on the player's state at the game clock's second and
  // writes it when the edit gives true; false when there is no such player.
  using PlayerEdit = std::function<bool(int64_t userId, const std::function<bool(PlayerState&, int32_t now)>& edit)>;

  // What the script reaches beyond itself; a part left empty answers its
  // lines with an error.
  struct Reach {
    // Whether bytes given to attach decode as a state delta.
    DeltaCheck IsDelta;
    PlayerEdit EditPlayer;
    // The clock's lines (server_clock.h).
    std::function<std::string(const std::string& line)> Clock;
  };
  explicit FaultScript(Reach reach = {}) : reach_(std::move(reach)) {}

  // Off by default: a server not under test keeps nothing of its requests.
  void Record(bool on);

  // The next `times` requests of the operation get the fault.
  void Add(uint8_t code, Fault fault, int times);
  // Lets every held request go on (and later ones pass a hold).
  void Release();
  // Forgets the script, the attached deltas, the purchases and duel switches and what was
  // received, and releases held requests.
  void Reset();
  // The encoded delta replaces the state delta of the operation's next
  // successful reply; a later one for the same operation replaces it.
  void AttachDelta(uint8_t code, std::vector<uint8_t> delta);

  // Records the request and gives its fault, if any; a hold waits here until
  // released, then gives nothing.
  std::optional<Fault> Take(uint8_t code, const Headers& headers = {});
  // Offers the operation's attached delta to `attach`, which gives whether it
  // used it; a used delta is gone.
  void TakeDelta(uint8_t code, const std::function<bool(const std::vector<uint8_t>&)>& attach);

  // The operation codes received, in order.
  std::vector<uint8_t> Received() const;
  int Count(uint8_t code) const;
  // The headers of the operation's last request, in the order they came.
  std::optional<Headers> LastHeaders(uint8_t code) const;
  int Held() const;

  void SetPurchases(PurchasesInReply purchases);
  PurchasesInReply Purchases() const;

  // A test-API command line and its one-line answer:
  //   result <code> <result code> [times] | status <code> <http status> [times]
  //   hold <code> [times] | drop <code> [times] | cut <code> [times] | release | reset | held
  //   received: the codes in arrival order, or "none" | count <code>
  //   headers <code>: "name=value" pairs URL-escaped, space-separated, or "none"
  //   delta <code> <hex of an encoded state delta>
  //   purchases present|empty|absent
  //   duel seconds <n>|off: the duration of the next duel starts
  //   clock ... (server_clock.h)
  // and lines that change a player, each "ok" or its usage with nothing changed:
  //   chest <user id> <slot> <storage id>|none: slot 0 is the chest without a slot
  //   rewards <user id> <items>: the next chest opened grants exactly these
  //   freechest <user id> <storage id> <unix second> [<items>]|none: the offer, priced by the items
  //   wins <user id> <duel wins> <rewarded wins>
  // Items are written "Currency,1,150;Card,1,3".
  std::string Command(const std::string& line);
  // The duration "duel seconds" set; none: the balance data's.
  std::optional<int32_t> DuelSeconds() const;

 private:
  std::string PlayerCommand(const std::string& verb, std::istringstream& in);

  const Reach reach_;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool recording_ = false;
  std::map<uint8_t, std::deque<Fault>> script_;
  std::map<uint8_t, std::vector<uint8_t>> deltas_;
  std::vector<uint8_t> received_;
  std::map<uint8_t, Headers> lastHeaders_;
  uint64_t releases_ = 0;
  int held_ = 0;
  PurchasesInReply purchases_ = PurchasesInReply::Present;
  std::optional<int32_t> duelSeconds_;
};

// Items as the test API writes them, and back; nullopt for a text that is not a list of items.
std::string ItemsText(const std::vector<Structs::ItemValue>& items);
std::optional<std::vector<Structs::ItemValue>> ParseItems(const std::string& text);

// The answer of "headers": each pair as "name=value", both URL-escaped.
std::string HeadersLine(const FaultScript::Headers& headers);
// Its inverse; nullopt for a line that is not one.
std::optional<FaultScript::Headers> ParseHeadersLine(const std::string& line);

}  // namespace LocalServer
