/*
 * Builds the world the provider tests run in: fake balancing tables, a scripted catalogue, item
 * constants and a captured logger. The constructor wires the objects together, and SetUp then
 * registers asset classes, initialises the catalogue, fills the tables and announces the data
 * through an event. The log writer is installed last, and TearDown removes it before the base
 * fixture is taken down.
 */
#include "game/services/dynamic_assets/tests/asset_providers_fixture.h"

#include <typeinfo>

#include "game/player_state/item_consts.h"
#include "game/services/audio/audio_object.h"
#include "libs/foundation/log.h"
#include "platform/testing/fixture.h"

namespace game::services::dynamic_assets::testing {

using platform::assets::Addressables;
using balancing::testing::Rows;
using nlohmann::json;

LureCards::LureCards(std::shared_ptr<player_state::ItemConsts> items) : items_(std::move(items)) {}

// With location name "location_1" and fish 7, a lure gives sprite "lure_7" in
// "location_1LureTextures.spriteatlas", and a rod gives "rod_7" in the same atlas. A location
// without a name adds an empty prefix. The id is narrowed to 16 bits, so it must fit that range.
BaseSpriteLoadData LureCards::GetData(int32_t locationId, int32_t fishId, bool isLure) const {
  return BaseSpriteLoadData(items_->GetLocationName(static_cast<int16_t>(locationId)).value_or("") + "LureTextures.spriteatlas",
                            (isLure ? "lure_" : "rod_") + std::to_string(fishId));
}

// Members are initialised in the order the class declares them, so `balancing_` must stay declared
// above `items`, which takes it. `appEvents_` is not initialised here and comes from the base
// fixture.
ProvidersTest::ProvidersTest()
    : warnings_(std::make_shared<Orvendal::Logger::CapturingLogWriter>()),
      balancing_(std::make_shared<player_state::testing::FakeGameBalancingProvider>()),
      items(std::make_shared<player_state::ItemConsts>(appEvents_, balancing_)),
      atlases(std::make_shared<LowercaseSpriteAtlasRepositoryLoader>()) {}

ProvidersTest::~ProvidersTest() = default;

void ProvidersTest::SetUp() {
  BalancingTest::SetUp();
  RegisterAssetPackClasses();
  audio::RegisterAudioAssetClasses();
  // Classes whose loads succeed with nothing of the asked type.
  Addressables::RegisterAssetClass("HollowMaterial", typeid(Material), [](const std::string& a, const json&) {
    return std::make_shared<Sprite>(a, platform::engine::Vector2{});
  });
  Addressables::RegisterAssetClass("HollowAudio", typeid(AudioObject), [](const std::string& a, const json&) {
    return std::make_shared<Sprite>(a, platform::engine::Vector2{});
  });
  Addressables::RegisterTemplate("Assets/DynamicAssets/Rods/rod_five.prefab",
                                 [](const json&) { return GameObject::CreateTemplate("rod_five"); });
  Addressables::Initialize(platform::test_data::Fixture("providers"));
  // Rows are matched to the fakes below: card 1 is lure item 7 and card 2 is rod item 5. Chests 1
  // to 3 share one sprite id, and location 3 breaks the naming pattern of the other two, so a test
  // can tell a table lookup from a name built from the id.
  Load({{"CardGSI", Rows({{"1", {{"CardType", "Lure"}, {"ItemId", 7}}},
                          {"2", {{"CardType", "Rod"}, {"ItemId", 5}}},
                          {"3", {{"CardType", "None"}, {"ItemId", 1}}}})},
        {"ChestGSI", Rows({{"1", {{"SpriteId", "chest_b"}}}, {"2", {{"SpriteId", "chest_b"}}}, {"3", {{"SpriteId", "chest_b"}}},
                           {"4", {{"SpriteId", "chest_a"}}}})},
        {"BoosterGSI", Rows({{"1", {{"SpriteId", "booster_1"}}}, {"2", {{"SpriteId", "booster_2"}}}, {"3", {{"SpriteId", "booster_3"}}}})},
        {"LocationGSI", Rows({{"1", {{"SpriteId", "location_1"}}}, {"2", {{"SpriteId", "location_2"}}},
                              {"3", {{"SpriteId", "area_three"}}}})}});
  balancing_->AddFish(7, 1);
  balancing_->AddRod(5, {1}, "rod_five");
  balancing_->areas[1] = "location_1";
  // Fired once the tables and the fakes are filled, so whatever listens to it reads complete data.
  appEvents_->OnStorageSynced.Trigger();
  // From here on: what the providers write.
  Orvendal::Logger::Log::SetLogger(std::make_shared<Orvendal::Logger::BasicLog>(Orvendal::Logger::LogLevel::All, warnings_));
}

void ProvidersTest::TearDown() {
  // The logger is set through a static call and would outlive the fixture; clearing it keeps later
  // tests from writing into this one's capture.
  Orvendal::Logger::Log::SetLogger(nullptr);
  BalancingTest::TearDown();
}

std::vector<std::string> ProvidersTest::Warnings() const {
  return warnings_->Texts(Orvendal::Logger::CapturingLogWriter::Op::Warning);
}

}  // namespace game::services::dynamic_assets::testing
