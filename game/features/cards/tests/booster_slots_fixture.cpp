/*
 * Builds the panel half of the booster tests: a boosters service over scripted answers, a panel
 * with five slots, and a listener that collects shop requests. Make first prepares the base data,
 * then the panel, then the scene mechanics, and runs one frame. Within the panel step the service
 * is set up and the slots are injected before the panel receives the service. TearDown lets go of
 * these objects before the base fixture is taken down.
 */
#include "game/features/cards/tests/booster_slots_fixture.h"

#include "game/networking/testing/counting_game_session.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/ui/testing/duel_flow_doubles.h"

namespace game::features::cards::testing {

BoosterSlotsTest::BoosterSlotsTest()
    : session(std::make_shared<networking::testing::CountingGameSession>()),
      sprites(std::make_shared<da::BoosterSpriteProvider>(std::make_shared<da::LowercaseSpriteAtlasRepositoryLoader>())),
      duels(std::make_shared<ui::testing::StillDuelFlowManager>()) {}
BoosterSlotsTest::~BoosterSlotsTest() = default;

// withLuck goes both to the base data and to MakePanel, so that the two agree on whether Luck has
// a row.
void BoosterSlotsTest::Make(const std::vector<ResourcesItemDTO>& items, bool withLuck) {
  Build(items, WithBoosterRows(withLuck));
  MakePanel(withLuck);
  MakeMechanics();
  Frames(1);
}

void BoosterSlotsTest::MakePanel(bool withLuck) {
  service = std::make_shared<BoostersService>(std::make_shared<BoostersSettings>(), inventory, handler, appEvents_,
                                              session, [withLuck] {
                                                auto rows = FiveRows();
                                                // Luck is the last entry of FiveRows, so pop_back
                                                // leaves ids 1 to 4.
                                                if (!withLuck) rows.pop_back();
                                                return rows;
                                              });
  // No marks are given, so a test starts with its boosters inactive. This runs before Construct,
  // which therefore meets a service that already has its records.
  service->Setup(std::vector<BoosterDTO>{});
  auto panelObject = engine::GameObject::Create("Panel");
  panel = panelObject->AddComponent<BoostersSlotsViewController>();
  panel->_canvasGroup = panelObject->AddComponent<platform::ui::CanvasGroup>();
  panel->_weight = MakeSlot("Weight", &panelObject->transform());
  panel->_chance = MakeSlot("Chance", &panelObject->transform());
  panel->_speed = MakeSlot("Speed", &panelObject->transform());
  panel->_sonar = MakeSlot("Sonar", &panelObject->transform());
  panel->_luck = MakeSlot("Luck", &panelObject->transform());
  // Injected as the scene injects them: the slots then hear their buttons.
  container->Bind<da::BoosterSpriteProvider>().FromInstance(sprites);
  container->Bind<services::localisation::LocalisationDataProvider>().FromInstance(localisation);
  container->Bind<services::balancing::GameBalancingProvider>().FromInstance(facade);
  for (const auto& slot : {panel->_weight, panel->_chance, panel->_speed, panel->_sonar, panel->_luck}) {
    platform::di::detail::Arguments none;
    slot->Inject(*container, none);
  }
  panel->Construct(service);
  // The handler writes to this fixture, so the subscription is kept for TearDown to dispose of.
  shopRequests = panel->PlusButtonClicked.Add([this](ShopItemType category) { shop.push_back(category); });
}

void BoosterSlotsTest::TearDown() {
  // Null when a test ends before MakePanel has subscribed.
  if (shopRequests) shopRequests->Dispose();
  mechanics.reset();
  service.reset();
  CardsTest::TearDown();
}

}  // namespace game::features::cards::testing
