// Views, model views and presenters: the order of the life-cycle callbacks,
// animations that overtake each other, models converted from untyped
// objects, and presenters that bind and unbind with their views.
#include <functional>
#include <optional>
#include <typeindex>

#include "game/ui/model_view_controllers.h"
#include "game/ui/presenters.h"
#include "game/ui/testing/popup_test_support.h"
#include "platform/reactive/reactive_property.h"

namespace game::ui {
namespace {

using testing::AsyncView;
using testing::Log;
using testing::TestView;
using Op = testing::CapturingLogWriter::Op;

// As a view factory or the popup manager reach them.
void Bind(IPresenter& presenter, const std::shared_ptr<IPopup>& view) { presenter.SetView(view); }
// Goes through the interface with an untyped value, so the view's conversion to its model type is
// what gets tested.
void Update(IPopupModelSetup& view, const std::any& model) { view.UpdateModel(model); }

class Views : public testing::UiTest {};

// Each case drives a plain view or an animated one and compares the complete log. Entries that the
// cases add themselves stand in the same log, which fixes their order relative to the callbacks.
TEST_F(Views, TheLifeCycleRunsItsCallbacksInOrderAndAnimationsOvertakeEachOther) {
  struct Case {
    const char* name;
    std::function<void(TestView&, AsyncView&, testing::Animations&)> run;
    Log expected;
  };
  const std::vector<Case> cases = {
      {"base show then hide",
       [](TestView& view, AsyncView&, testing::Animations&) {
         view.Show();
         view.Hide();
       },
       {"base StartShow", "base Show (active)", "base StartHide", "base Close (inactive)"}},
      {"async show ends with its animation",
       [&](TestView&, AsyncView& view, testing::Animations& animations) {
         view.Show();
         // Needs both signs of a running animation, while the check after completion accepts
         // neither, so a half-cleared state would show up in the log.
         log.push_back(view.IsAnimating() && view.CurrentAnimation().IsValid() ? "animating" : "idle");
         animations.CompleteAll();
         log.push_back(view.IsAnimating() || view.CurrentAnimation().IsValid() ? "animating" : "idle");
       },
       {"async StartShow", "animating", "async Show (active)", "idle"}},
      {"an instant hide during the show: no OnShow",
       [](TestView&, AsyncView& view, testing::Animations& animations) {
         view.Show();
         // An instant hide closes at once. The show animation is completed afterwards and must not
         // add "async Show" any more.
         view.Hide(true);
         animations.CompleteAll();
       },
       {"async StartShow", "async StartHide", "async Close (inactive)"}},
      {"a show during a hide: no OnClose",
       [](TestView&, AsyncView& view, testing::Animations& animations) {
         view.Show();
         animations.CompleteAll();
         view.Hide(false);
         // The hide is still running when the new show begins. Completing the animations must then
         // finish the show alone, so no "async Close" is logged.
         view.Show();
         animations.CompleteAll();
       },
       {"async StartShow", "async Show (active)", "async StartHide", "async StartShow", "async Show (active)"}},
      {"two shows: two starts, one shown",
       [](TestView&, AsyncView& view, testing::Animations& animations) {
         view.Show();
         // The second show replaces the animation of the first, so there are two starts but one
         // "async Show".
         view.Show();
         animations.CompleteAll();
       },
       {"async StartShow", "async StartShow", "async Show (active)"}},
      {"disposed twice",
       [](TestView& view, AsyncView&, testing::Animations&) {
         view.Dispose();
         // Dispose does not guard against a second call: PostDispose runs both times, so overrides
         // have to bear that.
         view.Dispose();
       },
       {"base PostDispose", "base PostDispose"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    testing::Animations animations;
    auto base = MakeView<TestView>("base");
    auto async = MakeView<AsyncView>("async");
    // Both directions take their animations from one object, so CompleteAll ends shows and hides
    // alike.
    async->ShowAnimationInjection = animations.Injection();
    async->HideAnimationInjection = animations.Injection();
    c.run(*base, *async, animations);
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(Views, ADestroyedViewOnlyWarnsAndAFailingAnimationIsReportedOnceByName) {
  auto view = MakeView<TestView>("gone");
  // Destroys the engine object while `view` still holds the component, so Show is called on a view
  // whose object is gone.
  platform::engine::Object::DestroyImmediate(&view->gameObject());
  view->Show();
  EXPECT_EQ(Lines(Op::Warning), (std::vector<std::string>{"Tried to Activate destroyed Object"}));

  log.clear();
  testing::Animations animations;
  auto async = MakeView<AsyncView>("fading");
  async->ShowAnimationInjection = animations.Injection();
  async->Show();
  animations.FailAll();
  // Asserted because the next line reads the first element.
  ASSERT_EQ(unhandled.size(), 1u);
  EXPECT_NE(platform::ExceptionToString(unhandled[0]).find("'fading'"), std::string::npos);
  // The show began but its animation failed, so "fading Show" must not follow.
  EXPECT_EQ(log, (Log{"fading StartShow"}));
}

// A view let go during its animation goes at once, whether the animation's
// producer lives on (and ends later, touching nothing) or hangs only on the
// view's own token.
TEST_F(Views, AViewLetGoDuringItsAnimationIsNotKeptAliveByIt) {
  struct Case {
    const char* name;
    // Selects whether the view is let go during its hide or its show animation.
    bool hide;
    bool producerLivesOn;
  };
  const std::vector<Case> cases = {
      {"show, producer gone", false, false},
      {"hide, producer gone", true, false},
      {"show, producer lives on", false, true},
      {"hide, producer lives on", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Held by pointer so that the producer can be dropped while its animation is still pending.
    auto animations = std::make_unique<testing::Animations>();
    std::weak_ptr<AsyncView> weak;
    {
      auto view = MakeView<AsyncView>("fading");
      view->ShowAnimationInjection = animations->Injection();
      view->HideAnimationInjection = animations->Injection();
      view->Show();
      if (c.hide) {
        // Finishes the show first, so that the hide is the one animation still pending when the
        // view goes.
        animations->CompleteAll();
        view->Hide(false);
      }
      weak = view;
      platform::engine::Object::DestroyImmediate(&view->gameObject());
    }
    // In the rows where the producer lives on, its unfinished animations exist during the check
    // below, and they must not hold the view.
    if (!c.producerLivesOn) animations.reset();
    EXPECT_TRUE(weak.expired());
    log.clear();
    // Ends the animation of a view that no longer exists: no callback and no unhandled exception
    // may result.
    if (animations) animations->CompleteAll();
    EXPECT_EQ(log, Log{});
    EXPECT_TRUE(unhandled.empty());
  }
}

// ---- model views ----

struct Record {
  int value = 0;
};
// The two enums share the enumerator and its value but are separate types, so a conversion that
// went by number would accept one for the other.
enum class Narrow : uint8_t { A = 1 };
enum class Wide : int32_t { A = 1 };

// Both subscription hooks read the model's value, so the log shows that the old model is still in
// place when it is unsubscribed from.
class RecordView final : public ModelViewController<std::shared_ptr<Record>> {
 public:
  // Must be set before data is assigned or cleared, since the hooks write through it.
  Log* calls = nullptr;

 protected:
  void SubscribeToModel() override { calls->push_back("subscribe " + std::to_string(Model()->value)); }
  void UnsubscribeFromModel() override { calls->push_back("unsubscribe " + std::to_string(Model()->value)); }
  void OnDataCleared() override { calls->push_back("cleared"); }
};
// Its model is a plain int and has no null, so clearing runs the unsubscribe hook even when
// nothing was assigned.
class CountView final : public ModelViewController<int> {
 public:
  Log* calls = nullptr;

 protected:
  void UnsubscribeFromModel() override { calls->push_back("unsubscribe " + std::to_string(Model())); }
  void OnDataCleared() override { calls->push_back("cleared " + std::to_string(Model())); }
};
template <class T>
class SimpleView final : public SimpleModelViewController<T> {
 public:
  using SimpleModelViewController<T>::UpdateModel;
  std::vector<T> received;
  // Stores what arrives after conversion; a value that was refused leaves no trace here. The using
  // declaration above keeps the base overloads visible beside this one.
  void UpdateModel(T model) override { received.push_back(model); }
};
class ClosablePopup final : public BasePopupController<int> {
 public:
  using BasePopupController<int>::UpdateModel;
  void UpdateModel(int) override {}
};

TEST_F(Views, ModelsAreBracketedBySubscriptionsAndConvertedExactly) {
  auto records = MakeView<RecordView>("records");
  records->calls = &log;
  records->AssignData(std::make_shared<Record>(Record{1}));
  // A second model without a clear in between: the view leaves 1 before it subscribes to 2.
  records->AssignData(std::make_shared<Record>(Record{2}));
  records->ClearData();
  // The model is null by now, so the second clear logs "cleared" and no unsubscribe.
  records->ClearData();
  auto counts = MakeView<CountView>("counts");
  counts->calls = &log;
  counts->ClearData();
  EXPECT_EQ(log, (Log{"subscribe 1", "unsubscribe 1", "subscribe 2", "unsubscribe 2", "cleared", "cleared",
                      "unsubscribe 0", "cleared 0"}));

  auto refs = MakeView<SimpleView<std::shared_ptr<Record>>>("refs");
  // An empty value turns into a null pointer for a pointer model, but for the enum below, which
  // has no null, it is refused.
  Update(*refs, std::any());
  ASSERT_EQ(refs->received.size(), 1u);
  EXPECT_EQ(refs->received[0], nullptr);
  EXPECT_THROW(Update(*refs, std::make_shared<int>(1)), platform::InvalidCastException);
  auto narrow = MakeView<SimpleView<Narrow>>("narrow");
  EXPECT_THROW(Update(*narrow, Wide::A), platform::InvalidCastException);
  EXPECT_THROW(Update(*narrow, std::any()), platform::InvalidCastException);
  Update(*narrow, Narrow::A);
  EXPECT_EQ(narrow->received, std::vector<Narrow>{Narrow::A});
  // Still the one null from before: the refused int pointer did not reach UpdateModel.
  EXPECT_EQ(refs->received.size(), 1u);
}

TEST_F(Views, TheBackgroundButtonRunsCloseHandlersTwiceAndLeavesTheSlotEmpty) {
  auto object = platform::engine::GameObject::Create("popup");
  // The object stays inactive until the button is assigned, so whatever the popup does on
  // activation finds it set.
  object->SetActive(false);
  object->AddComponent<platform::engine::RectTransform>();
  auto button = platform::engine::GameObject::Create("background", &object->transform())->AddComponent<platform::ui::Button>();
  auto popup = object->AddComponent<ClosablePopup>();
  popup->_backgroundButton = button;
  object->SetActive(true);
  int closes = 0;
  popup->OnClose() += [&closes] { ++closes; };
  button->Click();
  // One click runs the handler twice, so anything subscribed to OnClose must bear being called
  // again.
  EXPECT_EQ(closes, 2);
  // The slot is empty after the click: a handler is gone once the popup has closed and must be
  // added again for the next time.
  EXPECT_FALSE(popup->OnClose());
  EXPECT_FALSE(object->activeSelf());
}

// ---- presenters ----

class RecordingPresenter : public BasePresenter<TestView> {
 public:
  using BasePresenter<TestView>::SetView;
  // Keeps a reference, so the log has to outlive the presenter.
  explicit RecordingPresenter(Log& log) : log_(log) {}

 protected:
  void SetView(const std::shared_ptr<TestView>& view) override { log_.push_back("bound to " + view->name()); }
  void ViewUnsubscribe(const std::shared_ptr<TestView>& view) override { log_.push_back("unbound from " + view->name()); }
  void OnSubViewHide() override { log_.push_back("sub-view hidden"); }

 private:
  Log& log_;
};

TEST_F(Views, ARootPresenterUnbindsWhenItsViewStartsHidingASubPresenterWhenItsRootHasClosed) {
  auto first = MakeView<TestView>("first");
  auto root = MakeView<AsyncView>("root");
  RecordingPresenter rootPresenter(log);
  Bind(rootPresenter, first->AsPopup());
  // The presenter still has its first view, so a second one is refused with an error line and an
  // exception.
  EXPECT_THROW(Bind(rootPresenter, root->AsPopup()), platform::InvalidCastException);
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Error),
            (std::vector<std::string>{"Attempt to set new view for presenter in progress"}));
  log.clear();

  auto window = MakeView<TestView>("window");
  auto tab = MakeView<TestView>("tab", &window->transform());
  RecordingPresenter rootOfWindow(log);
  RecordingPresenter tabPresenter(log);
  Bind(rootOfWindow, window->AsPopup());
  // Tracking the window before binding makes this a sub-presenter: its binding now ends with the
  // window and not with its own view.
  tabPresenter.Track(window->AsPopup());
  Bind(tabPresenter, tab->AsPopup());
  tab->Hide();
  // The tab has hidden, and the presenter was told so by "sub-view hidden", yet it stays bound.
  EXPECT_TRUE(tabPresenter.HasView());
  window->Hide();
  EXPECT_FALSE(tabPresenter.HasView());
  // The two unbind at different points: the window's presenter between StartHide and Close, the
  // tab's after the window's Close.
  EXPECT_EQ(log, (Log{"bound to window", "bound to tab", "tab StartHide", "sub-view hidden", "tab Close (inactive)",
                      "window StartHide", "unbound from window", "window Close (inactive)", "unbound from tab"}));
  // A later show of the window shows no hidden tab.
  log.clear();
  window->Show();
  EXPECT_EQ(log, (Log{"window StartShow", "window Show (active)"}));
}

TEST_F(Views, AnAnimatedHideUnbindsTheRootPresenterBeforeItsAnimationOnce) {
  testing::Animations animations;
  auto view = MakeView<testing::Recorded<BaseAsyncView>>("root");
  view->HideAnimationInjection = animations.Injection();
  // Defined here because its view type is the animated one, which RecordingPresenter does not
  // accept.
  class AsyncPresenter final : public BasePresenter<testing::Recorded<BaseAsyncView>> {
   public:
    using BasePresenter<testing::Recorded<BaseAsyncView>>::SetView;
    explicit AsyncPresenter(Log& log) : log_(log) {}

   protected:
    void SetView(const std::shared_ptr<testing::Recorded<BaseAsyncView>>&) override { log_.push_back("bound"); }
    void ViewUnsubscribe(const std::shared_ptr<testing::Recorded<BaseAsyncView>>&) override { log_.push_back("unbound"); }

   private:
    Log& log_;
  } presenter(log);
  Bind(presenter, view->AsPopup());
  view->Hide(false);
  // A marker in the shared log: "unbound" has to stand before it, and the close after it.
  log.push_back("animating");
  animations.CompleteAll();
  // The view was already unbound when the hide began, so disposing must not log a second
  // "unbound".
  presenter.Dispose();
  EXPECT_EQ(log, (Log{"bound", "root StartHide", "unbound", "animating", "root Close (inactive)"}));
}

TEST_F(Views, ASubPresenterWhoseSubViewIsMissingStaysUnboundUntilItsRootCloses) {
  auto window = MakeView<TestView>("window");
  RecordingPresenter presenter(log);
  presenter.Track(window->AsPopup());
  // A null view is reported as an error and does not throw; the presenter goes on tracking its
  // root.
  Bind(presenter, nullptr);
  EXPECT_FALSE(presenter.HasView());
  ASSERT_EQ(engineLog->Texts(platform::engine::LogType::Error).size(), 1u);
  EXPECT_TRUE(engineLog->Texts(platform::engine::LogType::Error)[0].starts_with("TView is null, this: "));
  window->Hide();
  // The closing window lets go of the tracked root even though no sub-view was ever bound.
  EXPECT_EQ(presenter.RootView, nullptr);
  EXPECT_EQ(log, (Log{"window StartHide", "window Close (inactive)"}));
}

TEST_F(Views, SubViewInfosMatchAbsentPartsOnlyWithAbsentParts) {
  using Info = PresenterSubViewInfo;
  const std::type_index view = typeid(TestView);
  struct Case {
    Info a, b;
    bool equal;
  };
  // A missing part equals just another missing part: no name differs from an empty name, and no
  // popup differs from Settings. Names are compared with their case, "tab" against "Tab", and the
  // view type counts as well.
  const std::vector<Case> cases = {
      {{std::nullopt, "tab", view}, {std::nullopt, "tab", view}, true},
      {{QuellbayPopups::Settings, "tab", view}, {std::nullopt, "tab", view}, false},
      {{QuellbayPopups::Settings, std::nullopt, std::nullopt}, {QuellbayPopups::Settings, std::nullopt, std::nullopt}, true},
      {{std::nullopt, std::nullopt, view}, {std::nullopt, "", view}, false},
      {{std::nullopt, "tab", view}, {std::nullopt, "Tab", view}, false},
      {{std::nullopt, "tab", view}, {std::nullopt, "tab", std::type_index(typeid(AsyncView))}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.a == c.b, c.equal);
}

struct EntryState {
  bool Enabled = false;
  bool operator==(const EntryState&) const = default;
};
// Offers the const State() that the binder reads, and leaves the property itself public so that
// the test can change it.
struct EntryData {
  const platform::reactive::ReactiveProperty<EntryState>& State() const { return state; }
  platform::reactive::ReactiveProperty<EntryState> state;
};
// Create makes nothing new: each call returns the same view, so the test can watch the one the
// binder uses.
class ViewOnce final : public platform::di::IFactory<IPopup> {
 public:
  explicit ViewOnce(std::shared_ptr<IPopup> view) : view_(std::move(view)) {}
  std::shared_ptr<IPopup> Create() override { return view_; }

 private:
  std::shared_ptr<IPopup> view_;
};

TEST_F(Views, AnEntryBinderFollowsItsStateAndLateCallbacksMissTheFirstValue) {
  auto view = MakeView<TestView>("entry");
  EntryData data;
  ViewToEntryStateBinder binder(std::make_shared<ViewOnce>(view->AsPopup()));
  ViewToEntryStateBinder::Callback onEnable = [this](std::shared_ptr<IPopup> shown) {
    log.push_back(std::string("enable ") + (shown ? "view" : "none"));
  };
  ViewToEntryStateBinder::Callback onDisable = [this](std::shared_ptr<IPopup> hidden) {
    log.push_back(std::string("disable ") + (hidden ? "view" : "none"));
  };
  // Subscribed before the data is bound, so the first value, false, reaches the disable callback.
  // No view has been created by then, hence "disable none".
  binder.SubscribeStateChanging(onEnable, onDisable);
  binder.BindViewEntryData(data);
  // The callback comes ahead of the view's own life cycle: "enable view" is logged before
  // StartShow, as "disable view" is before StartHide.
  data.state.SetValue({true});
  data.state.SetValue({false});
  EXPECT_EQ(log, (Log{"disable none", "enable view", "entry StartShow", "entry Show (active)", "disable view",
                      "entry StartHide", "entry Close (inactive)"}));

  log.clear();
  ViewToEntryStateBinder late(std::make_shared<ViewOnce>(view->AsPopup()));
  late.BindViewEntryData(data);
  // Subscribed after the binding this time, so the false that the state holds goes unreported.
  late.SubscribeStateChanging(onEnable, onDisable);
  data.state.SetValue({true});
  late.Dispose();
  // Disposing the binder ends its link to the state but does not hide the view.
  EXPECT_TRUE(view->gameObject().activeSelf());
  // A reported first value would have put "disable none" at the front.
  EXPECT_EQ(log.front(), "enable view");
}

}  // namespace
}  // namespace game::ui
