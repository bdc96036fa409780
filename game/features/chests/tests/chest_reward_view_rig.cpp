/*
 * Builds a complete chest opening view for tests, with bare pools, recording services and
 * zero-length stages, and drives it by hand. The constructor fills the settings and pools, hands
 * them to the panels and the rod view, then initialises the main view and subscribes counters to
 * its events. A test calls Open with cards from the small builders, moves the stages along with
 * the tap and end-event helpers, and steps frames until a flip or the claim is reached. The query
 * helpers read animator histories and object states. The destructor stops the flights before it
 * clears the error sink.
 */
#include "game/features/chests/tests/chest_reward_view_rig.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/features/chests/opening/chest_reward_layout.h"
#include "game/features/chests/opening/chest_reward_panels_view.h"
#include "game/features/chests/opening/turn_rod_into_parts_view.h"
#include "game/player_state/testing/rod_cards.h"
#include "libs/game_utils/scene_components.h"
#include "platform/async/error_sink.h"
#include "platform/reactive/frame_tick.h"
#include "platform/storage/memory_preferences.h"
#include "platform/ui/animator.h"

namespace game::features::chests::testing {
namespace {

// Makes cards with only a transform, the view component and an amount label, which is assigned by
// hand because no prefab supplies it. The name is captured by value, since the pool calls the
// factory after this function has returned.
template <class TPool, class TView>
std::shared_ptr<TPool> BareRewardCardPool(const std::string& name) {
  auto pool = std::make_shared<TPool>();
  pool->Configure({}, [name] {
    auto object = engine::GameObject::Create(name);
    object->AddComponent<engine::RectTransform>();
    auto view = object->AddComponent<TView>();
    view->_amountText = AmountText(*object);
    return view;
  });
  return pool;
}

// The make callback returns a component, but the pool wants its game object, so the object is
// shared out after a transform is added. The template keyword is needed because the component's
// type depends on TMake.
template <class TPool, class TMake>
void ConfigureRewardIconPool(TPool& pool, TMake make) {
  pool.Configure([make] {
    auto component = make();
    component->gameObject().template AddComponent<engine::RectTransform>();
    return engine::SharedOf(component->gameObject());
  });
}

}  // namespace

// Finishes at once with no sprite, so code that waits for a booster picture goes on without one.
platform::async::Task<std::shared_ptr<engine::Sprite>> NoBoosterSprites::GetAssetAsync(services::dynamic_assets::BoosterSpriteKey) {
  co_return nullptr;
}

// The label is created as a child of the card, so it belongs to that card's hierarchy.
std::shared_ptr<platform::ui::Text> AmountText(engine::GameObject& card) {
  auto text = engine::GameObject::Create("Amount", &card.transform());
  text->AddComponent<engine::RectTransform>();
  return text->AddComponent<platform::ui::Text>();
}

player_state::LureCardPtr LureOf(int16_t id, ItemRarity rarity) {
  return std::make_shared<const player_state::LureCardData>(0, id, rarity, "", "", "", "", true, false, 1, 1, nullptr, 0, "1", "",
                                                            player_state::LureUpgradeInfo{}, player_state::LureStatsRange{},
                                                            player_state::LureHighScoresInfo{}, player_state::LureFishingZoneInfo{});
}

ChestCardCompositionPtr Lure(int16_t id, int32_t amount, ItemRarity rarity) {
  return std::make_shared<ChestCardComposition>(LureOf(id, rarity), amount);
}

ChestCardCompositionPtr Rod(int16_t id) { return std::make_shared<ChestCardComposition>(player_state::testing::MakeRodCard(id), 1); }

// The amount is given twice, once inside the card data and once for the composition, so both agree
// from the start.
ChestCardCompositionPtr Simple(SimpleCardType type, int32_t id, int32_t amount) {
  return std::make_shared<ChestCardComposition>(player_state::SimpleCardData{type, id, amount}, amount);
}

// Ids run from 1, so Lures(3) gives lures 1, 2 and 3. A count of zero or less gives an empty deck.
std::vector<ChestCardCompositionPtr> Lures(int count) {
  std::vector<ChestCardCompositionPtr> cards;
  for (int i = 0; i < count; ++i) cards.push_back(Lure(static_cast<int16_t>(i + 1)));
  return cards;
}

ChestRewardViewRig::ChestRewardViewRig(engine::FrameDriver& driver)
    : preferences{std::make_shared<platform::storage::MemoryPreferences>()},
      gameLog(Orvendal::Logger::CapturingLogWriter::InstallGlobal()),
      frames(driver),
      reset(std::make_shared<platform::async::CancellationTokenSource>()),
      flow(std::make_shared<TestChestFlow>()),
      looks(std::make_shared<NoIconLooks>()),
      lurePool(BareRewardCardPool<LurePool, ui::LureCardView>("LureCard")),
      rodPool(BareRewardCardPool<RodPool, ui::RodCardView>("RodCard")),
      softCards(std::make_shared<BareCards<ui::CurrencyCardController>>("SoftCurrencyCard")),
      hardCards(std::make_shared<BareCards<ui::CurrencyCardController>>("HardCurrencyCard")),
      boosterCards(std::make_shared<BareCards<ui::BoosterCardController>>("BoosterCard")),
      rodPartCards(std::make_shared<BareCards<ui::RodPartCardController>>("RodPartCard")),
      runner(std::make_shared<ui::FlyingItemRunner>()),
      audio(std::make_shared<CountingAudio>()),
      haptics(std::make_shared<services::app_services::testing::RecordingVibrationSystem>()),
      dtd(std::make_shared<services::analytics::testing::RecordingDevelopmentLog>()),
      currenciesPanel(std::make_shared<QuietCurrenciesPanel>()),
      boostersPanel(std::make_shared<QuietBoostersPanel>()),
      groups(std::make_shared<ui::FlyIconGroupPool>()),
      boosterIcons(std::make_shared<ui::BoostersIconPool>()),
      currencyIcons(std::make_shared<ui::CurrenciesIconPool>()) {
  // The sink is global and holds this, so the destructor must clear it before the rig is gone.
  platform::async::SetErrorSink([this](const std::exception_ptr& error) { unhandled.push_back(error); });
  // The settings are completed here because the panels, the rod view and Init all receive them
  // further down.
  claimSettings.chest = flow;
  claimSettings.boosterIcons = looks;
  claimSettings.currencyIcons = looks;
  ChestRewardLayoutTuning tuning;
  // With every stage length at zero, tests move the opening along through ChestEnds, MoveEnds and
  // DeckEnds.
  tuning.ChestFallLength = tuning.ChestOpenLength = tuning.ChestMoveLength = tuning.DeckShowLength = tuning.DeckHideLength = 0;
  tuning.ChestModels = {"chest_wooden", "chest_golden"};
  view = BuildChestRewardView(nullptr, tuning);
  root = engine::SharedOf(view->gameObject());
  // The quiet panels must be in place before Construct runs on the panels view, and the icon pools
  // it receives are configured first as well.
  view->_chestRewardPanelsView->_currenciesPanel = currenciesPanel;
  view->_chestRewardPanelsView->_boostersPanel = boostersPanel;
  ConfigureRewardIconPool(*groups, [] { return engine::GameObject::Create("Group")->AddComponent<ui::FlyIconGroup>(); });
  ConfigureRewardIconPool(*boosterIcons, [] { return engine::GameObject::Create("BoosterIcon")->AddComponent<ui::FlyIcon>(); });
  ConfigureRewardIconPool(*currencyIcons, [] { return engine::GameObject::Create("CurrencyIcon")->AddComponent<ui::FlyIcon>(); });
  view->_chestRewardPanelsView->Construct(std::make_shared<NoBoosterSprites>(), boosterIcons, currencyIcons, groups, claimSettings,
                                          lurePool, rodPool, reset->Token());
  view->_turnRodIntoPartsView->Construct(reset->Token(), claimSettings);
  view->Init(Localisation(), lurePool, rodPool, softCards, hardCards, boosterCards, rodPartCards, runner, audio, haptics,
             std::make_shared<player_state::testing::GivenClaimViewSettings>(claimSettings), dtd->Logger(), reset);
  // The tick holds the runner itself and not the rig. The registration is kept so the destructor
  // can end it.
  flights = platform::reactive::FrameTick::Register([runner = runner] { runner->Tick(); });
  view->OnReadyToClaim.Add([this] { ++readyToClaim; });
  view->OnRewardsClaimed.Add([this] { ++claimed; });
  view->OnShowSceneRequested.Add([this] { ++sceneRequests; });
}

// Flights stop first, so the two final frames no longer move icons. Those frames let pending work
// finish while the members and the error sink still exist; the sink is released last.
ChestRewardViewRig::~ChestRewardViewRig() {
  if (flights) flights->Dispose();
  frames.Step(2);
  platform::async::SetErrorSink({});
}

// The root is activated before the data arrives, so the view is already active when it starts the
// opening. Each call builds a new data object, so cards from an earlier opening are not carried
// over.
void ChestRewardViewRig::Open(std::vector<ChestCardCompositionPtr> cards, std::string chestId, std::optional<RodToPartsData> rodToParts) {
  root->SetActive(true);
  auto data = std::make_shared<ChestRewardViewData>();
  data->ChestId = std::move(chestId);
  data->Cards = std::move(cards);
  data->RodToParts = std::move(rodToParts);
  view->SetData(data);
}

void ChestRewardViewRig::Tap() { view->_continueButton->Click(); }
// The events component is looked up on each call, because it sits on the object of whichever
// animator the view currently reports.
void ChestRewardViewRig::ChestEnds() { view->ChestAnimator()->gameObject().GetComponent<Quellbay::Utils::AnimationEvents>()->OnComplete(); }
void ChestRewardViewRig::MoveEnds() { view->_chestMoveEvents->OnComplete(); }
void ChestRewardViewRig::DeckEnds() { view->_cardsEvents->OnComplete(); }

// Runs the stages in the order the view expects. The chest's end event is raised twice, once
// before the tap and once after it, then the move and the deck finish.
void ChestRewardViewRig::OpenByAnimations() {
  ChestEnds();
  Tap();
  ChestEnds();
  MoveEnds();
  DeckEnds();
}

// Watches the first slot only. The count covers the slot's whole history, so after two flips a
// test passes 3 to wait for one more.
bool ChestRewardViewRig::UntilFlipped(size_t flips) {
  return frames.StepUntil([&] { return FlipCount(0) >= flips; }, 10);
}

// The counter is not reset by Open, so once a claim was reached this is true at once for a later
// chest too.
bool ChestRewardViewRig::UntilReadyToClaim() { return frames.StepUntil([&] { return readyToClaim > 0; }, 200, 0.01f); }

// An index outside the deck throws, because the slot is read with at().
size_t ChestRewardViewRig::FlipCount(size_t slot) const {
  const auto& history = view->_cardsInDeckContainers.at(slot).CardVFX->TriggerHistory();
  return static_cast<size_t>(std::count(history.begin(), history.end(), std::string(ChestRewardView::FlipTrigger)));
}

size_t ChestRewardViewRig::DeckTriggers(const std::string& trigger) const {
  const auto& history = view->_cardsAnimator->TriggerHistory();
  return static_cast<size_t>(std::count(history.begin(), history.end(), trigger));
}

// Looks at the object's own flag, so a part under an inactive parent still counts as shown.
bool ChestRewardViewRig::Shown(const std::shared_ptr<engine::Component>& part) const { return part->gameObject().activeSelf(); }
const std::string& ChestRewardViewRig::Counter() const { return view->_leftToOpenLabel->text(); }

std::vector<std::string> ChestRewardViewRig::HolderNames() const {
  std::vector<std::string> names;
  for (const auto& holder : view->ScrollHolders()) names.push_back(holder->gameObject().name());
  return names;
}

}  // namespace game::features::chests::testing
