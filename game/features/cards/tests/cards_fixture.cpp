#include "game/features/cards/tests/cards_fixture.h"

namespace game::features::cards::testing {

json UpgradeRow(int card, int cards, int soft, int hard, int experience, float zone) {
  json price = json::array({"Card," + std::to_string(card) + "," + std::to_string(cards), "Currency,1," + std::to_string(soft)});
  if (hard) price.push_back("Currency,2," + std::to_string(hard));
  return {{"UpgradePrice", price},
          {"Rewards", json::array({"Currency,1,5", "Personal,2," + std::to_string(experience)})},
          {"FishingDiameterZoneText", zone * 10},
          {"FishingDiameterZone", zone},
          {"FishingDiameterZoneZero", zone / 4},
          {"FishingDiameterDeadZone", zone / 8}};
}

json LureUpgrades(std::initializer_list<int> lures) {
  json rows = json::array();
  for (int lure : lures) {
    rows.push_back({{"key", std::to_string(lure) + ",1"}, {"values", UpgradeRow(lure, 2, 100, 0, 5, 1.0f)}});
    rows.push_back({{"key", std::to_string(lure) + ",2"}, {"values", UpgradeRow(lure, 10, 200, 0, 10, 1.5f)}});
    rows.push_back({{"key", std::to_string(lure) + ",3"}, {"values", UpgradeRow(lure, 20, 300, 5, 20, 2.0f)}});
  }
  return {{"rows", rows}};
}

json Fish(const std::string& name, int area, const std::string& rarity, int minWeight, int maxWeight) {
  return {{"Name", {{"EN", name}}}, {"Description", {{"EN", name + " text"}}}, {"Rarity", rarity},
          {"LocationId", area},     {"MinWeight", minWeight},                  {"MaxWeight", maxWeight},
          {"Tags", json::array({1, 2})}, {"SpriteId", "fish_" + name}};
}

json CardTables() {
  return {
      {"CardGSI", Rows({{"1", {{"CardType", "Lure"}, {"ItemId", 1}}},
                        {"2", {{"CardType", "Lure"}, {"ItemId", 2}}},
                        {"3", {{"CardType", "Lure"}, {"ItemId", 3}}},
                        {"4", {{"CardType", "Rod"}, {"ItemId", 1}}}})},
      {"FishGSI", Rows({{"1", Fish("Perch", 1, "Common", 1, 6)},
                        {"2", Fish("Pike", 1, "Common", 10, 30)},
                        {"3", Fish("Trout", 2, "Rare", 2, 12)}})},
      {"FishTagGSI", Rows({{"1", {{"Name", {{"EN", "Lake fish"}}}}}, {"2", {{"Name", {{"EN", "Night"}}}}}})},
      {"LocationGSI", Rows({{"1", {{"Name", {{"EN", "Misty Lake"}}}, {"LocationCoef", 1.0}, {"SpriteId", "Lake"}}},
                            {"2", {{"Name", {{"EN", "Stone River"}}}, {"LocationCoef", 1.5}, {"SpriteId", "River"}}}})},
      {"LurePercentGSI", Rows({{"1", {{"PercentMin", 0.0}, {"PercentMax", 0.3}}},
                               {"2", {{"PercentMin", 0.25}, {"PercentMax", 0.6}}},
                               {"3", {{"PercentMin", 0.5}, {"PercentMax", 1.0}}}})},
      {"FishingConfigGSI", ShippedRows("FishingConfigGSI", {{"BasePoints", {{"Value", 100}}}})},
      {"RarityCoefsGSI", ShippedRows("RarityCoefsGSI", {{"Common", {{"PointsCoef", 1.0}}}, {"Rare", {{"PointsCoef", 1.5}}}})},
      {"LureUpgradeGSI", LureUpgrades({1, 2, 3})},
  };
}

CardsTest::CardsTest() = default;
CardsTest::~CardsTest() = default;

void CardsTest::SetUp() {
  BalancingTest::SetUp();
  gameLog_ = Orvendal::Logger::CapturingLogWriter::InstallGlobal(Orvendal::Logger::LogLevel::All);
  platform::async::SetErrorSink([this](const std::exception_ptr& error) { unhandled.push_back(error); });
}

void CardsTest::TearDown() {
  system.reset();
  upgrades.reset();
  inventory.reset();
  platform::async::SetErrorSink({});
  Orvendal::Logger::Log::SetLogger(nullptr);
  BalancingTest::TearDown();
}

void CardsTest::Build(const std::vector<ResourcesItemDTO>& items, const json& tables) {
  Load(tables);
  facade = Facade();
  appEvents_->OnStorageSynced.Trigger();
  itemConsts = std::make_shared<player_state::ItemConsts>(appEvents_, facade);
  localisation = std::make_shared<services::localisation::LocalisationDataProvider>(
      itemConsts, std::make_shared<services::localisation::StorageLocalisationProvider>(), facade,
      std::make_shared<services::localisation::MeasurementProvider>(), facade);
  validator = std::make_shared<player_state::CustomFishValidator>(itemConsts);
  inventory = std::make_shared<player_state::UserInventory>(
      net.binding, facade, validator, appEvents_, std::make_shared<platform::async::CancellationTokenSource>(),
      std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &net.engine.MainThread()));
  inventory->UserResourcesItemsGot(std::optional<std::vector<ResourcesItemDTO>>(items));
  currency = std::make_shared<player_state::InventoryCurrencyTracker>(inventory);
  cardsTracker = std::make_shared<player_state::InventoryCardsTracker>(inventory);
  factory = std::make_shared<LureCardDataFactory>(inventory, facade, localisation, itemConsts);
  upgrades = std::make_shared<CardsUpgradeSystem>(currency, std::make_shared<networking::LureMenuNetworkOperations>(net.network),
                                                  factory);
}

void CardsTest::BuildSystem(bool autoUpgrade) {
  networking::testing::GlobalConfigValues values;
  values.LureCardAutoUpgrade = autoUpgrade;
  globalConfig = std::make_shared<networking::testing::FakeGlobalConfigBalancingProvider>(values);
  lures = std::make_shared<LureCardsData>();
  system = std::make_shared<LureCardsSystem>(lures, factory, cardsTracker, inventory, appEvents_, upgrades, globalConfig,
                                             facade);
}

void CardsTest::Respond(const ChangePropertiesDTO& delta) {
  const auto& action = *operations.RodThrowOp;
  net.binding->PreProcessHandler()(action, delta);
  net.binding->PostProcessHandler()(action, delta);
}

ChangePropertiesDTO CardsTest::Changed(std::vector<ResourcesItemDTO> items) {
  ChangePropertiesDTO delta;
  delta.ResourcesItemsChanged = std::move(items);
  return delta;
}

Strings CardsTest::GameWarnings() const {
  Strings warnings;
  for (auto& text : gameLog_->Texts(Orvendal::Logger::CapturingLogWriter::Op::Warning))
    if (!text.starts_with("InternalLog not initialized in namespace:")) warnings.push_back(std::move(text));
  return warnings;
}

}  // namespace game::features::cards::testing
