/*
 * Builds a star track out of its real views on top of test services, and moves it forward one
 * frame at a time. SetUp fills the container and creates the scene roots, so MakeTrack and
 * MakeRewardView, which instantiate views out of that container, have to come after it. A view
 * that wants a reward picture gets an unfinished task, and the request stays queued until
 * AnswerOldest completes or fails it, which lets a test look at the state in between. TearDown
 * lets go of the views before the queued requests and of the container last, and fails the test if
 * a fault reached the error sink.
 */
#include "game/features/collections/tests/star_track_rig.h"

#include <chrono>
#include <deque>

#include "game/features/cards/lure_card_data_factory.h"
#include "game/features/collections/star_progress/star_progress_step_view.h"
#include "game/features/collections/star_progress/star_progress_step_view_pool.h"
#include "game/features/collections/star_progress/star_progress_steps_view.h"
#include "game/features/collections/star_progress/star_reward_view.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/testing/card_view_services.h"
#include "platform/async/error_sink.h"
#include "platform/di/di_container.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::features::collections::testing {

namespace engine = platform::engine;
namespace pa = platform::async;
namespace da = services::dynamic_assets;
using services::balancing::testing::Rows;
using SpritePtr = std::shared_ptr<engine::Sprite>;

class HeldStarSprites final : public da::StarProgressSpriteProvider {
 public:
  HeldStarSprites() : StarProgressSpriteProvider(nullptr) {}
  pa::Task<SpritePtr> GetAssetAsync(ItemTypeItemId key) override {
    // Answering a request does not remove it from this list, so a test can compare the whole
    // history of requests with what it expects.
    asked.push_back(key);
    // The source stays in the queue and the caller gets its task, which cannot finish before the
    // source is answered or dropped.
    return waiting.emplace_back().Task();
  }
  std::vector<ItemTypeItemId> asked;
  std::deque<pa::TaskCompletionSource<SpritePtr>> waiting;
};

class CountingLureCards final : public player_state::ICardsSystem {
 public:
  pa::Task<void> FetchCards() override { co_return; }
  player_state::LureCardPtr GetLureCardById(int16_t lureId) override {
    ++asked;
    return player_state::testing::MakeLureCard(lureId);
  }
  // Goes through GetLureCardById so that both ways of asking for a lure card are counted.
  player_state::LureCardPtr GetLureData(const ItemTypeItemId& id) override { return GetLureCardById(id.ItemId); }
  int asked = 0;
};

class CountingRodCards final : public cards::AbstractCardDataFactory<player_state::RodCardData> {
 public:
  // The base gets no services, since SetupCard is overridden to make its card without them.
  CountingRodCards() : AbstractCardDataFactory(nullptr, nullptr, nullptr, nullptr) {}
  player_state::RodCardPtr SetupCard(int16_t rodId) override {
    ++asked;
    return player_state::testing::MakeRodCard(rodId);
  }
  int asked = 0;
};

// The counting classes are only declared in the header, so tests read the counters through these
// two functions.
int LureCardsAsked(const CountingLureCards& cards) { return cards.asked; }
int RodCardsAsked(const CountingRodCards& cards) { return cards.asked; }

namespace {

// Rod-part pictures at once.
class ReadySimpleCardSprites final : public da::SimpleCardSpriteProvider {
 public:
  ReadySimpleCardSprites() : SimpleCardSpriteProvider(nullptr) {}
  // The task is already finished when it is returned, so a rod part needs neither a frame nor an
  // answer from the test.
  pa::Task<SpritePtr> GetAssetAsync(player_state::SimpleCardData) override {
    return pa::Task<SpritePtr>::FromResult(std::make_shared<engine::Sprite>("rod_part", engine::Vector2{8, 8}));
  }
};

class RareParts final : public services::balancing::IRarityBalancingProvider {
 public:
  std::shared_ptr<const services::balancing::RarityCoefficients> GetRarityCoefficients(player_state::ItemRarity) const override {
    return nullptr;
  }
  player_state::ItemRarity GetRarityById(int32_t) const override { return player_state::ItemRarity::Rare; }
};

}  // namespace

// The fakes exist before SetUp binds them, and the fixture keeps their concrete types so that
// tests can reach the counters and the queue behind the bound interfaces.
StarTrackTest::StarTrackTest()
    : sprites(std::make_shared<HeldStarSprites>()),
      lureCards(std::make_shared<CountingLureCards>()),
      rodCards(std::make_shared<CountingRodCards>()),
      rules(std::make_shared<player_state::testing::FakeGameRulesBalancing>()) {}

StarTrackTest::~StarTrackTest() = default;

void StarTrackTest::SetUp() {
  BalancingTest::SetUp();
  // The spaces around River are deliberate: the entry test expects plain "River", so the name has
  // to be trimmed on its way to the screen.
  Load({{"LocationGSI", Rows({{"1", {{"Name", {{"EN", "Lake"}}}}}, {"2", {{"Name", {{"EN", " River "}}}}}})}});
  // The sink captures this fixture, so TearDown has to replace it before the fixture goes away.
  pa::SetErrorSink([this](const std::exception_ptr& error) { unhandled.push_back(error); });
  localisation = std::make_shared<services::localisation::LocalisationDataProvider>(
      nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
  cardServices = std::make_shared<ui::testing::CardViewServices>(
      ui::testing::CardViewServices::Atlases{{"area1LureTextures.spriteatlas", {"lure_7"}}, {"RodTextures.spriteatlas", {"rod"}}});
  // Loaded at once: the cards' own pictures then arrive within the call
  // rather than from the worker pool after the test.
  cardServices->sprites->Create(da::BaseSpriteLoadData("area1LureTextures.spriteatlas", "lure_7"));
  cardServices->sprites->Create(da::BaseSpriteLoadData("RodTextures.spriteatlas", "rod"));

  layout.StepSize = {200, 300};
  layout.ViewportSize = {2000, 400};
  container = std::make_shared<platform::di::DiContainer>("star track");
  cardServices->Bind(*container);
  container->Bind<services::localisation::LocalisationDataProvider>().FromInstance(localisation);
  // The cast hands over a pointer of exactly the bound type; the container and the fixture then
  // share one object, so what the views ask for shows in the fixture's counters.
  container->Bind<player_state::ICardsSystem>().FromInstance(std::static_pointer_cast<player_state::ICardsSystem>(lureCards));
  container->Bind<star_progress::StarRewardView::RodCardFactory>().FromInstance(
      std::static_pointer_cast<star_progress::StarRewardView::RodCardFactory>(rodCards));
  container->Bind<da::StarProgressSpriteProvider>().FromInstance(std::static_pointer_cast<da::StarProgressSpriteProvider>(sprites));
  container->Bind<player_state::IGameRulesBalancing>().FromInstance(std::static_pointer_cast<player_state::IGameRulesBalancing>(rules));
  container->Bind<da::SimpleCardSpriteProvider>().FromInstance(
      std::static_pointer_cast<da::SimpleCardSpriteProvider>(std::make_shared<ReadySimpleCardSprites>()));
  container->Bind<services::balancing::IRarityBalancingProvider>().FromInstance(
      std::static_pointer_cast<services::balancing::IRarityBalancingProvider>(std::make_shared<RareParts>()));

  screen = engine::GameObject::Create("screen");
  screen->AddComponent<engine::RectTransform>();
  templates = engine::GameObject::Create("templates");
  // Switching off the parent keeps the templates built under it inactive in the scene while their
  // own flags stay on, so copies placed under the screen come out active.
  templates->SetActive(false);
}

void StarTrackTest::TearDown() {
  // Destroyed entries stop waiting; then the pictures never handed out are
  // dropped, so their loads do not keep the views.
  track.reset();
  stepTemplate.reset();
  if (screen) engine::Object::Destroy(screen.get());
  if (templates) engine::Object::Destroy(templates.get());
  // The destruction asked for above is carried out with the frame, which has to happen before the
  // requests are dropped.
  frames.Step();
  // Dropping a request can set off further work. The queue is moved out first, so a request made
  // meanwhile lands in the emptied member and is taken by the next pass.
  while (!sprites->waiting.empty()) {
    auto dropped = std::move(sprites->waiting);
    // A moved-from deque is valid but its contents are unspecified, so it is emptied explicitly.
    sprites->waiting.clear();
  }
  screen.reset();
  templates.reset();
  container.reset();
  // Reset after the views and requests are gone, so that faults raised while they were being
  // dropped are still collected for the check below.
  pa::SetErrorSink({});
  // A fault nobody looked at is a fault the test missed.
  EXPECT_TRUE(unhandled.empty()) << unhandled.size() << " unobserved failures";
  BalancingTest::TearDown();
}

// The order matters: the pool puts its copies under the track's content, so the track is built
// first, and Construct needs the pool already bound. SetData is left to the test.
void StarTrackTest::MakeTrack(std::size_t poolSize) {
  track = star_progress::BuildStarProgressStepsLayout(&screen->transform(), layout);
  stepTemplate = star_progress::BuildStarProgressStepLayout(&templates->transform(), layout);
  star_progress::BindStarProgressStepViewPool(*container, stepTemplate, track->Content(), poolSize);
  track->Construct(container->Resolve<star_progress::StarProgressStepViewPool>());
}

// The view built under the templates serves as the prefab; what the test gets is a copy placed
// under its own holder, with its services injected by the container.
std::shared_ptr<star_progress::StarRewardView> StarTrackTest::MakeRewardView() {
  auto holder = engine::GameObject::Create("holder", &screen->transform());
  holder->AddComponent<engine::RectTransform>();
  auto view = star_progress::BuildStarRewardViewLayout(&templates->transform());
  return engine::InstantiatePrefabForComponent<star_progress::StarRewardView>(*container, view->gameObject(),
                                                                             &holder->transform());
}

// An index past the last entry throws std::out_of_range rather than reading beyond the list.
star_progress::StarProgressStepView& StarTrackTest::Step(std::size_t index) const { return *track->StepViews.at(index); }

// Reads the content's own switch instead of IsVisible, so a test can check one against the other.
std::vector<int32_t> StarTrackTest::VisibleSteps() const {
  std::vector<int32_t> visible;
  for (size_t i = 0; i < track->StepViews.size(); ++i)
    if (track->StepViews[i]->_content->activeSelf()) visible.push_back(static_cast<int32_t>(i));
  return visible;
}

void StarTrackTest::Drag(float contentX) {
  auto content = track->Content();
  // Keeps the vertical position, so the scroll is purely horizontal; a negative x moves the track
  // left and shows later entries.
  content->SetAnchoredPosition({contentX, content->anchoredPosition().y});
  frames.Step();
}

bool StarTrackTest::Settle(const std::function<bool()>& done) {
  // The limit is ten seconds of real time, not a number of frames, because the worker pool does
  // not run in step with the frames. A condition that already holds returns without stepping one.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    frames.Step();
  }
  return true;
}

std::vector<ItemTypeItemId> StarTrackTest::Asked() const { return sprites->asked; }

std::size_t StarTrackTest::Waiting() const { return sprites->waiting.size(); }

void StarTrackTest::AnswerOldest(bool fail) {
  if (sprites->waiting.empty()) throw platform::InvalidOperationException("No picture is waiting");
  // Taken out of the queue before it is answered: the answer can resume the waiting view within
  // this call, and the slot it frees may let another entry add a request to the same queue.
  auto source = std::move(sprites->waiting.front());
  sprites->waiting.pop_front();
  if (fail)
    source.SetException(std::make_exception_ptr(platform::InvalidOperationException("atlas missing")));
  else
    source.SetResult(std::make_shared<engine::Sprite>("reward", engine::Vector2{8, 8}));
}

}  // namespace game::features::collections::testing
