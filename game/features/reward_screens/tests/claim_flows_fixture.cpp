/*
 * Builds and takes down the container in which the claim popup tests run. The constructor binds
 * settings, services and page systems, makes five flow objects, each behind a counter,
 * instantiates the shadow and chest layouts and puts scripted views in place of the other four
 * popups. Everything shares one container and one cancellation source, so a single cancel of
 * `lifetime` reaches the flows. The bindings come before the layouts' install, and that before the
 * roots are resolved; the claim system is built last, over the counters. The destructor destroys
 * the popups while the fixture's members are still alive.
 */
#include "game/features/reward_screens/tests/claim_flows_fixture.h"

#include <utility>

#include "game/features/reward_screens/claim_flows/claim_flow_layouts.h"
#include "game/features/reward_screens/claim_flows/claim_popup_installer.h"
#include "game/networking/game_session.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/page_systems.h"

namespace game::features::reward_screens::testing {

using Mvpd = ui::MvpdStaticExtensions;

template <class TData, class TSystem>
void ClaimFlowsTest::BindEntry() {
  Mvpd::BindViewEntryDataAndSystem<TData, TSystem>(*container, false, false);
}

// The entry is bound first because the real flow resolves its entry system from the container. The
// container holds the real flow, not the counter: a report made through the container's binding is
// not counted, while one made through the returned object is counted and passed on.
template <class TFlow, class TFlowData, class TEntryData, class TEntrySystem>
std::shared_ptr<CountingFlow> ClaimFlowsTest::Flow() {
  BindEntry<TEntryData, TEntrySystem>();
  auto data = std::make_shared<TFlowData>();
  auto real = std::make_shared<TFlow>(container->Resolve<TEntrySystem>(), data, lifetime);
  container->Bind<TFlowData>().FromInstance(data);
  container->Bind<TFlow>().FromInstance(real);
  auto counting = std::make_shared<CountingFlow>(real);
  // Keyed by the counter's address, since the constructor later looks the data up from the counter
  // it holds.
  flowData[counting.get()] = data;
  return counting;
}

// A derived fixture runs after this body, so it can still change `settings`, add bindings and
// provide another view for a popup.
ClaimFlowsTest::ClaimFlowsTest() {
  settings->_commonFlowSettings->_fadeDuration = 0.2f;
  settings->_chestFlowSettings->_flyIconsDelay = 0.3f;
  auto& c = *container;
  c.Bind<platform::async::CancellationTokenSource>().FromInstance(lifetime);
  c.Bind<ps::IRewardsClaimViewSettingsProvider>().FromInstance(std::make_shared<sb::RewardsClaimViewSettingsProvider>(settings));
  // One object behind both interfaces, so the chests a test reads and the claims it raises belong
  // to the same model the flows use.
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
  // The search includes inactive objects, as the popups may be hidden at this point.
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
    // This presenter gets the counter as its flow, which is how `reports` comes to count the
    // finishes of the scripted popups.
    presenters.push_back(std::make_shared<BaseRewardsClaimPresenter>(lifetime, view, flowData.at(flow.get()), flow));
  }
  system = std::make_shared<ps::RewardsClaimSystem>(std::make_shared<ps::ConstantRewardFlowTypeProvider>(),
                                                    std::vector<std::shared_ptr<ps::IRewardsClaimFlow>>{boosters, currencies, singleCard, multipleCards, chest},
                                                    c.Resolve<ui::RewardsClaimViewEntrySystem>(), rules);
  // Drops what the set-up itself logged, so tests can compare the whole of `popups` from its first
  // entry.
  log.clear();
  popups.clear();
}

// The owner and destroyed checks matter because a test may have destroyed a popup itself.
ClaimFlowsTest::~ClaimFlowsTest() {
  // Shown popups sit under the layer roots, outside their layouts' root.
  for (const auto& view : std::vector<std::shared_ptr<ui::BaseViewController>>{shadow, chestView})
    if (view && view->HasOwner() && !view->gameObject().IsDestroyed()) engine::Object::Destroy(&view->gameObject());
  engine::Object::Destroy(popupsRoot.get());
  for (auto& [id, view] : scripted) engine::Object::Destroy(&view->gameObject());
  // A destroy takes effect with the frame, so one more step lets it happen before the members go.
  engine.Step();
}

}  // namespace game::features::reward_screens::testing
