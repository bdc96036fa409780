/*
 * Declares the class that carries quest event calls to the server, with one stored handler per
 * operation. Each handler's type fixes the request it takes, the response it expects and the data
 * its caller receives. The public methods choose a handler and wait for its result, and the claim
 * methods share theirs in pairs.
 */
#pragma once
// The handlers of the six quest event operations, made once, in the
// constructor; every call is one new request through them.
#include <memory>

#include "game/features/quest_events/network/quest_events_network_handler_face.h"
#include "game/networking/custom_request_handler_provider.h"
#include "platform/di/dependencies.h"

namespace Common::Protocol::RequestAndResponse {
// These names appear below as template arguments, for which a declaration is enough. The source
// file includes the operation headers, as it builds the requests and reads the responses.
struct QuestEventCreateRequest;
struct QuestEventCreateResponse;
struct LastQuestEventGetRequest;
struct LastQuestEventGetResponse;
struct QuestCompletedRewardsReceiveRequest;
struct QuestCompletedRewardsReceiveResponse;
struct QuestPointsRewardsReceiveRequest;
struct QuestPointsRewardsReceiveResponse;
struct QuestCompleteRequest;
struct QuestCompleteResponse;
struct QuestEventForceCompleteRequest;
struct QuestEventForceCompleteResponse;
}  // namespace Common::Protocol::RequestAndResponse

namespace game::features::quest_events {

// Interfaces names the class as well as its interface, so it is offered to the container under
// both.
class QuestEventsNetworkHandler final : public IQuestEventsNetworkHandler {
 public:
  using Dependencies = platform::di::Deps<networking::ICustomRequestResultHandlerProvider>;
  using Interfaces = platform::di::Contracts<IQuestEventsNetworkHandler, QuestEventsNetworkHandler>;

  explicit QuestEventsNetworkHandler(std::shared_ptr<networking::ICustomRequestResultHandlerProvider> provider);

  platform::async::Task<QuestEventPtr> StartQuestEvent(uint8_t eventId) override;
  platform::async::Task<QuestEventPtr> GetLastQuestEvent() override;
  platform::async::Task<Items> ClaimQuests(std::vector<Index> quests) override;
  platform::async::Task<Items> ClaimQuest(Index quest) override;
  platform::async::Task<Items> ClaimRewards(std::vector<int16_t> rewardIds) override;
  platform::async::Task<Items> ClaimReward(int16_t rewardId) override;
#if ORV_DEVELOPER_TOOLS
  // The switch must match the one around the interface's pure virtual methods. It also changes the
  // virtual table, so code that shares this class has to be built with the same value.
  platform::async::Task<void> CheatCompleteQuest(uint8_t chapterIndex, uint8_t questIndex) override;
  platform::async::Task<void> CheatForceCompleteQuestEvent() override;
#endif

 private:
  // Shortens the fields below; the third argument is what awaiting the handler yields, not the raw
  // response.
  template <class TRequest, class TResponse, class TData>
  using Handler = networking::ResultHandlerPtr<TRequest, TResponse, TData>;

  Handler<::Common::Protocol::RequestAndResponse::QuestEventCreateRequest,
          ::Common::Protocol::RequestAndResponse::QuestEventCreateResponse, QuestEventPtr>
      _startQuestEvents;
  Handler<::Common::Protocol::RequestAndResponse::LastQuestEventGetRequest,
          ::Common::Protocol::RequestAndResponse::LastQuestEventGetResponse, QuestEventPtr>
      _lastQuestEventGet;
  // Serves both ClaimQuests and ClaimQuest.
  Handler<::Common::Protocol::RequestAndResponse::QuestCompletedRewardsReceiveRequest,
          ::Common::Protocol::RequestAndResponse::QuestCompletedRewardsReceiveResponse, Items>
      _claimQuests;
  Handler<::Common::Protocol::RequestAndResponse::QuestPointsRewardsReceiveRequest,
          ::Common::Protocol::RequestAndResponse::QuestPointsRewardsReceiveResponse, Items>
      _claimRewards;
  // VoidResult stands where the other handlers name their data, since the caller learns only that
  // the request went through. This field and the next lie outside the switch, so the object's
  // fields are the same in both builds.
  Handler<::Common::Protocol::RequestAndResponse::QuestCompleteRequest,
          ::Common::Protocol::RequestAndResponse::QuestCompleteResponse, networking::VoidResult>
      _questComplete;
  Handler<::Common::Protocol::RequestAndResponse::QuestEventForceCompleteRequest,
          ::Common::Protocol::RequestAndResponse::QuestEventForceCompleteResponse, networking::VoidResult>
      _questEventForceComplete;
};

}  // namespace game::features::quest_events
