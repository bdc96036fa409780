#pragma once
// Fills the marker sets once from the start-up lists and afterwards follows
// every response's delta, deletions before additions. The client never makes
// or drops a marker on its own judgement.
#include <memory>
#include <optional>
#include <vector>

#include "game/networking/custom_request_handler_provider.h"
#include "game/networking/game_network_fwd.h"
#include "game/services/collection_rewards/achievements_data.h"
#include "game/networking/api_protocol.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/di/di_container.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/request_and_response/collection_records.h"

namespace game::services::collection_rewards {

template <class T>
using OptionalList = std::optional<std::vector<T>>;

class IAchievementsModel {
 public:
  virtual ~IAchievementsModel() = default;
};

class AchievementsModel : public IAchievementsModel, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<AchievementsData, networking::ApiOperationHandlerBinding>;
  using Interfaces = platform::di::Contracts<IAchievementsModel>;

  AchievementsModel(std::shared_ptr<AchievementsData> data, std::shared_ptr<networking::ApiOperationHandlerBinding> binding);
  ~AchievementsModel() override;
  AchievementsModel(const AchievementsModel&) = delete;
  AchievementsModel& operator=(const AchievementsModel&) = delete;

  // Start-up: every set empties silently, then the lists' markers are added,
  // step stars before new fish. Virtual so that start-up's order test can
  // record the call.
  virtual void FetchDataAsync(const OptionalList<::Common::Protocol::Data::AchievementDTO>& achievements,
                              const OptionalList<::Common::Protocol::Data::QuestCompletedAchievementDTO>& questCompletedAchievements,
                              const OptionalList<::Common::Protocol::Data::QuestEventPointReachedAchievementDTO>&
                                  questEventPointReachedAchievements);
  // A response's delta: its deletions first, then its additions.
  void UpdateRewards(const ::Common::Protocol::Data::ChangePropertiesDTO& delta);
  void Dispose() override;

 private:
  void AddAchievements(const OptionalList<::Common::Protocol::Data::AchievementDTO>& list);
  void DeleteAchievements(const OptionalList<::Common::Protocol::Data::AchievementDTO>& list);

  std::shared_ptr<AchievementsData> _data;
  std::shared_ptr<networking::ApiOperationHandlerBinding> _binding;
  Orvendal::Protocol::Client::OperationProcessHandler<::Common::Protocol::Data::ChangePropertiesDTO> _handler;
  bool _disposed = false;
};

class IAchievementsNetworkHandler {
 public:
  virtual ~IAchievementsNetworkHandler() = default;
  virtual platform::async::Task<::Common::Protocol::RequestAndResponse::AchievementsGetResponse> GetAchievementsAsync() = 0;
};

// No client flow asks for the markers: the sets are filled from the start-up
// data and the deltas.
class AchievementsNetworkHandler final : public IAchievementsNetworkHandler {
 public:
  using Dependencies = platform::di::Deps<networking::ICustomRequestResultHandlerProvider>;
  using Interfaces = platform::di::Contracts<IAchievementsNetworkHandler>;

  explicit AchievementsNetworkHandler(std::shared_ptr<networking::ICustomRequestResultHandlerProvider> provider);
  platform::async::Task<::Common::Protocol::RequestAndResponse::AchievementsGetResponse> GetAchievementsAsync() override;

 private:
  using Response = ::Common::Protocol::RequestAndResponse::AchievementsGetResponse;
  networking::ResultHandlerPtr<::Common::Protocol::RequestAndResponse::AchievementsGetRequest, Response, Response> _getAchievements;
};

// The network handler, the model and the data, each created when first resolved.
class AchievementsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::services::collection_rewards
