/*
 * Lets a test decide which settings groups the claim flows receive by assigning public pointers.
 * Each getter returns the pointer held at that moment, so a group assigned later is seen by the
 * next call, while a caller that kept an earlier pointer goes on using the old group.
 */
#pragma once
// The claim flows' settings as a test gives them: each group is whatever the
// test put in, none by default.
#include <memory>

#include "game/player_state/rewards_claim_settings.h"

namespace game::player_state::testing {

class GivenClaimViewSettings final : public IRewardsClaimViewSettingsProvider {
 public:
  // An unassigned group comes back as a null pointer, here and in the getters below, so a test has
  // to fill the groups its flow dereferences.
  std::shared_ptr<const ICommonFlowSettings> GetCommonFlowSettings() const override { return common; }
  std::shared_ptr<const IBoostersFlowSettings> GetBoostersFlowSettings() const override { return boosters; }
  std::shared_ptr<const ICurrenciesFlowSettings> GetCurrenciesFlowSettings() const override { return currencies; }
  std::shared_ptr<const ISingleCardFlowSettings> GetLureCardFlowSettings() const override { return lureCard; }
  std::shared_ptr<const IMultipleCardFlowSettings> GetMultipleCardFlowSettings() const override { return multipleCards; }
  std::shared_ptr<const IChestFlowSettings> GetChestFlowSettings() const override { return chest; }
  std::shared_ptr<const IBoosterIconSettings> GetBoosterIconSettings() const override { return boosterIcons; }
  std::shared_ptr<const ICurrenciesIconSettings> GetCurrenciesIconSettings() const override { return currencyIcons; }

  // Shared with whoever asked for it, so replacing the pointer here does not destroy a group still
  // in use.
  std::shared_ptr<const ICommonFlowSettings> common;
  std::shared_ptr<const IBoostersFlowSettings> boosters;
  std::shared_ptr<const ICurrenciesFlowSettings> currencies;
  std::shared_ptr<const ISingleCardFlowSettings> lureCard;
  std::shared_ptr<const IMultipleCardFlowSettings> multipleCards;
  std::shared_ptr<const IChestFlowSettings> chest;
  std::shared_ptr<const IBoosterIconSettings> boosterIcons;
  std::shared_ptr<const ICurrenciesIconSettings> currencyIcons;
};

}  // namespace game::player_state::testing
