/*
 * Each method builds one record from its arguments, raises the matching event with it and returns
 * it to the caller. Nothing is stored, so a handler attached later does not learn of earlier
 * records.
 */
#include "game/analytics/collections/collection_events_data.h"

#include <utility>

namespace game::analytics::collections {

CollectionOpenEventData CollectionEventsData::AddCollectionOpenEventData(int32_t location) {
  const CollectionOpenEventData record{location};
  // Raised before the return, so the handlers' work comes ahead of the caller's next step. They
  // get a reference to a local: one that needs the record later must copy it.
  _open.Invoke(record);
  return record;
}

CollectionFishCardOpenEventData CollectionEventsData::AddCollectionFishCardOpenEventData(int32_t fishId) {
  const CollectionFishCardOpenEventData record{fishId};
  _fishCardOpen.Invoke(record);
  return record;
}

CollectionFishCardCloseEventData CollectionEventsData::AddCollectionFishCardCloseEventData(int32_t fishId, std::string exitType) {
  const CollectionFishCardCloseEventData record{fishId, std::move(exitType)};
  _fishCardClose.Invoke(record);
  return record;
}

CollectionFishRewardClaimEventData CollectionEventsData::AddCollectionFishRewardClaimEventData(std::string type, int32_t subtype,
                                                                                               int32_t amount, int32_t fishId) {
  // The inner braces fill the reward data in the order type, subtype, amount.
  const CollectionFishRewardClaimEventData record{fishId, {std::move(type), subtype, amount}};
  _fishRewardClaim.Invoke(record);
  return record;
}

CollectionRewardEventData CollectionEventsData::AddCollectionRewardEventData(std::string action, int32_t amount,
                                                                             std::string type, int32_t subtype,
                                                                             int32_t stepId, int32_t starsForStep) {
  // The parameters start with action and amount, but the record puts the amount last, inside the
  // reward data.
  const CollectionRewardEventData record{std::move(action), stepId, starsForStep, {std::move(type), subtype, amount}};
  _reward.Invoke(record);
  return record;
}

}  // namespace game::analytics::collections
