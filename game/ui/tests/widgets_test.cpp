// The task tracker and the multi progress bar and text view.
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/widgets/multi_progress_bar.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/ui/widgets/task_in_progress_tracker.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/transform.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
namespace async = platform::async;

// The subscription uses both members above it, so it must stay declared last; it is also destroyed
// first, while the vector it writes to still exists.
class Tracker : public testing::UiTest {
 protected:
  std::shared_ptr<TaskInProgressTracker> tracker = std::make_shared<TaskInProgressTracker>();
  std::vector<bool> published;
  platform::DisposablePtr subscription = tracker->Subscribe([this](bool value) { published.push_back(value); });
};

TEST_F(Tracker, OverlappingOperationsPublishTrueOnceAndFalseOnce) {
  // Before the first operation the tracker holds no value, and reading it gives false. The
  // subscriber has been told nothing yet, which is why the published list later starts with true.
  EXPECT_FALSE(tracker->HasValue());
  EXPECT_FALSE(tracker->Value());
  // The sources keep both operations pending until the test completes them, so their overlap is
  // exact and needs no frames.
  async::TaskCompletionSource<> first;
  async::TaskCompletionSource<> second;
  auto a = TaskInProgressTrackerExtensions::TrackOperation(tracker, [&] { return first.Task(); }, "first");
  auto b = TaskInProgressTrackerExtensions::TrackOperation(tracker, [&] { return second.Task(); }, "second");
  EXPECT_TRUE(tracker->Value());
  // One of two operations is still running, so the value stays true and nothing is published. Only
  // the change from one to none publishes false.
  first.SetResult();
  EXPECT_TRUE(tracker->Value());
  second.SetResult();
  EXPECT_FALSE(tracker->Value());
  EXPECT_EQ(published, (std::vector<bool>{true, false}));
  EXPECT_TRUE(a.IsCompletedSuccessfully());
  EXPECT_TRUE(b.IsCompletedSuccessfully());
  // A late subscriber gets the current value at once, without the true that came before it.
  std::vector<bool> late;
  auto lateSubscription = tracker->Subscribe([&late](bool value) { late.push_back(value); });
  EXPECT_EQ(late, (std::vector<bool>{false}));
}

// An operation can fail by throwing before it returns a task or through the task itself. Both end
// the tracking, write one log line and leave the caller's task successful.
TEST_F(Tracker, FailuresAreLoggedAndSwallowed) {
  struct Row {
    std::string name;
    bool throwsBeforeTask;
  };
  for (const auto& row : std::vector<Row>{{"equip", false}, {"", false}, {"favourite", true}}) {
    // Clearing per row lets the last check demand exactly one line, for example "[equip] failed".
    engineLog->Clear();
    async::TaskCompletionSource<> source;
    auto tracked = TaskInProgressTrackerExtensions::TrackOperation(
        tracker,
        [&]() -> async::Task<> {
          if (row.throwsBeforeTask) throw platform::InvalidOperationException("no task");
          return source.Task();
        },
        row.name);
    // A throw before the task exists has already been handled inside the call, so the count is
    // back to 0. Otherwise the operation is pending and counts as 1.
    EXPECT_EQ(tracker->Count(), row.throwsBeforeTask ? 0u : 1u);
    // In the throwing row nobody took this source's task, so completing it changes nothing for the
    // tracker.
    source.TrySetException(std::make_exception_ptr(platform::InvalidOperationException("server")));
    EXPECT_TRUE(tracked.IsCompletedSuccessfully());
    EXPECT_EQ(tracker->Count(), 0u);
    EXPECT_EQ(engineLog->Texts(engine::LogType::Log), std::vector<std::string>{"[" + row.name + "] failed"});
  }
}

// The bar clones an inactive prototype for its segments and records each spawn and despawn with
// its index, so tests can check their order as well as the final layout.
class ProgressBar : public testing::UiTest {
 protected:
  ProgressBar() {
    auto object = engine::GameObject::Create("bar");
    object->AddComponent<engine::RectTransform>();
    auto prototype = engine::GameObject::Create("segment", &object->transform());
    prototype->AddComponent<engine::RectTransform>();
    bar = object->AddComponent<MultiProgressBar>();
    bar->_progressVisualPrototype = prototype->AddComponent<platform::ui::Image>();
    prototype->SetActive(false);
    // Speed is in bar lengths per second. The colour time is kept short so that the resize decides
    // how long the animation below lasts.
    bar->_transformSpeed = 2;
    bar->_colorDuration = 0.1f;
    bar->OnProgressVisualSpawnedEvent += [this](int i, const std::shared_ptr<platform::ui::Image>&) { events.push_back("spawn " + std::to_string(i)); };
    bar->OnProgressVisualDespawnedEvent += [this](int i, const std::shared_ptr<platform::ui::Image>&) { events.push_back("despawn " + std::to_string(i)); };
  }
  // The reference cast throws if an image has no RectTransform, so a wrong setup fails here and
  // not in the anchor checks.
  static engine::RectTransform& Rect(const std::shared_ptr<platform::ui::Image>& image) {
    return dynamic_cast<engine::RectTransform&>(image->transform());
  }
  std::shared_ptr<MultiProgressBar> bar;
  std::vector<std::string> events;
  const engine::Color red{1, 0, 0, 1};
  const engine::Color blue{0, 0, 1, 1};
  const engine::Color green{0, 1, 0, 1};
};

TEST_F(ProgressBar, ThreeSegmentsToOneShrinkThenDespawnFromTheEnd) {
  bar->SetProgress({{0.2f, red}, {0.3f, blue}, {0.4f, green}});
  ASSERT_EQ(bar->Visuals().size(), 3u);
  // Segments lie end to end: the third starts at 0.2 + 0.3 = 0.5 and ends at 0.5 + 0.4 = 0.9.
  EXPECT_NEAR(Rect(bar->Visuals()[2]).anchorMin().x, 0.5f, 1e-6);
  EXPECT_NEAR(Rect(bar->Visuals()[2]).anchorMax().x, 0.9f, 1e-6);
  std::vector<std::pair<float, float>> mutated;
  bar->OnProgressMutatedEvent += [&mutated](int, const std::shared_ptr<platform::ui::Image>&, const MultiProgressBar::ProgressEntry& from,
                                            const MultiProgressBar::ProgressEntry& to) { mutated.emplace_back(from.Size, to.Size); };
  // Drops the three spawn entries, leaving just what the next change causes.
  events.clear();
  bar->SetProgress({{0.6f, red}});
  // Segments without a new entry are reported as shrinking to size 0 before they go. Despawning
  // from the end keeps the indexes of the remaining segments valid.
  EXPECT_EQ(mutated, (std::vector<std::pair<float, float>>{{0.2f, 0.6f}, {0.3f, 0}, {0.4f, 0}}));
  EXPECT_EQ(events, (std::vector<std::string>{"despawn 2", "despawn 1"}));
  ASSERT_EQ(bar->Visuals().size(), 1u);
  EXPECT_NEAR(Rect(bar->Visuals()[0]).anchorMax().x, 0.6f, 1e-6);
  bar->SetProgress({});
  EXPECT_TRUE(bar->Visuals().empty());
}

TEST_F(ProgressBar, AnAnimatedChangeGrowsFromZeroOverTheTotalChange) {
  auto task = bar->SetProgressAsync({{0.3f, red}, {0.5f, blue}}, {});
  // The work begins inside the call: both segments exist and the bar counts as animating before
  // any frame has run.
  EXPECT_TRUE(bar->Animating());
  EXPECT_EQ(events, (std::vector<std::string>{"spawn 0", "spawn 1"}));
  EXPECT_EQ(bar->Visuals()[1]->color().b, 1) << "a new segment starts with its final colour";
  // 0.8 of the bar at 2 per second: 0.4 s.
  const int frames = FramesUntilDone(task);
  // At 60 frames per second 0.4 s is 24 frames; the upper limit allows a few more for starting and
  // finishing.
  EXPECT_GE(frames, 24);
  EXPECT_LE(frames, 27);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_FALSE(bar->Animating());
  EXPECT_NEAR(Rect(bar->Visuals()[1]).anchorMin().x, 0.3f, 1e-5);
  EXPECT_NEAR(Rect(bar->Visuals()[1]).anchorMax().x, 0.8f, 1e-5);
}

TEST_F(ProgressBar, ADisabledBarCompletesAtOnceAndDisablingCancelsAnAnimation) {
  bar->SetEnabled(false);
  // A disabled bar drops the request: the task is complete on return and no segment is spawned.
  auto idle = bar->SetProgressAsync({{0.5f, red}}, {});
  EXPECT_TRUE(idle.IsCompletedSuccessfully());
  EXPECT_TRUE(bar->Visuals().empty());
  bar->SetEnabled(true);
  auto running = bar->SetProgressAsync({{0.5f, red}}, {});
  // Growing by 0.5 at speed 2 takes 0.25 s, or 15 frames, so after 3 the animation is surely still
  // under way.
  engine.Step(3);
  bar->SetEnabled(false);
  engine.Step();
  EXPECT_TRUE(running.IsCanceled());
  EXPECT_FALSE(bar->Animating());
  // Cancelling leaves the segment at the size it had reached, neither finished nor reset. The 30
  // frames below would be enough to complete it if anything still drove it.
  const float stopped = Rect(bar->Visuals()[0]).anchorMax().x;
  EXPECT_LT(stopped, 0.5f);
  engine.Step(30);
  EXPECT_EQ(Rect(bar->Visuals()[0]).anchorMax().x, stopped);
}

TEST_F(ProgressBar, TheTextViewFillsItsFieldsAndReportsAnEntryTooMany) {
  auto object = engine::GameObject::Create("Texts");
  auto view = object->AddComponent<MultiTextView>();
  for (int i = 0; i < 3; ++i) view->_texts.push_back(engine::GameObject::Create("t", &object->transform())->AddComponent<platform::ui::Text>());
  view->SetText({{"a", red}});
  EXPECT_EQ(view->_texts[0]->text(), "a");
  EXPECT_EQ(view->_texts[1]->text(), "");
  // A field without an entry is also made fully transparent.
  EXPECT_EQ(view->_texts[1]->color().a, 0);
  view->SetText({{"1", red}, {"2", red}, {"3", red}, {"4", red}});
  EXPECT_EQ(view->_texts[2]->text(), "3");
  // The entry number counts from zero, so the fourth entry is #3. The entries that fit are still
  // shown, and the surplus one is logged without a throw.
  EXPECT_EQ(Lines(testing::CapturingLogWriter::Op::Error),
            std::vector<std::string>{"Can not display text entry #3, Texts has only 3 configured texts"});
}


class Widgets : public testing::UiTest {};

// Showing the loader hides the normal content and blocks the button. The successful click after
// switching back proves that the lock is lifted too.
TEST_F(Widgets, TheLoaderButtonSwapsItsContentAndLocksItself) {
  auto object = engine::GameObject::Create("claim");
  auto button = object->AddComponent<WaitableLoaderButton>();
  button->_button = object->AddComponent<platform::ui::Button>();
  button->_buttonContent = engine::GameObject::Create("content", &object->transform());
  button->_loaderContent = engine::GameObject::Create("loader", &object->transform());
  button->SetLoaderActive(true);
  EXPECT_FALSE(button->_button->interactable());
  EXPECT_FALSE(button->_buttonContent->activeSelf());
  EXPECT_TRUE(button->_loaderContent->activeSelf());
  button->SetLoaderActive(false);
  EXPECT_TRUE(button->_button->Click());
  EXPECT_TRUE(button->_buttonContent->activeSelf());
  EXPECT_FALSE(button->_loaderContent->activeSelf());
}

TEST_F(Widgets, TheDropdownReportsItsListOpeningAndClosing) {
  auto object = engine::GameObject::Create("dropdown");
  auto dropdown = object->AddComponent<DropdownWithOpenCloseEvents>();
  auto list = engine::GameObject::Create("Template", &object->transform());
  list->SetActive(false);
  // The generator sits on the template, so the clone made by Show carries it too and reports back
  // through _dropdownRoot. The open event accordingly names the clone.
  list->AddComponent<TemplateDropdownEventsGenerator>()->_dropdownRoot = object;
  dropdown->_template = list;
  std::vector<std::string> heard;
  dropdown->OnDropdownOpen += [&heard](engine::Transform& opened) { heard.push_back("open " + opened.gameObject().name()); };
  dropdown->OnDropdownClose += [&heard] { heard.push_back("close"); };
  dropdown->Show();
  // Opening and closing each get a frame of their own before the events are compared.
  engine.Step();
  dropdown->Hide();
  engine.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"open Template(Clone)", "close"}));
}

TEST_F(Widgets, TheDropdownsListHasARowPerOptionAndARowsClickSelectsItsOptionOnce) {
  auto object = engine::GameObject::Create("dropdown");
  auto dropdown = object->AddComponent<DropdownWithOpenCloseEvents>();
  auto list = engine::GameObject::Create("Template", &object->transform());
  list->SetActive(false);
  dropdown->_template = list;
  // The row template needs a Button for the click and a Text below it for the label; each option
  // gets its own clone of it.
  auto row = engine::GameObject::Create("Item", &object->transform());
  row->SetActive(false);
  row->AddComponent<platform::ui::Button>();
  engine::GameObject::Create("Label", &row->transform())->AddComponent<platform::ui::Text>();
  dropdown->_itemTemplate = row;
  std::vector<int32_t> chosen;
  dropdown->onValueChanged += [&chosen](int32_t index) { chosen.push_back(index); };

  dropdown->AddOptions({"1. Lake", "2. River"});
  // A second call appends to the options, giving three in all.
  dropdown->AddOptions({"3. Sea"});
  dropdown->SetValueWithoutNotify(2);
  EXPECT_EQ(dropdown->value(), 2);
  // Index 7 is clamped to 2, which is already selected, so no change is reported. The silent
  // setter above reports nothing either.
  dropdown->SetValue(7);
  EXPECT_EQ(dropdown->value(), 2) << "clamped to the last option, no change";
  dropdown->Show();
  ASSERT_TRUE(dropdown->IsOpen());
  auto* opened = object->transform().Find("Template(Clone)");
  ASSERT_TRUE(opened);
  ASSERT_EQ(opened->childCount(), 3);
  std::vector<std::string> labels;
  for (int i = 0; i < opened->childCount(); ++i)
    labels.push_back(opened->GetChild(i).gameObject().GetComponentInChildren<platform::ui::Text>()->text());
  EXPECT_EQ(labels, (std::vector<std::string>{"1. Lake", "2. River", "3. Sea"}));
  // The click moves the value from 2 to 0, closes the list and reports the choice.
  ASSERT_TRUE(opened->GetChild(0).gameObject().GetComponent<platform::ui::Button>()->Click());
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_FALSE(dropdown->IsOpen());
  // Setting the value it already has must stay silent, so the list of choices holds a single 0.
  dropdown->SetValue(0);
  EXPECT_EQ(chosen, (std::vector<int32_t>{0}));
  dropdown->ClearOptions();
  EXPECT_TRUE(dropdown->options().empty());
  EXPECT_EQ(dropdown->value(), 0);
}

}  // namespace
}  // namespace game::ui
