// What the lessons read of the cards menu until its models fill the
// holders: the player's cards, and every other member at its initial value.
#include "game/startup/cards_menu_adapters.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/rod_cards.h"

namespace game::startup {
namespace {

namespace ps = game::player_state;

// The dictionary is public so that a test can fill it, while the adapter sees it through the
// read-only interface.
class PlayerLures final : public ps::ILureCardsData {
 public:
  const ps::LureCardDictionary& Lures() const override { return lures; }
  platform::reactive::ReactiveDictionary<int16_t, ps::LureCardPtr> lures;
};

// Both adapters are built over holders that already contain cards, so the cards come through while
// selection and request stay empty.
TEST(CardsMenuAdapters, TheMenusShowThePlayersCardsWithNothingRequestedOrSelected) {
  const auto lures = std::make_shared<PlayerLures>();
  lures->lures.Add(4, ps::testing::MakeLureCard(4));
  const LureMenuDataAdapter lureMenu(lures);
  EXPECT_EQ(lureMenu.LureCards().Count(), 1u);
  EXPECT_EQ(lureMenu.RequestedActiveLureId(), std::nullopt);
  EXPECT_EQ(lureMenu.SelectedLureCard().Value(), nullptr);
  // An absent selection has two forms: the card is null and its id is -1. A request that was not
  // made is an empty optional instead.
  EXPECT_EQ(lureMenu.SelectedLureId().Value(), -1);
  EXPECT_EQ(lureMenu.Location(), 0);
  EXPECT_FALSE(lureMenu.IsLocationUnlocked());

  const auto rods = std::make_shared<features::cards::RodCardsData>();
  rods->Initialise({ps::testing::MakeRodCard(2), ps::testing::MakeRodCard(1)});
  const RodsMenuDataAdapter rodMenu(rods);
  ASSERT_EQ(rodMenu.Cards().Value().size(), 2u);
  EXPECT_EQ(rodMenu.SelectedRodLocalId().Value(), -1);
  EXPECT_EQ(rodMenu.RequestedActiveRodId(), std::nullopt);
  // The rod menu starts at location 1, the lure menu at 0, so the two initial values are not
  // interchangeable.
  EXPECT_EQ(rodMenu.Location(), 1);
  EXPECT_FALSE(rodMenu.IsLocationUnlocked());
}

}  // namespace
}  // namespace game::startup
