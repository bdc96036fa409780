/*
 * Fetches the start-up reply and moves it into the one record that later steps read.
 * SetStorageBranch has to store the branch before FetchAllDataStep runs, because the step first
 * passes that branch to the storage and then sends the request with the storage's version. The
 * reply is copied field by field and marked valid at the end, which is what
 * ThrowIfAllStartupDataNotValid tests. A failed fetch and a failed validity check both invalidate
 * the game session before the exception reaches the caller.
 */
#include "game/startup/all_startup_data.h"

#include "game/networking/send_or_throw.h"
#include "platform/system/exceptions.h"
#include "shared_model/protocol/operations/account_operations.h"

namespace game::startup {

void ThrowIfAllStartupDataNotValid(const IAllStartupData& data, networking::IGameSessionSystem& gameSession) {
  if (data.IsValid()) return;
  // Built once as a pointer so that the session and the caller get the same exception object.
  auto error = std::make_exception_ptr(platform::Exception("All startup data is not valid"));
  gameSession.InvalidateSession(error);
  std::rethrow_exception(error);
}

void CopyStartupResponse(StartupResponse response, AllStartupFields& fields) {
  fields.Updated = std::move(response.Updated);
  fields.Version = response.Version;
  fields.Deleted = std::move(response.Deleted);
  fields.ResourcesItems = std::move(response.ResourcesItems);
  fields.FishItems = std::move(response.FishItems);
  fields.QuestEvent = std::move(response.QuestEvent);
  fields.Achievements = std::move(response.Achievements);
  fields.QuestAchievements = std::move(response.QuestCompletedAchievementDTOs);
  fields.QuestRewardAchievements = std::move(response.QuestEventPointReachedAchievementDTOs);
  fields.Offers = std::move(response.Offers);
  fields.LureOffers = std::move(response.LureOffers);
  fields.Slots = std::move(response.Slots);
  fields.BoosterItems = std::move(response.BoosterItems);
  fields.DuelState = std::move(response.DuelState);
  fields.FreeChestId = response.FreeChestId;
  fields.FreeChestAvailableAt = response.FreeChestAvailableAt;
  fields.FreeChestPrice = std::move(response.FreeChestPrice);
  fields.Rods = std::move(response.RodInfoDTOs);
  const auto& events = response.ChampionshipEvents;
  // Copied, not moved, because the loop below reads the first event again. With three events of
  // which the second has no achievement, the record gets the first event and two achievements.
  fields.ChampionshipEvent = events && !events->empty() ? std::optional(events->front()) : std::nullopt;
  if (events) {
    // Starts from a fresh list, so a repeated fetch doesn't append to the old one. An empty event
    // list gives an empty achievement list, while an absent one leaves it unset.
    fields.ChampionshipAchievements.emplace();
    for (const auto& event : *events)
      if (event.Achievement) fields.ChampionshipAchievements->push_back(*event.Achievement);
  } else {
    fields.ChampionshipAchievements.reset();
  }
  fields.UserAds = response.Ads && !response.Ads->empty() ? std::make_shared<Dto::UserAdsDTO>(response.Ads->back()) : nullptr;
  fields.PurchasedItems = std::move(response.PurchasedShopItems);
  // Stays last: if a copy above throws during the first fetch, the record still counts as invalid.
  fields.IsValid = true;
}

Task<StartupResponse> NetworkingStartupHandler::RunStartupOperation() {
  ::Common::Protocol::RequestAndResponse::StartupRequest request;
  request.Version = _storageContext->BranchVersion();
  co_return co_await networking::SendOrThrow(*_customNetwork, [](const auto& o) { return o.StartupOp; },
                                             std::move(request));
}

void FetchAllStartupDataModel::SetStorageBranch(int32_t id, const std::string& name) {
  auto& fields = _data->MutableFields();
  fields.BranchId = id;
  fields.BranchName = name;
}

// The branch id is still 0 if SetStorageBranch has not run.
void FetchAllStartupDataModel::InitializeStorage() { _storageInitializer->UpdateBranch(_data->MutableFields().BranchId); }

Task<> FetchAllStartupDataModel::FetchAllData() {
  std::exception_ptr failure;
  try {
    auto response = co_await _networkingStartupHandler->RunStartupOperation();
    CopyStartupResponse(std::move(response), _data->MutableFields());
  } catch (...) {
    // Covers the request and the copying alike; the exception is kept beyond the handler so it can
    // be given to the session first and then rethrown.
    failure = std::current_exception();
  }
  if (!failure) co_return;
  _gameSession->InvalidateSession(failure);
  std::rethrow_exception(failure);
}

Task<> FetchAllDataStep::RunOperation() {
  _fetchAllStartupDataModel->InitializeStorage();
  co_await _fetchAllStartupDataModel->FetchAllData();
}

}  // namespace game::startup
