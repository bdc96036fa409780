/*
 * Turns the server's achievement lists into typed marker sets held by a shared data object. Step
 * stars and new fish arrive mixed in one list and are split by type, while the two quest kinds
 * come in lists of their own. The model subscribes its delta handler when it is built and drops it
 * in Dispose, which the destructor also runs. A separate request handler and the bindings that
 * make these classes single instances complete the code.
 */
#include "game/services/collection_rewards/achievements_model.h"

#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/operations/collection_operations.h"

namespace game::services::collection_rewards {

namespace Data = ::Common::Protocol::Data;
namespace Records = ::Common::Protocol::RequestAndResponse;
using ::Common::Base::Types::Enums::AchievementType;

namespace {

// Step stars first, then new fish; markers of any other type are not ours.
template <class OnStepStars, class OnNewFish>
void SplitBasicAchievements(const std::vector<Data::AchievementDTO>& list, OnStepStars onStepStars, OnNewFish onNewFish) {
  // Two passes keep the order fixed whatever the list's mix: fish 7, step 3, fish 9 is reported as
  // step 3, fish 7, fish 9.
  for (const auto& dto : list)
    if (dto.Type == AchievementType::StepStars) onStepStars(StepStarsAchievementData::FromDto(dto));
  for (const auto& dto : list)
    if (dto.Type == AchievementType::NewUnlockedFish) onNewFish(NewUnlockedFishAchievementData::FromDto(dto));
}

template <class T, class Dto>
void AddEach(AchievementsTypeData<T>& set, const OptionalList<Dto>& list) {
  // An absent list means nothing to add, so the set keeps what it holds.
  if (!list) return;
  for (const auto& dto : *list) set.AddItem(T::FromDto(dto));
}

template <class T, class Dto>
void DeleteEach(AchievementsTypeData<T>& set, const OptionalList<Dto>& list) {
  if (!list) return;
  // Removal goes by a marker rebuilt from the DTO, not by a position in the set.
  for (const auto& dto : *list) set.RemoveItem(T::FromDto(dto));
}

}  // namespace

// The handler is built with a bare `this`, so the subscription must end before the model is gone.
// Subscribing waits for the body, when all members are ready.
AchievementsModel::AchievementsModel(std::shared_ptr<AchievementsData> data, std::shared_ptr<networking::ApiOperationHandlerBinding> binding)
    : _data(std::move(data)), _binding(std::move(binding)), _handler(this, &AchievementsModel::UpdateRewards) {
  _binding->PostProcessHandlerSubscribe(_handler);
}

// Inside a destructor the virtual call resolves to this class's Dispose; an override in a derived
// class would not run.
AchievementsModel::~AchievementsModel() { Dispose(); }

void AchievementsModel::Dispose() {
  // The exchange sets the flag and returns its old value, so an explicit Dispose followed by the
  // destructor unsubscribes once.
  if (std::exchange(_disposed, true)) return;
  _binding->PostProcessHandlerUnsubscribe(_handler);
}

void AchievementsModel::FetchDataAsync(const OptionalList<Data::AchievementDTO>& achievements,
                                       const OptionalList<Data::QuestCompletedAchievementDTO>& questCompletedAchievements,
                                       const OptionalList<Data::QuestEventPointReachedAchievementDTO>& questEventPointReachedAchievements) {
  // After this reset an absent list leaves its set empty, whereas in UpdateRewards an absent list
  // leaves the set unchanged. Despite the name, the whole fill is done when the call returns.
  _data->ResetAll();
  AddAchievements(achievements);
  AddEach(_data->QuestCompleted(), questCompletedAchievements);
  AddEach(_data->QuestEventPointReached(), questEventPointReachedAchievements);
}

void AchievementsModel::UpdateRewards(const Data::ChangePropertiesDTO& delta) {
  // With deletions first, a marker that one delta both deletes and adds ends up present; the
  // reverse order would lose it.
  DeleteAchievements(delta.AchievementsDeleted);
  DeleteEach(_data->QuestCompleted(), delta.QuestCompletedAchievementsDeleted);
  DeleteEach(_data->QuestEventPointReached(), delta.QuestPointReachedAchievementsDeleted);
  AddAchievements(delta.AchievementsAdded);
  AddEach(_data->QuestCompleted(), delta.QuestCompletedAchievementsAdded);
  AddEach(_data->QuestEventPointReached(), delta.QuestPointReachedAchievementsAdded);
}

void AchievementsModel::AddAchievements(const OptionalList<Data::AchievementDTO>& list) {
  if (!list) return;
  SplitBasicAchievements(
      *list, [&](StepStarsAchievementData item) { _data->StepStars().AddItem(item); },
      [&](NewUnlockedFishAchievementData item) { _data->NewUnlockedFish().AddItem(item); });
}

void AchievementsModel::DeleteAchievements(const OptionalList<Data::AchievementDTO>& list) {
  if (!list) return;
  SplitBasicAchievements(
      *list, [&](StepStarsAchievementData item) { _data->StepStars().RemoveItem(item); },
      [&](NewUnlockedFishAchievementData item) { _data->NewUnlockedFish().RemoveItem(item); });
}

// The result type is the response itself, so the converter hands it through unchanged.
AchievementsNetworkHandler::AchievementsNetworkHandler(std::shared_ptr<networking::ICustomRequestResultHandlerProvider> provider)
    : _getAchievements(provider->DataRequestHandler<Records::AchievementsGetRequest, Response, Response>(
          [](const auto& o) { return o.AchievementsGetOp; }, [](const Response& response) { return response; },
          {::Common::Protocol::CustomErrorCode::AchievementsGetFailed})) {}

platform::async::Task<Records::AchievementsGetResponse> AchievementsNetworkHandler::GetAchievementsAsync() {
  co_return co_await _getAchievements->HandleResultAsync(Records::AchievementsGetRequest{});
}

void AchievementsInstaller::InstallBindings() {
  Container().BindInterfacesAndSelfTo<AchievementsNetworkHandler>().AsSingle();
  Container().BindInterfacesAndSelfTo<AchievementsModel>().AsSingle();
  Container().BindInterfacesAndSelfTo<AchievementsData>().AsSingle();
}

}  // namespace game::services::collection_rewards
