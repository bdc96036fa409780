// The offers: which purchase rows the shop offers and in what order, the
// per-frame pass that disables bought and expired offers (and renews an
// unbought free one), the lure offers a delta adds, and the refresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "game/features/shop/tests/shop_fixture.h"
#include "game/player_state/user_inventory.h"
#include "libs/foundation/custom_date.h"

namespace game::features::shop::testing {
namespace {

using Orvendal::Common::CustomDate;
using platform::engine::LogType;

// Table-driven tests call Restart at the top of each row, so one Build serves the whole table. The
// shop model, inventory, networking and session carry over between rows; only the offers side and
// the console start clean.
class Offers : public ShopTest {
 protected:
  // A fresh offers model and service over the same store and inventory.
  void Restart() {
    // The model comes first because the service and the items provider are both handed it.
    // Replacing the model without the provider would leave the catalogue reading the offers of the
    // row before.
    offersModel = std::make_shared<player_state::OffersModel>();
    offers = std::make_shared<OffersService>(offersModel, shopService, purchases, networking, inventory, host, session);
    itemsProvider = std::make_shared<ShopItemsProvider>(shopModel, offersModel, purchases);
    // PruneLines and the log checks read everything since the last Clear, so lines of an earlier
    // row would otherwise count for this one.
    console->Clear();
  }
  // Lands one second beyond the end of the current day: with 100 seconds left it advances 101. The
  // end is read before the clock moves, so it is still that of the old day.
  void PastTheDaysEnd() { Advance(CustomDate::EndOfDay() - Now() + 1); }
  // Matches the words shared by the singular and plural messages, so an unexpected count still
  // turns up in the comparison instead of being filtered out.
  Strings PruneLines() const {
    Strings lines;
    for (const auto& line : EngineLines(LogType::Log))
      if (line.find("About to prune") != std::string::npos) lines.push_back(line);
    return lines;
  }
  // Finds an item by its section and index text, such as "Lures 1". A miss records a failure
  // without stopping the test, and the default item returned lets the caller go on without a null
  // pointer.
  std::shared_ptr<OfferShopItemModel> Item(const std::string& text) const {
    for (const auto& item : offersModel->ShopItems)
      if (ItemText(*item) == text) return item;
    ADD_FAILURE() << "no offer item " << text;
    return std::make_shared<OfferShopItemModel>();
  }
  // Keeps the order of ShopItems, so expected lists must name the items in the shop's order.
  Strings Disabled() const {
    Strings texts;
    for (const auto& item : offersModel->ShopItems)
      if (!item->Enabled()) texts.push_back(ItemText(*item));
    return texts;
  }
};

const std::string One = "[OffersService] About to prune 1 expired offer";
const std::string Two = "[OffersService] About to prune 2 expired offers";

TEST_F(Offers, TheShopOffersEnabledFreeRowsByPriorityThenLuresByIndex) {
  Build();
  // The lures go in as 3, 1, 2, so a list that merely kept its input order would fail.
  offers->Setup(std::vector{Offer(1), Offer(2), Offer(3), Offer(4)}, std::vector{Lure(3), Lure(1), Lure(2)});
  // Row 2 has a price and row 3 is disabled; row 4 ranks before row 1.
  EXPECT_EQ(OfferItems(), (Strings{"Offers 4", "Offers 1", "Lures 1", "Lures 2", "Lures 3"}));
}

TEST_F(Offers, AnUnboughtFreeOfferPastItsEndRunsToTheDaysEndAndIsOnAgainTheNextFrame) {
  Build();
  // The offer ends in 30 seconds; the first round below advances 60 to get past that.
  offers->Setup(std::vector{Offer(1, Now() + 30)}, std::nullopt);
  engine.Step();
  const auto item = Item("Offers 1");
  for (int day = 0; day < 2; ++day) {
    SCOPED_TRACE(day);
    // The second round has to pass the end set by the first renewal, which shows that a renewed
    // offer can be renewed again.
    Advance(day == 0 ? 60 : CustomDate::EndOfDay() - Now() + 1);
    // Switched off by hand so that the two frames can be told apart: the renewing pass leaves the
    // flag false, and the pass after it turns it on.
    item->SetEnabled(false);
    engine.Step();
    EXPECT_EQ(item->ExpiresAt, CustomDate::EndOfDay());
    EXPECT_FALSE(item->Enabled()) << "the pass that renews it does nothing else";
    engine.Step();
    EXPECT_TRUE(item->Enabled());
  }
  // Renewal is not pruning, so neither round may log a line.
  EXPECT_EQ(PruneLines(), Strings{});
}

TEST_F(Offers, BoughtAndExpiredOffersAreDisabledAndDroppedWithOneLinePerPass) {
  Build();
  const struct {
    const char* name;
    // In the first row the bought Offers 1 goes in the first pass, while the unbought Offers 4 is
    // renewed at the day's end and logs nothing. In the second, the bought Lures 2 goes first and
    // Lures 1 expires later, giving one line each time. In the third both expire together and
    // share a single line.
    std::vector<UserOfferDTO> offers;
    std::vector<LureOfferDTO> lures;
    Strings atStart, pastTheDaysEnd;
    Strings disabled;
  } cases[] = {
      {"a bought free offer", {Offer(1, std::nullopt, true), Offer(4)}, {}, {One}, {}, {"Offers 1"}},
      {"one lure offer expiring", {Offer(1)}, {Lure(1), Lure(2, 1, true)}, {One}, {One}, {"Lures 1", "Lures 2"}},
      {"two lure offers expiring", {Offer(1)}, {Lure(1), Lure(2)}, {}, {Two}, {"Lures 1", "Lures 2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    offers->Setup(c.offers, c.lures);
    engine.Step();
    EXPECT_EQ(PruneLines(), c.atStart);
    // Leaves only the second pass to be counted below.
    console->Clear();
    PastTheDaysEnd();
    engine.Step();
    EXPECT_EQ(PruneLines(), c.pastTheDaysEnd);
    EXPECT_EQ(Disabled(), c.disabled);
    // A dropped offer is left alone from then on; a tracked one is set again.
    for (const auto& item : offersModel->ShopItems) item->SetEnabled(!item->Enabled());
    // In the first row the flip turns Offers 1 on and Offers 4 off. The pass must leave the
    // dropped Offers 1 on and turn the tracked Offers 4 on again, so an empty list proves both.
    engine.Step();
    EXPECT_EQ(Disabled(), Strings{});
  }
}

TEST_F(Offers, AnyPurchaseRunsAPassAtOnce) {
  Build();
  auto booster = std::make_shared<ShopItemModel>();
  booster->Category = ShopItemType::Boosters;
  const struct {
    const char* name;
    bool claim;
    // Empty stands for the booster row, where the purchase itself is not an offer and Lures 1 is
    // the item expected to be disabled.
    std::string bought;
  } cases[] = {
      {"a lure offer bought", false, "Lures 1"},
      {"the free offer claimed", true, "Offers 1"},
      {"a booster bought", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    offers->Setup(std::vector{Offer(1)}, std::vector{Lure(1)});
    // Runs a pass while nothing is bought yet. No frame is stepped after the purchase, so the
    // changes checked below can only come from a pass run by the purchase itself.
    engine.Step();
    std::shared_ptr<ShopItemModel> item = booster;
    if (c.bought.empty()) {
      Item("Lures 1")->SetIsPurchased(true);  // bought where no event tells the offers
    } else {
      item = Item(c.bought);
    }
    auto task = c.claim ? shopService->ClaimFreeItem(item) : shopService->BuyItem(item);
    // The purchase has to be finished here, or the checks below would look before its pass had
    // run.
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Disabled(), Strings{c.bought.empty() ? "Lures 1" : c.bought});
    EXPECT_EQ(PruneLines(), Strings{One});
  }
}

TEST_F(Offers, LureOffersAddedByADeltaGoInAtTheirIndexOrAfterTheLast) {
  Build();
  const struct {
    const char* name;
    // The first added lure is marked bought wherever there is one, so that the next pass has
    // something to disable if it tracks the addition.
    std::vector<LureOfferDTO> start, added;
    Strings items;
  } cases[] = {
      {"between two", {Lure(1), Lure(3)}, {Lure(2, 2, true)}, {"Offers 1", "Lures 1", "Lures 2", "Lures 3"}},
      {"no lure offer yet", {}, {Lure(1, 2, true)}, {"Offers 1", "Lures 1"}},
      {"far past the end", {Lure(1)}, {Lure(40, 2, true), Lure(41)}, {"Offers 1", "Lures 1", "Lures 40", "Lures 41"}},
      {"none", {Lure(1)}, {}, {"Offers 1", "Lures 1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    offers->Setup(std::vector{Offer(1)}, c.start);
    engine.Step();
    int updates = 0;
    // Subscribed after Setup, so only the delta is counted. An event is raised once per delta and
    // not per lure: the row adding 40 and 41 still expects 1, and an empty delta expects 0.
    offersModel->LureOfferShopItemsUpdated += [&] { ++updates; };
    inventory->LureOffersAdded(c.added);
    // Lure 40 lands right behind Lure 1 although its index is far beyond the list's length.
    EXPECT_EQ(OfferItems(), c.items);
    EXPECT_EQ(updates, c.added.empty() ? 0 : 1);
    EXPECT_EQ(offersModel->LureOffers.size(), c.start.size()) << "the records stay those of the last fetch";
    // With nothing added there is no front element to read below.
    if (c.added.empty()) continue;
    // The catalogue follows, offers last; the added offers are tracked.
    EXPECT_EQ(CatalogueItems(), c.items);
    engine.Step();
    // Only the bought lure is disabled; Lure 41, added unbought in the same delta, stays on.
    EXPECT_EQ(Disabled(), Strings{fmt::format("Lures {}", c.added.front().Index)});
  }
}

TEST_F(Offers, AFailedRefreshInvalidatesTheSessionAndFaultsKeepingTheOffers) {
  Build();
  const struct {
    const char* name;
    bool userOffersFail, lureOffersFail;
    // A failure of the first request stops the second from being made, so that row expects a
    // single call.
    Strings calls, items;
    int invalidated;
  } cases[] = {
      {"the offers fail", true, false, {"GetUserOffers"}, {"Offers 1", "Lures 1"}, 1},
      {"the lure offers fail", false, true, {"GetUserOffers", "GetLureOffers"}, {"Offers 1", "Lures 1"}, 1},
      {"both answer", false, false, {"GetUserOffers", "GetLureOffers"}, {"Offers 4", "Lures 2"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // The session and networking fakes outlive Restart, so their counters are reset for each row.
    session->invalidated = 0;
    networking->calls.clear();
    // The starting offers differ from the ones the network answers with, so the items show which
    // set won. When only the lure request fails, Offers 1 must remain even though Offers 4 had
    // already been answered: nothing is applied until both are in.
    offers->Setup(std::vector{Offer(1)}, std::vector{Lure(1)});
    const auto error = std::make_exception_ptr(std::runtime_error("offline"));
    networking->userOffersError = c.userOffersFail ? error : nullptr;
    networking->lureOffersError = c.lureOffersFail ? error : nullptr;
    networking->userOffers = {Offer(4)};
    networking->lureOffers = {Lure(2)};
    auto task = offers->FetchOffers();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.IsFaulted(), c.invalidated == 1);
    // Exception pointers compare equal only when they refer to the same exception object, so the
    // original error must come through and not a new one with the same text.
    EXPECT_EQ(task.Exception(), task.IsFaulted() ? error : nullptr);
    EXPECT_EQ(session->invalidated, c.invalidated);
    EXPECT_EQ(networking->calls, c.calls);
    EXPECT_EQ(OfferItems(), c.items);
    EXPECT_EQ(EngineLines(LogType::Log).front(), "[OffersService] Fetching the up to date offers");
  }
  networking->userOffersError = networking->lureOffersError = nullptr;
}

TEST_F(Offers, AnEmptyRefreshEmptiesTheItemsButKeepsTrackingTheEarlierOnes) {
  Build();
  offers->Setup(std::nullopt, std::vector{Lure(1)});
  engine.Step();
  // Held here because the refresh empties ShopItems, after which Item could no longer find it.
  const auto earlier = Item("Lures 1");
  ASSERT_TRUE(offers->FetchOffers().IsCompletedSuccessfully());
  EXPECT_EQ(OfferItems(), Strings{});
  PastTheDaysEnd();
  engine.Step();
  // The item is gone from the shop's list, yet the pass at the day's end still disables it and
  // counts it.
  EXPECT_FALSE(earlier->Enabled());
  EXPECT_EQ(PruneLines(), Strings{One});
}

}  // namespace
}  // namespace game::features::shop::testing
