/*
 * Feeds change deltas to a player inventory and checks exactly what it announces, in which order,
 * what it logs and what it holds afterwards. Each table row stores some items, attaches a
 * recorder, delivers its deltas in one of four ways and compares the recorded strings with the
 * expected ones. A delta is announced in full twice, once for the pass before the response and
 * once for the pass after it. Nothing is applied until the storage milestone has fired, and deltas
 * that came early or from a worker thread wait for a frame on the main thread. The last test
 * covers disposal and a delta that outlives its inventory.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>

#include "game/player_state/testing/player_state_test.h"
#include "shared_model/protocol/data/change_properties_dto.h"

namespace game::player_state::testing {
namespace {

using Records = std::vector<UserFishDTO>;

// Only the first way applies a delta inside the response itself; the others need a later engine
// step, so the test must step before it compares.
enum class Delivery {
  Response,             // pre and post pass on the main thread, milestone already fired
  BeforeSync,           // one response before the milestone; the milestone fires; one frame
  CancelledBeforeSync,  // one response before the milestone; lifetime cancelled; milestone; frames
  Worker,               // each delta's response on a worker thread; then one frame
};

// Expectations left empty are still checked: a row without announcements or items demands that
// there are none. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct DeltaCase {
  std::string name;
  std::vector<ResourcesItemDTO> stored;
  std::vector<ChangePropertiesDTO> deltas;
  Delivery delivery = Delivery::Response;
  // Extra subscribers, added after the recorder's callbacks and events and before its trackers.
  std::function<void(UserInventory&, std::vector<std::shared_ptr<ItemValueView>>&, std::vector<platform::DisposablePtr>&)>
      arrange;
  Strings announcements;
  Strings lines;
  std::vector<std::pair<std::string, int32_t>> items;
  std::vector<int16_t> fishes;
};

// Fills the changed list alone; the added, deleted and fish lists stay absent, which is not the
// same as empty.
ChangePropertiesDTO Changed(std::vector<ResourcesItemDTO> items) {
  ChangePropertiesDTO d;
  d.ResourcesItemsChanged = std::move(items);
  return d;
}

// Repeats the whole sequence, not each entry, because the second pass starts again from the first
// announcement. For two deltas it must be applied to each one separately, since both passes of the
// first finish before the second begins.
Strings Twice(const Strings& once) {
  Strings out = once;
  out.insert(out.end(), once.begin(), once.end());
  return out;
}

UserFishDTO Fish(int16_t id, int32_t weight) {
  UserFishDTO f;
  f.FishStorageId = id;
  f.Weight = weight;
  return f;
}

constexpr auto Cur = ItemType::Currency;
constexpr auto Ctr = ItemType::Counter;
// Written once per pass when the response arrives, not when the delta is applied, so it appears
// even for a delta that is never applied.
const std::string kMain = "I: Inventory ChangedProperties changed Main Thread";

// Everything the inventory announces for the items of the deltas, in order.
class Recorder {
 public:
  // The handlers capture this, so the recorder must stay where it was built while the inventory
  // can still announce.
  Recorder(UserInventory& inv, const std::vector<ChangePropertiesDTO>& deltas) : inv_(inv) {
    for (const auto& d : deltas)
      for (const auto* list : {&d.ResourcesItemsChanged, &d.ResourcesItemsAdded, &d.ResourcesItemsDeleted})
        if (*list)
          for (const auto& item : **list) Watch(item.StorageItemId);
    Keep(inv.OnSoftCurrencyChanged.Add([this](int32_t v) { Add("OnSoftCurrencyChanged " + std::to_string(v)); }));
    Keep(inv.OnHardCurrencyChanged.Add([this](int32_t v) { Add("OnHardCurrencyChanged " + std::to_string(v)); }));
    Keep(inv.DuelsCounterChanged.Add([this](int32_t v) { Add("DuelsCounterChanged " + std::to_string(v)); }));
    Keep(inv.OnLureLevelChanged.Add(
        [this](int16_t id, int32_t v) { Add("OnLureLevelChanged " + std::to_string(id) + " " + std::to_string(v)); }));
    Keep(inv.OnCardAmountChanged.Add(
        [this](const ItemTypeItemId& id, int32_t v) { Add("OnCardAmountChanged " + Key(id) + " " + std::to_string(v)); }));
    Keep(inv.AnyItemCountUpdated.Add([this](const ItemValue& v) {
      Add("Any " + Key(static_cast<ItemTypeItemId>(v)) + "=" + std::to_string(v.Value));
    }));
    Keep(inv.OnLevelRewardAvailable.Add([this](int32_t id) { Add("OnLevelRewardAvailable " + std::to_string(id)); }));
    Keep(inv.OnLocationRewardAdded.Add([this](int16_t id) { Add("OnLocationRewardAdded " + std::to_string(id)); }));
    Keep(inv.OnLocationRewardDeleted.Add([this](int16_t id) { Add("OnLocationRewardDeleted " + std::to_string(id)); }));
    // Only the ids are listed, so an event with no fish leaves the bare name. The row with an
    // unknown fish relies on that.
    Keep(inv.OnNewBestFishesCaught.Add([this](const Records& fish) {
      std::string text = "OnNewBestFishesCaught";
      for (const auto& f : fish) text += " " + std::to_string(f.FishStorageId);
      Add(text);
    }));
  }

  // One dictionary tracker per kind seen: every tracker notification.
  void WatchTrackers(const std::vector<ChangePropertiesDTO>& deltas) {
    // Kept apart from the constructor so that a row can add its own subscribers between the
    // callbacks and the trackers.
    for (const auto& d : deltas)
      for (const auto* list : {&d.ResourcesItemsChanged, &d.ResourcesItemsAdded, &d.ResourcesItemsDeleted})
        if (*list)
          for (const auto& item : **list) {
            const ItemType kind = item.StorageItemId.ItemType;
            // One dictionary covers every item of its kind, so a second subscription for the same
            // kind would record each change twice.
            if (std::find(kinds_.begin(), kinds_.end(), kind) != kinds_.end()) continue;
            kinds_.push_back(kind);
            const auto dictionary = inv_.GetReactiveTypeDictionary(kind);
            const auto note = [this](const ItemValue& v) {
              Add("tracker " + Key(static_cast<ItemTypeItemId>(v)) + "=" + std::to_string(v.Value));
            };
            // A first count arrives as an add and a later one as a replace; both are needed to see
            // the two passes, and both are written the same way. Removals are not observed here.
            Keep(dictionary->ObserveAdd().Subscribe([note](const auto& e) { note(e.Value); }));
            Keep(dictionary->ObserveReplace().Subscribe([note](const auto& e) { note(e.NewValue); }));
          }
  }

  Strings log;

 private:
  void Watch(const ItemTypeItemId& id) {
    // An item can appear in several lists or deltas, as currency 1 does in the worker row.
    // Subscribing again would double its callback entries.
    if (std::find(watched_.begin(), watched_.end(), id) != watched_.end()) return;
    watched_.push_back(id);
    inv_.Subscribe(id, [this, id](int32_t v) { Add("callback " + Key(id) + "=" + std::to_string(v)); });
  }
  void Add(std::string entry) { log.push_back(std::move(entry)); }
  void Keep(platform::DisposablePtr d) { keep_.push_back(std::move(d)); }

  UserInventory& inv_;
  std::vector<ItemTypeItemId> watched_;
  std::vector<ItemType> kinds_;
  // Holds the subscription handles for as long as the recorder lives.
  std::vector<platform::DisposablePtr> keep_;
};

// The order for a single item: its own event, the callback for its id, the tracker, and the
// general event last.
const Strings kSoftOnce = {"OnSoftCurrencyChanged 5", "callback Currency/1=5", "tracker Currency/1=5", "Any Currency/1=5"};

std::vector<DeltaCase> Cases() {
  std::vector<DeltaCase> cases;
  {
    // One delta has no lists at all and the other has lists with nothing in them; both count as
    // unchanged. Two deltas with two passes each give the four lines.
    DeltaCase c;
    c.name = "AllListsAbsentOrEmpty";
    ChangePropertiesDTO empty;
    empty.ResourcesItemsChanged.emplace();
    empty.UserFishAdded.emplace();
    c.deltas = {ChangePropertiesDTO{}, empty};
    c.stored = {Item(Cur, 1, 3)};
    c.lines = Strings(4, "I: Inventory ChangedProperties unchanged Main Thread");
    c.items = {{"Currency/1", 3}};
    cases.push_back(c);
  }
  {
    DeltaCase c;
    c.name = "OneCountOneResponseAnnouncesEverythingTwice";
    c.deltas = {Changed({Item(Cur, 1, 5)})};
    c.announcements = Twice(kSoftOnce);
    c.lines = {kMain, kMain};
    c.items = {{"Currency/1", 5}};
    cases.push_back(c);
  }
  {
    // The count goes from 1 to 1 and is still announced in full, so subscribers cannot take an
    // announcement as proof of a different value. The same rule lets the second pass repeat
    // everything.
    DeltaCase c;
    c.name = "EqualCountRewrittenMakesAllFourAnnouncements";
    c.stored = {Item(ItemType::LocationReward, 2, 1)};
    c.deltas = {Changed({Item(ItemType::LocationReward, 2, 1)})};
    c.announcements = Twice({"callback LocationReward/2=1", "tracker LocationReward/2=1", "Any LocationReward/2=1",
                             "OnLevelRewardAvailable 2", "OnLocationRewardAdded 2"});
    c.lines = {kMain, kMain};
    c.items = {{"LocationReward/2", 1}};
    cases.push_back(c);
  }
  {
    // The sum is already 3 + 10 = 13 when counter 4 is announced, not 3. All counts of the delta
    // are therefore stored before the first announcement is made.
    DeltaCase c;
    c.name = "MasterAndSimpleDuelCountersGiveTheSumTwice";
    c.deltas = {Changed({Item(Ctr, 4, 3), Item(Ctr, 9, 10)})};
    c.announcements = Twice({"DuelsCounterChanged 13", "callback Counter/4=3", "tracker Counter/4=3", "Any Counter/4=3",
                             "DuelsCounterChanged 13", "callback Counter/9=10", "tracker Counter/9=10",
                             "Any Counter/9=10"});
    c.lines = {kMain, kMain};
    c.items = {{"Counter/4", 3}, {"Counter/9", 10}};
    cases.push_back(c);
  }
  {
    // The lure is second in the list, yet its level comes first: level events for the whole list
    // run before the remaining announcements, which then follow list order.
    DeltaCase c;
    c.name = "LureLevelIsAnnouncedBeforeTheListsCallbacksAndTrackers";
    c.deltas = {Changed({Item(Cur, 1, 5), Item(ItemType::Lure, 7, 2)})};
    c.announcements = Twice({"OnLureLevelChanged 7 2", "OnSoftCurrencyChanged 5", "callback Currency/1=5",
                             "tracker Currency/1=5", "Any Currency/1=5", "callback Lure/7=2", "tracker Lure/7=2",
                             "Any Lure/7=2"});
    c.lines = {kMain, kMain};
    c.items = {{"Currency/1", 5}, {"Lure/7", 2}};
    cases.push_back(c);
  }
  {
    // The card's count goes from 4 to gone without a callback or a general event; only the
    // location reward reports its deletion. It does so on the second pass too, when the item is no
    // longer there.
    DeltaCase c;
    c.name = "DeletionRemovesTheCountAndAnnouncesOnlyAreaRewards";
    c.stored = {Item(ItemType::Card, 3, 4), Item(ItemType::LocationReward, 2, 1), Item(Cur, 1, 9)};
    ChangePropertiesDTO d;
    d.ResourcesItemsDeleted = {Item(ItemType::Card, 3, 0), Item(ItemType::LocationReward, 2, 0)};
    c.deltas = {d};
    c.announcements = Twice({"OnLocationRewardDeleted 2"});
    c.lines = {kMain, kMain};
    c.items = {{"Currency/1", 9}};
    cases.push_back(c);
  }
  {
    // Each fish list that is present raises its own event, changed before added. Fish 99 is
    // dropped from both, so the first event is empty, the second names 11, and only 11 is kept.
    DeltaCase c;
    c.name = "UnknownFishIdIsDroppedAndTheEventStillFires";
    ChangePropertiesDTO d;
    d.UserFishChanged = {Fish(99, 5)};
    d.UserFishAdded = {Fish(11, 700), Fish(99, 6)};
    c.deltas = {d};
    c.announcements = Twice({"OnNewBestFishesCaught", "OnNewBestFishesCaught 11"});
    c.lines = {kMain, kMain};
    c.fishes = {11};
    cases.push_back(c);
  }
  {
    DeltaCase c;
    c.name = "BeforeStorageSyncedAppliedTheFrameAfter";
    c.delivery = Delivery::BeforeSync;
    c.deltas = {Changed({Item(Cur, 1, 5)})};
    c.announcements = Twice(kSoftOnce);
    c.lines = {kMain, kMain};
    c.items = {{"Currency/1", 5}};
    cases.push_back(c);
  }
  {
    // Both log lines still appear, since the response did arrive, but cancelling before the
    // milestone leaves no announcement and no stored item.
    DeltaCase c;
    c.name = "CancelledBeforeStorageSyncedNeverApplied";
    c.delivery = Delivery::CancelledBeforeSync;
    c.deltas = {Changed({Item(Cur, 1, 5)})};
    c.lines = {kMain, kMain};
    cases.push_back(c);
  }
  {
    DeltaCase c;
    c.name = "ThrowingSubscribersAreLoggedAndTheDeltaGoesOn";
    c.deltas = {Changed({Item(Cur, 1, 5), Item(Cur, 2, 7), Item(ItemType::Card, 3, 2)})};
    // Puts a failure in three places: a tracker view for currency 1, an id callback for currency 2
    // and the card event. The announcements expected below are the same as they would be without
    // them.
    c.arrange = [](UserInventory& inv, std::vector<std::shared_ptr<ItemValueView>>& views,
                   std::vector<platform::DisposablePtr>& keep) {
      // The view is handed to the test's own list so that it lives on after this function returns.
      views.push_back(inv.GetReactive(Id(Cur, 1)));
      keep.push_back(views.back()->Subscribe([](const ItemValue&) { throw std::runtime_error("tracker"); }));
      inv.Subscribe(Id(Cur, 2), +[](int32_t) { throw std::runtime_error("callback"); });
      keep.push_back(inv.OnCardAmountChanged.Add(+[](const ItemTypeItemId&, int32_t) { throw std::runtime_error("handler"); }));
    };
    c.announcements = Twice({"OnCardAmountChanged Card/3 2", "OnSoftCurrencyChanged 5", "callback Currency/1=5",
                             "tracker Currency/1=5", "Any Currency/1=5", "OnHardCurrencyChanged 7",
                             "callback Currency/2=7", "tracker Currency/2=7", "Any Currency/2=7", "callback Card/3=2",
                             "tracker Card/3=2", "Any Card/3=2"});
    // The view drops the repeat, so its subscriber throws on the first pass only.
    c.lines = {kMain,
               "E: Error occured while raising OnCardAmountChanged for Card,3: Exception: handler",
               "E: Error occured while updating Inventory Trackers: Exception: tracker",
               "E: Error occured while raising the item's callback for Currency,2: Exception: callback",
               kMain,
               "E: Error occured while raising OnCardAmountChanged for Card,3: Exception: handler",
               "E: Error occured while raising the item's callback for Currency,2: Exception: callback"};
    c.items = {{"Currency/1", 5}, {"Currency/2", 7}, {"Card/3", 2}};
    cases.push_back(c);
  }
  {
    DeltaCase c;
    c.name = "DeltasFromAWorkerThreadAreAppliedOnTheMainThreadInOrder";
    c.delivery = Delivery::Worker;
    c.deltas = {Changed({Item(Cur, 1, 5)}), Changed({Item(Cur, 1, 8)})};
    // Both passes of the count 5 come before either pass of 8, so the deltas are applied whole and
    // in arrival order, and 8 remains. The log lines name the other thread because they are
    // written where the response arrived.
    const Strings eight = {"OnSoftCurrencyChanged 8", "callback Currency/1=8", "tracker Currency/1=8", "Any Currency/1=8"};
    c.announcements = Twice(kSoftOnce);
    for (const auto& e : Twice(eight)) c.announcements.push_back(e);
    c.lines = Strings(4, "I: Inventory ChangedProperties changed Other Thread");
    c.items = {{"Currency/1", 8}};
    cases.push_back(c);
  }
  return cases;
}

class DeltaTable : public PlayerStateTest, public ::testing::WithParamInterface<DeltaCase> {};

TEST_P(DeltaTable, AppliesAndAnnouncesInOrder) {
  const DeltaCase& c = GetParam();
  inventory = MakeInventory();
  // Stored before the recorder exists, so that these writes leave nothing in its log.
  inventory->UpdateItemsCount(c.stored);
  Recorder recorder(*inventory, c.deltas);
  std::vector<std::shared_ptr<ItemValueView>> views;
  std::vector<platform::DisposablePtr> keep;
  if (c.arrange) c.arrange(*inventory, views, keep);
  recorder.WatchTrackers(c.deltas);
  // Drops whatever the setup logged; from here on, each line belongs to the deltas.
  logWriter->Clear();

  switch (c.delivery) {
    case Delivery::Response:
      appEvents->OnStorageSynced.Trigger();
      for (const auto& d : c.deltas) Respond(d);
      break;
    case Delivery::BeforeSync:
    case Delivery::CancelledBeforeSync:
      for (const auto& d : c.deltas) Respond(d);
      // Two frames without the milestone must change nothing, which shows that frames alone do not
      // release a waiting delta.
      engine.Step(2);
      EXPECT_TRUE(recorder.log.empty());
      if (c.delivery == Delivery::CancelledBeforeSync) {
        // Cancelled before the milestone, with one frame to let the waiting work notice it.
        tokenSource->Cancel();
        engine.Step();
      }
      appEvents->OnStorageSynced.Trigger();
      EXPECT_TRUE(recorder.log.empty()) << "the milestone alone applies nothing; the frame check does";
      // The cancelled row runs through these frames as well, so its empty result is not just a
      // matter of too few steps.
      engine.Step(3);
      break;
    case Delivery::Worker: {
      appEvents->OnStorageSynced.Trigger();
      std::thread worker([&] {
        for (const auto& d : c.deltas) Respond(d);
      });
      // After the join all responses are done and the recorder can be read here without a race.
      // Its log must still be empty, since applying waits for the main thread's step.
      worker.join();
      EXPECT_TRUE(recorder.log.empty());
      engine.Step();
      break;
    }
  }

  EXPECT_EQ(recorder.log, c.announcements);
  EXPECT_EQ(Lines(), c.lines);
  EXPECT_EQ(ItemsOf(*inventory), c.items);
  std::vector<int16_t> fishes;
  for (const auto& [id, record] : inventory->FishesCaught) fishes.push_back(static_cast<int16_t>(id));
  EXPECT_EQ(fishes, c.fishes);
  // Exceptions thrown by subscribers must end up as log lines and not reach this list.
  EXPECT_TRUE(unhandled.empty());
}

INSTANTIATE_TEST_SUITE_P(Deltas, DeltaTable, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DeltaCase>& info) { return info.param.name; });

// Covers two ways for an inventory to go: destroyed while a delta is waiting for the main thread,
// and disposed while the object is still held.
TEST_F(PlayerStateTest, TheHookIsRemovedOnDisposeAndADeltaPostedBeforeTheInventoryWentIsDropped) {
  appEvents->OnStorageSynced.Trigger();
  inventory = MakeInventory();
  std::thread worker([&] { Respond(Changed({Item(Cur, 1, 5)})); });
  worker.join();
  // Must come between the worker's response and the step, so that the posted work runs when its
  // inventory no longer exists.
  inventory.reset();
  engine.Step();
  EXPECT_TRUE(unhandled.empty());
  EXPECT_FALSE(binding->PreProcessHandler().Subscribers().empty());  // the built-in one stays
  auto next = MakeInventory();
  // The object stays alive, so the silence checked below comes from the removed hook and not from
  // destruction.
  next->Dispose();
  logWriter->Clear();
  Respond(Changed({Item(Cur, 1, 6)}));
  // An attached hook would log a line even for a delta it could not apply yet, so no line at all
  // means that the response never reached this inventory.
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(next->GetSoftCurrency(), 0);
}

}  // namespace
}  // namespace game::player_state::testing
