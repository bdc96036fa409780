// The base booster slot over a real booster table and real atlases: which
// slots show, which picture a slot asks for, and the effect texts.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/booster_slot_views.h"
#include "game/ui/rewards_claim/boosters_panel.h"
#include "platform/assets/addressables.h"
#include "platform/engine/frame_driver.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"
#include "platform/testing/temp_folder.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
namespace da = services::dynamic_assets;
namespace loc = services::localisation;
using services::balancing::testing::Rows;
using player_state::BoosterData;
using player_state::BoosterDataWriter;
using BoosterType = ::Common::Base::Types::Enums::BoosterTypeEnum;

// Opens the effect text to the test.
class ProbeSlot final : public BaseBoosterSlotViewController {
 public:
  using BaseBoosterSlotViewController::GetEffectValue;
};

// Call LoadBoosters before building a slot: the facade pointer is null until then. Sprites and
// texts come from members made with the fixture, so the booster table is the main thing a test
// varies.
class BoosterSlotTest : public services::balancing::testing::BalancingTest {
 protected:
  // The base set-up runs first, then the files are written, and Initialize comes last because it
  // is given the folder whose catalog names the other two files.
  void SetUp() override {
    BalancingTest::SetUp();
    const auto root = folder.Path();
    // The lit and the grey picture differ in size only.
    std::ofstream(root / "small.json") << R"({"sprites": {"weight": {"width": 32, "height": 32}}})";
    std::ofstream(root / "grey.json") << R"({"sprites": {"weight": {"width": 16, "height": 16}}})";
    // Each stream is a temporary that closes at the end of its statement, so the text is written
    // out before the folder is read.
    std::ofstream(root / "catalog.json") << R"({"entries": [
        {"address": "Sprites/BoostersSmall", "type": "spriteatlas", "file": "small.json"},
        {"address": "Sprites/BoostersGrey", "type": "spriteatlas", "file": "grey.json"}]})";
    platform::assets::Addressables::Initialize(root);
  }

  void LoadBoosters(const nlohmann::json& rows) {
    Load({{"BoosterGSI", rows}});
    facade = Facade();
    appEvents_->OnStorageSynced.Trigger();
  }
  std::shared_ptr<ProbeSlot> Slot() {
    auto slot = engine::GameObject::Create("Slot")->AddComponent<ProbeSlot>();
    slot->_icon = slot->gameObject().AddComponent<platform::ui::Image>();
    slot->Construct(sprites, localisation, facade);
    return slot;
  }
  // With `activated` false the available-at value stays as the constructor left it, and the tests
  // expect the base slot's grey picture; with true it is the largest signed 32-bit number, and
  // they expect the lit one.
  static BoosterData Booster(BoosterType type, bool activated) {
    BoosterData data("", type, 1);
    BoosterDataWriter::SetAmount(data, 2);
    if (activated) BoosterDataWriter::SetAvailableAt(data, 2147483647);
    return data;
  }
  // The atlases load on the worker pool.
  void Settle(const std::function<bool()>& done) {
    // Running out of time is not reported here. The loop just ends, so callers check the sprite
    // again with ASSERT_NE before they read its size.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < deadline) frames.StepUntil(done, 1000);
  }

  platform::test_data::TempFolder folder{"booster_slots"};
  engine::FrameDriver frames;
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  std::shared_ptr<services::balancing::GameBalancingProvider> facade;
  std::shared_ptr<da::BoosterSpriteProvider> sprites =
      std::make_shared<da::BoosterSpriteProvider>(std::make_shared<da::LowercaseSpriteAtlasRepositoryLoader>());
  std::shared_ptr<loc::LocalisationDataProvider> localisation = std::make_shared<loc::LocalisationDataProvider>(
      nullptr, std::make_shared<loc::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
};

TEST_F(BoosterSlotTest, ShowsOnlyTypesWithARowAndLightsTheActivatedOne) {
  LoadBoosters(Rows({{"1", {{"Type", "Weight"}, {"EffectValue", 1.1}}}, {"2", {{"Type", "Chance"}, {"EffectValue", 1.2}}}}));
  const auto slot = Slot();

  // Luck has no row, so even an activated Luck booster hides the slot and leaves the icon empty.
  slot->SetData(Booster(BoosterType::Luck, true));
  EXPECT_FALSE(slot->gameObject().activeSelf());
  EXPECT_EQ(slot->_icon->sprite(), nullptr);

  struct Case {
    bool activated;
    float width;
  };
  // Lit, grey, lit again: the third pass shows that the choice follows the booster given last and
  // does not stick at grey.
  for (const Case c : {Case{true, 32}, Case{false, 16}, Case{true, 32}}) {
    SCOPED_TRACE(c.activated);
    // Clearing the icon gives the wait a meaning: a sprite left from the previous pass would end
    // Settle at once, and its old width would be compared.
    slot->_icon->SetSprite(nullptr);
    slot->SetData(Booster(BoosterType::Weight, c.activated));
    EXPECT_TRUE(slot->gameObject().activeSelf());
    Settle([&] { return slot->_icon->sprite() != nullptr; });
    ASSERT_NE(slot->_icon->sprite(), nullptr);
    EXPECT_EQ(slot->_icon->sprite()->size().x, c.width);
  }
}

// A row of another type stands between the two Weight rows, so the repeat is found across the
// table, not just between neighbours. It is refused in Construct, before any booster is given.
TEST_F(BoosterSlotTest, TwoRowsOfOneTypeRefuseTheSlot) {
  LoadBoosters(Rows({{"1", {{"Type", "Weight"}}}, {"2", {{"Type", "Chance"}}}, {"3", {{"Type", "Weight"}}}}));
  auto slot = engine::GameObject::Create("Slot")->AddComponent<ProbeSlot>();
  EXPECT_THROW(slot->Construct(sprites, localisation, facade), platform::ArgumentException);
}

// Weight and Speed show the gain over 1 as a signed percentage: 1.125 gives 12.5, a tie that goes
// to the even 12, and 1.375 gives 37.5, which goes to 38. Rounding halves up would print +13%, so
// the Weight row is the one that tells the two rules apart. These fractions are exact in binary,
// so the ties are true ties.
TEST_F(BoosterSlotTest, EffectTextsRoundHalvesToEven) {
  LoadBoosters(Rows({{"1", {{"Type", "Weight"}, {"EffectValue", 1.125}}},
                     {"2", {{"Type", "Chance"}, {"EffectValue", 1.25}}},
                     {"3", {{"Type", "Speed"}, {"EffectValue", 1.375}}},
                     {"4", {{"Type", "Sonar"}, {"EffectValue", 3.0}}}}));
  const auto slot = Slot();
  struct Case {
    BoosterType type;
    const char* text;
  };
  // Chance shows the whole factor, 1.25 as 125%, with no sign. Sonar shows a word in place of its
  // 3.0. Luck has no row and gives an empty text, not an error.
  const Case cases[] = {{BoosterType::Sonar, "active"},
                        {BoosterType::Chance, "125%"},
                        {BoosterType::Weight, "+12%"},
                        {BoosterType::Speed, "+38%"},
                        {BoosterType::Luck, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(slot->GetEffectValue(c.type), c.text);
  }
}

// The claim panel's slots always draw the lit picture and the player's
// amount, and only for kinds the table has.
TEST_F(BoosterSlotTest, TheClaimPanelFillsTheSlotsOfKindsWithARowWithTheLitPictureAndTheAmount) {
  LoadBoosters(Rows({{"1", {{"Type", "Weight"}, {"EffectValue", 1.1}}}}));
  auto panel = engine::GameObject::Create("Panel");
  auto holder = panel->AddComponent<BoostersPanelSlotsHolder>();
  const auto slot = [&](const char* name) {
    auto view = engine::GameObject::Create(name, &panel->transform())->AddComponent<BoostersSlotView>();
    view->_icon = view->gameObject().AddComponent<platform::ui::Image>();
    view->_amountText = view->gameObject().AddComponent<platform::ui::Text>();
    view->Construct(sprites, localisation, facade);
    return view;
  };
  holder->_weight = slot("Weight");
  holder->_luck = slot("Luck");
  auto updater = panel->AddComponent<BoostersPanelUpdater>();
  updater->_slotsHolder = holder;
  // This booster is not activated, so a base slot would ask for the grey picture; a width of 16
  // below would mean the panel followed that rule.
  auto weight = std::make_shared<BoosterData>(Booster(BoosterType::Weight, false));
  BoosterDataWriter::SetAmount(*weight, 14);
  updater->UpdateData({weight, std::make_shared<BoosterData>(Booster(BoosterType::Luck, true))});
  EXPECT_FALSE(holder->_luck->gameObject().activeSelf()) << "no row of its kind";
  ASSERT_TRUE(holder->_weight->gameObject().activeSelf());
  Settle([&] { return holder->_weight->_icon->sprite() != nullptr; });
  ASSERT_NE(holder->_weight->_icon->sprite(), nullptr);
  EXPECT_EQ(holder->_weight->_icon->sprite()->size().x, 32) << "the lit picture, though the booster is off";
  EXPECT_EQ(holder->_weight->_amountText->text(), "14");
  // Luck's booster has an amount of 2, but the text of a slot without a row stays unwritten.
  EXPECT_EQ(holder->_luck->_amountText->text(), "");
}

}  // namespace
}  // namespace game::ui
