// The chest contents summary: what the factory computes from a chest's reward
// slots (least amounts, first rows, guaranteed cards by the designer's rarity
// order, one line per booster slot), the empty summary of id 0, and what the
// contents view shows of it: hidden items, lines past the designer's items,
// ranges, rows and a picture that fails to load.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <deque>
#include <fstream>
#include <ostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/player_state/cards/cards_settings_accessor.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/chest_contents/chest_content_model.h"
#include "game/ui/chest_contents/chest_contents_views.h"
#include "game/ui/testing/chest_info_sprites.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/assets/addressables.h"
#include "platform/async/error_sink.h"
#include "platform/engine/frame_driver.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"
#include "platform/testing/temp_folder.h"
#include "shared_model/storage/shop_tables_1.h"

namespace game::ui {

// Readable failures: "(icon, min-max, rarity, kind:id)".
void PrintTo(const ChestItemData& line, std::ostream* out) {
  *out << "(" << static_cast<int>(line.IconType) << ", " << line.Amount.Min << "-" << line.Amount.Max << ", "
       << static_cast<int>(line.Rarity) << ", " << static_cast<int>(line.ItemType.ItemType) << ":" << line.ItemType.ItemId << ")";
}
// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads must stay in game::ui
// beside the types they print. Inside the unnamed namespace below, the lookup would miss them. The
// labels follow the order of the model's constructor arguments, so a failed comparison can be read
// against the expected braces in the test.
void PrintTo(const ChestContentModel& model, std::ostream* out) {
  // Lines are written without a separator, because the parentheses around each one already divide
  // them. An empty list prints as "[]".
  const auto list = [out](const std::vector<ChestItemData>& lines) {
    *out << "[";
    for (const auto& line : lines) PrintTo(line, out);
    *out << "]";
  };
  *out << "cards ";
  PrintTo(model.TotalCards(), out);
  *out << " parts ";
  list(model.TotalRodParts());
  *out << " rods ";
  PrintTo(model.TotalRods(), out);
  *out << " soft ";
  PrintTo(model.SoftCurrency(), out);
  *out << " hard ";
  PrintTo(model.HardCurrency(), out);
  *out << " guaranteed ";
  list(model.Cards());
  *out << " boosters ";
  list(model.Boosters());
}

namespace {

namespace engine = platform::engine;
namespace da = services::dynamic_assets;
using nlohmann::json;
using ::Common::Base::Types::Enums::ItemRarity;
using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Structs::ItemTypeItemId;
using Quellbay::Utils::IntRange;
using Icon = ChestInfoIconType;

// Rarities in the order the test lists them; unlisted ones after.
class OrderedRarities final : public player_state::ICardsSettingsAccessor {
 public:
  // The position in the vector becomes the order index: {Common, Uncommon, Rare} gives 0, 1 and 2.
  // A rarity listed twice would keep its last position, since the assignment overwrites the
  // earlier one.
  explicit OrderedRarities(std::vector<ItemRarity> order) {
    for (size_t i = 0; i < order.size(); ++i) index[order[i]] = static_cast<int32_t>(i);
  }
  // Returns a reference into this object, so it stays valid only as long as the accessor lives.
  const std::map<ItemRarity, int32_t>& RarityIndex() override { return index; }
  platform::engine::Color RodCardColor() const override { return {}; }
  std::shared_ptr<platform::engine::Sprite> RodCardSprite() override { return nullptr; }
  // INT_MAX puts a rarity missing from the list behind the listed ones in an ascending sort. Two
  // missing rarities get equal indexes, so this function sets no order between them.
  int32_t OrderIndex(ItemRarity rarity) override {
    const auto found = index.find(rarity);
    return found == index.end() ? INT_MAX : found->second;
  }
  platform::engine::Color GetColorForRarity(ItemRarity) const override { return {}; }
  platform::engine::Color GetTextColorForRarity(ItemRarity) const override { return {}; }
  std::shared_ptr<platform::engine::Sprite> GetSpriteForRarity(ItemRarity) override { return nullptr; }
  std::shared_ptr<platform::engine::Sprite> GetBackSpriteForRarity(ItemRarity) override { return nullptr; }
  std::shared_ptr<platform::engine::Sprite> GetBgSpriteForRarity(ItemRarity) override { return nullptr; }
  float ItemLockedAlpha() const override { return 1; }

  std::map<ItemRarity, int32_t> index;
};

// Rows are brace-initialised by position, so the order of the fields matters. The defaults can
// only be left off from the end: a row that sets a rarity must also spell out stacks and
// probability, as in {"3,1,1", "Lure", 1, 2, 2, 1, 100, "Rare"}.
struct RewardRow {
  std::string key;  // "chest,slot,alternative"
  const char* type;
  int16_t id;
  int32_t min, max;
  int stacks = 1;
  int probability = 100;
  const char* rarity = "None";
};

// Builds the JSON shape that Load is given for a table: a "rows" array whose elements hold a "key"
// string and a "values" object. The explicit json::array() keeps "rows" an array even when there
// are no rows; a default json value would be null.
json RewardRows(const std::vector<RewardRow>& rows) {
  json out = json::array();
  for (const auto& r : rows)
    out.push_back({{"key", r.key},
                   {"values",
                    {{"StacksCount", r.stacks}, {"ItemType", r.type}, {"ItemId", r.id}, {"CountMin", r.min},
                     {"CountMax", r.max}, {"Probability", r.probability}, {"Rarity", r.rarity}}}});
  return {{"rows", out}};
}

// The icon and the item are separate arguments because some lines carry no item: a guaranteed line
// is told apart by icon and rarity alone.
ChestItemData Line(Icon icon, IntRange amount, ItemRarity rarity = ItemRarity::None, ItemTypeItemId item = {}) {
  return {icon, amount, rarity, item};
}
// Currency id 1 is soft. The id is set even for a zero amount, so Soft(0, 0) is the expected line
// of a chest without soft currency.
ChestItemData Soft(int32_t min, int32_t max) {
  return Line(Icon::Currency, {min, max}, ItemRarity::None, ItemTypeItemId(ItemType::Currency, 1));
}
ChestItemData Hard(int32_t min, int32_t max) {
  return Line(Icon::Currency, {min, max}, ItemRarity::None, ItemTypeItemId(ItemType::Currency, 2));
}
// For amounts with a single value. The view tests below expect such a line as "x4", while the
// range {1, 3} reads "x1-x3".
ChestItemData Exactly(Icon icon, int32_t amount, ItemRarity rarity = ItemRarity::None, ItemTypeItemId item = {}) {
  return Line(icon, IntRange(amount), rarity, item);
}

// Each test gets the same reward table, in which one chest id stands for one rule. Changing a row
// means recalculating that chest's entry in SummariesOfTheSlots; chest 3 is also read by
// SlotsFollowTheTableAndGroupByIndex.
class ChestContentModelTest : public services::balancing::testing::BalancingTest {
 protected:
  void SetUp() override {
    BalancingTest::SetUp();
    // The key's three numbers are chest, slot and alternative. Rows with the same first two
    // numbers compete within one slot, so 1,1,1 and 1,1,2 are alternatives while 1,2,1 opens a
    // second slot.
    Load({{"ChestRewardsGSI", RewardRows({
        // 1: two lure alternatives (3 and 5) and a lure slot of 2.
        {"1,1,1", "Lure", 4, 3, 9}, {"1,1,2", "Lure", 5, 5, 9}, {"1,2,1", "Lure", 6, 2, 2},
        // 2: soft 10-20 twice, soft 5, and soft only as a second row.
        {"2,1,1", "Currency", 1, 10, 20, 2}, {"2,2,1", "Currency", 1, 5, 5}, {"2,3,1", "Lure", 1, 1, 1, 1, 50},
        {"2,3,2", "Currency", 1, 100, 200},
        // 3: a certain rare lure alone, the same beside an alternative, and at 99 %.
        {"3,1,1", "Lure", 1, 2, 2, 1, 100, "Rare"}, {"3,2,1", "Lure", 1, 3, 3, 1, 100, "Rare"},
        {"3,2,2", "Currency", 1, 1, 1, 1, 0}, {"3,3,1", "Lure", 1, 4, 4, 1, 99, "Rare"},
        // 4: guaranteed Rare listed before Common.
        {"4,1,1", "Lure", 1, 1, 1, 1, 100, "Rare"}, {"4,2,1", "Lure", 2, 2, 2, 1, 100, "Common"},
        {"4,3,1", "Lure", 3, 3, 3, 1, 100, "Rare"},
        // 5: the same booster in two slots.
        {"5,1,1", "Boosters", 2, 1, 1}, {"5,2,1", "Boosters", 2, 1, 1},
        // 6: rod parts: the smallest row of a slot, the earlier on a tie, summed per kind; rods; hard.
        {"6,1,1", "ReelRodPart", 1, 4, 8}, {"6,1,2", "PoleRodPart", 1, 2, 8}, {"6,1,3", "HandleRodPart", 1, 2, 8},
        {"6,2,1", "ReelRodPart", 1, 3, 3}, {"6,3,1", "Rod", 1, 1, 1, 2}, {"6,4,1", "Currency", 2, 5, 10},
        // 7: guaranteed rod and rod parts of two kinds, one rarity.
        {"7,1,1", "Rod", 3, 1, 1, 1, 100, "Uncommon"}, {"7,2,1", "ReelRodPart", 1, 2, 2, 1, 100, "Rare"},
        {"7,3,1", "LineRodPart", 1, 3, 3, 1, 100, "Rare"}, {"7,4,1", "Lure", 1, 1, 1, 1, 100, "Common"},
    })}});
    // Installed after Load, so the checks on warnings cover what is logged from here on and not
    // what loading the table may write.
    log = Orvendal::Logger::CapturingLogWriter::InstallGlobal();
  }

  ChestContentModel Create(int chestId) { return factory.Create(chestId); }

  // Must be declared before factory: members are initialised in declaration order, and the
  // factory's initialiser reads this pointer.
  std::shared_ptr<OrderedRarities> rarities =
      std::make_shared<OrderedRarities>(std::vector<ItemRarity>{ItemRarity::Common, ItemRarity::Uncommon, ItemRarity::Rare});
  // Constructed before SetUp loads the table, so the tests depend on the factory reading the rows
  // when Create runs and not in its constructor.
  ChestContentModelFactory factory{rarities};
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> log;
};

// Cards, rods and rod parts are single least amounts, while currencies keep both ends. In chest 1
// the slots give min(3, 5) = 3 and 2, so 5 cards. In chest 2 the two stacks of 10-20 give 20-40,
// and the slot of 5 makes it 25-45; the 100-200 row is second in its slot and adds nothing.
TEST_F(ChestContentModelTest, SummariesOfTheSlots) {
  // The lines for "nothing" keep their icon, and the currencies also their id, with an amount of
  // zero. Only chest id 0 yields default-constructed lines.
  const ChestItemData none = Soft(0, 0);
  const ChestItemData noHard = Hard(0, 0);
  const ChestItemData noCards = Exactly(Icon::TotalCards, 0);
  const ChestItemData noRods = Exactly(Icon::TotalRods, 0);
  struct Case {
    const char* what;
    int chestId;
    ChestContentModel expected;
  };
  // Each expected model lists total cards, rod parts, rods, soft, hard, guaranteed lines and
  // boosters. In chest 3 all lures count, 2 + 3 + 4 = 9, but only the first is guaranteed: the
  // second slot has another row, even at probability 0, and the third stands at 99. In chest 6 the
  // first slot's minimums are 4, 2 and 2, so the earlier 2, the pole part, wins over the handle.
  // In chest 7 the rare parts merge to 2 + 3 = 5 in the guaranteed line but stay apart by kind in
  // the totals.
  const std::vector<Case> cases = {
      {"the smallest lure of each slot is summed", 1,
       {Exactly(Icon::TotalCards, 5), {}, noRods, none, noHard, {}, {}}},
      {"soft ranges by stacks, end by end; a second row counts for nothing", 2,
       // The second-row slot's lure alternative still counts as a card.
       {Exactly(Icon::TotalCards, 1), {}, noRods, Soft(25, 45), noHard, {}, {}}},
      {"only a certain row alone in its slot is guaranteed; every lure counts", 3,
       {Exactly(Icon::TotalCards, 9), {}, noRods, none, noHard, {Exactly(Icon::CardsByRarity, 2, ItemRarity::Rare)}, {}}},
      {"guaranteed lines follow the designer's rarity order", 4,
       {Exactly(Icon::TotalCards, 6), {}, noRods, none, noHard,
        {Exactly(Icon::CardsByRarity, 2, ItemRarity::Common), Exactly(Icon::CardsByRarity, 4, ItemRarity::Rare)}, {}}},
      {"two slots of one booster give two lines", 5,
       {noCards, {}, noRods, none, noHard, {},
        {Exactly(Icon::Boosters, 1, ItemRarity::None, ItemTypeItemId(ItemType::Boosters, 2)),
         Exactly(Icon::Boosters, 1, ItemRarity::None, ItemTypeItemId(ItemType::Boosters, 2))}}},
      {"rod parts per kind of the smallest row, rods by stacks, hard currency", 6,
       {noCards,
        {Exactly(Icon::TotalRodParts, 2, ItemRarity::None, ItemTypeItemId(ItemType::PoleRodPart, 0)),
         Exactly(Icon::TotalRodParts, 3, ItemRarity::None, ItemTypeItemId(ItemType::ReelRodPart, 0))},
        Exactly(Icon::TotalRods, 2), none, Hard(5, 10), {}, {}}},
      {"guaranteed lures, then rods, then rod parts of one rarity in one line", 7,
       {Exactly(Icon::TotalCards, 1),
        {Exactly(Icon::TotalRodParts, 2, ItemRarity::None, ItemTypeItemId(ItemType::ReelRodPart, 0)),
         Exactly(Icon::TotalRodParts, 3, ItemRarity::None, ItemTypeItemId(ItemType::LineRodPart, 0))},
        Exactly(Icon::TotalRods, 1), none, noHard,
        {Exactly(Icon::CardsByRarity, 1, ItemRarity::Common), Exactly(Icon::RodsByRarity, 1, ItemRarity::Uncommon),
         Exactly(Icon::RodParts, 5, ItemRarity::Rare)},
        {}}},
      {"a chest without rows sums to nothing", 42, {noCards, {}, noRods, none, noHard, {}, {}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Create(c.chestId), c.expected);
  }
  // Covers every case above, including chest 42: an id without rows gives a zero summary silently,
  // unlike id 0.
  EXPECT_TRUE(log->Texts(Orvendal::Logger::CapturingLogWriter::Op::Warning).empty());
}

// Id 0 takes a different path from an unknown id: the result equals a default-constructed model,
// and exactly one warning is written. ElementsAre checks the full text as well as the count.
TEST_F(ChestContentModelTest, ChestIdZeroIsAWarningAndTheEmptySummary) {
  EXPECT_EQ(Create(0), ChestContentModel());
  EXPECT_EQ(ChestContentModel().TotalCards(), ChestItemData());
  EXPECT_THAT(log->Texts(Orvendal::Logger::CapturingLogWriter::Op::Warning),
              ::testing::ElementsAre("Trying to create ChestContentModel for a chest with with id 0"));
}

// Chest 3 has slots of one, two and one rows. The outer vector is numbered from 0 while the keys
// count from 1, so slots[1][1] is the row keyed 3,2,2 and slots[2] holds the 99 % lure.
TEST_F(ChestContentModelTest, SlotsFollowTheTableAndGroupByIndex) {
  const auto slots = ChestContentModelFactory::GetAllRewards(3);
  // An assertion, not an expectation, because the lines below index into the result and would read
  // past its end if a slot were absent.
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[0].size(), 1u);
  EXPECT_EQ(slots[1].size(), 2u);
  EXPECT_EQ(slots[1][1]->ItemType(), ItemType::Currency);
  EXPECT_EQ(slots[2].front()->Probability(), 99);
}

using ControlledChestSprites = testing::ControlledChestInfoSprites;

// Runs the real view with real localisation and materials, but with sprites that arrive only when
// a test releases them. That lets a test look at the view before, after or without a picture.
class ShopChestContentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream catalog(folder.Path() / "catalog.json");
    catalog << R"({"entries": [)";
    // The comma is left out before the entry that starts with 'N', which works because "None"
    // comes first and is the only such name. A new rarity starting with N would need another test
    // for the first entry.
    for (const char* rarity : {"None", "Common", "Uncommon", "Rare"})
      catalog << (rarity[0] == 'N' ? "" : ", ") << R"({"address": "Materials/RodParts/)" << rarity << R"(", "type": "material"})";
    catalog << "]}";
    // Closed before Initialize so that the buffered text is on disk when the folder is read.
    catalog.close();
    platform::assets::Addressables::Initialize(folder.Path());
    // The sink holds a raw this, so TearDown must replace it before the fixture goes away.
    platform::async::SetErrorSink([this](const std::exception_ptr& error) { unhandled.push_back(error); });
    // Two items per list, fewer than the default of four guaranteed cards, so that a test needs
    // only three lines to run past the end.
    view = BuildShopChestContents(nullptr, {2, 2, 2});
    // Passing true includes inactive items, so those hidden at the start also get their
    // dependencies before the first update.
    for (const auto& item : view->gameObject().GetComponentsInChildren<ChestItem>(true))
      item->Construct(localisation, sprites, materials);
  }
  // The order matters: pending pictures are released, two frames let the waiting updates finish
  // while the view still exists, then the view goes. The sink is cleared last, so errors raised
  // during these steps still reach a live vector.
  void TearDown() override {
    sprites->FinishAll();
    frames.Step(2);
    view.reset();
    platform::async::SetErrorSink({});
  }
  static bool Shown(const std::shared_ptr<ChestItem>& item) { return item->gameObject().activeSelf(); }
  void Settle() { frames.Step(2); }

  // The members below build on each other in this order. The scoped preferences, for one, are in
  // place before the storage-backed localisation provider is constructed.
  platform::test_data::TempFolder folder{"chest_contents"};
  engine::FrameDriver frames;
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation =
      std::make_shared<services::localisation::LocalisationDataProvider>(
          nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
  // Records every request in order and does not clear the list on FinishAll, so tests that update
  // twice compare against an earlier size.
  std::shared_ptr<ControlledChestSprites> sprites = std::make_shared<ControlledChestSprites>();
  std::shared_ptr<da::AddressablesRodPartsRarityMaterialFactory> materials =
      std::make_shared<da::AddressablesRodPartsRarityMaterialFactory>(nullptr, nullptr);
  std::vector<std::exception_ptr> unhandled;
  std::shared_ptr<ShopChestContentsController> view;
};

TEST_F(ShopChestContentsTest, TheEmptySummaryHidesEveryItemAndTheCardsContainer) {
  // Switched on beforehand so that finding it inactive afterwards shows that the update hid it.
  view->_guaranteedCardsContainer->SetActive(true);
  ModelUpdaterUtils::ShowAndUpdate(*view, ChestContentModel());
  for (const auto& item : view->gameObject().GetComponentsInChildren<ChestItem>(true)) EXPECT_FALSE(Shown(item));
  EXPECT_FALSE(view->_guaranteedCardsContainer->activeSelf());
  for (const auto& row : view->_rows) EXPECT_FALSE(row->gameObject().activeSelf());
  EXPECT_TRUE(sprites->requests.empty());
}

TEST_F(ShopChestContentsTest, LinesBeyondTheItemsAreNotShown) {
  const auto part = [](ItemType kind, int32_t amount) {
    return Exactly(Icon::TotalRodParts, amount, ItemRarity::None, ItemTypeItemId(kind, 0));
  };
  const auto card = Exactly(Icon::CardsByRarity, 2, ItemRarity::Rare);
  // Fills both card items first. The second update brings one card, so the second item has to go
  // from shown to hidden instead of merely staying hidden.
  ModelUpdaterUtils::ShowAndUpdate(*view, ChestContentModel(ChestItemData(), {}, ChestItemData(), ChestItemData(),
                                                            ChestItemData(), {card, card}, {}));
  ASSERT_TRUE(Shown(view->_guaranteedCardsItems[1]));
  sprites->FinishAll();
  Settle();
  // Later indexes are counted from here, since the first update's requests stay in the list.
  const size_t earlier = sprites->requests.size();
  // Three part lines meet two part items: the reel and pole parts are shown and the line part is
  // dropped.
  ModelUpdaterUtils::ShowAndUpdate(
      *view, ChestContentModel(ChestItemData(), {part(ItemType::ReelRodPart, 1), part(ItemType::PoleRodPart, 2), part(ItemType::LineRodPart, 3)},
                               ChestItemData(), ChestItemData(), ChestItemData(), {Exactly(Icon::CardsByRarity, 2, ItemRarity::Rare)}, {}));
  ASSERT_EQ(view->_totalRodPartsItems.size(), 2u);
  EXPECT_TRUE(Shown(view->_totalRodPartsItems[0]));
  EXPECT_TRUE(Shown(view->_totalRodPartsItems[1]));
  EXPECT_EQ(view->_totalRodPartsItems[1]->_amountText->text(), "x2");
  // Only the two shown parts and the one card asked for a picture.
  ASSERT_EQ(sprites->requests.size() - earlier, 3u);
  // Requests follow the order of display, so the one after the reel part belongs to the pole part.
  EXPECT_EQ(sprites->requests[earlier + 1].key.ItemType, ItemTypeItemId(ItemType::PoleRodPart, 0));
  EXPECT_TRUE(view->_guaranteedCardsContainer->activeSelf());
  EXPECT_TRUE(Shown(view->_guaranteedCardsItems[0]));
  EXPECT_FALSE(Shown(view->_guaranteedCardsItems[1])) << "an item past the lines hides";
  EXPECT_FALSE(view->_rows[1]->gameObject().activeSelf()) << "the currencies row has nothing to show";
  EXPECT_TRUE(view->_rows[0]->gameObject().activeSelf());
  // Row 3 holds the booster items, and this model has no boosters.
  EXPECT_FALSE(view->_rows[3]->gameObject().activeSelf());
}

// An item hides when its whole range is zero, not when only the minimum is: soft 0-5 shows and
// hard 0-0 does not. Currency ranges read "0-5", without the "x" that card and rod amounts carry.
TEST_F(ShopChestContentsTest, RangesAndNothing) {
  ModelUpdaterUtils::ShowAndUpdate(*view, ChestContentModel(Exactly(Icon::TotalCards, 4), {}, Line(Icon::TotalRods, {1, 3}),
                                                            Soft(0, 5), Hard(0, 0), {}, {}));
  EXPECT_EQ(view->_softCurrencyItem->_amountText->text(), "0-5");
  EXPECT_TRUE(Shown(view->_softCurrencyItem));
  EXPECT_FALSE(Shown(view->_hardCurrencyItem));
  EXPECT_EQ(view->_totalCardsItem->_amountText->text(), "x4");
  EXPECT_EQ(view->_totalRodsItem->_amountText->text(), "x1-x3");
  EXPECT_EQ(sprites->requests.front().key, (da::ChestInfoSpriteKey{Icon::TotalCards, ItemRarity::None, {}}));
}

TEST_F(ShopChestContentsTest, AGuaranteedRodPartLineShowsItsRarityBackground) {
  const auto line = Exactly(Icon::RodParts, 5, ItemRarity::Rare);
  // Updates a single item directly, without the controller, so exactly one picture is requested.
  auto& item = *view->_guaranteedCardsItems[0];
  ModelUpdaterUtils::ShowAndUpdate(item, line);
  ASSERT_EQ(sprites->requests.size(), 1u);
  // The provider chooses the picture of a rarity without a part kind.
  EXPECT_EQ(sprites->requests[0].key, (da::ChestInfoSpriteKey{Icon::RodParts, ItemRarity::Rare, ItemTypeItemId{}}));
  sprites->FinishAll();
  // Waits for the picture because the background is set only after it has arrived. The limit of 10
  // keeps a picture that does not come from hanging the test.
  frames.StepUntil([&] { return item._icon->sprite() != nullptr; }, 10);
  EXPECT_TRUE(item._rodPartsBackground->gameObject().activeSelf());
  ASSERT_NE(item._rodPartsBackground->material, nullptr);
  EXPECT_EQ(item._rodPartsBackground->material, materials->Create(ItemRarity::Rare));

  // Another kind of line turns the background off again.
  ModelUpdaterUtils::ShowAndUpdate(item, Exactly(Icon::CardsByRarity, 1, ItemRarity::Common));
  sprites->FinishAll();
  // If the limit runs out, this wait just returns; the expectation after it is what reports the
  // failure.
  frames.StepUntil([&] { return !item._rodPartsBackground->gameObject().activeSelf(); }, 10);
  EXPECT_FALSE(item._rodPartsBackground->gameObject().activeSelf());
}

// Fixes the order of an item's update: the amount is written before the picture is awaited, the
// icon and background after it. A failed load therefore leaves the new "x7" next to the old
// picture.
TEST_F(ShopChestContentsTest, AFailedPictureEndsTheUpdateAfterTheAmountAsAnUnhandledError) {
  auto& item = *view->_guaranteedCardsItems[0];
  ModelUpdaterUtils::ShowAndUpdate(item, Exactly(Icon::CardsByRarity, 1, ItemRarity::Common));
  sprites->FinishAll();
  frames.StepUntil([&] { return item._icon->sprite() != nullptr; }, 10);
  const auto before = item._icon->sprite();
  ASSERT_NE(before, nullptr);

  // A rod part line would turn the background on if it completed, so finding it off at the end
  // shows that the update stopped at the picture.
  ModelUpdaterUtils::ShowAndUpdate(item, Exactly(Icon::RodParts, 7, ItemRarity::Rare));
  sprites->Fail(1);
  frames.StepUntil([&] { return !unhandled.empty(); }, 10);
  // Guards the front() below, which is undefined on an empty vector.
  ASSERT_EQ(unhandled.size(), 1u);
  EXPECT_THROW(std::rethrow_exception(unhandled.front()), platform::KeyNotFoundException);
  EXPECT_EQ(item._amountText->text(), "x7");
  EXPECT_EQ(item._icon->sprite(), before) << "the icon keeps its picture";
  EXPECT_FALSE(item._rodPartsBackground->gameObject().activeSelf()) << "the background keeps its state";
  EXPECT_TRUE(Shown(view->_guaranteedCardsItems[0]));
}

// A count missing from the JSON falls back to its default, so the view built here gets 1 part
// item, 4 card items and 5 booster items. Negative numbers and numbers written as strings are
// rejected with FormatException.
TEST(ShopChestContentsLayoutTest, DesignerCounts) {
  EXPECT_EQ(ShopChestContentsLayout::FromJson(json::object()).GuaranteedCardsItems, 4);
  const auto layout = ShopChestContentsLayout::FromJson({{"_totalRodPartsItems", 1}, {"_boostersItems", 5}});
  EXPECT_EQ(layout.TotalRodPartsItems, 1);
  EXPECT_EQ(layout.BoostersItems, 5);
  EXPECT_THROW(ShopChestContentsLayout::FromJson({{"_boostersItems", -1}}), platform::FormatException);
  EXPECT_THROW(ShopChestContentsLayout::FromJson({{"_boostersItems", "3"}}), platform::FormatException);
  const auto view = BuildShopChestContents(nullptr, layout);
  EXPECT_EQ(view->_totalRodPartsItems.size(), 1u);
  EXPECT_EQ(view->_guaranteedCardsItems.size(), 4u);
  EXPECT_EQ(view->_boostersItems.size(), 5u);
}

// Instantiating must redirect the controller's references to the copied objects. A reference still
// pointing at the original would make the copy's controller update items of the template.
TEST(ShopChestContentsLayoutTest, ACopyOfTheTemplateShowsOnItsOwnItems) {
  const auto original = MakeShopChestContentsTemplate();
  const auto copy = engine::Instantiate(*original);
  const auto view = copy->GetComponentInChildren<ShopChestContentsController>(true);
  ASSERT_NE(view, nullptr);
  const auto items = copy->GetComponentsInChildren<ChestItem>(true);
  // Compares pointers, so an equal-looking item of the original does not count as the copy's own.
  const auto ownItem = [&items](const std::shared_ptr<ChestItem>& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
  };
  EXPECT_TRUE(ownItem(view->_totalCardsItem));
  EXPECT_TRUE(ownItem(view->_hardCurrencyItem));
  ASSERT_EQ(view->_totalRodPartsItems.size(), 3u);
  EXPECT_TRUE(ownItem(view->_totalRodPartsItems[2]));
  EXPECT_TRUE(ownItem(view->_boostersItems[0]));
  // The row and the controller list the same booster separately, and both references must lead to
  // one object in the copy.
  EXPECT_EQ(&view->_rows[3]->_items[0]->gameObject(), &view->_boostersItems[0]->gameObject());
  EXPECT_TRUE(view->_guaranteedCardsContainer->transform().IsChildOf(copy->transform()));
  EXPECT_EQ(&view->_totalCardsItem->_amountText->gameObject().transform().parent()->gameObject(),
            &view->_totalCardsItem->gameObject());
}

}  // namespace
}  // namespace game::ui
