#pragma once
// The cards the opening screen deals for one chest: one card per distinct
// reward, simple cards (currencies, boosters, rod parts) first, then the lure
// and rod cards in packs where rare cards are held back from the first two
// positions and limited per pack by chance. The draws come from a stream of
// the opening's own, so that a seeded run deals the same order whatever else
// drew from the engine's generator.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/chests/opening/chest_reward_data.h"
#include "game/player_state/cards/base_card_data.h"
#include "game/player_state/cards/simple_card_data.h"
#include "game/player_state/chest_records.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"

namespace game::player_state {
class ICardsSystem;
class IGameRulesBalancing;
class RodCardData;
}  // namespace game::player_state

namespace game::features::cards {
template <class T>
class AbstractCardDataFactory;
}

namespace game::features::chests {

// One revealed card: a lure or rod card record, or a simple card.
class ChestCardComposition {
 public:
  ChestCardComposition(std::shared_ptr<const player_state::BaseCardData> baseCardData, int32_t amount)
      : BaseCardData(std::move(baseCardData)), Amount(amount) {}
  ChestCardComposition(player_state::SimpleCardData simpleCardData, int32_t amount)
      : SimpleCardData(simpleCardData), Amount(amount) {}
  ChestCardComposition(std::shared_ptr<const player_state::BaseCardData> baseCardData,
                       std::optional<player_state::SimpleCardData> simpleCardData, int32_t amount)
      : BaseCardData(std::move(baseCardData)), SimpleCardData(simpleCardData), Amount(amount) {}

  std::shared_ptr<const player_state::BaseCardData> BaseCardData;
  std::optional<player_state::SimpleCardData> SimpleCardData;
  // The count shown; the view follows its changes.
  platform::reactive::ReactiveProperty<int32_t> Amount;
};
using ChestCardCompositionPtr = std::shared_ptr<ChestCardComposition>;

struct ChestRewardViewData {
  std::string ChestId;
  // In reveal order.
  std::vector<ChestCardCompositionPtr> Cards;
  player_state::ChestOpenSource ChestOpenSource = player_state::ChestOpenSource::General;
  std::optional<chests::RodToPartsData> RodToParts;
};

// The draws of the reveal order, in the engine generator's forms.
class IChestRevealDraw {
 public:
  virtual ~IChestRevealDraw() = default;
  // [min, maxExclusive); min when the two are equal.
  virtual int32_t Range(int32_t min, int32_t maxExclusive) = 0;
  // [0, 1], both ends included.
  virtual float Value() = 0;
};

// A xorshift128 stream of its own, apart from the engine's random, which real
// fights draw from a timing-dependent number of times. A stream starts from
// the run's seed when one was given, else from the system.
class ChestRevealRandom final : public IChestRevealDraw {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IChestRevealDraw>;
  ChestRevealRandom();
  // Streams made from now on start from `seed`.
  static void SetRunSeed(uint32_t seed);
  void Seed(int32_t seed);
  int32_t Range(int32_t min, int32_t maxExclusive) override;
  float Value() override;

 private:
  uint32_t Next();
  uint32_t _state[4] = {};
};

// Lure and rod cards of rarity Exceptional or better.
bool IsRareCard(const ChestCardComposition& card);

// The reveal order: simple cards first in their order, then the shuffled
// common and rare cards, rares drawn by chance within each pack's budget and
// never in the first positions while a common card is left.
std::vector<ChestCardCompositionPtr> SortRewards(const std::vector<ChestCardCompositionPtr>& cards,
                                                 const ChestRewardSortData& sortData, IChestRevealDraw& draw);

// Turns a chest's rewards into its cards.
class ChestCardsBuilder {
 public:
  using RodCardFactory = cards::AbstractCardDataFactory<player_state::RodCardData>;
  ChestCardsBuilder(std::shared_ptr<player_state::ICardsSystem> lureCards, std::shared_ptr<player_state::IGameRulesBalancing> balancing,
                    std::shared_ptr<RodCardFactory> rodCardFactory);

  // One card per distinct item type and id, amounts summed, in reveal order.
  std::vector<ChestCardCompositionPtr> GetCardsData(const player_state::ChestRewards& rewards, const ChestRewardSortData& sortData,
                                                    IChestRevealDraw& draw) const;
  ChestCardCompositionPtr GetDataComposition(const ::Common::Base::Types::Structs::ItemValue& item) const;

 private:
  std::shared_ptr<player_state::ICardsSystem> _lureCards;
  std::shared_ptr<player_state::IGameRulesBalancing> _balancing;
  std::shared_ptr<RodCardFactory> _rodCardFactory;
};

// The row of every card position when the revealed cards are laid out for
// scrolling: the last pack on row 0, earlier packs above it in runs of four.
class ChestRewardCardPlacingAlgo {
 public:
  static std::vector<int32_t> Algo2(int32_t count);
};

}  // namespace game::features::chests
