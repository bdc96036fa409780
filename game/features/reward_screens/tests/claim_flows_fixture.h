#pragma once
// The claim popups as the game runs them, by hand: the entries of the six
// popups, the general page system over the real popup machinery, the five
// flow objects and the claim system over the application's cancellation
// source, the shipped layouts of the popups built here under their shared
// container, and views that stand for the popups not built here. The
// balancing's claim-flow settings are the new asset's, with a few timings.
#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/features/reward_screens/claim_flows/base_rewards_claim_presenter.h"
#include "game/features/reward_screens/claim_flows/chest_flow_view.h"
#include "game/features/reward_screens/claim_flows/claim_flow_layouts.h"
#include "game/features/reward_screens/claim_flows/claim_popup_installer.h"
#include "game/features/reward_screens/claim_flows/rewards_claim_view.h"
#include "game/networking/game_session.h"
#include "game/player_state/testing/fake_chest_reward_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/services/balancing/rewards_claim/rewards_claim_flow_settings.h"
#include "game/state_machine/fishing_game_states.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/page_systems.h"
#include "game/ui/testing/screens_test_rig.h"
#include "game/ui/view_entry_systems.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/time.h"

namespace game::features::reward_screens::testing {

namespace engine = platform::engine;
namespace sb = ::game::services::balancing;
using platform::async::Task;
using ItemRarity = ::Common::Base::Types::Enums::ItemRarity;
using ui::testing::Log;
using Orvendal::Logger::CapturingLogWriter;
using P = ui::QuellbayPopups;

inline ItemValue Soft(int32_t amount) { return ItemValue(ItemType::Currency, 1, amount); }
inline ItemValue Hard(int32_t amount) { return ItemValue(ItemType::Currency, 2, amount); }
inline ItemValue Lure(int16_t id) { return ItemValue(ItemType::Lure, id, 1); }
inline ItemValue Rod(int16_t id) { return ItemValue(ItemType::Rod, id, 1); }
inline ItemValue Chest(int16_t id) { return ItemValue(ItemType::Chests, id, 1); }

inline std::string Text(const RewardList& rewards) {
  std::string out;
  for (const auto& r : rewards)
    out += (out.empty() ? "" : " ") + std::to_string(static_cast<int>(r.Type)) + ":" + std::to_string(r.Id) + "x" +
           std::to_string(r.Value);
  return out;
}

// Counts the reports that reach the flow object it stands before.
class CountingFlow final : public ps::IRewardsClaimFlow {
 public:
  explicit CountingFlow(std::shared_ptr<ps::IRewardsClaimFlow> inner) : inner_(std::move(inner)) {}
  ps::RewardFlowType FlowType() const override { return inner_->FlowType(); }
  Task<void> ShowAsync(RewardList rewards, ps::FlowInput inputData) override {
    return inner_->ShowAsync(std::move(rewards), std::move(inputData));
  }
  void ReportFinished() override {
    ++reports;
    inner_->ReportFinished();
  }
  int reports = 0;

 private:
  std::shared_ptr<ps::IRewardsClaimFlow> inner_;
};

// Stands for a popup's flow view: records each play, which lasts
// `seconds` of game time (cancelled with the token) and fails when told.
class ScriptedFlowView final : public ui::BaseViewController, public IRewardClaimFlowView {
 public:
  ScriptedFlowView() = default;
  ScriptedFlowView(const ScriptedFlowView& other) : BaseViewController(other) {}
  ui::PopupCallback& OnShow() override { return BaseViewController::OnShow(); }
  Task<void> PlayFlowAsync(RewardList rewards, RewardOrigin, platform::async::CancellationToken token) override {
    played.push_back(rewards);
    ++playing;
    co_await platform::async::Delay(static_cast<int64_t>(seconds * 1000), false, platform::async::FramePhase::Update, token);
    --playing;
    ++completed;
    if (fail) throw platform::InvalidOperationException("the scripted flow broke");
  }
  std::vector<RewardList> played;
  int playing = 0;
  int completed = 0;
  float seconds = 0.2f;
  bool fail = false;
};

class ClaimFlowsTest : public ui::testing::UiTest {
 protected:
  using Mvpd = ui::MvpdStaticExtensions;

  ClaimFlowsTest() {
    settings->_commonFlowSettings->_fadeDuration = 0.2f;
    settings->_chestFlowSettings->_flyIconsDelay = 0.3f;
    auto& c = *container;
    c.Bind<platform::async::CancellationTokenSource>().FromInstance(lifetime);
    c.Bind<ps::IRewardsClaimViewSettingsProvider>().FromInstance(std::make_shared<sb::RewardsClaimViewSettingsProvider>(settings));
    c.Bind<ps::IChestRewardModel, ps::IChestRewardModelEvents>().To<ps::testing::FakeChestRewardModel>().FromInstance(chests);
    c.Bind<networking::GameSessionData>().AsSingle();
    c.Bind<engine::Transform>().WithId("Pool").FromInstance(engine::SharedOf(poolRoot->transform()));
    c.Bind<ui::IScreenDataLayer, ui::ScreenDataLayer>().To<ui::ScreenDataLayer>().FromInstance(rig.layer);
    c.Bind<ui::IQbPopupService>().To<ui::QbPopupService>().FromInstance(rig.service);
    c.Bind<ui::IPopupProvidersCollection<P>>().FromInstance(
        std::static_pointer_cast<ui::IPopupProvidersCollection<P>>(rig.popups.manager));
    c.Bind<ui::PopupProvidersUpdater>().AsTransient().NonLazy();
    Mvpd::BindPageDataAndSystemFromFactory<ui::GeneralPageSystem, ui::GeneralScreenPageData>(c, false, false);
    BindEntry<ui::RewardsClaimViewEntryData, ui::RewardsClaimViewEntrySystem>();
    boosters = Flow<ps::BoostersRewardsClaimFlow, ps::BoostersRewardsClaimFlowData, ui::BoostersRewardsClaimViewEntryData,
                    ui::BoostersRewardsClaimViewEntrySystem>();
    currencies = Flow<ps::CurrenciesRewardsClaimFlow, ps::CurrenciesRewardsClaimFlowData, ui::CurrenciesRewardsClaimViewEntryData,
                      ui::CurrenciesRewardsClaimFlowViewEntrySystem>();
    singleCard = Flow<ps::SingleCardRewardsClaimFlow, ps::SingleCardRewardsClaimFlowData, ui::SingleCardRewardsClaimViewEntryData,
                      ui::SingleCardRewardsClaimViewEntrySystem>();
    multipleCards = Flow<ps::MultipleCardsRewardsClaimFlow, ps::MultipleCardsRewardsClaimFlowData,
                         ui::MultipleCardsRewardsClaimViewEntryData, ui::MultipleCardsRewardsClaimViewEntrySystem>();
    chest = Flow<ps::ChestRewardsClaimFlow, ps::ChestRewardsClaimFlowData, ui::ChestRewardsClaimViewEntryData,
                 ui::ChestRewardsClaimViewEntrySystem>();
    // The shipped layouts of the shadow and the chest popup, as the scene makes them.
    popupsRoot->AddComponent<engine::RectTransform>();
    auto context = popupsRoot->AddComponent<RewardsClaimPopupsContext>();
    for (auto make : {&MakeRewardsClaimPopupLayout, &MakeChestRewardsClaimPopupLayout})
      engine::Instantiate(*make(nlohmann::json::object()), &popupsRoot->transform());
    context->InstallInto(c);
    c.ResolveRoots();
    shadow = popupsRoot->GetComponentInChildren<RewardsClaimView>(true);
    chestView = popupsRoot->GetComponentInChildren<ChestFlowView>(true);
    Watch("RewardsClaim", *shadow);
    Watch("ChestRewardsClaim", *chestView);
    // The others stand in for their views, each under a presenter of the base.
    using Stand = std::pair<P, std::shared_ptr<CountingFlow>>;
    for (const auto& [id, flow] : std::vector<Stand>{{P::BoostersRewardsClaim, boosters},
                                                     {P::CurrenciesRewardsClaim, currencies},
                                                     {P::SingleCardRewardsClaim, singleCard},
                                                     {P::MultipleCardsRewardsClaim, multipleCards}}) {
      auto view = MakeView<ScriptedFlowView>(ui::ToString(id));
      view->gameObject().SetActive(false);
      Watch(ui::ToString(id), *view);
      rig.popups.Provide(id, view);
      scripted[id] = view;
      presenters.push_back(std::make_shared<BaseRewardsClaimPresenter>(lifetime, view, flowData.at(flow.get()), flow));
    }
    system = std::make_shared<ps::RewardsClaimSystem>(std::make_shared<ps::ConstantRewardFlowTypeProvider>(),
                                                      std::vector<std::shared_ptr<ps::IRewardsClaimFlow>>{boosters, currencies, singleCard, multipleCards, chest},
                                                      c.Resolve<ui::RewardsClaimViewEntrySystem>(), rules);
    log.clear();
    popups.clear();
  }

  // The popups go while everything they call is still here.
  ~ClaimFlowsTest() override {
    // Shown popups sit under the layer roots, outside their layouts' root.
    for (const auto& view : std::vector<std::shared_ptr<ui::BaseViewController>>{shadow, chestView})
      if (view && view->HasOwner() && !view->gameObject().IsDestroyed()) engine::Object::Destroy(&view->gameObject());
    engine::Object::Destroy(popupsRoot.get());
    for (auto& [id, view] : scripted) engine::Object::Destroy(&view->gameObject());
    engine.Step();
  }

  template <class TData, class TSystem>
  void BindEntry() {
    Mvpd::BindViewEntryDataAndSystem<TData, TSystem>(*container, false, false);
  }
  // The flow as the composition root binds it, before a counter.
  template <class TFlow, class TFlowData, class TEntryData, class TEntrySystem>
  std::shared_ptr<CountingFlow> Flow() {
    BindEntry<TEntryData, TEntrySystem>();
    auto data = std::make_shared<TFlowData>();
    auto real = std::make_shared<TFlow>(container->Resolve<TEntrySystem>(), data, lifetime);
    container->Bind<TFlowData>().FromInstance(data);
    container->Bind<TFlow>().FromInstance(real);
    auto counting = std::make_shared<CountingFlow>(real);
    flowData[counting.get()] = data;
    return counting;
  }
  // "<name> shown" / "<name> closed" in `popups`.
  void Watch(const std::string& name, ui::BaseViewController& view) {
    view.OnShow() += platform::Action([this, name] { popups.push_back(name + " shown"); });
    view.OnClose() += platform::Action([this, name] { popups.push_back(name + " closed"); });
  }
  // A spot on the calling screen with the reward's picture.
  std::shared_ptr<engine::RectTransform> Spot(const char* sprite = "chest_12") {
    auto object = engine::GameObject::Create("Spot");
    auto rect = object->AddComponent<engine::RectTransform>();
    object->AddComponent<platform::ui::Image>()->SetSprite(std::make_shared<engine::Sprite>(sprite, engine::Vector2{64, 64}));
    return rect;
  }
  ps::FlowInput From(std::shared_ptr<engine::RectTransform> spot) {
    return std::make_shared<ps::SimpleRewardFlowInputData>(std::move(spot));
  }
  bool StepUntil(const std::function<bool()>& done, int frames = 2000) { return engine.StepUntil(done, frames); }
  bool Done(const Task<void>& task) {
    return StepUntil([&] { return task.IsCompleted(); });
  }
  std::vector<std::string> Errors() const { return Lines(CapturingLogWriter::Op::Error); }
  std::vector<std::string> EngineErrors() const { return engineLog->Texts(engine::LogType::Error); }

  // What the claim popups did, in order.
  Log popups;
  std::shared_ptr<platform::di::DiContainer> container = std::make_shared<platform::di::DiContainer>("project");
  ui::testing::ScreensRig rig{log};
  std::shared_ptr<platform::async::CancellationTokenSource> lifetime = std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<sb::RewardsClaimFlowSettings> settings = std::make_shared<sb::RewardsClaimFlowSettings>();
  std::shared_ptr<ps::testing::FakeChestRewardModel> chests = std::make_shared<ps::testing::FakeChestRewardModel>();
  std::shared_ptr<ps::testing::FakeGameRulesBalancing> rules = std::make_shared<ps::testing::FakeGameRulesBalancing>();
  std::shared_ptr<engine::GameObject> poolRoot = engine::GameObject::Create("Pool");
  std::shared_ptr<engine::GameObject> popupsRoot = engine::GameObject::Create("RewardsClaimPopups");
  std::map<const ps::IRewardsClaimFlow*, std::shared_ptr<ps::BaseRewardsClaimFlowData>> flowData;
  std::shared_ptr<CountingFlow> boosters, currencies, singleCard, multipleCards, chest;
  std::shared_ptr<RewardsClaimView> shadow;
  std::shared_ptr<ChestFlowView> chestView;
  std::map<P, std::shared_ptr<ScriptedFlowView>> scripted;
  std::vector<std::shared_ptr<BaseRewardsClaimPresenter>> presenters;
  std::shared_ptr<ps::RewardsClaimSystem> system;
};

}  // namespace game::features::reward_screens::testing
