/*
 * Turns the quest event calls into typed requests and unwraps the replies. The constructor gets a
 * handler for each operation from the provider, together with a function that picks the operation
 * and, where the reply holds data, one that extracts it. A call then fills a request, passes it to
 * its handler and awaits the extracted value. No state changes between calls, so they need no
 * order among themselves.
 */
#include "game/features/quest_events/network/quest_events_network_handler.h"

#include <utility>

#include "shared_model/protocol/operations/operations.h"
#include "shared_model/protocol/operations/timed_event_operations.h"

namespace game::features::quest_events {

namespace Records = ::Common::Protocol::RequestAndResponse;
using platform::async::Task;
using QuestEventPtr = IQuestEventsNetworkHandler::QuestEventPtr;
using Items = IQuestEventsNetworkHandler::Items;

namespace {

// A reply without its list granted nothing.
template <class TResponse>
Items RewardsOf(const TResponse& response) {
  // The test comes first because dereferencing an absent list is undefined. A present list is
  // copied, as the response is const, so the caller's items do not depend on the response's
  // lifetime.
  return response.Rewards ? *response.Rewards : Items{};
}

}  // namespace

// The provider is used here and not kept, and it is dereferenced at once, so it must not be null.
// The event extractors pass the pointer on unchanged: a reply without an event gives the caller a
// null pointer. The two VoidRequestHandler calls take no extractor, since nothing is read from
// their replies.
QuestEventsNetworkHandler::QuestEventsNetworkHandler(std::shared_ptr<networking::ICustomRequestResultHandlerProvider> provider)
    : _startQuestEvents(provider->DataRequestHandler<Records::QuestEventCreateRequest, Records::QuestEventCreateResponse, QuestEventPtr>(
          [](const auto& o) { return o.QuestEventCreateOp; },
          [](const Records::QuestEventCreateResponse& response) { return response.QuestEvent; }, {})),
      _lastQuestEventGet(provider->DataRequestHandler<Records::LastQuestEventGetRequest, Records::LastQuestEventGetResponse, QuestEventPtr>(
          [](const auto& o) { return o.LastQuestEventGetOp; },
          [](const Records::LastQuestEventGetResponse& response) { return response.QuestEvent; }, {})),
      _claimQuests(
          provider->DataRequestHandler<Records::QuestCompletedRewardsReceiveRequest, Records::QuestCompletedRewardsReceiveResponse, Items>(
              [](const auto& o) { return o.QuestCompleteRewardsReceiveOp; }, &RewardsOf<Records::QuestCompletedRewardsReceiveResponse>,
              {})),
      _claimRewards(
          provider->DataRequestHandler<Records::QuestPointsRewardsReceiveRequest, Records::QuestPointsRewardsReceiveResponse, Items>(
              [](const auto& o) { return o.QuestPointsRewardsReceiveOp; }, &RewardsOf<Records::QuestPointsRewardsReceiveResponse>, {})),
      _questComplete(provider->VoidRequestHandler<Records::QuestCompleteRequest, Records::QuestCompleteResponse>(
          [](const auto& o) { return o.QuestCompleteOp; }, {})),
      _questEventForceComplete(
          provider->VoidRequestHandler<Records::QuestEventForceCompleteRequest, Records::QuestEventForceCompleteResponse>(
              [](const auto& o) { return o.QuestEventCompleteOp; }, {})) {}

Task<QuestEventPtr> QuestEventsNetworkHandler::StartQuestEvent(uint8_t eventId) {
  Records::QuestEventCreateRequest request;
  request.QuestEventStorageId = eventId;
  // The request is a local that is not used again, so it is moved into the handler.
  co_return co_await _startQuestEvents->HandleResultAsync(std::move(request));
}

Task<QuestEventPtr> QuestEventsNetworkHandler::GetLastQuestEvent() {
  co_return co_await _lastQuestEventGet->HandleResultAsync(Records::LastQuestEventGetRequest{});
}

Task<Items> QuestEventsNetworkHandler::ClaimQuests(std::vector<Index> quests) {
  // Shares its handler with ClaimQuest. The argument picks the request's constructor, a list here
  // and a single index there, and both replies go through RewardsOf.
  co_return co_await _claimQuests->HandleResultAsync(Records::QuestCompletedRewardsReceiveRequest(std::move(quests)));
}

Task<Items> QuestEventsNetworkHandler::ClaimQuest(Index quest) {
  co_return co_await _claimQuests->HandleResultAsync(Records::QuestCompletedRewardsReceiveRequest(quest));
}

Task<Items> QuestEventsNetworkHandler::ClaimRewards(std::vector<int16_t> rewardIds) {
  // Paired with ClaimReward in the same way, one operation serving both forms.
  co_return co_await _claimRewards->HandleResultAsync(Records::QuestPointsRewardsReceiveRequest(std::move(rewardIds)));
}

Task<Items> QuestEventsNetworkHandler::ClaimReward(int16_t rewardId) {
  co_return co_await _claimRewards->HandleResultAsync(Records::QuestPointsRewardsReceiveRequest(rewardId));
}

#if ORV_DEVELOPER_TOOLS
// Sits inside the developer switch, but its handler is built in the constructor whatever the
// switch says, so the initialiser list is the same in both builds.
Task<void> QuestEventsNetworkHandler::CheatCompleteQuest(uint8_t chapterIndex, uint8_t questIndex) {
  Records::QuestCompleteRequest request;
  request.ChapterIndex = chapterIndex;
  request.QuestIndex = questIndex;
  co_await _questComplete->HandleResultAsync(std::move(request));
}

Task<void> QuestEventsNetworkHandler::CheatForceCompleteQuestEvent() {
  co_await _questEventForceComplete->HandleResultAsync(Records::QuestEventForceCompleteRequest{});
}
#endif

}  // namespace game::features::quest_events
