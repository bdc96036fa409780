/*
 * Checks how inventory writes reach those who watch them. A write passes through a tracker to the
 * views and dictionaries built on it: views drop a write that changes nothing, while dictionaries
 * report each one. The card and currency trackers sit on top of the inventory and turn its writes
 * into single published values. The fixture records what a view publishes, from the moment of
 * subscribing, as texts in order. The final test checks that the container hands out one shared
 * instance.
 */
#include <gtest/gtest.h>

#include "game/player_state/inventory_trackers.h"
#include "game/player_state/testing/player_state_test.h"
#include "shared_model/protocol/data/change_properties_dto.h"

namespace game::player_state::testing {
namespace {

constexpr auto Cur = ItemType::Currency;
constexpr auto Card = ItemType::Card;

class TrackersTest : public PlayerStateTest {
 protected:
  TrackersTest() {
    appEvents->OnStorageSynced.Trigger();
    inventory = MakeInventory();
  }

  // Every value a view publishes, as "Kind/id=value".
  void Follow(const ItemValueView& view) {
    // The list is shared with the handler, so it stays alive for as long as the subscription may
    // still call it.
    auto seen = std::make_shared<Strings>();
    keep.push_back(view.Subscribe([seen](const ItemValue& v) {
      seen->push_back(Key(static_cast<ItemTypeItemId>(v)) + "=" + std::to_string(v.Value));
    }));
    followed.push_back(seen);
  }
  // The number is the order of the Follow calls within the whole test, not within a block: the
  // second block of ItemViews reads 1 and 2.
  const Strings& Seen(size_t n) const { return *followed[n]; }

  // Holds the subscriptions until the fixture ends, or until a test clears them.
  std::vector<platform::DisposablePtr> keep;
  std::vector<std::shared_ptr<Strings>> followed;
};

TEST_F(TrackersTest, ItemViews) {
  {
    SCOPED_TRACE("an absent item gives a view with no value until its first write");
    const auto view = inventory->GetReactive(Id(Cur, 1));
    EXPECT_FALSE(view->HasValue());
    Follow(*view);
    EXPECT_TRUE(Seen(0).empty());
    inventory->UpdateItemCount(Id(Cur, 1), 4);
    EXPECT_EQ(Seen(0), Strings{"Currency/1=4"});
  }
  {
    SCOPED_TRACE("two views share one tracker, each with its own subscribers; a rewrite is dropped");
    const auto first = inventory->GetReactive(Id(Cur, 2));
    const auto second = inventory->GetReactive(Id(Cur, 2));
    EXPECT_NE(first, second);
    Follow(*first);
    inventory->UpdateItemCount(Id(Cur, 2), 7);
    // This view is followed after 7 was written, so it receives the current value at once. The
    // repeated 7 is then dropped for both views, and each ends with 7 and 8.
    Follow(*second);
    inventory->UpdateItemCount(Id(Cur, 2), 7);
    inventory->UpdateItemCount(Id(Cur, 2), 8);
    EXPECT_EQ(Seen(1), (Strings{"Currency/2=7", "Currency/2=8"}));
    EXPECT_EQ(Seen(2), (Strings{"Currency/2=7", "Currency/2=8"}));
  }
  {
    SCOPED_TRACE("a view of a stored item starts with its count");
    inventory->UpdateItemCount(Id(Card, 9), 3);
    const auto view = inventory->GetReactive(Id(Card, 9));
    EXPECT_EQ(view->Value(), ItemValue(Card, int16_t{9}, int32_t{3}));
  }
}

TEST_F(TrackersTest, KindViewsAndDictionaries) {
  inventory->UpdateItemsCount({Item(Card, 1, 1), Item(Cur, 1, 5), Item(Card, 2, 6)});
  const auto cards = inventory->GetReactiveType(Card);
  // A view of a kind holds one item, not a sum: cards 1 and 2 are stored, and it shows card 2 with
  // 6.
  EXPECT_EQ(cards->Value(), ItemValue(Card, int16_t{2}, int32_t{6})) << "the last card in the table's order";
  Follow(*cards);
  inventory->UpdateItemCount(Id(Card, 3), 2);
  inventory->UpdateItemCount(Id(Card, 5), 2);
  // Card 5 is written twice with 2 and published once. Cards 3 and 5 also share the amount 2, but
  // the id differs, so both are published.
  inventory->UpdateItemCount(Id(Card, 5), 2);
  EXPECT_EQ(Seen(0), (Strings{"Card/2=6", "Card/3=2", "Card/5=2"}));

  const auto dictionary = inventory->GetReactiveTypeDictionary(Card);
  EXPECT_EQ(dictionary, inventory->GetReactiveTypeDictionary(Card));
  // Cards 1, 2, 3 and 5; the currency from the same update is left out.
  EXPECT_EQ(dictionary->Count(), 4u);
  int replacements = 0;
  keep.push_back(dictionary->ObserveReplace().Subscribe([&replacements](const auto&) { ++replacements; }));
  inventory->UpdateItemCount(Id(Card, 5), 2);
  EXPECT_EQ(replacements, 1) << "a dictionary hears every write";
  ChangePropertiesDTO deleted;
  // The deletion arrives in a response, and the dictionary keeps the entry. A key found there does
  // not prove that the item is still held.
  deleted.ResourcesItemsDeleted = {Item(Card, 5, 0)};
  Respond(deleted);
  EXPECT_TRUE(dictionary->ContainsKey(Id(Card, 5))) << "a tracker keeps the last value it announced";
}

// An observer may ask for a view of its own while a write is announced (a
// card's refresh reads the equipped lures' dictionary): the new tracker
// takes its table's lock and then the trackers' list, so the write must not
// hold that list while it announces (a lock-order inversion under
// ThreadSanitizer, a deadlock between two threads).
TEST_F(TrackersTest, AnObserverAsksForANewViewWhileAWriteIsAnnounced) {
  const auto cards = inventory->GetReactiveTypeDictionary(Card);
  std::shared_ptr<ItemValueDictionary> currencies;
  keep.push_back(cards->ObserveAdd().Subscribe([&](const auto&) {
    // Created inside the announcement and only once, as later additions find it set.
    if (!currencies) currencies = inventory->GetReactiveTypeDictionary(Cur);
  }));
  // The currency is in the same update as the card whose announcement creates the dictionary, and
  // the dictionary must contain it all the same.
  inventory->UpdateItemsCount({Item(Cur, 1, 5), Item(Card, 1, 1)});
  ASSERT_NE(currencies, nullptr);
  EXPECT_TRUE(currencies->ContainsKey(Id(Cur, 1)));
  inventory->UpdateItemCount(Id(Cur, 2), 3);
  EXPECT_TRUE(currencies->ContainsKey(Id(Cur, 2))) << "the new tracker hears the next write";
}

TEST_F(TrackersTest, CardAmountFollowsChangedAndNewCardsOnly) {
  inventory->UpdateItemCount(Id(Card, 3), 2);
  InventoryCardsTracker tracker(inventory);
  const ItemValue none(ItemType::None, int16_t{0}, int32_t{0});
  EXPECT_EQ(tracker.CardAmount().Value(), none) << "stored cards are not replayed";
  // The same amount again is no change, so the tracker still shows the empty item.
  inventory->UpdateItemCount(Id(Card, 3), 2);
  EXPECT_EQ(tracker.CardAmount().Value(), none);
  inventory->UpdateItemCount(Id(Card, 4), 1);
  EXPECT_EQ(tracker.CardAmount().Value(), ItemValue(Card, int16_t{4}, int32_t{1}));
  inventory->UpdateItemCount(Id(Card, 3), 5);
  EXPECT_EQ(tracker.CardAmount().Value(), ItemValue(Card, int16_t{3}, int32_t{5}));
  tracker.Dispose();
  // After Dispose the tracker no longer follows writes but can still be read: it keeps card 3 with
  // 5.
  inventory->UpdateItemCount(Id(Card, 4), 9);
  EXPECT_EQ(tracker.CardAmount().Value(), ItemValue(Card, int16_t{3}, int32_t{5}));
}

TEST_F(TrackersTest, CurrencyStartsAtTheStoredAmountsAndPublishesChangesOnly) {
  inventory->UserResourcesItemsGot(std::vector<ResourcesItemDTO>{Item(Cur, 1, 40), Item(Cur, 2, 3)});
  auto currency = std::make_unique<InventoryCurrencyTracker>(inventory);
  EXPECT_EQ(currency->SoftCurrency().Value(), 40);
  EXPECT_EQ(currency->HardCurrency().Value(), 3);
  std::vector<int32_t> soft;
  keep.push_back(currency->SoftCurrency().Subscribe([&soft](int32_t v) { soft.push_back(v); }));
  ChangePropertiesDTO delta;
  delta.ResourcesItemsChanged = {Item(Cur, 1, 45)};
  Respond(delta);
  // The first entry is the stored 40, received on subscribing; the second is the change from the
  // response.
  EXPECT_EQ(soft, (std::vector<int32_t>{40, 45}));
  // The subscriptions go before the tracker whose value they listen to.
  keep.clear();
  currency.reset();
  inventory->UpdateItemCount(Id(Cur, 1), 1);  // its handlers outlive it
}

TEST_F(TrackersTest, TheInstallerBindsOneSharedInstanceOfEach) {
  auto container = std::make_shared<platform::di::DiContainer>();
  container->Bind<UserInventory>().FromInstance(inventory);
  container->Install<InventoryTrackersInstaller>();
  // The interface pointer and the class pointer differ in type and may differ in address, so the
  // class pointer is cast to the interface before the two are compared.
  EXPECT_EQ(container->Resolve<IInventoryCardsTracker>().get(),
            static_cast<IInventoryCardsTracker*>(container->Resolve<InventoryCardsTracker>().get()));
  EXPECT_EQ(container->Resolve<IInventoryCurrencyTracker>(), container->Resolve<IInventoryCurrencyTracker>());
}

}  // namespace
}  // namespace game::player_state::testing
