/*
 * Lets a test steer the server and see what reached it, through one-line commands that Command
 * parses and answers. Faults wait in a queue per operation code; Take records a request, removes
 * the front fault and either gives it back or blocks the caller until the release counter moves.
 * Attached deltas, the purchases switch and the duel length sit beside the queues until asked for.
 * One mutex guards this state and is not recursive, so Command holds no lock while it calls the
 * methods that lock it. Lines that change a player become an edit handed to EditPlayer.
 */
#include "tools/local_server/fault_script.h"

#include <algorithm>
#include <sstream>

#include "platform/crypto/encoding.h"
#include "platform/system/exceptions.h"
#include "tools/local_server/chest_rules.h"
#include "tools/local_server/server_clock.h"

namespace LocalServer {

namespace {

constexpr int64_t kGameClockStart = ServerClock::kFirstSecond;

// A whole number in [min, max], the rest of the line's word.
template <class T>
bool Read(std::istringstream& in, T& out, int64_t min, int64_t max) {
  std::string word;
  // Eighteen characters hold at most 999999999999999999, which fits int64_t, so stoll cannot
  // overflow; a 19-digit number is refused whatever max is.
  if (!(in >> word) || word.empty() || word.size() > 18) return false;
  int64_t value = 0;
  size_t used = 0;
  try {
    value = std::stoll(word, &used);
  } catch (const std::exception&) {
    return false;
  }
  // stoll stops at the first character it cannot use, so "12x" gives 12 with two characters used
  // and fails here. The range check also keeps the cast below lossless, as long as min and max lie
  // within T.
  if (used != word.size() || value < min || value > max) return false;
  out = static_cast<T>(value);
  return true;
}

// Takes a word off the stream, so it belongs after the last argument. A stream that has already
// failed counts as ended, which lets an optional last argument be absent.
bool AtEnd(std::istringstream& in) {
  std::string rest;
  return !(in >> rest);
}

}  // namespace

void FaultScript::Record(bool on) {
  std::lock_guard lock(mutex_);
  recording_ = on;
}

void FaultScript::Add(uint8_t code, Fault fault, int times) {
  std::lock_guard lock(mutex_);
  for (int i = 0; i < times; ++i) script_[code].push_back(fault);
}

void FaultScript::Release() {
  std::lock_guard lock(mutex_);
  // Waiters compare this count with the one they saw on arrival, so raising it frees the requests
  // held now but not one that is held later.
  ++releases_;
  released_.notify_all();
}

// recording_ and held_ stay as they are: requests are recorded as before, and a freed request
// counts itself out of held_.
void FaultScript::Reset() {
  std::lock_guard lock(mutex_);
  script_.clear();
  deltas_.clear();
  received_.clear();
  lastHeaders_.clear();
  purchases_ = PurchasesInReply::Present;
  duelSeconds_.reset();
  ++releases_;
  released_.notify_all();
}

void FaultScript::AttachDelta(uint8_t code, std::vector<uint8_t> delta) {
  std::lock_guard lock(mutex_);
  deltas_[code] = std::move(delta);
}

std::optional<FaultScript::Fault> FaultScript::Take(uint8_t code, const Headers& headers) {
  std::unique_lock lock(mutex_);
  if (recording_) {
    received_.push_back(code);
    lastHeaders_[code] = headers;
  }
  auto it = script_.find(code);
  if (it == script_.end() || it->second.empty()) return std::nullopt;
  const Fault fault = it->second.front();
  it->second.pop_front();
  if (fault.What != Fault::Kind::Hold) return fault;
  const uint64_t seen = releases_;
  ++held_;
  // The wait gives up the mutex, so other requests, Held and Release get through meanwhile, and
  // the test on the count ignores spurious wake-ups. The iterator must not be used after this
  // point, because Reset may have cleared script_.
  released_.wait(lock, [&] { return releases_ != seen; });
  --held_;
  // The held request goes on as one without a fault; the next entry in its queue is left for the
  // next request.
  return std::nullopt;
}

void FaultScript::TakeDelta(uint8_t code, const std::function<bool(const std::vector<uint8_t>&)>& attach) {
  std::lock_guard lock(mutex_);
  const auto it = deltas_.find(code);
  // attach runs with the mutex held, so it must not call back into this script. When it gives
  // false the delta stays for a later reply.
  if (it != deltas_.end() && attach(it->second)) deltas_.erase(it);
}

std::vector<uint8_t> FaultScript::Received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

int FaultScript::Count(uint8_t code) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count(received_.begin(), received_.end(), code));
}

std::optional<FaultScript::Headers> FaultScript::LastHeaders(uint8_t code) const {
  std::lock_guard lock(mutex_);
  const auto it = lastHeaders_.find(code);
  if (it == lastHeaders_.end()) return std::nullopt;
  return it->second;
}

int FaultScript::Held() const {
  std::lock_guard lock(mutex_);
  return held_;
}

void FaultScript::SetPurchases(PurchasesInReply purchases) {
  std::lock_guard lock(mutex_);
  purchases_ = purchases;
}

std::optional<int32_t> FaultScript::DuelSeconds() const {
  std::lock_guard lock(mutex_);
  return duelSeconds_;
}

PurchasesInReply FaultScript::Purchases() const {
  std::lock_guard lock(mutex_);
  return purchases_;
}

std::string FaultScript::Command(const std::string& line) {
  std::istringstream in(line);
  std::string verb;
  in >> verb;
  int code = 0, value = 0, times = 1;
  auto operationCode = [&] { return in >> code && code >= 0 && code <= 255; };
  auto operation = [&](bool withValue) {
    if (!operationCode() || (withValue && !(in >> value))) return false;
    // Without a readable count the fault applies once; a count of 0 or less makes the command an
    // error.
    if (!(in >> times)) times = 1;
    return times > 0;
  };
  if (verb == "result" || verb == "status" || verb == "hold" || verb == "drop" || verb == "cut") {
    const bool withValue = verb == "result" || verb == "status";
    if (!operation(withValue)) return "error: " + verb + " <code>" + (withValue ? " <value>" : "") + " [times]";
    const Fault::Kind kind = verb == "hold"   ? Fault::Kind::Hold
                             : verb == "drop" ? Fault::Kind::Drop
                             : verb == "cut"  ? Fault::Kind::Cut
                             : verb == "result" ? Fault::Kind::ResultCode
                                                : Fault::Kind::HttpStatus;
    Add(static_cast<uint8_t>(code), {kind, value}, times);
    return "ok";
  }
  // The comma runs the method first and then yields the answer.
  if (verb == "release") return Release(), "ok";
  if (verb == "reset") return Reset(), "ok";
  if (verb == "held") return std::to_string(Held());
  if (verb == "received") {
    std::string out;
    for (uint8_t received : Received()) out += (out.empty() ? "" : " ") + std::to_string(received);
    return out.empty() ? "none" : out;
  }
  if (verb == "count") {
    if (!operationCode()) return "error: count <code>";
    return std::to_string(Count(static_cast<uint8_t>(code)));
  }
  if (verb == "headers") {
    if (!operationCode()) return "error: headers <code>";
    const std::optional<Headers> headers = LastHeaders(static_cast<uint8_t>(code));
    return headers ? HeadersLine(*headers) : "none";
  }
  if (verb == "delta") {
    std::string hex;
    if (!operationCode() || !(in >> hex)) return "error: delta <code> <hex>";
    std::optional<platform::crypto::Bytes> delta = platform::crypto::TryFromHex(hex);
    // Checked before anything is attached, so an earlier delta for the code survives a bad line.
    // With no IsDelta set, no delta is accepted.
    if (!delta || !reach_.IsDelta || !reach_.IsDelta(*delta)) return "error: not an encoded state delta";
    AttachDelta(static_cast<uint8_t>(code), std::move(*delta));
    return "ok";
  }
  if (verb == "purchases") {
    static const std::map<std::string, PurchasesInReply> kinds = {
        {"present", PurchasesInReply::Present}, {"empty", PurchasesInReply::Empty}, {"absent", PurchasesInReply::Absent}};
    std::string kind;
    in >> kind;
    const auto it = kinds.find(kind);
    if (it == kinds.end()) return "error: purchases present|empty|absent";
    SetPurchases(it->second);
    return "ok";
  }
  if (verb == "duel") {
    std::string what;
    std::string value;
    in >> what >> value;
    int32_t seconds = 0;
    std::istringstream number(value);
    const bool off = value == "off";
    // eof() demands that the number fills the word, so "90" passes and "90s" does not. For "off"
    // no number is read.
    if (what != "seconds" || (!off && (!(number >> seconds) || !number.eof() || seconds <= 0)))
      return "error: duel seconds <n>|off";
    std::lock_guard lock(mutex_);
    duelSeconds_ = off ? std::nullopt : std::optional<int32_t>(seconds);
    return "ok";
  }
  if (verb == "clock") return reach_.Clock ? reach_.Clock(line) : "error: no clock";
  if (verb == "chest" || verb == "rewards" || verb == "freechest" || verb == "wins") return PlayerCommand(verb, in);
  return "error: unknown command";
}

// The line is parsed and checked in full before EditPlayer runs, so a bad line changes nothing.
// The edits capture their arguments by value and do not depend on the stream. The verb must be a
// key of usages, or at() throws.
std::string FaultScript::PlayerCommand(const std::string& verb, std::istringstream& in) {
  static const std::map<std::string, std::string> usages = {
      {"chest", "error: chest <user id> <slot> <storage id>|none"},
      {"rewards", "error: rewards <user id> <items>"},
      {"freechest", "error: freechest <user id> <storage id> <unix second> [<items>]|none"},
      {"wins", "error: wins <user id> <duel wins> <rewarded wins>"}};
  const std::string& usage = usages.at(verb);
  int64_t userId = 0;
  if (!Read(in, userId, 1, INT64_MAX) || !reach_.EditPlayer) return usage;
  std::function<bool(PlayerState&, int32_t)> edit;
  // Leaves chestId at 0 for "none"; real ids start at 1, so the edits read 0 as no chest. Any
  // other word is put back by rewinding the stream and read again as a number that must have a
  // chest row.
  const auto chestOrNone = [&](int16_t& chestId) {
    std::string word;
    const std::streampos start = in.tellg();
    if (in >> word && word == "none") return true;
    in.clear();
    in.seekg(start);
    return Read(in, chestId, 1, INT16_MAX) && ChestRow(chestId) != nullptr;
  };
  if (verb == "chest") {
    int slot = 0;
    int16_t chestId = 0;
    if (!Read(in, slot, 0, 255) || !chestOrNone(chestId) || !AtEnd(in)) return usage;
    edit = [=](PlayerState& state, int32_t now) {
      const Data::ChestSlotDTO chest = NewChest(static_cast<uint8_t>(slot), chestId, chestId ? now : 0);
      if (slot == 0) {
        state.PendingChest = chestId ? std::make_shared<Data::ChestSlotDTO>(chest) : nullptr;
        return true;
      }
      if (!state.Slots) return false;
      for (Data::ChestSlotDTO& held : *state.Slots)
        if (held.Index == slot) {
          held = chest;
          return true;
        }
      // An edit cannot add a slot; a number not found in the list changes nothing.
      return false;
    };
  } else if (verb == "rewards") {
    std::string text;
    std::optional<std::vector<Structs::ItemValue>> items;
    if (!(in >> text) || !(items = ParseItems(text)) || !AtEnd(in)) return usage;
    edit = [=](PlayerState& state, int32_t) {
      state.NextChestRewards = *items;
      return true;
    };
  } else if (verb == "freechest") {
    int16_t chestId = 0;
    int64_t second = 0;
    std::optional<std::vector<Structs::ItemValue>> price = std::vector<Structs::ItemValue>{};
    std::string text;
    if (!chestOrNone(chestId)) return usage;
    // The second and the price are read only for a real chest, so anything after "none" is caught
    // by AtEnd. An absent price leaves the empty list set above.
    if (chestId && (!Read(in, second, ServerClock::kFirstSecond, ServerClock::kLastSecond) || ((in >> text) && !(price = ParseItems(text)))))
      return usage;
    if (!AtEnd(in)) return usage;
    edit = [=](PlayerState& state, int32_t) {
      std::shared_ptr<FreeChestOffer> offer;
      if (chestId) {
        offer = std::make_shared<FreeChestOffer>();
        offer->ChestId = chestId;
        // The command gives a Unix second and the offer holds seconds since the clock's start:
        // kFirstSecond + 3600 is stored as 3600.
        offer->AvailableAt = static_cast<int32_t>(second - kGameClockStart);
        offer->Price = *price;
      }
      ItemChanges items(state);
      SetFreeChestOffer(state, items, std::move(offer));
      return true;
    };
  } else {
    int32_t wins = 0, rewarded = 0;
    if (!Read(in, wins, 0, INT32_MAX) || !Read(in, rewarded, 0, INT32_MAX) || !AtEnd(in)) return usage;
    edit = [=](PlayerState& state, int32_t) {
      ItemChanges items(state);
      namespace Enums = Common::Base::Types::Enums;
      items.Set(Enums::ItemType::Counter, static_cast<int16_t>(Enums::CounterItemType::DuelWins), wins);
      items.Set(Enums::ItemType::Personal, static_cast<int16_t>(Enums::PersonalItemType::DuelAccumulateRewardsReceivedCount), rewarded);
      return true;
    };
  }
  return reach_.EditPlayer(userId, edit) ? "ok" : usage;
}

// ParseItems reads this text back, except for an empty list: that gives an empty text, which
// ParseItems refuses.
std::string ItemsText(const std::vector<Structs::ItemValue>& items) {
  std::string out;
  for (const Structs::ItemValue& item : items) out += (out.empty() ? "" : ";") + item.ToString();
  return out;
}

// For "Currency,1,150;Card,1,3" the first ';' is at 14, so the second part starts at 15 and runs
// to the end. An empty part, as after a trailing ';', refuses the whole text, and so does an item
// that fails to parse or has type None.
std::optional<std::vector<Structs::ItemValue>> ParseItems(const std::string& text) {
  std::vector<Structs::ItemValue> items;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(';', start);
    const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    try {
      if (part.empty()) return std::nullopt;
      items.emplace_back(std::string_view(part));
    } catch (const platform::Exception&) {
      return std::nullopt;
    }
    if (items.back().Type == Common::Base::Types::Enums::ItemType::None) return std::nullopt;
    if (end == std::string::npos) return items;
    start = end + 1;
  }
}

std::string HeadersLine(const FaultScript::Headers& headers) {
  std::string out;
  for (const auto& [name, value] : headers)
    out += (out.empty() ? "" : " ") + platform::crypto::UrlEscape(name) + "=" + platform::crypto::UrlEscape(value);
  return out;
}

std::optional<FaultScript::Headers> ParseHeadersLine(const std::string& line) {
  FaultScript::Headers headers;
  std::istringstream in(line);
  std::string pair;
  while (in >> pair) {
    // Split at the first '='. The answer "none" has no '=' and gives nullopt, while an empty line
    // gives an empty list.
    const size_t equals = pair.find('=');
    if (equals == std::string::npos) return std::nullopt;
    auto name = platform::crypto::TryUrlUnescape(std::string_view(pair).substr(0, equals));
    auto value = platform::crypto::TryUrlUnescape(std::string_view(pair).substr(equals + 1));
    if (!name || !value) return std::nullopt;
    headers.emplace_back(std::move(*name), std::move(*value));
  }
  return headers;
}

}  // namespace LocalServer
