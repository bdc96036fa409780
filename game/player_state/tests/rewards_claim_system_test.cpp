// The reward claim queue: which flows a batch plays and with what, one batch
// at a time over the shadow, and a cancelled show ending the batch quietly.
#include "game/player_state/rewards_claim_system.h"
#include "game/player_state/testing/recording_view_entry_systems.h"
#include "game/player_state/testing/player_state_test.h"

namespace game::player_state::testing {
namespace {

using platform::async::Task;
using platform::async::TaskStatus;
using player_state::ChestSource;


// Joins the rewards as type/id, "x" and the amount with one space between, so 100 of currency 1
// reads "Currency/1x100". Comparing this text checks the order and the amounts of a group at once.
std::string Text(const RewardList& rewards) {
  std::string out;
  for (const auto& r : rewards) out += (out.empty() ? "" : " ") + Key({r.Type, r.Id}) + "x" + std::to_string(r.Value);
  return out;
}

class RewardsClaimSystemTest : public PlayerStateTest {
 protected:
  RewardsClaimSystemTest() {
    // The cases count on these two entries: card 50 stands for lure 5 and card 60 for rod 6, which
    // is why a played group lists Lure/5 or Rod/6 and not the card.
    rules->cardItems.try_emplace(int16_t{50}, ItemTypeItemId{ItemType::Lure, 5});
    rules->cardItems.try_emplace(int16_t{60}, ItemTypeItemId{ItemType::Rod, 6});
    Build();
  }

  // Fills three parallel lists: index i is the same flow in flows, views and datas. FinishAll
  // relies on this, and so does views[2] at the end of the test. The system comes last because it
  // is handed the filled flow list.
  void Build() {
    flows.clear();
    views.clear();
    datas.clear();
    // Bound in this order: boosters, currencies, single card, multiple cards, chest.
    Add<BoostersRewardsClaimFlow, BoostersRewardsClaimFlowData>("Boosters");
    Add<CurrenciesRewardsClaimFlow, CurrenciesRewardsClaimFlowData>("Currencies");
    Add<SingleCardRewardsClaimFlow, SingleCardRewardsClaimFlowData>("SingleCard");
    Add<MultipleCardsRewardsClaimFlow, MultipleCardsRewardsClaimFlowData>("MultipleCards");
    // The list holds base pointers only, so the chest's data is also kept under its own type for
    // the checks of ChestSource.
    chestData = Add<ChestRewardsClaimFlow, ChestRewardsClaimFlowData>("Chest");
    system = std::make_shared<RewardsClaimSystem>(std::make_shared<ConstantRewardFlowTypeProvider>(), flows, shadow, rules);
  }

  template <class Flow, class Data>
  std::shared_ptr<Data> Add(const std::string& name) {
    auto view = std::make_shared<RecordingRewardsClaimFlowViewEntrySystem>(name, journal);
    auto data = std::make_shared<Data>();
    // All flows share one lifetime source, so a single Cancel reaches whichever popup is up. The
    // three pushes belong together; leaving one out would shift the indexes.
    flows.push_back(std::make_shared<Flow>(view, data, lifetime));
    views.push_back(view);
    datas.push_back(data);
    return data;
  }

  // Finishes each popup as it shows: "<flow>: <rewards>" per played group.
  Strings FinishAll(const Task<void>& batch) {
    Strings played;
    // Each round finishes at most one popup. The limit of 20 keeps a batch that never completes
    // from hanging the test; the caller's checks then fail instead.
    for (int guard = 0; guard < 20 && !batch.IsCompleted(); ++guard) {
      for (size_t i = 0; i < flows.size(); ++i) {
        if (!views[i]->shown) continue;
        // The group is written down before its flow is finished, since finishing lets the batch
        // move on to the next group.
        played.push_back(views[i]->name + ": " + Text(datas[i]->Rewards()));
        flows[i]->ReportFinished();
        // Finishing may already have shown another popup, perhaps of a flow earlier in the list,
        // so the scan starts again from the first flow.
        break;
      }
    }
    return played;
  }

  FlowInput Simple() const { return std::make_shared<SimpleRewardFlowInputData>(nullptr); }

  std::shared_ptr<platform::async::CancellationTokenSource> lifetime =
      std::make_shared<platform::async::CancellationTokenSource>();
  // Declared before the shadow, whose initializer takes it: members are initialized in the order
  // of declaration. The flow views write to the same journal, which makes the order of shadow and
  // popup events comparable.
  ViewJournal journal = std::make_shared<Strings>();
  std::shared_ptr<RecordingRewardsClaimViewEntrySystem> shadow =
      std::make_shared<RecordingRewardsClaimViewEntrySystem>(journal);
  std::shared_ptr<testing::FakeGameRulesBalancing> rules = std::make_shared<testing::FakeGameRulesBalancing>();
  std::vector<std::shared_ptr<IRewardsClaimFlow>> flows;
  std::vector<std::shared_ptr<RecordingRewardsClaimFlowViewEntrySystem>> views;
  std::vector<std::shared_ptr<BaseRewardsClaimFlowData>> datas;
  std::shared_ptr<ChestRewardsClaimFlowData> chestData;
  std::shared_ptr<RewardsClaimSystem> system;
};

TEST_F(RewardsClaimSystemTest, ClaimGrouping) {
  // The amount of a card carries over to the item it stands for: two of card 60 are played as
  // Rod/6x2.
  const ItemValue soft(ItemType::Currency, 1, 100), lureCard(ItemType::Card, 50, 1), rodCard(ItemType::Card, 60, 2),
      rod3(ItemType::Rod, 3, 1), rod4(ItemType::Rod, 4, 1), lure7(ItemType::Lure, 7, 1), lure8(ItemType::Lure, 8, 1),
      chest(ItemType::Chests, 9, 1), fish(ItemType::Fish, 11, 1), booster(ItemType::Boosters, 2, 3);
  struct Case {
    const char* name;
    RewardList batch;
    Strings played;
  };
  // Cards are resolved before the groups are counted. Card 60 turns into rod 6 and joins rods 3
  // and 4 in one MultipleCards group, while card 50 turns into the only lure and is played as a
  // SingleCard. Rods that are apart in the batch still share a group, at the place of the first
  // one.
  const Case cases[] = {
      {"soft, lure card, two rods",
       {soft, lureCard, rod3, rod4},
       {"Currencies: Currency/1x100", "SingleCard: Lure/5x1", "MultipleCards: Rod/3x1 Rod/4x1"}},
      {"the card stands for a rod",
       {soft, rodCard, rod3, rod4},
       {"Currencies: Currency/1x100", "MultipleCards: Rod/6x2 Rod/3x1 Rod/4x1"}},
      {"one lure", {lure7}, {"SingleCard: Lure/7x1"}},
      {"two lures", {lure7, lure8}, {"MultipleCards: Lure/7x1 Lure/8x1"}},
      {"kinds keep their first place", {rod3, booster, soft, rod4}, {"MultipleCards: Rod/3x1 Rod/4x1", "Boosters: Boosters/2x3", "Currencies: Currency/1x100"}},
      {"a chest first takes the whole batch", {chest, soft, lure7}, {"Chest: Chests/9x1 Currency/1x100 Lure/7x1"}},
      {"a chest later is a group of its own", {soft, chest}, {"Currencies: Currency/1x100", "Chest: Chests/9x1"}},
      {"a fish is skipped", {fish, soft}, {"Currencies: Currency/1x100"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal->clear();
    // The log starts empty for each case, so the check after the loop sees only what the last case
    // wrote. The fish case has to stay last.
    engineLog->Clear();
    auto batch = system->Show(c.batch, Simple());
    EXPECT_EQ(FinishAll(batch), c.played);
    EXPECT_EQ(batch.Status(), TaskStatus::Succeeded);
    // The shadow encloses the whole batch: it shows before the first popup and hides after the
    // last one, however many groups lie between.
    EXPECT_EQ(journal->front(), "shadow Show");
    EXPECT_EQ(journal->back(), "shadow Hide");
  }
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Error), Strings{"Could not find flow for the type Fish and count 1"});

  // An empty batch: no flow, no shadow.
  journal->clear();
  // The task is already complete when Show returns, so nothing has to be finished here.
  EXPECT_EQ(system->Show({}, Simple()).Status(), TaskStatus::Succeeded);
  EXPECT_TRUE(journal->empty());

  // Two batches at once play in turn, each over its own shadow.
  journal->clear();
  auto first = system->Show({soft}, Simple());
  auto second = system->Show({lure7}, Simple());
  EXPECT_EQ(*journal, (Strings{"shadow Show", "Currencies Show"})) << "the second waits";
  // FinishAll looks at every flow, not only those of the batch it is given. It therefore finishes
  // the first batch's popup too, which releases the second, and both groups appear in the result.
  EXPECT_EQ(FinishAll(second), (Strings{"Currencies: Currency/1x100", "SingleCard: Lure/7x1"}));
  EXPECT_EQ(*journal, (Strings{"shadow Show", "Currencies Show", "Currencies Hide", "shadow Hide", "shadow Show",
                               "SingleCard Show", "SingleCard Hide", "shadow Hide"}));
  EXPECT_EQ(first.Status(), TaskStatus::Succeeded);

  // A simple show keeps the chest source of the previous chest show.
  FinishAll(system->Show({chest}, std::make_shared<ChestFlowInputData>(nullptr, ChestSource::DuelChest)));
  EXPECT_EQ(chestData->ChestSource, ChestSource::DuelChest);
  FinishAll(system->Show({chest}, Simple()));
  EXPECT_EQ(chestData->ChestSource, ChestSource::DuelChest);

  // The chest goes first; the empty value stands for a chest of id 0.
  RewardList led{chest, soft};
  // A list that already starts with a chest is left as it is, so chest 4 is not added. In the next
  // check the list has no chest, and the passed value is put in front as a chest.
  EXPECT_EQ(Text(RewardsClaimSystemExtensions::FixChestRewards(led, ItemValue(ItemType::Chests, 4, 1))),
            "Chests/9x1 Currency/1x100");
  RewardList plain{soft};
  EXPECT_EQ(Text(RewardsClaimSystemExtensions::FixChestRewards(plain, ItemValue())), "Chests/0x0 Currency/1x100");

  // Cancelling the application's source ends the batch quietly: the popup
  // and the shadow hide, the rest is not played and the permit comes back.
  journal->clear();
  auto cancelled = system->Show({soft, lure7}, Simple());
  auto waiting = system->Show({rod3}, Simple());
  // The source stays cancelled for every flow of this fixture, so checks that need a popup to stay
  // up must come before this line. Lure 7 of the first batch is never shown; the SingleCard
  // entries in the journal come from the waiting batch's rod 3.
  lifetime->Cancel();
  EXPECT_EQ(cancelled.Status(), TaskStatus::Succeeded);
  EXPECT_EQ(waiting.Status(), TaskStatus::Succeeded) << "the next batch got the permit";
  EXPECT_EQ(*journal, (Strings{"shadow Show", "Currencies Show", "Currencies Hide", "shadow Hide", "shadow Show",
                               "SingleCard Show", "SingleCard Hide", "shadow Hide"}))
      << "a show after the cancellation hides its popup at once";
  // Index 2 is the SingleCard flow, by the order in which Build adds them.
  EXPECT_FALSE(views[2]->shown);
}

}  // namespace
}  // namespace game::player_state::testing
