// The reward claims in one process as the game composes them: the claim
// system and its five flows bound as the composition root binds them, the
// general page following their entries over the popup machinery, and the
// shipped layouts of the claim popups installed into their shared container
// as the location scene installs them, over the shipped claim-flow
// settings. The first suite has the pack, currencies and boosters popups
// stand in with plays of a fixed length; the second plays them all, and the
// championship's rewards screen over them. Time runs on the frame clock.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/features/championship/data/championship_data.h"
#include "game/features/championship/screens/championships_rewards_tournament.h"
#include "game/features/championship/tests/rewards_screen_doubles.h"
#include "game/features/reward_screens/claim_flows/base_rewards_claim_presenter.h"
#include "game/features/reward_screens/claim_flows/boosters_flow_view.h"
#include "game/features/reward_screens/claim_flows/chest_flow_view.h"
#include "game/features/reward_screens/claim_flows/claim_flow_layouts.h"
#include "game/features/reward_screens/claim_flows/claim_popup_installer.h"
#include "game/features/reward_screens/claim_flows/currencies_flow_view.h"
#include "game/features/reward_screens/claim_flows/multiple_cards_flow_view.h"
#include "game/features/reward_screens/claim_flows/rewards_claim_view.h"
#include "game/features/reward_screens/claim_flows/single_card_flow_view.h"
#include "game/features/reward_screens/tests/booster_fakes.h"
#include "game/networking/game_session.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/services/balancing/rewards_claim/rewards_claim_flow_settings.h"
#include "game/startup/bindings/reward_bindings.h"
#include "game/startup/bindings/view_entry_binders.h"
#include "game/ui/page_systems.h"
#include "game/ui/testing/resources_bar_rig.h"
#include "game/ui/view_entry_systems.h"
#include "game/state_machine/fishing_game_states.h"
#include "game/ui/cards/card_view_layouts.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/resources_bar.h"
#include "game/ui/testing/screens_test_rig.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/time.h"
#include "platform/testing/test_paths.h"

namespace EndToEnd {
namespace {

namespace engine = platform::engine;
namespace ps = game::player_state;
namespace rs = game::features::reward_screens;
namespace sb = game::services::balancing;
namespace ui = game::ui;
using platform::async::Task;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using P = ui::QuellbayPopups;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The chest opening as the flow sees it; the test claims what it was handed.
class HandedChests final : public ps::IChestRewardModel, public ps::IChestRewardModelEvents {
 public:
  void ReceiveLocationReward(int16_t, const std::string&) override {}
  Task<> ReceiveLocationRewardAsync(int16_t, std::string, bool) override { co_return; }
  // Raises the event at once, with no queue behind it, so the test alone decides when a handed
  // chest counts as claimed.
  void RewardClaimed() override { OnRewardClaimed(); }
  // Keeps the id, the rewards and the source, which are what the tests compare; the state, the
  // price and the way of opening are dropped.
  void ChestReceived(int16_t chestId, ps::ChestRewards rewards, ps::ChestSource source,
                     std::optional<game::state_machine::FishingGameStates>, int32_t, ps::ChestOpenSource) override {
    handed.push_back({chestId, std::move(rewards), source});
  }
  // Reduces the chest to its StorageId and goes through the overload above, so a chest handed over
  // either way leaves the same kind of record. The slot it lay in is not kept.
  void ChestReceived(const ps::ChestData& chest, ps::ChestRewards rewards, ps::ChestSource source,
                     std::optional<game::state_machine::FishingGameStates> state, int32_t price, ps::ChestOpenSource open) override {
    ChestReceived(chest.StorageId, std::move(rewards), source, state, price, open);
  }
  // Completes without doubling anything, so the rewards in `handed` stay as they were received.
  Task<> DoubleAndStoreReward() override { co_return; }
  struct Handed {
    int16_t chestId;
    ps::ChestRewards rewards;
    ps::ChestSource source;
  };
  std::vector<Handed> handed;
};

// A popup of a flow built later: each play lasts its seconds.
class LaterFlowView final : public ui::BaseViewController, public rs::IRewardClaimFlowView {
 public:
  LaterFlowView() = default;
  // Copies the controller base only: a copy starts with an empty `played`, whatever the source had
  // recorded.
  LaterFlowView(const LaterFlowView& other) : BaseViewController(other) {}
  ui::PopupCallback& OnShow() override { return BaseViewController::OnShow(); }
  Task<void> PlayFlowAsync(ps::RewardList rewards, ps::RewardOrigin, platform::async::CancellationToken token) override {
    // Recorded ahead of the wait, so a play cancelled halfway still shows up in `played`. The list
    // therefore counts plays begun, not plays finished.
    played.push_back(std::move(rewards));
    co_await platform::async::Delay(300, false, platform::async::FramePhase::Update, token);
  }
  std::vector<ps::RewardList> played;
};

class ClaimFlowsInProcess : public ::testing::Test {
 protected:
  // With `groupFlows` the pack, currencies and boosters popups are their
  // shipped layouts too.
  explicit ClaimFlowsInProcess(bool groupFlows = false) : logWriter_(Orvendal::Logger::CapturingLogWriter::InstallGlobal()) {
    // Collects exceptions that reach the async error sink instead of a caller; the tests end by
    // expecting none. The lambda holds `this`, so the destructor has to take it out again.
    platform::async::SetErrorSink([this](const std::exception_ptr& error) { unhandled_.push_back(error); });
    const char* file = "RewardsClaimFlowSettings.json";
    // A file that can't be opened reads as empty input, which the JSON parser answers with an
    // exception, so a wrong path stops the fixture here instead of letting the tests run on other
    // settings.
    settings_ = sb::RewardsClaimFlowSettings::FromJson(
        nlohmann::json::parse(std::ifstream(std::filesystem::path(BALANCE_SOURCES) / ".." / "UiToolkit" / file)), file);
    lures_->Lure.SetValue(ps::testing::MakeLureCard(3));
    auto& c = *container_;
    c.Bind<platform::async::CancellationTokenSource>().FromInstance(lifetime_);
    // Bound to the rig's own instance, so pages a test adds through `rig_.layer` are on the same
    // layer the resolved systems work with.
    c.Bind<ui::IScreenDataLayer, ui::ScreenDataLayer>().To<ui::ScreenDataLayer>().FromInstance(rig_.layer);
    c.Bind<ui::IQbPopupService>().To<ui::QbPopupService>().FromInstance(rig_.service);
    c.Bind<ui::IPopupProvidersCollection<P>>().FromInstance(
        std::static_pointer_cast<ui::IPopupProvidersCollection<P>>(rig_.popups.manager));
    c.Bind<ui::PopupProvidersUpdater>().AsTransient().NonLazy();
    // The general page and the claim popups' entries, as the start-up
    // screens' bindings make them.
    namespace bindings = game::startup::bindings;
    bindings::BindPageFromFactory<ui::GeneralPageSystem, ui::GeneralScreenPageData>(c);
    bindings::BindViewEntriesData<ui::BoostersRewardsClaimViewEntryData, ui::MultipleCardsRewardsClaimViewEntryData,
                                  ui::ChestRewardsClaimViewEntryData, ui::CurrenciesRewardsClaimViewEntryData,
                                  ui::RewardsClaimViewEntryData, ui::SingleCardRewardsClaimViewEntryData>(c);
    bindings::BindViewEntriesSystems<ui::BoostersRewardsClaimViewEntrySystem, ui::MultipleCardsRewardsClaimViewEntrySystem,
                                     ui::ChestRewardsClaimViewEntrySystem, ui::CurrenciesRewardsClaimFlowViewEntrySystem,
                                     ui::RewardsClaimViewEntrySystem, ui::SingleCardRewardsClaimViewEntrySystem>(c);
    c.Bind<ps::IGameRulesBalancing>().FromInstance(std::make_shared<ps::testing::FakeGameRulesBalancing>());
    c.Install<game::startup::RewardsClaimSystemInstaller>();
    c.Bind<ps::IRewardsClaimViewSettingsProvider>().FromInstance(std::make_shared<sb::RewardsClaimViewSettingsProvider>(settings_));
    // Both interfaces lead to one object: the chest is handed in through the model and its claim
    // is announced through the events, and the two must meet for a chest batch to go on.
    c.Bind<ps::IChestRewardModel, ps::IChestRewardModelEvents>().To<HandedChests>().FromInstance(chests_);
    c.Bind<ps::IEquippedLureCardsData>().FromInstance(lures_);
    c.Bind<ps::ICardsSystem>().FromInstance(std::make_shared<ps::testing::FakeCardsSystem>());
    c.Bind<ps::IRodCardsData>().FromInstance(std::make_shared<ps::testing::FakeRodCardsData>());
    c.Bind<game::networking::GameSessionData>().AsSingle();
    c.Bind<engine::Transform>().WithId("Pool").FromInstance(engine::SharedOf(engine::GameObject::Create("Pool")->transform()));
    c.Bind<game::services::dynamic_assets::BoosterSpriteProvider>().FromInstance(
        std::static_pointer_cast<game::services::dynamic_assets::BoosterSpriteProvider>(
            std::make_shared<rs::testing::InstantBoosterSprites>()));
    // The same object the derived fixture fills after this constructor has run, so boosters added
    // there are visible to whatever holds the service.
    c.Bind<ps::IBoostersService>().FromInstance(std::static_pointer_cast<ps::IBoostersService>(boosters_));

    // The shipped layouts under their shared container, as the location
    // scene makes them. The card popups' card views and the boosters' slots
    // would load pictures and tables through services this process has none
    // of: those popups' installers run into the same shared container, only
    // their own parts injected.
    auto holder = engine::GameObject::Create("RewardsClaimPopups");
    holder->AddComponent<engine::RectTransform>();
    context_ = holder->AddComponent<rs::RewardsClaimPopupsContext>();
    // These two become children of the holder, which is where `shadow_` is looked up further down.
    // The popups in `apart_` are instantiated without a parent and so need their installing and
    // destroying done one by one.
    for (auto make : {&rs::MakeRewardsClaimPopupLayout, &rs::MakeChestRewardsClaimPopupLayout})
      engine::Instantiate(*make(nlohmann::json::object()), &holder->transform());
    auto single = engine::Instantiate(*rs::MakeSingleCardRewardsClaimPopupLayout(nlohmann::json::object()));
    apart_.push_back(single);
    if (groupFlows)
      for (auto make : {&rs::MakeMultipleCardsRewardsClaimPopupLayout, &rs::MakeCurrenciesRewardsClaimPopupLayout,
                        &rs::MakeBoostersRewardsClaimPopupLayout})
        apart_.push_back(engine::Instantiate(*make(nlohmann::json::object())));
    // Has to come before SharedContainer is read, since the next line dereferences the container
    // and the loop after it installs the remaining popups into it.
    context_->InstallInto(c);
    auto& shared = *context_->SharedContainer();
    for (const auto& layout : apart_) layout->GetComponent<rs::RewardsClaimPopupInstaller>()->InstallInto(shared, c);
    // Comes after the last binding and installer, so whatever is resolved here can already find
    // the popups' parts.
    c.ResolveRoots();
    platform::di::detail::Arguments none;
    for (const auto& layout : apart_) {
      // The flow interface is cast back to its engine component because injection belongs to the
      // component. Each layout in `apart_` must carry a flow view, as the result is used
      // unchecked; the highlighter on the next line is optional.
      std::dynamic_pointer_cast<engine::Component>(layout->GetComponent<rs::IRewardClaimFlowView>())->Inject(shared, none);
      if (const auto glow = layout->GetComponentInChildren<ui::LureCardImageHighlighter>(true)) glow->Inject(shared, none);
    }
    singleView_ = single->GetComponent<rs::SingleCardFlowView>();
    shadow_ = holder->GetComponentInChildren<rs::RewardsClaimView>(true);
    if (groupFlows) {
      BuildResourcesBar();
      // The indices follow the order in which `apart_` was filled: 0 is the single card, then 1
      // the pack, 2 the currencies and 3 the boosters. Reordering that loop would make these
      // lookups search the wrong layouts.
      packView_ = apart_[1]->GetComponent<rs::MultipleCardsFlowView>();
      currenciesView_ = apart_[2]->GetComponent<rs::CurrenciesFlowView>();
      // The bar is built apart from the popup, so the link between them is set by hand. It needs
      // BuildResourcesBar to have run, or a null bar would be stored.
      currenciesView_->_panel->GetComponent<ui::CurrenciesPanelTargetHolder>()->_resourcesModelViewController = bar_;
    }

    for (P id : groupFlows ? std::vector<P>{} : std::vector<P>{P::BoostersRewardsClaim, P::CurrenciesRewardsClaim,
                                                               P::MultipleCardsRewardsClaim}) {
      auto object = engine::GameObject::Create(ui::ToString(id));
      object->AddComponent<engine::RectTransform>();
      auto view = object->AddComponent<LaterFlowView>();
      object->SetActive(false);
      rig_.popups.Provide(id, view);
      later_[id] = view;
    }
    if (!groupFlows) {
      presenters_.push_back(Later<ps::BoostersRewardsClaimFlow, ps::BoostersRewardsClaimFlowData>(P::BoostersRewardsClaim));
      presenters_.push_back(Later<ps::CurrenciesRewardsClaimFlow, ps::CurrenciesRewardsClaimFlowData>(P::CurrenciesRewardsClaim));
      presenters_.push_back(
          Later<ps::MultipleCardsRewardsClaimFlow, ps::MultipleCardsRewardsClaimFlowData>(P::MultipleCardsRewardsClaim));
    }
    for (P id : {P::RewardsClaim, P::SingleCardRewardsClaim, P::ChestRewardsClaim, P::CurrenciesRewardsClaim,
                 P::BoostersRewardsClaim, P::MultipleCardsRewardsClaim}) {
      auto popup = rig_.popups.manager->Providers().at(id)->Provide();
      popup->OnShow() += platform::Action([this, id] { popups_.push_back(ui::ToString(id) + " shown"); });
      popup->OnClose() += platform::Action([this, id] { popups_.push_back(ui::ToString(id) + " closed"); });
    }
    system_ = c.Resolve<ps::IRewardsClaimSystem>();
  }
  ~ClaimFlowsInProcess() override {
    // The shadow view may have lost its object during the test, so both its owner and the
    // destroyed flag are looked at before the object is touched. The layouts below are checked in
    // the same way.
    if (shadow_ && shadow_->HasOwner() && !shadow_->gameObject().IsDestroyed()) engine::Object::Destroy(&shadow_->gameObject());
    for (const auto& layout : apart_)
      if (!layout->IsDestroyed()) engine::Object::Destroy(layout.get());
    if (bar_) engine::Object::Destroy(&bar_->gameObject());
    if (context_) engine::Object::Destroy(&context_->gameObject());
    // One more frame after the Destroy calls, while the fixture's members still exist and the sink
    // is still set, so work that ends with those objects does so against live state.
    engine_.Step();
    // The sink's lambda points at this fixture and the logger is the one installed for it, so both
    // are taken out before the members go.
    platform::async::SetErrorSink({});
    Orvendal::Logger::Log::SetLogger(nullptr);
  }

  template <class TFlow, class TData>
  std::shared_ptr<rs::BaseRewardsClaimPresenter> Later(P id) {
    return std::make_shared<rs::BaseRewardsClaimPresenter>(lifetime_, later_.at(id), container_->Resolve<TData>(),
                                                           container_->Resolve<TFlow>());
  }
  // A spot on the calling screen: a picture and the card of a lure.
  std::shared_ptr<engine::RectTransform> Spot(bool withCard) {
    auto object = engine::GameObject::Create("Spot");
    auto rect = object->AddComponent<engine::RectTransform>();
    object->AddComponent<platform::ui::Image>()->SetSprite(std::make_shared<engine::Sprite>("chest_12", engine::Vector2{64, 64}));
    // Card 7 matches the lure 7 of the batches test. Without the card a single-card play fails
    // with "shows no card", which that test provokes on purpose; for currencies and chests the
    // tests pass spots without one.
    if (withCard) ui::BuildLureCardView(*object)->SetData(ps::testing::MakeLureCard(7));
    return rect;
  }
  std::vector<std::string> Errors() const { return logWriter_->Texts(Orvendal::Logger::CapturingLogWriter::Op::Error); }
  // The scene's resources bar, where the currencies land.
  void BuildResourcesBar() {
    bar_ = game::ui::testing::MakeCurrenciesBar();
    // The two icons stand 600 apart at the same height, so soft and hard currency have distinct
    // places to fly to.
    bar_->_softCurrencyIcon->SetPosition({-300, 900, 0});
    bar_->_hardCurrencyIcon->SetPosition({300, 900, 0});
  }
  // The flow popups' lines of the popup log, in order.
  std::vector<std::string> FlowPopupLines() const {
    std::vector<std::string> lines;
    for (const auto& line : popups_)
      if (!line.starts_with("RewardsClaim ") && !line.starts_with("shadow")) lines.push_back(line);
    return lines;
  }

  std::vector<std::exception_ptr> unhandled_;
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> logWriter_;
  engine::FrameDriver engine_;
  engine::ScopedLogCapture engineLog_;
  std::vector<std::string> log_;
  std::vector<std::string> popups_;
  // Takes `log_` by reference, so `log_` has to stay declared above it. Being declared after
  // `engine_`, the rig is also destroyed before the frame driver.
  ui::testing::ScreensRig rig_{log_};
  std::shared_ptr<platform::di::DiContainer> container_ = std::make_shared<platform::di::DiContainer>("project");
  std::shared_ptr<platform::async::CancellationTokenSource> lifetime_ = std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<sb::RewardsClaimFlowSettings> settings_;
  std::shared_ptr<HandedChests> chests_ = std::make_shared<HandedChests>();
  std::shared_ptr<ps::testing::FakeEquippedLureCardsData> lures_ = std::make_shared<ps::testing::FakeEquippedLureCardsData>();
  std::shared_ptr<rs::testing::FixedBoosters> boosters_ = std::make_shared<rs::testing::FixedBoosters>();
  std::shared_ptr<rs::RewardsClaimPopupsContext> context_;
  std::shared_ptr<rs::RewardsClaimView> shadow_;
  // The popups laid out apart from the shared holder: the single card, then
  // with the group flows the pack, the currencies and the boosters.
  std::vector<std::shared_ptr<engine::GameObject>> apart_;
  std::shared_ptr<rs::SingleCardFlowView> singleView_;
  std::shared_ptr<rs::MultipleCardsFlowView> packView_;
  std::shared_ptr<rs::CurrenciesFlowView> currenciesView_;
  std::shared_ptr<ui::ResourcesModelViewController> bar_;
  // Filled only without the group flows; with them the map stays empty and `at` would throw.
  std::map<P, std::shared_ptr<LaterFlowView>> later_;
  std::vector<std::shared_ptr<rs::BaseRewardsClaimPresenter>> presenters_;
  std::shared_ptr<ps::IRewardsClaimSystem> system_;
};

// The three batches are started in one go without waiting, so the claim system itself has to line
// them up. The test checks this afterwards by replaying the popup log rather than by watching
// single frames.
TEST_F(ClaimFlowsInProcess, ThreeBatchesInARowAllEndOneAfterAnotherAndTheShadowClosesAtTheEnd) {
  // The shadow's entry as the claim system writes it.
  auto shadowEntry = container_->Resolve<ui::RewardsClaimViewEntryData>()->State().Subscribe(
      [this](const ui::RewardsClaimViewEntryState& state) { popups_.push_back(state.Enabled ? "shadow on" : "shadow off"); });
  // Drops whatever set-up and the new subscription have logged, so that the three "shadow on"
  // lines counted later belong to the three batches.
  popups_.clear();
  const ItemValue soft(ItemType::Currency, 1, 300), hard(ItemType::Currency, 2, 5), lure(ItemType::Lure, 7, 1);
  const ItemValue chest(ItemType::Chests, 12, 1), coins(ItemType::Currency, 1, 100);
  // A mixed list; a lure whose spot shows no card, so that its play fails; a chest.
  const std::vector<Task<void>> batches{
      system_->Show({soft, lure, hard}, std::make_shared<ps::SimpleRewardFlowInputData>(Spot(true))),
      system_->Show({lure}, std::make_shared<ps::SimpleRewardFlowInputData>(Spot(false))),
      system_->Show({chest, coins}, std::make_shared<ps::ChestFlowInputData>(Spot(false), ps::ChestSource::QuestEventsRewardChest))};
  // Follows the size of `handed`, so each chest is claimed once. Claiming on every frame instead
  // would raise the event when no chest is waiting.
  size_t claimed = 0;
  // The frame limit turns a batch that never ends into a failed assertion instead of a hang.
  ASSERT_TRUE(engine_.StepUntil(
      [&] {
        // The opening claims each chest it is handed.
        if (chests_->handed.size() > claimed) {
          ++claimed;
          chests_->RewardClaimed();
        }
        return std::all_of(batches.begin(), batches.end(), [](const Task<void>& batch) { return batch.IsCompleted(); });
      },
      3000));
  // A batch's task can complete while the shadow is still on its way out, so the popup's closing
  // gets a wait of its own before the log is read.
  ASSERT_TRUE(engine_.StepUntil([&] { return !shadow_->gameObject().activeSelf(); }, 300));
  // This includes the second batch, whose lure can't be played: a failed flow is written to the
  // error log and is not passed on to the caller of Show.
  for (const auto& batch : batches) EXPECT_TRUE(batch.IsCompletedSuccessfully());

  // One batch at a time, each between its shadow's on and off, and every
  // flow popup open only inside one.
  EXPECT_EQ(std::count(popups_.begin(), popups_.end(), "shadow on"), 3);
  // Replays the log with two values: whether a shadow is on, and how many flow popups are open.
  // "shadow on", "CurrenciesRewardsClaim shown", "CurrenciesRewardsClaim closed", "shadow off"
  // takes `open` from 0 to 1 and back to 0, which is what the check at "shadow off" asks for.
  bool on = false;
  int open = 0;
  for (const auto& line : popups_) {
    SCOPED_TRACE(line);
    if (line == "shadow on") {
      EXPECT_FALSE(on) << "a batch began before the one before it ended";
      on = true;
    } else if (line == "shadow off") {
      EXPECT_EQ(open, 0);
      on = false;
    } else if (line.ends_with(" shown") && !line.starts_with("RewardsClaim ")) {
      EXPECT_TRUE(on);
      ++open;
    } else if (line.ends_with(" closed") && !line.starts_with("RewardsClaim ")) {
      // No check of the shadow is needed here: a popup that closes too late leaves `open` above 0
      // when "shadow off" comes.
      --open;
    }
  }
  EXPECT_FALSE(on);
  // Soft and hard arrive in one play although the lure stood between them in the list, so a batch
  // is grouped by kind of reward. The 100 coins of the third batch are absent because they went
  // along as the chest's contents.
  EXPECT_THAT(later_[P::CurrenciesRewardsClaim]->played, ElementsAre(ps::RewardList{soft, hard}));
  ASSERT_EQ(chests_->handed.size(), 1u);
  EXPECT_EQ(chests_->handed[0].chestId, 12);
  EXPECT_EQ(chests_->handed[0].rewards, (ps::RewardList{coins}));
  EXPECT_EQ(chests_->handed[0].source, ps::ChestSource::QuestEventsRewardChest);
  // One from the mixed batch and one from the batch whose play failed: the popup is closed after a
  // failure as well.
  EXPECT_EQ(std::count(popups_.begin(), popups_.end(), "SingleCardRewardsClaim closed"), 2);
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("SingleCard"));
  EXPECT_THAT(errors[0], HasSubstr("shows no card"));
  // The shadow faded out; the permit is free for the next batch.
  EXPECT_FLOAT_EQ(shadow_->_background->color().a, 0);
  const auto next = system_->Show({hard}, std::make_shared<ps::SimpleRewardFlowInputData>(Spot(false)));
  ASSERT_TRUE(engine_.StepUntil([&] { return next.IsCompleted(); }, 600));
  // One play from the first batch and one from this one, which shows that the failed play did not
  // keep later batches from running.
  EXPECT_EQ(later_[P::CurrenciesRewardsClaim]->played.size(), 2u);
  EXPECT_TRUE(unhandled_.empty());
  // The handler writes to `popups_` through `this`, so it is removed before the teardown starts
  // changing entries.
  shadowEntry->Dispose();
}


class GroupClaimFlows : public ClaimFlowsInProcess {
 protected:
  using Booster = ::Common::Base::Types::Enums::BoosterTypeEnum;
  GroupClaimFlows() : ClaimFlowsInProcess(true) {
    for (const auto type : {Booster::Weight, Booster::Chance, Booster::Speed, Booster::Sonar, Booster::Luck})
      boosters_->boosters[type] = std::make_shared<ps::BoosterData>("", type, static_cast<int32_t>(type), 7);
  }
  // Copies the numbers out because the records are held by pointer: comparing the records
  // themselves before and after would compare the same objects and could never show a change.
  std::vector<std::pair<Booster, int32_t>> BoosterAmounts() const {
    std::vector<std::pair<Booster, int32_t>> amounts;
    for (const auto& [type, record] : boosters_->boosters) amounts.emplace_back(type, record->Amount());
    return amounts;
  }
};

// Two lures make a pack, whereas the single lure of the first suite went to the single-card popup.
// The seven rewards end in three popups, and booster 1, listed twice with 2 and 3, does not open
// the boosters popup a second time.
TEST_F(GroupClaimFlows, APackCurrenciesAndBoostersPlayInTheBatchsOrderEachEndingBeforeTheNext) {
  const ItemValue lureA(ItemType::Lure, 5, 1), lureB(ItemType::Lure, 6, 1);
  const ItemValue soft(ItemType::Currency, 1, 300), hard(ItemType::Currency, 2, 5);
  const ItemValue weight(ItemType::Boosters, 1, 2), speed(ItemType::Boosters, 3, 1), moreWeight(ItemType::Boosters, 1, 3);
  const auto amounts = BoosterAmounts();
  const auto equipped = lures_->Lure.Value();
  popups_.clear();
  const auto batch = system_->Show({lureA, lureB, soft, hard, weight, speed, moreWeight},
                                   std::make_shared<ps::SimpleRewardFlowInputData>(Spot(true)));
  ASSERT_TRUE(engine_.StepUntil([&] { return batch.IsCompleted(); }, 6000));
  EXPECT_TRUE(batch.IsCompletedSuccessfully());
  EXPECT_THAT(FlowPopupLines(), ElementsAre("MultipleCardsRewardsClaim shown", "MultipleCardsRewardsClaim closed",
                                            "CurrenciesRewardsClaim shown", "CurrenciesRewardsClaim closed",
                                            "BoostersRewardsClaim shown", "BoostersRewardsClaim closed"));
  EXPECT_EQ(packView_->RewardType(), ItemType::Lure);
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
  // The items were granted before; the presentation changes none of them.
  EXPECT_EQ(BoosterAmounts(), amounts);
  EXPECT_EQ(lures_->Lure.Value(), equipped);

  // The permit is free: the next batch plays at once.
  ASSERT_TRUE(engine_.StepUntil([&] { return !shadow_->gameObject().activeSelf(); }, 300));
  // The log still holds the first batch's six lines; clearing it lets the next check see just this
  // batch's pair.
  popups_.clear();
  const auto next = system_->Show({hard}, std::make_shared<ps::SimpleRewardFlowInputData>(Spot(false)));
  ASSERT_TRUE(engine_.StepUntil([&] { return next.IsCompleted(); }, 1200));
  EXPECT_THAT(FlowPopupLines(), ElementsAre("CurrenciesRewardsClaim shown", "CurrenciesRewardsClaim closed"));
  EXPECT_TRUE(unhandled_.empty());
}

// Runs the championship's rewards presenter over the real claim system, with doubles for its
// server, inventory and pictures. Control goes from the button to the server's answer, then to the
// currencies flow, and only then to the main page.
TEST_F(GroupClaimFlows, TheChampionshipsCurrencyClaimPlaysTheCurrenciesFlowAndThenItsScreenHides) {
  namespace ch = game::features::championship;
  using Page = ui::ScreenPageType;
  // Both pages must be on the layer, and the rewards page active, so that the later change to
  // MainGame can be seen as the end of the claim.
  rig_.layer->AddPage(std::make_shared<ui::testing::TestPage>(Page::MainGame));
  rig_.layer->AddPage(std::make_shared<ui::testing::TestPage>(Page::ChampionshipsRewards));
  rig_.layer->ActivatePage(Page::ChampionshipsRewards);
  const ItemValue soft(ItemType::Currency, 1, 5000);
  auto data = std::make_shared<ch::ChampionshipData>();
  auto server = std::make_shared<ch::testing::RewardsSystem>();
  // `chests_` is passed twice, as the chest model and as its events, and `system_` is the one
  // whose popups are logged, so the claim's flow shows up in `popups_`.
  auto presenter = std::make_shared<ch::ChampionshipsRewardsTournamentPresenter>(
      data, std::make_shared<ch::testing::Inventory>(), std::make_shared<ch::testing::Avatars>(),
      std::make_shared<ch::testing::ItemSprites>(), std::make_shared<ch::testing::ChestSprites>(), chests_, chests_, rig_.layer,
      std::make_shared<Quellbay::Utils::CrossSceneProvider<ui::IUiItemsFlyMechanicsService>>(), server,
      std::make_shared<ch::testing::ChestBalancing>(), system_, lifetime_);
  auto view = engine::Instantiate(*ch::BuildChampionshipsRewardsTournamentLayout())->GetComponent<ch::ChampionshipsRewardsTournamentView>();
  view->Construct(lifetime_);
  ch::ChampionshipResult result;
  result.EventId = 2;
  result.Place = 3;
  result.Score = 740;
  result.Reward = soft;
  // Set before the view is shown and handed to the presenter, so the result is there when the
  // screen is first filled.
  data->SetChampionshipResult(result);
  view->Show();
  static_cast<ui::IPresenter&>(*presenter).SetView(view->AsPopup());
  // The claim opens after its lock.
  engine_.Step(95);
  // The click's own result is asserted: if the button were still locked, the test would stop here
  // and not later at the frame limit.
  ASSERT_TRUE(view->_claimButton->Click());
  popups_.clear();
  // The claim waits on this answer, so clearing the log just before it leaves the lines that
  // follow the server's reply. The answer repeats the reward the result promised, 5000 of currency
  // 1.
  server->answer->SetResult(std::vector<ItemValue>{soft});

  bool hiddenBeforeTheFlowEnded = false;
  ASSERT_TRUE(engine_.StepUntil(
      [&] {
        // Looked at on each frame, since the end state alone can't tell the order. Fewer than two
        // lines means the currencies popup has not both opened and closed yet, so a hidden screen
        // at that point hid too early.
        if (!view->gameObject().activeSelf() && FlowPopupLines().size() < 2) hiddenBeforeTheFlowEnded = true;
        return rig_.layer->ActivePageType().Value() == Page::MainGame;
      },
      1200));
  EXPECT_THAT(FlowPopupLines(), ElementsAre("CurrenciesRewardsClaim shown", "CurrenciesRewardsClaim closed"));
  EXPECT_FALSE(hiddenBeforeTheFlowEnded) << "the flow plays over the screen";
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_TRUE(unhandled_.empty());
  // The presenter goes first, while the view it was given still exists.
  presenter.reset();
  engine::Object::Destroy(&view->gameObject());
}

}  // namespace
}  // namespace EndToEnd
