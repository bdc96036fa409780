/*
 * Sends championship requests through a gate that lets one pass at a time. A public call waits for
 * the gate, holds it through a scope guard, builds its record and awaits the reply, so an
 * exception from the send still frees the gate. Bot score uploads differ when the gate is taken:
 * they leave their scores in a shared buffer first, and whichever upload gets the gate next sends
 * the merged buffer for the others. The gate orders the requests, while a separate mutex guards
 * the buffer.
 */
#include "game/features/championship/network/championship_network_handler.h"

#include <utility>

#include "game/networking/send_or_throw.h"
#include "platform/system/exceptions.h"
#include "shared_model/protocol/operations/timed_event_operations.h"

namespace game::features::championship {

namespace Records = ::Common::Protocol::RequestAndResponse;
namespace Data = ::Common::Protocol::Data;
using ::Common::Base::Types::Structs::ChampionshipEventId;
using networking::SendOrThrow;
using platform::async::Task;

namespace {

// Gives the gate back once per taking, however the request ends.
class GateRelease {
 public:
  // To be made after WaitAsync has finished and not before: a guard whose wait never completed
  // would give back a permit it did not take and let two requests run at once.
  explicit GateRelease(platform::async::AsyncSemaphore& gate) : _gate(gate) {}
  ~GateRelease() { _gate.Release(); }
  // A copy would release the same permit a second time.
  GateRelease(const GateRelease&) = delete;
  GateRelease& operator=(const GateRelease&) = delete;

 private:
  platform::async::AsyncSemaphore& _gate;
};

ChampionshipEventId EventIdOf(uint8_t championshipEventId) {
  ChampionshipEventId id;
  id.Id = championshipEventId;
  return id;
}

}  // namespace

ChampionshipNetworkHandler::ChampionshipNetworkHandler(std::shared_ptr<networking::GameNetwork> customNetwork)
    : _customNetwork(std::move(customNetwork)) {}

Task<Data::ChampionshipEventDataDTO> ChampionshipNetworkHandler::StartChampionshipAsync(uint8_t championshipEventId) {
  co_await _networkSemaphore.WaitAsync();
  // Lives in the coroutine's frame, so the gate stays taken across the await below and is freed on
  // return or on an exception.
  GateRelease release(_networkSemaphore);
  Records::ChampionshipEventCreateRequest request;
  request.ChampionshipEventId = EventIdOf(championshipEventId);
  const auto response =
      co_await SendOrThrow(*_customNetwork, [](const auto& o) { return o.ChampionshipEventCreateOp; }, std::move(request));
  // A reply that succeeded but lacks the event data is raised as an error, since the caller is
  // promised a value.
  if (!response.ChampionshipEventDTO) throw platform::NullReferenceException();
  co_return *response.ChampionshipEventDTO;
}

Task<void> ChampionshipNetworkHandler::UpdateChampionshipBotsAsync(uint8_t championshipEventId, std::vector<BotScoreLookup> points) {
  // The test and the wait are two steps: an upload that finds the gate free
  // and still has to wait sends its own scores later, which is harmless.
  if (_networkSemaphore.CurrentCount() < 1) {
    // Buffering comes before the wait, so that an upload ahead in the queue can take these scores
    // along. Say a request is under way and two uploads bring bot 1 with 10 and bot 1 with 8 plus
    // bot 2 with 9: the first through the gate sends 10 and 9, and the other finds the buffer
    // empty.
    BufferScores(points);
    co_await _networkSemaphore.WaitAsync();
    GateRelease release(_networkSemaphore);
    // Taken after the gate is won and not before, so scores that arrived during the wait are
    // included.
    auto buffered = UnbufferScoresAndClear();
    // An upload that waited longer already sent these.
    if (!buffered) co_return;
    points = std::move(*buffered);
    co_await SendBotsPoints(championshipEventId, points);
    co_return;
  }
  co_await _networkSemaphore.WaitAsync();
  GateRelease release(_networkSemaphore);
  co_await SendBotsPoints(championshipEventId, points);
}

// The caller must already hold the gate. Taking it here as well would wait forever, as there is a
// single permit. The points are a reference into the caller's frame, which stays alive while it
// awaits this.
Task<void> ChampionshipNetworkHandler::SendBotsPoints(uint8_t championshipEventId, const std::vector<BotScoreLookup>& points) {
  Records::ChampionshipBotPointsUpdateRequest request;
  request.ChampionshipEventId = EventIdOf(championshipEventId);
  std::vector<Data::ChampionshipBotPointsDTO> list;
  list.reserve(points.size());
  for (const auto& [botNumber, score] : points) {
    Data::ChampionshipBotPointsDTO entry;
    entry.BotNumber = botNumber;
    entry.Points = score;
    list.push_back(entry);
  }
  request.BotsPoints = std::move(list);
  co_await SendOrThrow(*_customNetwork, [](const auto& o) { return o.ChampionshipBotPointsUpdateOp; }, std::move(request));
}

// The request is sent empty, so the id given by the caller has no influence on it.
Task<void> ChampionshipNetworkHandler::CompleteChampionshipAsync(uint8_t /*championshipEventId*/) {
  co_await _networkSemaphore.WaitAsync();
  GateRelease release(_networkSemaphore);
  co_await SendOrThrow(*_customNetwork, [](const auto& o) { return o.ChampionshipLeaderboardAchievementCreateOp; },
                       Records::ChampionshipLeaderboardAchievementCreateRequest{});
}

Task<std::vector<ItemValue>> ChampionshipNetworkHandler::GetChampionshipRewardAsync(uint8_t championshipEventId) {
  co_await _networkSemaphore.WaitAsync();
  GateRelease release(_networkSemaphore);
  Records::ChampionshipPointsRewardsReceiveRequest request;
  request.ChampionshipEventId = EventIdOf(championshipEventId);
  // Not const, unlike the reply in StartChampionshipAsync, so that the reward list can be moved
  // out.
  auto response = co_await SendOrThrow(*_customNetwork, [](const auto& o) { return o.ChampionshipRewardsReceiveOp; }, std::move(request));
  // The server has granted the reward and withdrawn the achievement by now:
  // a reply without its list is a claim of nothing, not a failed one.
  co_return response.Rewards ? std::move(*response.Rewards) : std::vector<ItemValue>{};
}

#if ORV_DEVELOPER_TOOLS
// The developer requests queue at the same gate, so they cannot overlap a regular one.
Task<void> ChampionshipNetworkHandler::CheatFinishChampionshipAsync(uint8_t championshipEventId) {
  co_await _networkSemaphore.WaitAsync();
  GateRelease release(_networkSemaphore);
  Records::CheatChampionshipCompleteRequest request;
  request.ChampionshipEventId = EventIdOf(championshipEventId);
  co_await SendOrThrow(*_customNetwork, [](const auto& o) { return o.CheatChampionshipCompleteOp; }, std::move(request));
}

Task<void> ChampionshipNetworkHandler::CheatSetPlayerPointsAsync(uint8_t championshipEventId, int16_t fishId, int32_t points) {
  co_await _networkSemaphore.WaitAsync();
  GateRelease release(_networkSemaphore);
  Records::CheatChampionshipUserPointsSetRequest request;
  request.ChampionshipEventId = EventIdOf(championshipEventId);
  // The optional map has to be created before the next line reaches into it; it then holds the one
  // fish given.
  request.UserTargetFishPoints.emplace();
  request.UserTargetFishPoints->try_emplace(fishId, points);
  co_await SendOrThrow(*_customNetwork, [](const auto& o) { return o.CheatChampionshipUserPointsSetOp; }, std::move(request));
}
#endif

// Keeps the higher score per bot: with 40 buffered, 35 is ignored and 50 replaces it, so the order
// in which uploads arrive does not matter. The mutex is held for the loop alone and never across
// an await, where the coroutine might resume on another thread.
void ChampionshipNetworkHandler::BufferScores(const std::vector<BotScoreLookup>& scoresUpdated) {
  const std::lock_guard lock(_scoresBufferLock);
  for (const auto& [botNumber, score] : scoresUpdated) {
    auto [at, added] = _scoresBuffer.try_emplace(botNumber, score);
    if (!added && score >= at->second) at->second = score;
  }
}

// Copying and clearing happen under one lock, so a score buffered meanwhile lands either in this
// batch or in the next and is not wiped unsent. The pairs come out in ascending bot number, and an
// empty buffer gives nullopt, never an empty list.
std::optional<std::vector<BotScoreLookup>> ChampionshipNetworkHandler::UnbufferScoresAndClear() {
  const std::lock_guard lock(_scoresBufferLock);
  if (_scoresBuffer.empty()) return std::nullopt;
  std::vector<BotScoreLookup> pairs(_scoresBuffer.begin(), _scoresBuffer.end());
  _scoresBuffer.clear();
  return pairs;
}

}  // namespace game::features::championship
