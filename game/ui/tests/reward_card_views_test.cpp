// The reward card views made from their templates: what each shows of its
// card, the pictures and materials they ask for, and the level-up card's
// count text.
#include <gtest/gtest.h>

#include <fstream>

#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/ui/cards/reward_card_templates.h"
#include "game/ui/cards/reward_card_views.h"
#include "platform/assets/addressables.h"
#include "platform/async/error_sink.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/testing/temp_folder.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
namespace di = platform::di;
namespace da = services::dynamic_assets;
using services::balancing::testing::Rows;
using player_state::SimpleCardData;
using player_state::SimpleCardType;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;

// Every test runs on a small world built on disk and in the container: SetUp writes balancing
// rows, atlases and a catalog, then binds the services the cards resolve. A test makes its card
// through Card or Loaded, which step frames until the template is in, and uses Settle for pictures
// that arrive later.
class RewardCardsTest : public services::balancing::testing::BalancingTest {
 protected:
  void SetUp() override {
    BalancingTest::SetUp();
    // Rarity 3 alone is called "Rare" here. A rod part read with rarity 1 or 2 would lead to
    // "Common", for which the catalog below has no material, so the background check further down
    // depends on this row.
    Load({{"BoosterGSI", Rows({{"1", {{"Name", {{"EN", "Heavy Bait"}}}, {"SpriteId", "booster_one"}}}})},
          {"RarityGSI", Rows({{"1", {{"Rarity", "Common"}}}, {"2", {{"Rarity", "Common"}}}, {"3", {{"Rarity", "Rare"}}}})}});
    const auto facade = Facade();
    appEvents_->OnStorageSynced.Trigger();
    // Collects the errors of tasks that nobody awaits; the tests expect the list to be empty at
    // their end. The lambda holds this, so TearDown has to take it out again before the fixture
    // dies.
    platform::async::SetErrorSink([this](const std::exception_ptr& error) { unhandled.push_back(error); });

    const auto root = folder.Path();
    // Writes a one-sprite atlas file: for "soft" the text is {"sprites": {"soft": {"width": 64,
    // "height": 64}}}. The stream is a temporary, so the file is closed and complete when the
    // statement ends.
    const auto atlas = [&root](const std::string& file, const std::string& sprite) {
      std::ofstream(root / file) << R"({"sprites": {")" << sprite << R"(": {"width": 64, "height": 64}}})";
    };
    atlas("currencies.json", "soft");
    atlas("boosters.json", "booster_one");
    atlas("rod_parts.json", "rod_part_power_icon");
    // Links each address to its file or kind. "Missing.prefab" must stay out of this list, because
    // the last test needs a template that cannot be found.
    std::ofstream(root / "catalog.json") << R"({"entries": [
        {"address": "Sprites/Currencies", "type": "spriteatlas", "file": "currencies.json"},
        {"address": "Sprites/Boosters", "type": "spriteatlas", "file": "boosters.json"},
        {"address": "Sprites/RodPartsBig", "type": "spriteatlas", "file": "rod_parts.json"},
        {"address": "Materials/SimpleRodCards/Rare", "type": "material"},
        {"address": "SimpleCard.prefab", "type": "template"},
        {"address": "SoftCurrencyCard.prefab", "type": "template"},
        {"address": "BoosterCard.prefab", "type": "template"},
        {"address": "RodPartCard.prefab", "type": "template"},
        {"address": "LevelUpRewardCard.prefab", "type": "template"}]})";
    platform::assets::Addressables::Initialize(root);
    RegisterRewardCardTemplates();

    // Both sprite providers share this one loader. The item provider gets nothing but the atlases,
    // so these tests ask it for currency pictures only.
    const auto atlases = std::make_shared<da::LowercaseSpriteAtlasRepositoryLoader>();
    container->Bind<da::SimpleCardSpriteProvider>().FromInstance(std::make_shared<da::SimpleCardSpriteProvider>(atlases));
    container->Bind<da::ItemSpriteProvider>().FromInstance(
        std::make_shared<da::ItemSpriteProvider>(atlases, nullptr, nullptr, nullptr));
    container->Bind<da::AddressableSimpleRodCardsRarityMaterialFactory>().FromInstance(
        std::make_shared<da::AddressableSimpleRodCardsRarityMaterialFactory>(nullptr, nullptr));
    // The same facade object is bound under its rarity interface; the cast shares ownership, so
    // the container keeps it alive after SetUp returns.
    container->Bind<services::balancing::IRarityBalancingProvider>().FromInstance(
        std::static_pointer_cast<services::balancing::IRarityBalancingProvider>(facade));
  }
  void TearDown() override {
    // Goes first, so that an error reported during the base teardown no longer reaches this
    // fixture's list.
    platform::async::SetErrorSink({});
    BalancingTest::TearDown();
  }

  // Gives the factory at most 200 frames to finish loading and hands it back either way. It does
  // not fail by itself, which lets a test look at a factory whose template is missing.
  template <class TFactory>
  std::shared_ptr<TFactory> Loaded(std::shared_ptr<TFactory> factory) {
    frames.StepUntil([&] { return factory->InitTask().IsCompleted(); }, 200);
    return factory;
  }
  template <class T>
  std::shared_ptr<T> Card(const std::string& address) {
    return Loaded(std::make_shared<BaseCardFactory<T>>(address, *container))->Create();
  }
  // The atlas and the material loads finish on the worker pool.
  void Settle(const std::function<bool()>& done) {
    // The limit is wall-clock time because worker threads do not keep pace with frames: 1000 quick
    // frames can pass before a file is read, so batches repeat for up to 30 seconds. Running out
    // of time is silent; the expectations after the call report it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < deadline) frames.StepUntil(done, 1000);
  }
  // A missing image or sprite gives an empty name, so a comparison fails with a readable message
  // where a null pointer would crash the run.
  static std::string SpriteName(const std::shared_ptr<platform::ui::Image>& image) {
    return image && image->sprite() ? image->sprite()->name() : "";
  }

  // Members are destroyed in reverse order, so the folder outlives the container, the frame driver
  // and the log capture declared after it.
  platform::test_data::TempFolder folder{"reward_cards"};
  engine::FrameDriver frames;
  engine::ScopedLogCapture log;
  std::shared_ptr<di::DiContainer> container = std::make_shared<di::DiContainer>("reward cards");
  std::vector<std::exception_ptr> unhandled;
};

TEST_F(RewardCardsTest, EachSimpleCardShowsItsAmountAndAsksForItsPicture) {
  // The booster's name waits for its picture (its atlas is not loaded yet).
  const auto booster = Card<BoosterCardController>("BoosterCard.prefab");
  booster->SetData({SimpleCardType::Booster, 1, 3});
  EXPECT_EQ(booster->_boosterName->text(), "");
  // Waits for the name and not for the picture. Finding the icon's sprite already set afterwards
  // shows that the picture comes no later than the name.
  Settle([&] { return !booster->_boosterName->text().empty(); });
  EXPECT_EQ(SpriteName(booster->_icon), "booster_one");
  EXPECT_EQ(booster->_boosterName->text(), "Heavy Bait");
  struct Row {
    const char* address;
    SimpleCardData data;
    const char* amount;
  };
  // Currencies show the bare number, boosters and rod parts put an "x" before it: 250 becomes
  // "250", 3 becomes "x3".
  const Row rows[] = {{"SimpleCard.prefab", {SimpleCardType::HardCurrency, 2, 30}, "30"},
                      {"SoftCurrencyCard.prefab", {SimpleCardType::SoftCurrency, 1, 250}, "250"},
                      {"BoosterCard.prefab", {SimpleCardType::Booster, 1, 3}, "x3"},
                      {"RodPartCard.prefab", {SimpleCardType::RodPart, 2003, 4}, "x4"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.address);
    // The card type is a template argument and must be chosen by hand from the address; the base
    // pointer lets the checks below serve all the rows.
    std::shared_ptr<SimpleCardController> card;
    if (std::string(row.address) == "BoosterCard.prefab")
      card = Card<BoosterCardController>(row.address);
    else if (std::string(row.address) == "RodPartCard.prefab")
      card = Card<RodPartCardController>(row.address);
    else
      card = Card<SimpleCardController>(row.address);
    // Switched off first, so that finding it active later proves SetData turned it on.
    card->_amountText->gameObject().SetActive(false);
    card->SetData(row.data);
    EXPECT_EQ(card->Data, row.data);
    EXPECT_EQ(card->_amountText->text(), row.amount);
    EXPECT_TRUE(card->_amountText->gameObject().activeSelf());
    // Changes the card's own copy of the data and asks for a redraw. No amount in the table ends
    // in 8, so a text left over from SetData would fail, while both "8" and "x8" pass.
    card->Data.CardAmount = 8;
    card->UpdateVisualsFromInternalData();
    EXPECT_TRUE(card->_amountText->text().ends_with("8"));
  }

  // Without an icon the name comes at once.
  const auto bare = Card<BoosterCardController>("BoosterCard.prefab");
  bare->_icon = nullptr;
  bare->SetData({SimpleCardType::Booster, 1, 1});
  EXPECT_EQ(bare->_boosterName->text(), "Heavy Bait");

  // A pole part of rarity 3: the rare background, then the pole picture.
  const auto part = Card<RodPartCardController>("RodPartCard.prefab");
  part->SetData({SimpleCardType::RodPart, 2003, 4});
  // The material is expected straight after SetData, without Settle, while the picture has to be
  // waited for. The assertion stops here on null because the next line dereferences it.
  ASSERT_NE(part->_background->material, nullptr);
  EXPECT_EQ(part->_background->material->name(), "Materials/SimpleRodCards/Rare");
  Settle([&] { return part->_icon->sprite() != nullptr; });
  EXPECT_EQ(SpriteName(part->_icon), "rod_part_power_icon");
  EXPECT_TRUE(unhandled.empty());
}

TEST_F(RewardCardsTest, ACardFillsItsParentAndGoesBackToItsOwnLayout) {
  const auto card = Card<SimpleCardController>("SimpleCard.prefab");
  const auto rect = card->GetComponent<engine::RectTransform>();
  // Pivot and size differ from what FixRect sets, so the way there and the way back both show.
  rect->SetPivot({0.2f, 0.8f});
  rect->SetSizeDelta({120, 80});
  // Asked after the card's own layout is set and before FixRect changes it: the layout to return
  // to is tied to this call, as the end of the test shows.
  ASSERT_EQ(card->RectTransform(), rect);
  card->FixRect();
  EXPECT_EQ(rect->pivot(), (engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(rect->anchorMin(), (engine::Vector2{0, 0}));
  EXPECT_EQ(rect->anchorMax(), (engine::Vector2{1, 1}));
  // With anchors at opposite corners, a size delta of zero means exactly the parent's size: in a
  // parent 300 wide the card is 300 wide.
  EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{0, 0}));
  card->ResetToDefault();
  EXPECT_EQ(rect->pivot(), (engine::Vector2{0.2f, 0.8f}));
  EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{120, 80}));

  // A card never asked for its rectangle has nothing to go back to.
  const auto other = Card<SimpleCardController>("SimpleCard.prefab");
  other->GetComponent<engine::RectTransform>()->SetPivot({1, 1});
  other->ResetToDefault();
  EXPECT_EQ(other->GetComponent<engine::RectTransform>()->pivot(), (engine::Vector2{1, 1}));
}

TEST_F(RewardCardsTest, TheLevelUpCardTakesItsItemsPictureAndWritesItsCountThroughItsFormat) {
  const auto factory =
      Loaded(std::make_shared<LevelUpRewardCardIFactory>("LevelUpRewardCard.prefab", *container, container->Resolve<da::ItemSpriteProvider>()));
  const auto card = factory->Create(ItemTypeItemId(ItemType::Currency, 1));
  Settle([&] { return card->_icon->sprite() != nullptr; });
  EXPECT_EQ(SpriteName(card->_icon), "soft");
  // The picture alone does not show the card; it stays hidden until UpdateModel brings a count.
  EXPECT_FALSE(card->gameObject().activeSelf());
  EXPECT_EQ(card->IconTransform(), card->_icon->GetComponent<engine::RectTransform>());

  card->UpdateModel(5);
  EXPECT_TRUE(card->gameObject().activeSelf());
  EXPECT_EQ(card->_countText->text(), "5");
  // The new format is applied at once to the count already held, so 5 turns into "x5" without
  // another UpdateModel.
  card->SetCountTextFormat("x{0}");
  EXPECT_EQ(card->_countText->text(), "x5");
  // A new picture puts the plain format back, and a title when given.
  card->Setup(platform::async::Task<std::shared_ptr<engine::Sprite>>::FromResult(nullptr), std::string("Coins"));
  EXPECT_EQ(card->_titleText->text(), "Coins");
  card->UpdateModel(7);
  EXPECT_EQ(card->_countText->text(), "7");

  // Without its template the factory refuses, for an item too.
  const auto missing =
      Loaded(std::make_shared<LevelUpRewardCardIFactory>("Missing.prefab", *container, container->Resolve<da::ItemSpriteProvider>()));
  bool logged = false;
  // Looks through all the error lines, since others may be logged too, and compares only the
  // beginning so that details may follow the address.
  for (const auto& line : log->Texts(engine::LogType::Error)) logged |= line.starts_with("Error while loading card:Missing.prefab");
  EXPECT_TRUE(logged);
  // Written as try and catch because the message is compared as well as the type; the failure line
  // is reached only when Create returns a card.
  try {
    missing->Create(ItemTypeItemId(ItemType::Currency, 1));
    ADD_FAILURE() << "a card was made";
  } catch (const platform::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "Attempt to create card controller to early");
  }
  EXPECT_TRUE(unhandled.empty());
}

}  // namespace
}  // namespace game::ui
