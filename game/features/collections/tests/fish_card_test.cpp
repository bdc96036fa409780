// The fish card: what it shows of a fish, the first-catch claim and its
// flight, the refused claim, the steps through the area, the single
// subscription to the card's fish, the way to the lure and the 3D model.
#include <gtest/gtest.h>

#include <limits>

#include "game/features/collections/tests/fish_card_rig.h"
#include "game/ui/flying_items/flying_element_overrides.h"
#include "game/ui/resources_bar.h"
#include "game/ui/testing/resources_bar_rig.h"

namespace game::features::collections::testing {
namespace {

using Currency = ::Common::Base::Types::Enums::CurrencyItemType;
using Strings = std::vector<std::string>;

constexpr int ChestRewardVariant = 2;
constexpr int CardsMenuPage = 5;

// Most tests call Perch for the setup and then open the card themselves; a test that needs other
// records or no currency reward calls the fixture's methods in place of Perch.
class FishCard : public FishCardTest {
 protected:
  // Perch (11) caught seven times at its best 130 cm, 1500 g, 1234.9
  // points and 2 stars; 12 and 13 of the same area never caught.
  void Perch(bool rewardWaiting, std::vector<ItemValue> rewards = {ItemValue(Currency::Soft, 50)}) {
    // The records, the waiting claim and the reward list are all in place before MakeCard builds
    // the services and the presenter, so the first OpenCard already finds them.
    CaughtFish(11, "Perch", 2, 130, 1500, 1234.9, 7);
    AddCard(12, 1, "Pike");
    AddCard(13, 1, "Carp");
    if (rewardWaiting) PendingReward(11);
    FirstRewards(11, std::move(rewards));
    MakeCard();
  }
};

TEST_F(FishCard, ShowsTheFishsRecordsWithTheRulersEndAsItsLength) {
  Perch(false);
  OpenCard(11);
  ASSERT_TRUE(Shown("Card"));
  EXPECT_EQ(Text("FishName"), "Perch");
  EXPECT_EQ(Text("LocationName"), "Lake");
  EXPECT_EQ(Text("StarsText"), "2/3");
  // The fraction is dropped, not rounded: 1234.9 reads 1234, where rounding would give 1235.
  EXPECT_EQ(Text("BestScore"), "1234");
  EXPECT_EQ(Text("CatchCount"), "7");
  EXPECT_EQ(Text("BestWeight"), "1,500Kg");
  // With at most 5 steps allowed, 130 cm would need 6.5 steps of 20 cm but only 2.6 of 50 cm. The
  // marks therefore fall at 0, 50 and 100 cm, and the fish's own length closes the ruler.
  EXPECT_EQ(RulerLabels(), (Strings{"0cm", "50cm", "1m", "1m 30cm"}));
  EXPECT_EQ(Text("BestLength"), "1m 30cm");
  // No reward waits: the way to the lure instead of the claim.
  EXPECT_FALSE(Shown("Claim"));
  EXPECT_FALSE(Shown("Rewards"));
  EXPECT_TRUE(Pressable("GoToLure"));
}

TEST_F(FishCard, AWaitingRewardShowsTheClaimWithItsLineInPlaceOfTheLure) {
  Perch(true);
  OpenCard(11);
  EXPECT_TRUE(Pressable("Claim"));
  EXPECT_TRUE(Shown("Rewards"));
  // The line is the currency's icon tag followed by the amount, here 50 of the soft currency.
  EXPECT_EQ(Text("Rewards"), "<sprite=3> 50");
  EXPECT_FALSE(Shown("GoToLure"));
}

// One currency with the counter and element type its flight must have. The Pearl case pins that a
// currency other than the hard one takes the soft route in both respects.
struct GrantedCase {
  const char* name;
  Currency currency;
  const char* destination;
  bool hard;
};

class GrantedReward : public FishCard, public ::testing::WithParamInterface<GrantedCase> {};

TEST_P(GrantedReward, FliesFromTheCardToItsCurrencysCounterAndTheCardTurnsToTheLure) {
  const GrantedCase& c = GetParam();
  Perch(true, {ItemValue(c.currency, 5)});
  OpenCard(11);
  ASSERT_TRUE(Press("Claim"));
  // Between the press and the answer the request is out, the button takes no second press and
  // nothing has flown yet.
  EXPECT_FALSE(Pressable("Claim"));
  EXPECT_EQ(Claims(), (std::vector<int16_t>{11}));
  EXPECT_TRUE(Flights().empty());
  // The server's delta removes the pending reward before the answer.
  ClearReward(11);
  Answer(true);
  const auto flights = Flights();
  // An assertion that ends the test, because the lines below read the first element and would run
  // past an empty list.
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_TRUE(flights[0].fromRewardIcon);
  EXPECT_EQ(flights[0].destination, c.destination);
  EXPECT_EQ(flights[0].elementType, c.hard ? ui::FlyingElementUiDestinationUtils::HardCurrencyFlyingElementType
                                           : ui::FlyingElementUiDestinationUtils::SoftCurrencyFlyingElementType);
  EXPECT_EQ(flights[0].effectVariant, ChestRewardVariant);
  // Over the card, taking input, without the avatar and the plus buttons.
  EXPECT_TRUE(Shown("Bar"));
  EXPECT_EQ(ui::testing::SortingOrder(*bar), 41);
  EXPECT_TRUE(bar->_canvasGroup->interactable());
  EXPECT_FALSE(bar->_avatarsRoot->activeSelf());
  EXPECT_FALSE(ui::testing::PlusButtonsOn(*bar));
  EXPECT_TRUE(Pressable("GoToLure"));
  EXPECT_FALSE(Shown("Claim"));
  EXPECT_FALSE(Shown("Rewards"));
  // The bar stays while the reward flies.
  Step(3);
  EXPECT_TRUE(Shown("Bar"));
  // The bar goes only once the flight is over: three frames with the flight still running leave it
  // up, and one frame after the end hides it and gives its plus buttons back.
  EndFlights();
  Step();
  EXPECT_FALSE(Shown("Bar"));
  EXPECT_TRUE(ui::testing::PlusButtonsOn(*bar));
}

// The lambda turns each case's name into the test's suffix, such as "Hard". The names must be
// unique and hold only letters, digits or underscores, or the suite cannot register them.
INSTANTIATE_TEST_SUITE_P(FishCard, GrantedReward,
                         ::testing::Values(GrantedCase{"Hard", Currency::Hard, "hard", true},
                                           GrantedCase{"Soft", Currency::Soft, "soft", false},
                                           GrantedCase{"Pearl", Currency::Pearl, "soft", false}),
                         [](const ::testing::TestParamInfo<GrantedCase>& info) { return std::string(info.param.name); });

TEST_F(FishCard, ARefusedClaimFliesNothingAndLeavesTheClaimPressableWithItsLine) {
  Perch(true);
  OpenCard(11);
  ASSERT_TRUE(Press("Claim"));
  // ClearReward is not called here, so the reward still waits in the player's data and the claim
  // has something to come back for.
  Answer(false);
  Step(2);
  EXPECT_TRUE(Flights().empty());
  EXPECT_FALSE(Shown("Bar"));
  EXPECT_TRUE(Pressable("Claim"));
  EXPECT_TRUE(Shown("Rewards"));
  EXPECT_EQ(Text("Rewards"), "<sprite=3> 50");
  // And it can be claimed again.
  ASSERT_TRUE(Press("Claim"));
  // The refused request stays in the record, so a working second claim shows as two entries for
  // the same fish.
  EXPECT_EQ(Claims(), (std::vector<int16_t>{11, 11}));
}

TEST_F(FishCard, OfTwoCurrenciesBothAreInTheLineAndOnlyTheFirstFlies) {
  Perch(true, {ItemValue(Currency::Soft, 50), ItemValue(Currency::Hard, 5)});
  OpenCard(11);
  // The line keeps the order of the reward list, soft before hard, with a space between the
  // entries. The flight below goes to the counter of the first entry, which is the soft one.
  EXPECT_EQ(Text("Rewards"), "<sprite=3> 50 <sprite=17> 5");
  ASSERT_TRUE(Press("Claim"));
  Answer(true);
  const auto flights = Flights();
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0].destination, "soft");
}

// The parameter chooses why there is nothing to show: true lists a chest, which is no currency,
// and false leaves the fish without a list. Perch cannot be used here because it always fills the
// list.
class WithoutOwnRewards : public FishCard, public ::testing::WithParamInterface<bool> {};

// A reward of no currency, or a fish the fish table gives no rewards.
TEST_P(WithoutOwnRewards, ShowNoLineAndFlyNothingButAreStillClaimed) {
  CaughtFish(11, "Perch", 2, 130, 1500, 1234.9, 7);
  PendingReward(11);
  if (GetParam()) FirstRewards(11, {ItemValue{::Common::Base::Types::Enums::ItemType::Chests, 3, 1}});
  MakeCard();
  OpenCard(11);
  EXPECT_TRUE(Pressable("Claim"));
  EXPECT_FALSE(Shown("Rewards"));
  ASSERT_TRUE(Press("Claim"));
  EXPECT_EQ(Claims(), (std::vector<int16_t>{11}));
  Answer(true);
  // A frame is run before the checks so that a late flight, exception or logged error has the
  // chance to appear.
  Step();
  EXPECT_TRUE(Flights().empty());
  EXPECT_TRUE(unobserved.empty());
  EXPECT_TRUE(Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(FishCard, WithoutOwnRewards, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "NoCurrency" : "NoList"; });

TEST_F(FishCard, ClosingTheCardWhileTheRewardFliesLeavesTheBarToWhatShowsNext) {
  Perch(true);
  OpenCard(11);
  ASSERT_TRUE(Press("Claim"));
  Answer(true);
  // Without this check the test could pass with the flight never having brought the bar up.
  ASSERT_TRUE(Shown("Bar"));
  ASSERT_TRUE(Press("Close"));
  EXPECT_FALSE(DemonstrationEnabled());
  // In the granted case the end of the flight hides the bar. Here the card has closed first, so
  // the same event must change nothing: the bar stays, still without its plus buttons.
  EndFlights();
  Step(2);
  EXPECT_TRUE(Shown("Bar"));
  EXPECT_FALSE(ui::testing::PlusButtonsOn(*bar));
}

TEST_F(FishCard, AClaimAnsweredAfterTheCardClosedTouchesNeitherBarNorCard) {
  Perch(true);
  OpenCard(11);
  ASSERT_TRUE(Press("Claim"));
  // The order matters: the request is already out when the card closes, so it is the answer that
  // arrives with no card open, and a granted one must start no flight.
  ASSERT_TRUE(Press("Close"));
  Answer(true);
  Step();
  EXPECT_TRUE(Flights().empty());
  EXPECT_FALSE(Shown("Bar"));
}

TEST_F(FishCard, StepsThroughTheAreasCaughtFishAndNotAgainForTheSameFish) {
  Perch(false);
  OpenCard(11);
  // The list of loads doubles as a count of how often the card was filled: each new filling adds
  // an entry, and a step that ends on the same fish adds none.
  ASSERT_EQ(Loads(), (std::vector<int16_t>{11}));
  // The only caught fish is its own neighbour: the card's fish does not change.
  ASSERT_TRUE(Press("Next"));
  ASSERT_TRUE(Press("Previous"));
  EXPECT_EQ(Loads(), (std::vector<int16_t>{11}));
  EXPECT_EQ(Text("FishName"), "Perch");
}

TEST_F(FishCard, NextAndPreviousShowTheNeighboursInTheAreasOrder) {
  CaughtFish(11, "Perch", 2, 130, 1500, 1234.9, 7);
  // Pike lies between the two in the area but was never caught, so Next from 11 must pass over 12
  // and land on 13.
  AddCard(12, 1, "Pike");
  CaughtFish(13, "Carp", 1, 12, 800, 10, 1);
  MakeCard();
  OpenCard(11);
  ASSERT_TRUE(Press("Next"));
  EXPECT_EQ(Text("FishName"), "Carp");
  // For 12 cm the 5 cm step is enough, at 2.4 steps, so the marks are 0, 5 and 10 cm and then the
  // length itself.
  EXPECT_EQ(RulerLabels(), (Strings{"0cm", "5cm", "10cm", "12cm"}));
  ASSERT_TRUE(Press("Previous"));
  EXPECT_EQ(Text("FishName"), "Perch");
  EXPECT_EQ(Loads(), (std::vector<int16_t>{11, 13, 11}));
}

TEST_F(FishCard, AnEntryOpenedAgainPopulatesOnceMoreAndStillFollowsTheFishOnce) {
  Perch(false);
  OpenCard(11);
  OpenCard(11);
  EXPECT_TRUE(DemonstrationEnabled());
  EXPECT_TRUE(Shown("Card"));
  EXPECT_EQ(Loads(), (std::vector<int16_t>{11, 11}));
  // A new best catch republishes the fish: one repopulation.
  BestCatch(11, 3, 140, 1600, 2000);
  model->SelectFish(11);
  // A subscription left over from the first opening would fill the card twice for this one change
  // and give four entries instead of three.
  EXPECT_EQ(Loads(), (std::vector<int16_t>{11, 11, 11}));
  EXPECT_EQ(Text("BestScore"), "2000");
  // Closed, it follows nothing.
  ASSERT_TRUE(Press("Close"));
  BestCatch(11, 3, 150, 1700, 3000);
  model->SelectFish(11);
  EXPECT_EQ(Loads().size(), 3u);
}

TEST_F(FishCard, GoingToTheLureOpensTheCardsMenuOnTheFishsLure) {
  Perch(false);
  OpenCard(11);
  ASSERT_TRUE(Press("GoToLure"));
  EXPECT_FALSE(DemonstrationEnabled());
  EXPECT_EQ(RequestedLures(), (std::vector<std::optional<int16_t>>{11}));
  // Guards the next line, since back() on an empty vector is undefined.
  ASSERT_FALSE(Pages().empty());
  EXPECT_EQ(Pages().back(), CardsMenuPage);
  EXPECT_TRUE(LuresMenuOpen());
  EXPECT_FALSE(Shown("Card"));
}

TEST_F(FishCard, TheModelLoadsForTheDemonstrationInItsOwnColoursAndGoesWithTheCard) {
  Perch(false);
  OpenCard(11);
  Step();
  // The lure card is a locked one; the card shows the fish as caught.
  EXPECT_EQ(ModelUnlocked(), true);
  ASSERT_TRUE(Press("Close"));
  EXPECT_FALSE(Shown("Card"));
  EXPECT_FALSE(ModelShown());
  EXPECT_TRUE(unobserved.empty());
}

TEST_F(FishCard, BestPointsBeyondTheIntegerRangeAreClampedNotWrapped) {
  CaughtFish(11, "Perch", 2, 130, 1500, 1e12, 7);
  MakeCard();
  OpenCard(11);
  // 1e12 is far above 2147483647, and converting such a double straight to a 32-bit integer is
  // undefined in C++, so the value has to be limited first. The negative case below does the same
  // at the lower end.
  EXPECT_EQ(Text("BestScore"), std::to_string(std::numeric_limits<int32_t>::max()));
  BestCatch(11, 2, 130, 1500, -1e12);
  model->SelectFish(11);
  EXPECT_EQ(Text("BestScore"), std::to_string(std::numeric_limits<int32_t>::min()));
}

}  // namespace
}  // namespace game::features::collections::testing
