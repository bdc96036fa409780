// The currency journal: which entries each recorder writes for an action,
// in what order, stamped with the balance and location at the time.
#include <functional>

#include "game/player_state/currency_accounting.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/player_state_test.h"
#include "game/player_state/testing/fake_duel_participant_model.h"

namespace game::player_state::testing {
namespace {

namespace Enums = ::Common::Base::Types::Enums;

// Renders spend data as the type number, a colon and the id. Numeric ids print bare and string ids
// in quotes, so 1:7 differs from 1:'7' and an empty string still shows as ''.
std::string Text(const SpendData& data) {
  const std::string id = std::visit(
      [](const auto& value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        // The branch must be constexpr: the cast to an integer in the other one would not compile
        // for a string.
        if constexpr (std::is_same_v<T, std::string>) return "'" + value + "'";
        else return std::to_string(static_cast<int64_t>(value));
      },
      data.Id);
  return std::to_string(static_cast<int>(data.SpendType)) + ":" + id;
}

// Starts with 500 of currency 1, 40 of currency 2 and location 3, which is where the (500), (40)
// and @3 in the expected entries come from. Recording an entry does not move the balance, so these
// figures hold through the whole table.
class CurrencyAccountingTest : public PlayerStateTest {
 protected:
  CurrencyAccountingTest() {
    inventory = MakeInventory();
    inventory->UpdateItemCount({ItemType::Currency, 1}, 500);
    inventory->UpdateItemCount({ItemType::Currency, 2}, 40);
    locations->MutableCurrentLocation().SetValue(3);
  }
  // Drops the journal before the inventory it was built on, and both before the base fixture is
  // torn down.
  ~CurrencyAccountingTest() override {
    journal.reset();
    inventory.reset();
  }

  // "+" for a gain, "-" for an outlay: the amount, the balance, the action, the spend data, the location.
  // Those appended after the first `earned` gains and `spent` outlays.
  Strings Entries(size_t earned, size_t spent) const {
    // Gains are listed first and outlays after them, whichever was recorded first, so a row with
    // both checks the order within each kind but not between the two.
    Strings out;
    // The parentheses select the iterator-range constructor, which copies the tail of the journal.
    // The offset must not exceed the number of entries already there.
    for (const auto& e : std::vector(data->EarningEntries().begin() + static_cast<ptrdiff_t>(earned), data->EarningEntries().end()))
      out.push_back("+" + Key({e.Currency.Type, e.Currency.Id}) + "x" + std::to_string(e.Currency.Value) + " (" +
                    std::to_string(e.TotalAmount) + ") a" + std::to_string(static_cast<int>(e.ActionType)) + " @" +
                    std::to_string(e.LocationId));
    for (const auto& e : std::vector(data->SpendingEntries().begin() + static_cast<ptrdiff_t>(spent), data->SpendingEntries().end()))
      out.push_back("-" + Key({e.Currency.Type, e.Currency.Id}) + "x" + std::to_string(e.Currency.Value) + " (" +
                    std::to_string(e.TotalAmount) + ") a" + std::to_string(static_cast<int>(e.ActionType)) + " " +
                    Text(e.SpendData) + " @" + std::to_string(e.LocationId));
    return out;
  }

  // The payload decides what an outlay is recorded against, and the purchased items decide the
  // gains. Leaving the last argument out therefore describes a purchase with no currency gain.
  static std::shared_ptr<ShopItemModel> Shop(PriceType type, FixedDecimal price, std::vector<ItemValue> payload,
                                       std::vector<ItemValue> purchased = {}) {
    auto item = std::make_shared<ShopItemModel>();
    item->Name = "item";
    item->Price.Type = type;
    item->Price.Value = price;
    item->Payload = std::move(payload);
    item->PurchasedItems = std::move(purchased);
    return item;
  }

  // Nothing sets the state back, so table rows that run after this one are still inside the duel.
  void EnterDuel() {
    duel->CurrentDuelState.SetValue(Enums::DuelStateEnum::Started);
    engine.Step();
  }

  std::shared_ptr<LocationsData> locations = std::make_shared<LocationsData>();
  std::shared_ptr<CurrencyAccountantData> data = std::make_shared<CurrencyAccountantData>();
  std::shared_ptr<DuelStateModel> duel =
      std::make_shared<DuelStateModel>(std::make_shared<player_state::testing::FakeDuelParticipantModel>(1),
                                       std::make_shared<player_state::testing::FakeDuelParticipantModel>(2),
                                       std::make_shared<testing::FakeGameRulesBalancing>());
  std::shared_ptr<CurrencyAccountingModel> journal;
  // The inventory is assigned in the constructor body, after the member initialisers have run, so
  // the journal cannot be created as a default member value and the test calls this first.
  void Build() { journal = std::make_shared<CurrencyAccountingModel>(data, inventory, locations); }
};

// All six recorders write into one journal, and the rows run one after another on the same
// inventory, duel and entry lists. State set by one row stays for the next.
TEST_F(CurrencyAccountingTest, Journal) {
  Build();
  CoreGameCurrencyAccountingModel core(journal, duel);
  ChestsCurrencyAccountingModel chests(journal);
  CollectionsCurrencyAccountingModel collections(journal);
  ShopCurrencyAccountingModel shop(journal);
  UpgradeCurrencyAccountingModel upgrades(journal, duel);
  DailyChallengeCurrencyAccountingModel daily(journal);

  // The card, lure, rod and chest are here to show that only currencies become gains: a chest of
  // soft, hard and a card yields two entries, not three.
  const ItemValue soft100(CurrencyItemType::Soft, 100), hard5(CurrencyItemType::Hard, 5), soft0(CurrencyItemType::Soft, 0),
      soft30(CurrencyItemType::Soft, 30), lureCard(ItemType::Card, 50, 1), lure7(ItemType::Lure, 7, 1),
      rod3(ItemType::Rod, 3, 1), chest9(ItemType::Chests, 9, 1);
  // The card carries both prices, so one upgrade writes two outlays, 300 soft and then 10 hard,
  // each against lure 7.
  LureUpgradeInfo paid;
  paid.PreUpgradeSoftPrice = 300;
  paid.PreUpgradeHardPrice = 10;
  const auto paidCard = testing::MakeLureCard(7, 2, paid);
  const LureCardData& card = *paidCard;

  struct Case {
    const char* name;
    std::function<void()> act;
    Strings entries;
  };
  // Row order matters: the fish outside a duel expects action 14 and must come before the row that
  // enters the duel and expects 15. A chest reward of 0 is recorded while a collection reward of 0
  // is not. A price of 50 for two items is written as 50 for each, not 25.
  const Case cases[] = {
      {"a fish with no gold", [&] { core.OnFishPulled({40, 0, 1, 1, {}}); }, {}},
      {"a fish outside a duel", [&] { core.OnFishPulled({40, 25, 1, 1, {}}); }, {"+Currency/1x25 (500) a14 @3"}},
      {"a fish in a duel", [&] { EnterDuel(); core.OnFishPulled({40, 25, 1, 1, {}}); }, {"+Currency/1x25 (500) a15 @3"}},
      {"a chest of soft, hard and a card",
       [&] { chests.OnChestOpened({soft100, hard5, lureCard}); },
       {"+Currency/1x100 (500) a8 @3", "+Currency/2x5 (40) a8 @3"}},
      {"a chest reward of 0 is recorded", [&] { chests.OnChestOpened({soft0}); }, {"+Currency/1x0 (500) a8 @3"}},
      {"a collection reward of 0 is not", [&] { collections.OnStepRewardClaimed({soft0}); }, {}},
      {"an accelerated chest",
       [&] {
         // The chest's id, 12, becomes the spend id, giving 4:12, and the accelerate price of 15
         // is charged to currency 2.
         player_state::ChestData chest(12, 0);
         chest.State = player_state::ChestState::Waiting;
         chest.AcceleratePrice = 15;
         chests.OnChestAccelerated(chest);
       },
       {"-Currency/2x15 (40) a9 4:12 @3"}},
      {"50 hard for a lure and a rod: each with the full price",
       [&] { shop.OnItemBought(*Shop(PriceType::Hard, FixedDecimal::FromInt(50), {lure7, rod3})); },
       {"-Currency/2x50 (40) a4 1:7 @3", "-Currency/2x50 (40) a4 2:3 @3"}},
      {"an ad price records only the gain",
       [&] { shop.OnItemBought(*Shop(PriceType::Ad, FixedDecimal::FromInt(1), {soft30}, {soft30})); },
       {"+Currency/1x30 (500) a5 @3"}},
      {"a price of 0 records only the gain",
       [&] { shop.OnItemBought(*Shop(PriceType::Hard, FixedDecimal(), {soft30}, {soft30})); },
       {"+Currency/1x30 (500) a4 @3"}},
      {"a booster pack for 120 soft",
       [&] {
         // The units amount to 120.9999, and the entry must say 120: the fraction is cut off, as
         // rounding would give 121.
         auto pack = Shop(PriceType::Soft, FixedDecimal::FromUnits(1'209'999), {{ItemType::Boosters, 1, 2}, {ItemType::Boosters, 4, 1}});
         // With this category, two kinds of booster give a single outlay that carries the pack's
         // name. In the next row the same kind of payload without it records a number instead, 8
         // for booster 4.
         pack->Category = ShopItemType::Packs;
         pack->Name = "boosters_pack_1";
         shop.OnItemBought(*pack);
       },
       {"-Currency/1x120 (500) a5 3:'boosters_pack_1' @3"}},
      {"boosters bought alone name the booster flag",
       [&] { shop.OnItemBought(*Shop(PriceType::Soft, FixedDecimal::FromInt(9), {{ItemType::Boosters, 4, 1}})); },
       {"-Currency/1x9 (500) a5 3:8 @3"}},
      {"a shop chest priced in no currency",
       [&] { shop.OnItemBought(*Shop(PriceType::NoCurrency, FixedDecimal::FromInt(2), {chest9}, {soft100})); },
       {"+Currency/1x100 (500) a20 @3"}},
      {"an item without payload",
       [&] { shop.OnItemBought(*Shop(PriceType::Soft, FixedDecimal::FromInt(40), {}, {hard5})); },
       {"+Currency/2x5 (40) a5 @3", "-Currency/1x40 (500) a5 0:'' @3"}},
      {"a lure upgrade in the cards menu",
       [&] { upgrades.OnCardUpgradedInCardMenu(card); },
       {"-Currency/1x300 (500) a0 1:7 @3", "-Currency/2x10 (40) a0 1:7 @3"}},
      {"a lure upgrade with the duel interface up",
       [&] {
         // Set just before the upgrade and never cleared. Only the daily challenge row follows,
         // and its recorder is built without the duel.
         duel->IsDuelUiActive.SetValue(true);
         upgrades.OnLureUpgradedInFishing(card);
       },
       {"-Currency/1x300 (500) a2 1:7 @3", "-Currency/2x10 (40) a2 1:7 @3"}},
      {"the daily challenge's currencies",
       [&] { daily.OnRewardClaimed({1, "chest", "sprite", {lure7, hard5}, {}}); },
       {"+Currency/2x5 (40) a13 @3"}},
  };
  for (const Case& c : cases) {
    // The lists keep growing through the test, so the sizes are taken before the action, and only
    // entries added by this row are compared.
    const size_t earned = data->EarningEntries().Count(), spent = data->SpendingEntries().Count();
    c.act();
    EXPECT_EQ(Entries(earned, spent), c.entries) << c.name;
  }
}

}  // namespace
}  // namespace game::player_state::testing
