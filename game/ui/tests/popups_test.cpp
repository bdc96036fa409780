// The popup machinery: the order in which a closing popup is announced, the
// stack's entries, layers, the providers' views before and after a close,
// the service's provider map and the convenience operations.
#include "game/ui/model_view_controllers.h"
#include "game/ui/popup_convenience.h"
#include "game/ui/popup_providers_install.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/detached_objects.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/di/context.h"

namespace game::ui {
namespace {

using testing::Log;
using testing::OtherView;
using testing::TestView;
using P = QuellbayPopups;

// The using line keeps the base class's other UpdateModel overloads visible, which the override
// would otherwise hide. The popup takes an int model, so a string can serve as the wrong type.
class IntPopup final : public BasePopupController<int> {
 public:
  using BasePopupController<int>::UpdateModel;
  void UpdateModel(int) override {}
};

// The rig writes to the fixture's own log, so entries from the views and from the manager land in
// one list and their order can be compared.
class Popups : public testing::UiTest {
 protected:
  testing::PopupRig rig{log};
};

// One Hide sets off the whole chain. The view's own steps come first, then its provider's hook,
// the manager's event and listener, and last the stack, which already counts 0 entries when it
// announces the close.
TEST_F(Popups, AClosingPopupIsAnnouncedProvidersFirstAndAllClosedLast) {
  auto view = MakeView<TestView>("settings");
  rig.Provide(P::Settings, view);
  view->OnClose() += [this] { log.push_back("provider hook"); };
  rig.stack->OnPopupInStackClosed() += [this](std::shared_ptr<IPopup>) {
    log.push_back("stack closed, entries " + std::to_string(rig.stack->PopupsInStack()));
  };
  rig.stack->OnAllPopupsClosed() += [this] { log.push_back("all closed"); };
  rig.manager->OnPopupClosed() += [this](P id, std::shared_ptr<IPopup>) { log.push_back("closed " + ToString(id)); };
  auto listener = rig.manager->AddPopupCloseListener<TestView>(
      P::Settings, [this](std::shared_ptr<TestView> closed) { log.push_back("listener " + closed->name()); });
  rig.Show(P::Settings);
  EXPECT_EQ(view->transform().parent(), &rig.roots[0]->transform());
  // Drops what the show logged, so the comparison covers the close alone.
  log.clear();
  view->Hide();
  EXPECT_EQ(log, (Log{"settings StartHide", "settings Close (inactive)", "provider hook", "closed Settings",
                      "current popup \"\"", "listener settings", "stack closed, entries 0", "all closed"}));
  EXPECT_TRUE(rig.manager->PopupToTypeBinding().empty());
}

// The listener expects an OtherView but a TestView is shown, so the cast fails in the middle of
// the show. The caller gets the exception and the log one error line, yet the popup is already on
// the stack and needs an ordinary Hide to leave it.
TEST_F(Popups, AListenerOfTheWrongClassFailsTheShowButThePopupStillLeavesTheStack) {
  auto view = MakeView<TestView>("profile");
  rig.Provide(P::Profile, view);
  int heard = 0;
  auto listener = rig.manager->AddPopupShowListener<OtherView>(P::Profile, [&heard](std::shared_ptr<OtherView>) { ++heard; });
  EXPECT_THROW(rig.Show(P::Profile), platform::InvalidCastException);
  const auto errors = engineLog->Texts(platform::engine::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("Error happen while processing popup of type: ")) << errors[0];
  EXPECT_EQ(rig.stack->PopupsInStack(), 1);
  view->Hide();
  EXPECT_EQ(rig.stack->PopupsInStack(), 0);
  // A second Dispose must be harmless, and so must removing an empty delegate identity from an id
  // that never had a listener.
  listener->Dispose();
  listener->Dispose();
  rig.manager->RemovePopupShowListener(P::Quests, platform::detail::DelegateIdentity{});
}

// Both shows push an entry for the same view, and the flag passed to Show decides whether an entry
// counts for the state machine, so 1 of the 2 does. One Hide removes both entries but raises each
// close event once, and the mismatch leaves a single error line.
TEST_F(Popups, AViewShownTwiceHasTwoEntriesAndOneCloseLeavesNoneWithOneErrorLine) {
  auto view = MakeView<TestView>("selector");
  rig.Provide(P::AreaSelector, view);
  int closed = 0, allClosed = 0;
  rig.manager->OnPopupClosed() += [&closed](P, std::shared_ptr<IPopup>) { ++closed; };
  rig.stack->OnAllPopupsClosed() += [&allClosed] { ++allClosed; };
  rig.Show(P::AreaSelector, true);
  rig.Show(P::AreaSelector, false);
  EXPECT_EQ(rig.stack->PopupsInStack(), 2);
  EXPECT_EQ(rig.stack->PopupsInStackThatAffectStateMachine(), 1);
  view->Hide();
  EXPECT_EQ(rig.stack->PopupsInStack(), 0);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(allClosed, 1);
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Error).size(), 1u);
}

TEST_F(Popups, ShowsThatCannotBeDoneChangeNothing) {
  struct Case {
    const char* name;
    std::function<void()> show;
  };
  // The popup has a provider, so the second case can fail only by its string model and the third,
  // which passes no model, only by its layer.
  auto popup = MakeView<IntPopup>("int");
  rig.Provide(P::Generic, popup);
  const std::vector<Case> cases = {
      {"no provider", [&] { rig.Show(P::Quests); }},
      {"a model of another type", [&] { rig.Show(P::Generic, true, std::string("text")); }},
      {"a layer no root carries", [&] { rig.Show(P::Generic, true, {}, 7); }},
  };
  // The cases share one rig without a reset, so a failed show that left an entry or a binding
  // behind would also spoil the round after it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_ANY_THROW(c.show());
    EXPECT_EQ(rig.stack->PopupsInStack(), 0);
    EXPECT_TRUE(rig.manager->PopupToTypeBinding().empty());
  }
  EXPECT_THROW(rig.Show(P::Quests), platform::KeyNotFoundException);
  EXPECT_THROW(rig.layers->GetLayer(7), platform::KeyNotFoundException);
}

TEST_F(Popups, OfTwoRootsOfOneLayerTheLaterWinsAndAPlacedPopupComesToTheFront) {
  auto first = platform::engine::GameObject::Create("first")->AddComponent<PopupsLayerRoot>();
  auto second = platform::engine::GameObject::Create("second")->AddComponent<PopupsLayerRoot>();
  // The second root starts inactive, so finding it active at the end shows that using the layer
  // switches its root on.
  second->gameObject().SetActive(false);
  PopupsViewLayersProvider layers(std::make_shared<PopupsViewLayersProvider::Layers>(PopupsViewLayersProvider::Layers{first, second}));
  auto a = MakeView<TestView>("a");
  auto b = MakeView<TestView>("b");
  // Placing a, b and then a again must move a and not add it twice: two children remain, b at
  // index 0 and a at index 1, where the last sibling is drawn in front.
  layers.GetLayer(0)->ParentPopup(a->AsPopup());
  layers.GetLayer(0)->ParentPopup(b->AsPopup());
  layers.GetLayer(0)->ParentPopup(a->AsPopup());
  EXPECT_TRUE(second->gameObject().activeSelf());
  ASSERT_EQ(second->transform().childCount(), 2);
  EXPECT_EQ(&second->transform().GetChild(1), &a->transform());
}

// A surviving root leaves its parent when the location starts to unload,
// whether it was injected before it woke (an instantiated layout) or after
// (the start-up scene's, which wakes before its context runs).
TEST_F(Popups, ARootMarkedToSurviveLeavesTheLocationWhenItUnloadsWheneverItWasInjected) {
  for (const bool injectedFirst : {true, false}) {
    SCOPED_TRACE(injectedFirst ? "injected, then woken" : "woken, then injected");
    auto events = std::make_shared<startup::AppEventsData>();
    auto canvas = platform::engine::GameObject::Create("Canvas");
    auto holder = platform::engine::GameObject::Create("Popups", &canvas->transform());
    // An inactive holder puts off the root's waking until SetActive below, after Construct. In the
    // other round AddComponent wakes the root at once, before the flag and the events are set, so
    // the root cannot rely on having them when it wakes.
    if (injectedFirst) holder->SetActive(false);
    auto root = holder->AddComponent<PopupsLayerRoot>();
    root->DontDestroyOnLoad = true;
    root->Construct(events);
    if (injectedFirst) holder->SetActive(true);
    events->TriggerLocationSceneUnloadingStart();
    EXPECT_EQ(root->transform().parent(), nullptr);
    // A detached root no longer goes away with its canvas, so the round ends by having the
    // detached objects destroyed.
    Quellbay::Utils::DetachedObjects::DestroyDetachedObjects();
  }
}

// ---- providers ----

class PoolRootTest : public Popups {
 protected:
  // The pool root has no parent and is not a popup layer, so a view's parent tells whether it is
  // parked or on show.
  std::shared_ptr<platform::engine::Transform> pool = platform::engine::SharedOf(
      platform::engine::GameObject::Create("Pool")->transform());
  // Shared with the providers, so a test can change the session's state after they were built.
  std::shared_ptr<networking::GameSessionData> session = std::make_shared<networking::GameSessionData>();
};

// After an ordinary close the view moves under the pool root, and the next show brings the same
// instance back to its layer. Once the session has failed, a close leaves the view where it was.
TEST_F(PoolRootTest, ASingleInstanceParksUnderThePoolRootAfterACloseUntilTheSessionFailed) {
  auto view = MakeView<TestView>("chest");
  auto provider = std::make_shared<SingleInstanceProvider<TestView>>(static_cast<int>(P::ChestReward), view, session, pool);
  rig.manager->Providers()[P::ChestReward] = provider;
  rig.Show(P::ChestReward);
  view->Hide();
  EXPECT_EQ(view->transform().parent(), pool.get());
  EXPECT_EQ(rig.Show(P::ChestReward).get(), static_cast<IPopup*>(view.get()));
  EXPECT_EQ(view->transform().parent(), &rig.roots[0]->transform());
  // The session fails while the popup is open, so the provider has to look at the state when the
  // popup closes and not when it was shown.
  session->UpdateSession(session->CurrentSession().Value().WithState(networking::GameSessionState::Failed));
  view->Hide();
  EXPECT_EQ(view->transform().parent(), &rig.roots[0]->transform());
  provider->Dispose();

  auto neverShown = MakeView<TestView>("never");
  // Dispose destroys a view only if the provider has handed it out: the chest view goes, this one
  // stays. Destruction is carried out with the frame, so both checks wait for the step below.
  SingleInstanceProvider<TestView>(static_cast<int>(P::StarProgress), neverShown, session, pool).Dispose();
  engine.Step(1);
  EXPECT_FALSE(neverShown->IsDestroyed());
  EXPECT_TRUE(view->IsDestroyed());
}

TEST_F(PoolRootTest, ASingleInstanceDestroyedWhileOpenIsHiddenWithoutParkingItsGoneObject) {
  // The scene that held the view went while its popup was open.
  auto view = MakeView<TestView>("chest");
  auto provider = std::make_shared<SingleInstanceProvider<TestView>>(static_cast<int>(P::ChestReward), view, session, pool);
  rig.manager->Providers()[P::ChestReward] = provider;
  rig.Show(P::ChestReward);
  // The shared pointer keeps the C++ view alive after its engine object is gone, so Hide can still
  // be called on it. The close must run to its end without moving the destroyed object under the
  // pool root.
  platform::engine::Object::Destroy(&view->gameObject());
  engine.Step(1);
  log.clear();
  EXPECT_NO_THROW(view->Hide());
  EXPECT_EQ(log, (Log{"chest StartHide", "chest Close", "chest PostDispose", "current popup \"\""}));
  EXPECT_TRUE(unhandled.empty());
  provider->Dispose();
}

// Records, when it wakes, whether the container gave it its dependency.
class WiredView final : public TestView {
 public:
  WiredView() = default;
  // Copies only the base part and leaves wakes_ null, even if the source was wired. A clone can
  // therefore log "awake wired" only if it was itself injected before it woke.
  WiredView(const WiredView& other) : TestView(other) {}
  // Lets the container resolve the parameters of Construct, here the shared Log, from its bindings
  // and the extra arguments.
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override {
    platform::engine::InjectMethod(*this, &WiredView::Construct, container, arguments);
  }
  void Construct(std::shared_ptr<Log> wakes) { wakes_ = std::move(wakes); }
  void Awake() override { Wakes.push_back(wakes_ ? "awake wired" : "awake unwired"); }

  // Static because the provider makes the views itself, so a test has no instance to ask
  // beforehand. It outlives a test and must be cleared before use.
  static inline Log Wakes;

 private:
  std::shared_ptr<Log> wakes_;
};

// Templates by address, with the real factory's line for an unknown one.
class CatalogueFactory final : public IPopupFactory {
 public:
  // Hands out the template itself and not a copy, so cloning is left to the provider. An unknown
  // address gives an error line and null.
  std::shared_ptr<platform::engine::GameObject> Create(const std::string& popupName) override {
    if (auto found = templates.find(popupName); found != templates.end()) return found->second;
    platform::engine::EngineLog::LogError("[HandlesTrackingAddressablesFactory] " + popupName +
                                          "; cant find such addressable ");
    return nullptr;
  }
  std::map<std::string, std::shared_ptr<platform::engine::GameObject>> templates;
};

TEST_F(PoolRootTest, ALazyProviderMakesOneWiredCopyAndAFreshOneOnceItWasDestroyed) {
  auto factory = std::make_shared<CatalogueFactory>();
  // Both templates exist, but "Broken" lacks the WiredView component, so its provider fails after
  // the template was found. "Missing" gets no template at all and fails in the factory.
  for (const char* name : {"Settings", "Broken"}) {
    auto prefab = platform::engine::GameObject::CreateTemplate(name);
    prefab->AddComponent<platform::engine::RectTransform>();
    if (std::string(name) == "Settings") prefab->AddComponent<WiredView>();
    factory->templates[PopupTemplateAddress(name)] = prefab;
  }
  auto container = std::make_shared<platform::di::DiContainer>();
  WiredView::Wakes.clear();
  container->Bind<Log>().FromInstance(std::make_shared<Log>());
  const Log& wakes = WiredView::Wakes;
  LazyAddressableSingleInstanceProvider<WiredView> provider(1, PopupTemplateAddress("Settings"), factory, *container, pool);
  auto first = provider.ProvideConcrete();
  EXPECT_EQ(provider.ProvideConcrete(), first);
  EXPECT_EQ(first->gameObject().name(), "Settings(Clone)");
  EXPECT_EQ(wakes, Log{"awake wired"});
  // The template is shared by later copies, so making one must leave its active state as it was.
  EXPECT_TRUE(factory->templates["Settings.prefab"]->activeSelf());
  first->Hide();
  EXPECT_EQ(first->transform().parent(), pool.get());

  // Provide takes the parked view out again, so Dispose finds it in use and destroys it at the
  // next frame. The provider stays usable afterwards: the next request makes a second copy, which
  // is injected and woken in the same order.
  provider.Provide();
  provider.Dispose();
  engine.Step(1);
  auto second = provider.ProvideConcrete();
  EXPECT_NE(second, first);
  EXPECT_EQ(wakes, (Log{"awake wired", "awake wired"}));

  LazyAddressableSingleInstanceProvider<WiredView> broken(1, PopupTemplateAddress("Broken"), factory, *container, pool);
  EXPECT_ANY_THROW(broken.Provide());
  LazyAddressableSingleInstanceProvider<WiredView> missing(1, PopupTemplateAddress("Missing"), factory, *container, pool);
  EXPECT_ANY_THROW(missing.Provide());
  // Both providers threw, but only the missing address is logged. The template without the
  // component fails without an error line of its own.
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Error),
            (std::vector<std::string>{"[HandlesTrackingAddressablesFactory] Missing.prefab; cant find such addressable "}));
}

// ---- service ----

class NamedView final : public TestView {};

// The service lives in the project container and is shared by the scenes under it. A
// PopupProvidersUpdater in a container refills the service's map from the providers that container
// can see, its own first and then the project's.
TEST_F(PoolRootTest, ALocationContainerRefillsTheProviderMapWithItsOwnAndTheApplicationsProviders) {
  auto project = std::make_shared<platform::di::DiContainer>("project");
  project->Bind<IScreensData>().FromInstance(rig.screens);
  project->Bind<Quellbay::Utils::ICrossSceneProvider<state_machine::FishingGameStateMachine>>()
      .To<Quellbay::Utils::CrossSceneProvider<state_machine::FishingGameStateMachine>>()
      .AsSingle();
  project->Bind<platform::engine::Transform>().WithId("Pool").FromInstance(pool);
  project->Bind<IPopupFactory>().To<CatalogueFactory>().AsSingle();
  project->Bind<networking::GameSessionData>().AsSingle();
  project->Install<PopupServiceInstaller>();
  // Nothing asks for the updater, so NonLazy is what makes ResolveRoots create it and fill the
  // map. The scene with the duplicate binds its own for the same reason.
  project->Bind<PopupProvidersUpdater>().AsTransient().NonLazy();
  // The explicit arguments give each binding its own id and template address; the factory,
  // session, container and pool root come from the container. The ten ids account for the ten
  // providers expected below.
  for (auto id : {P::Generic, P::Settings, P::ChestSlots, P::Positioned, P::ChestPositioned, P::UserFeedback, P::Survey,
                  P::Maintenance, P::Championships, P::ChampionshipsRewardsTournament})
    project->Bind<IPopupProvider>()
        .To<LazyAddressableSingleInstanceProvider<NamedView>>()
        .AsCached()
        .WithArguments(static_cast<int>(id), PopupTemplateAddress(ToString(id)));
  project->ResolveRoots();
  auto service = project->Resolve<IQbPopupService>();
  EXPECT_EQ(service->Providers().size(), 10u);

  auto scene = project->CreateSubContainer("Game scene");
  scene->Install<ScenePopupProvidersInstaller<NamedView, NamedView>>();
  scene->ResolveRoots();
  // The scene adds its two menu providers to the ten of the project: 10 + 2 = 12.
  EXPECT_EQ(service->Providers().size(), 12u);
  EXPECT_TRUE(service->Providers().contains(P::LuresMenu));
  EXPECT_TRUE(service->Providers().contains(P::RodsMenu));

  auto duplicate = project->CreateSubContainer("Another scene");
  auto single = MakeView<NamedView>("selector");
  PopupProvidersInstallUtils::BindPopupSingleInstanceProvider(*duplicate, duplicate->CreateSubContainer(), single,
                                                              P::Settings);
  duplicate->Bind<PopupProvidersUpdater>().AsTransient().NonLazy();
  // Its own provider, then the application's Generic, then a second Settings.
  EXPECT_ANY_THROW(duplicate->ResolveRoots());
  // The refill empties the old map of 12 first and is not rolled back. The scene's Settings and
  // the project's Generic went in before the second Settings clashed, so 2 remain.
  EXPECT_EQ(service->Providers().size(), 2u);
  EXPECT_TRUE(service->Providers().contains(P::Generic));
}

TEST_F(Popups, StackQueriesLookFromTheTopAndClosingEverythingOnAnEmptyStackDoesNothing) {
  int events = 0;
  rig.stack->OnAllPopupsClosed() += [&events] { ++events; };
  IPopupStackExtensions::CloseAllPopups(*rig.stack);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(IPopupStackExtensions::Peek(*rig.stack), nullptr);

  auto older = MakeView<TestView>("older");
  auto newer = MakeView<TestView>("newer");
  auto other = MakeView<OtherView>("other");
  rig.Provide(P::Profile, older);
  rig.Provide(P::Settings, newer);
  rig.Provide(P::Survey, other);
  // The order of the shows sets the stack: other ends on top, newer below it and older at the
  // bottom.
  rig.Show(P::Profile);
  rig.Show(P::Settings);
  rig.Show(P::Survey);
  // GetFirstOrDefault passes over the OtherView on top and finds the next TestView, while the
  // typed Peek looks only at the top entry and throws when its class does not match.
  EXPECT_EQ(IPopupStackExtensions::GetFirstOrDefault<TestView>(*rig.stack), newer);
  EXPECT_THROW(IPopupStackExtensions::Peek<TestView>(*rig.stack), platform::InvalidCastException);
  EXPECT_EQ(IPopupToIdBinderExtensions::GetFirstOrDefault(*rig.manager, P::Profile).get(),
            static_cast<IPopup*>(older.get()));
  // An id that is not open gives null, but asking for the provider of an id that has none is an
  // error.
  EXPECT_EQ(IPopupToIdBinderExtensions::GetFirstOrDefault(*rig.manager, P::Generic), nullptr);
  EXPECT_ANY_THROW(IPopupProvidersCollectionExtensions::GetProvider(*rig.manager, P::Generic));
  log.clear();
  IPopupStackExtensions::CloseAllPopups(*rig.stack);
  EXPECT_EQ(rig.stack->PopupsInStack(), 0);
  EXPECT_EQ(events, 1);
  // Closing everything starts with the oldest popup, although the queries look from the top. The
  // three closes together raise the all-closed event once.
  EXPECT_EQ(log.front(), "older StartHide");
}

TEST_F(Popups, AWaitForAPopupEndsAtTheFrameCheckAfterTheShowAndACancelledOneFreesItsListener) {
  auto view = MakeView<TestView>("album");
  rig.Provide(P::FishAlbum, view);
  auto wait = IPopupEventsManagerExtensions::WaitForPopupOfTypeAsync(*rig.manager, P::FishAlbum, {});
  rig.Show(P::FishAlbum);
  // The show alone does not finish the wait, which looks at its condition once a frame. The
  // cancelled wait below also needs a step before it reports its state.
  EXPECT_FALSE(wait.IsCompleted());
  engine.Step(1);
  ASSERT_TRUE(wait.IsCompletedSuccessfully());
  EXPECT_EQ(wait.Result().get(), static_cast<IPopup*>(view.get()));

  platform::async::CancellationTokenSource cancel;
  int heard = 0;
  auto counting = rig.manager->AddPopupShowListener<IPopup>(P::FishAlbum, [&heard](std::shared_ptr<IPopup>) { ++heard; });
  auto cancelled = IPopupEventsManagerExtensions::WaitForPopupOfTypeAsync(*rig.manager, P::FishAlbum, cancel.Token());
  cancel.Cancel();
  engine.Step(1);
  // The weights 1, 10 and 100 tell from the sum which listener fired. Disposing the pair must
  // remove both its show and its close listener before the Hide and Show that follow, so only the
  // counting listener's 1 remains.
  EXPECT_TRUE(cancelled.IsCanceled());
  // Only the counting listener is left to hear the next show.
  auto both = IPopupEventsManagerExtensions::AddPopupShowAndCloseListeners<IPopup>(
      *rig.manager, P::FishAlbum, platform::Delegate<void(std::shared_ptr<IPopup>)>([&heard](std::shared_ptr<IPopup>) { heard += 10; }),
      platform::Delegate<void(std::shared_ptr<IPopup>)>([&heard](std::shared_ptr<IPopup>) { heard += 100; }));
  both->Dispose();
  view->Hide();
  rig.Show(P::FishAlbum);
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace game::ui
