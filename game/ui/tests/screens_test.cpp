// The page registry, the page data and the presenters' view factories,
// over the real popup machinery.
#include <gtest/gtest.h>

#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/page_systems.h"
#include "game/ui/tests/screens_fixture.h"
#include "game/ui/view_entry_systems.h"

namespace game::ui {
namespace {

using testing::Log;
using testing::TestView;
using P = QuellbayPopups;
using T = ScreenPageType;
using Op = testing::CapturingLogWriter::Op;

// A page that logs its hooks.
template <ScreenPageType Type>
class LoggedPage final : public PlainScreenPageData {
 public:
  // The page keeps a reference to the log, so the log must outlive it. Writing to the fixture's
  // log puts the hooks' lines in one sequence with those of the switch watchers, and that makes
  // their order testable.
  LoggedPage(Log& log, std::vector<std::shared_ptr<IViewEntryData>> entries = {})
      : PlainScreenPageData(std::move(entries)), _log(log) {}
  ScreenPageType PageType() const override { return Type; }

 protected:
  void OnActivate() override { _log.push_back(ToString(Type) + " OnActivate"); }
  void OnDeactivate() override { _log.push_back(ToString(Type) + " OnDeactivate"); }

 private:
  Log& _log;
};

// A switch deactivates the old page, publishes the new type with the previous one already updated,
// and only then activates the new page. Subscribers therefore see both pages off, as both "now"
// lines record.
TEST_F(Screens, TheRegistrySwitchesPagesInItsOrderAndRefusesWhatItDoesNotHold) {
  auto a = std::make_shared<LoggedPage<T::Startup>>(log);
  auto b = std::make_shared<LoggedPage<T::MainGame>>(log);
  rig.layer->AddPage(a);
  rig.layer->AddPage(b);
  WatchSwitches(a, b);

  // The first switch goes through the model and the second straight to the layer. Both act on the
  // same registry, since the second one names Startup as the previous page.
  rig.model->ActivatePage(T::Startup);
  rig.layer->ActivatePage(T::MainGame);
  EXPECT_EQ(log, (Log{"now Startup, previous None, Startup off, MainGame off", "Startup OnActivate", "Startup OnDeactivate",
                      "now MainGame, previous Startup, Startup off, MainGame off", "MainGame OnActivate"}));
  // The model's switch writes its debug line; the layer's does not.
  EXPECT_EQ(Lines(Op::Debug), (Log{"[ScreensModel] [ActivatePage] Startup"}));

  log.clear();
  // Activating the active page again runs no hook and notifies nobody; a warning is the only
  // trace.
  rig.layer->ActivatePage(T::MainGame);
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(Lines(Op::Warning), (Log{"Trying to activate already active page. Skipping. Active page is MainGame"}));

  // Caught by hand rather than with a throw macro so that the message can be compared too.
  try {
    rig.layer->ActivatePage(T::QuestEvents);
    FAIL();
  } catch (const PageIsNotAddedException& e) {
    EXPECT_STREQ(e.what(), "Page QuestEvents was not added to the page data system!");
  }
  // The refused switch changed neither type, so the check for a missing page comes before any
  // state is touched.
  EXPECT_EQ(rig.layer->ActivePageType().Value(), T::MainGame);
  EXPECT_EQ(rig.layer->PrevActivePageType(), T::Startup);
}

// Each case starts on MainGame with Startup as the previous page. Removing Startup resets the
// previous type to None. Removing MainGame switches back to Startup, and the removed type becomes
// the previous one. Removing ShopMenu, which was never added, changes nothing.
TEST_F(Screens, RemovingPagesResetsThePreviousTypeOrGoesBackToItOrReturnsWithNothingToGoBackTo) {
  struct Case {
    const char* name;
    ScreenPageType removed;
    ScreenPageType previousAfter;
    ScreenPageType activeAfter;
  };
  const std::vector<Case> cases = {
      {"the previous page", T::Startup, T::None, T::MainGame},
      {"the active page", T::MainGame, T::MainGame, T::Startup},
      {"an unregistered page", T::ShopMenu, T::Startup, T::MainGame},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh layer for each case, since a removal alters the registry for whatever follows. The
    // pages go in through the constructor instead of being added one by one.
    ScreenDataLayer layer({std::make_shared<LoggedPage<T::Startup>>(log), std::make_shared<LoggedPage<T::MainGame>>(log)});
    layer.ActivatePage(T::Startup);
    layer.ActivatePage(T::MainGame);
    layer.RemovePage(c.removed);
    EXPECT_EQ(layer.PrevActivePageType(), c.previousAfter);
    EXPECT_EQ(layer.ActivePageType().Value(), c.activeAfter);
  }

  // With no page to go back to, the removal returns normally; the next
  // switch leaves nothing and goes on as usual.
  auto only = std::make_shared<LoggedPage<T::CardsMenu>>(log);
  auto next = std::make_shared<LoggedPage<T::MainGame>>(log);
  ScreenDataLayer layer({only, next});
  layer.ActivatePage(T::CardsMenu);
  log.clear();
  // The removed page is flagged, yet its type stays the active value because there is no other
  // page to switch to.
  EXPECT_NO_THROW(layer.RemovePage(T::CardsMenu));
  EXPECT_TRUE(only->IsRemoved().Value());
  EXPECT_EQ(layer.ActivePageType().Value(), T::CardsMenu);
  layer.ActivatePage(T::MainGame);
  // The log was cleared before the removal, so this also shows that neither the removal nor the
  // next switch ran the deactivation hook of the page that was gone.
  EXPECT_EQ(log, (Log{"MainGame OnActivate"}));
  // The type outlives its page: it is still recorded as the previous one.
  EXPECT_EQ(layer.PrevActivePageType(), T::CardsMenu);
}

// One page is held for each type, and the later one wins. A type that is not held and a page held
// under another class fail with different exceptions.
TEST_F(Screens, AddingAPageOfARegisteredTypeReplacesIt) {
  auto first = std::make_shared<LoggedPage<T::Championships>>(log);
  auto second = std::make_shared<LoggedPage<T::Championships>>(log);
  rig.layer->AddPage(first);
  rig.layer->AddPage(second);
  EXPECT_EQ(rig.layer->GetPage<IScreenPageData>(T::Championships), second);
  EXPECT_THROW(rig.layer->GetPage<IScreenPageData>(T::FishAlbum), platform::KeyNotFoundException);
  EXPECT_THROW(rig.layer->GetPage<MainGameScreenPageData>(T::Championships), platform::InvalidCastException);
}

TEST_F(Screens, PageDataRunItsHookOnEveryActivationAndFindEntriesByState) {
  // Kept in a tuple so that the same entries can be unpacked into the page's constructor, in its
  // parameter order, and compared by index later.
  auto entries = std::make_tuple(std::make_shared<AreaSelectorViewEntryData>(), std::make_shared<AreaRewardViewEntryData>(),
                                 std::make_shared<DailyChallengeViewEntryData>(),
                                 std::make_shared<PlayerSettingsViewEntryData>(), std::make_shared<ChestSlotsViewEntryData>(),
                                 std::make_shared<RodSelectorViewEntryData>(), std::make_shared<RateUsViewEntryData>());
  auto page = std::apply([](auto... e) { return std::make_shared<MainGameScreenPageData>(e...); }, entries);
  int published = 0;
  auto subscription = page->IsActive().Subscribe([&published](bool) { ++published; });
  int enabled = 0;
  auto enabledSubscription = page->Enabled.Subscribe([&enabled](bool) { ++enabled; });
  page->SetActive(true);
  page->SetActive(true);
  EXPECT_EQ(published, 2);  // the greeting and one change
  EXPECT_EQ(enabled, 2);
  EXPECT_TRUE(page->Enabled.Value());
  // The lookup goes by the state's type, not the entry's. Index 4 is the chest slots entry, and
  // the very same object must come back.
  EXPECT_EQ(page->GetViewEntryData<ChestSlotsViewEntryState>(), std::get<4>(entries));

  // A page without entries gives an empty list, but looking up a single state throws and names
  // that state.
  FixedScreenPageData<T::ShopMenu> shop;
  EXPECT_TRUE(shop.GetAllViewEntriesData().empty());
  try {
    shop.GetViewEntryData<ChestSlotsViewEntryState>();
    FAIL();
  } catch (const platform::KeyNotFoundException& e) {
    EXPECT_STREQ(e.what(), "Page has no View Entry Data with state <ChestSlotsViewEntryState>");
  }
  // The handlers refer to local counters, so they are detached while those still exist.
  subscription->Dispose();
  enabledSubscription->Dispose();
}
// A view factory gets the main presenter's factory and the sub-presenters'
// in binding order.
class NamedPresenter : public IPresenter, public platform::IDisposable {
 public:
  // The name is all that matters here; the view and disposal hooks do nothing.
  explicit NamedPresenter(std::string name) : Name(std::move(name)) {}
  void SetView(const std::shared_ptr<IPopup>&) override {}
  void Dispose() override {}
  std::string Name;
};
struct MainPresenter final : NamedPresenter {
  // Each presenter is a type of its own because the bindings below are made by type.
  MainPresenter() : NamedPresenter("main") {}
};
struct TabsPresenter final : NamedPresenter {
  TabsPresenter() : NamedPresenter("tabs") {}
};
struct ListPresenter final : NamedPresenter {
  ListPresenter() : NamedPresenter("list") {}
};
// Adds nothing to its base; it gives the test a distinct interface to bind and resolve.
class IRecordingVpFactory : public IPopupFactoryOfView {};
class RecordingVpFactory final : public IRecordingVpFactory {
 public:
  using Dependencies = platform::di::Deps<platform::di::All<IPresenterFactory>>;
  // Receives every presenter factory bound for it and keeps the list in the order given, open to
  // the test.
  explicit RecordingVpFactory(std::vector<std::shared_ptr<IPresenterFactory>> factories) : Factories(std::move(factories)) {}
  // The test only looks at the injected list and never asks for a popup, so null is enough.
  std::shared_ptr<IPopup> Create() override { return nullptr; }
  std::vector<std::shared_ptr<IPresenterFactory>> Factories;
};

TEST_F(Screens, AViewFactoryGetsItsPresentersInBindingOrder) {
  auto container = std::make_shared<platform::di::DiContainer>();
  using Mvpd = MvpdStaticExtensions;
  // The presenters are bound in the returned child container, while the factory is resolved from
  // the parent. They must be bound before that resolve, because the list is handed over in the
  // factory's constructor.
  auto child = Mvpd::BindVpFactoryAndGetContainer<IRecordingVpFactory, RecordingVpFactory>(*container);
  Mvpd::BindMainPresenter<MainPresenter>(*child, true, false);
  Mvpd::BindSubPresenterOnView<TabsPresenter, TestView>(*child, true, false);
  Mvpd::BindSubPresenterOnView<ListPresenter, testing::OtherView>(*child, false, true);
  auto factory = std::static_pointer_cast<RecordingVpFactory>(container->Resolve<IRecordingVpFactory>());
  std::vector<std::string> names;
  for (const auto& make : factory->Factories) {
    auto presenter = make->Create();
    // Sub-presenters arrive wrapped in a decorator that carries the view's type, and the main one
    // arrives bare. The check has to come first, since the static cast below is valid only for a
    // NamedPresenter.
    if (auto decorator = std::dynamic_pointer_cast<PresenterSubViewDecorator>(presenter)) {
      EXPECT_TRUE(decorator->Info.TypeId.has_value());
      names.push_back("decorated");
    } else {
      names.push_back(std::static_pointer_cast<NamedPresenter>(presenter)->Name);
    }
  }
  EXPECT_EQ(names, (Log{"main", "decorated", "decorated"}));
  // As its context would: the children's kernels start, and at the end
  // they and its own lists dispose.
  for (const auto& initializable : container->ResolveAll<platform::di::IInitializable>()) initializable->Initialize();
  // Plain disposal runs before late disposal, both for the resolved objects and then for the
  // container's own lists.
  for (const auto& disposable : container->ResolveAll<platform::IDisposable>()) disposable->Dispose();
  for (const auto& disposable : container->ResolveAll<platform::di::ILateDisposable>()) disposable->LateDispose();
  container->Disposables().Dispose();
  container->Disposables().LateDispose();
}

}  // namespace
}  // namespace game::ui
