#pragma once
// Rod cards for tests of the modules that read them: an unlocked rod usable
// in the areas given, with only the steps a test names; the player's rods and
// the rods' red-dot sets, written by hand.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/cards/rod_card_data.h"
#include "game/player_state/cards/rod_cards_red_dots.h"

namespace game::player_state::testing {

struct RodSteps {
  std::vector<RodPoleUpgrade> Pole{};
  std::vector<RodHandleUpgrade> Handle{};
  std::vector<RodReelUpgrade> Reel{};
  std::vector<RodLineUpgrade> Line{};
};

inline RodCardPtr MakeRodCard(int16_t rodId, RodSteps steps = {}, LocationIdSet locations = {1}, int32_t level = 1) {
  return std::make_shared<const RodCardData>(
      rodId, ItemRarity::Common, "", "", "", "", false, false, std::make_shared<const LocationIdSet>(std::move(locations)),
      LocationIdSet{}, false, level, level, level, level,
      std::make_shared<const std::vector<RodPoleUpgrade>>(std::move(steps.Pole)),
      std::make_shared<const std::vector<RodHandleUpgrade>>(std::move(steps.Handle)),
      std::make_shared<const std::vector<RodReelUpgrade>>(std::move(steps.Reel)),
      std::make_shared<const std::vector<RodLineUpgrade>>(std::move(steps.Line)), std::nullopt);
}

// At level 1 of two, each part's next step priced `price` plus `cards`
// part cards of that part and rarity id.
inline RodCardPtr MakePricedRodCard(int16_t rodId, ::Common::Base::Types::Structs::ItemValue price, int16_t cardsRarity, int32_t cards) {
  using ItemType = ::Common::Base::Types::Enums::ItemType;
  RodSteps steps{std::vector<RodPoleUpgrade>(2), std::vector<RodHandleUpgrade>(2), std::vector<RodReelUpgrade>(2),
                 std::vector<RodLineUpgrade>(2)};
  auto priced = [&](RodPartData& step, ItemType partCards) { step.Price = {price, {partCards, cardsRarity, cards}}; };
  priced(steps.Pole[1], ItemType::PoleRodPart);
  priced(steps.Handle[1], ItemType::HandleRodPart);
  priced(steps.Reel[1], ItemType::ReelRodPart);
  priced(steps.Line[1], ItemType::LineRodPart);
  return MakeRodCard(rodId, std::move(steps));
}

class FakeRodCardsData final : public IRodCardsData {
 public:
  const RodCardDictionary& Rods() const override { return Held; }
  platform::reactive::ReactiveDictionary<int16_t, RodCardPtr> Held;
};

class FakeRodCardsRedDotSystem final : public IRodCardsRedDotSystem {
 public:
  using Set = platform::reactive::ReactiveProperty<RodIdSet>;
  const platform::reactive::IReadOnlyReactiveProperty<RodIdSet>& NewUnlockedRods() const override { return NewRods; }
  const platform::reactive::IReadOnlyReactiveProperty<RodIdSet>& UpgradeableRods() const override { return Upgradeable; }
  static void Add(Set& set, int16_t id) {
    auto ids = set.Value();
    ids.insert(id);
    set.SetValue(ids);
  }
  static void Remove(Set& set, int16_t id) {
    auto ids = set.Value();
    ids.erase(id);
    set.SetValue(ids);
  }
  Set NewRods{RodIdSet{}};
  Set Upgradeable{RodIdSet{}};
};

}  // namespace game::player_state::testing
