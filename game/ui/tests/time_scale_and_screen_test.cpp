// Slow motion over real time with the effects channel, and the screen's
// adaptation to the device and to duels.
#include "game/services/audio/audio_system.h"
#include "game/services/performance/quality_switchers.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/toolkit/game_time_scale.h"
#include "game/ui/toolkit/screen_adaptation.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
using engine::RectTransform;
using engine::Time;
using engine::Vector2;

// Stands in for the audio system and notes channel mutes as text, such as "SFX muted". The other
// calls do nothing, so a list of calls holds just the mutes to compare.
class MuteRecorder final : public services::audio::IAudioSystem {
 public:
  void MuteAudioGroup(const std::string&, bool) override {}
  void MuteAudioChannel(const std::string& channel, bool muted) override {
    calls.push_back(channel + (muted ? " muted" : " unmuted"));
  }
  void SetVolume(const std::string&, float) override {}
  bool GetMuteForGroup(const std::string&) const override { return false; }
  void Initialise() override {}
  void AddAudioObject(const std::string&, std::shared_ptr<services::audio::AudioObject>) override {}
  void RemoveAudioObject(const std::string&) override {}
  void AddAudioObjectsRange(const services::audio::AudioObjects&) override {}
  std::vector<std::string> calls;
};

// Joins the service to a routine host and the recorder, and collects every reported change in
// steps, in the order reported.
class SlowMotion : public testing::UiTest {
 protected:
  SlowMotion() {
    service.OnTimeScaleChanged += [this](GameTimeScaleChangingData data) { steps.push_back(data); };
  }
  // The time scale is global. Without this a test that ends frozen at 0 would leave the next one
  // without game time.
  ~SlowMotion() override { Time::SetTimeScale(1); }
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host =
      engine::GameObject::Create("routines")->AddComponent<Quellbay::Utils::CoroutineManager>();
  std::shared_ptr<MuteRecorder> audio = std::make_shared<MuteRecorder>();
  // Must stay declared after host and audio: members are initialised in declaration order, and
  // this initialiser reads both.
  GameTimeScaleChangingService service{host, audio};
  std::vector<GameTimeScaleChangingData> steps;
};

TEST_F(SlowMotion, AFreezeReachesZeroInRealTimeWithDecreasingStepsAndMutesAtOnce) {
  service.SetTimeScale(0, 0.5f);
  // Checked before the first frame, so the mute has to come with the call and not with the end of
  // the tween.
  EXPECT_EQ(audio->calls, (std::vector<std::string>{"SFX muted"}));
  engine.Step(10, 0.1f);  // game time stops on the way; real time goes on
  // The checks below need several reports: with fewer there would be no row of falling values to
  // compare.
  ASSERT_GE(steps.size(), 3u);
  // Decreasing while tweening; the routine host may pass its final progress
  // twice when the frames add up to the duration exactly.
  size_t end = 0;
  while (end < steps.size() && steps[end].IsTweening) ++end;
  // Here end is the index of the first report that is no longer tweening. If there were none, the
  // check of the final reports would loop over nothing and pass.
  ASSERT_LT(end, steps.size());
  // The first report carries the scale the change starts from, before anything has been lowered.
  EXPECT_FLOAT_EQ(steps[0].Multiplier, 1);
  for (size_t i = 1; i < end; ++i) EXPECT_LT(steps[i].Multiplier, steps[i - 1].Multiplier) << i;
  for (size_t i = end; i < steps.size(); ++i) EXPECT_FALSE(steps[i].IsTweening) << i;
  EXPECT_FLOAT_EQ(steps.back().Multiplier, 0);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
}

TEST_F(SlowMotion, InstantChangesAndTheMuteThreshold) {
  struct Row {
    float from;
    float to;
    float duration;
    std::string mute;
  };
  // The two rows near 1 lie on either side of the mute threshold: 0.995 is 0.005 from normal and
  // leaves the effects on, 0.98 is 0.02 away and mutes them.
  const std::vector<Row> rows{
      {0, 1, 0.5f, "SFX unmuted"},    // unmuted before the scale is back
      {1, 0.995f, 0, "SFX unmuted"},  // within a hundredth of normal
      {1, 0.98f, 0, "SFX muted"},
      {1, 0.3f, -2, "SFX muted"},     // a negative duration acts as none
  };
  for (const auto& row : rows) {
    // The starting scale is written straight to the engine and the records are then cleared, so
    // each row sees only what its own call causes.
    Time::SetTimeScale(row.from);
    audio->calls.clear();
    steps.clear();
    service.SetTimeScale({row.to, row.duration});
    EXPECT_EQ(audio->calls, (std::vector<std::string>{row.mute})) << row.to;
    // Zero and negative durations take effect inside the call: one report, not marked as tweening,
    // and the scale is in place without a frame.
    if (row.duration <= 0) {
      ASSERT_EQ(steps.size(), 1u);
      EXPECT_FLOAT_EQ(Time::timeScale(), row.to);
      EXPECT_FALSE(steps[0].IsTweening);
    } else {
      // For the timed row the mute call has already been recorded although the scale has not
      // arrived yet.
      EXPECT_NE(Time::timeScale(), row.to);
      // Ten frames of 0.1 s make 1 s, twice the duration of the timed row.
      engine.Step(10, 0.1f);
      EXPECT_FLOAT_EQ(Time::timeScale(), row.to);
    }
  }
}

TEST_F(SlowMotion, OverlappingChangesBothWriteAndTheLaterEndLeavesItsTarget) {
  service.SetTimeScale(0, 0.5f);  // the pause
  engine.Step(2, 0.1f);
  // The pause runs from 0 to 0.5 s and the resume from 0.2 to 0.7 s. Starting the second does not
  // cancel the first; the resume simply writes last, so the scale ends at 1.
  service.SetTimeScale(1, 0.5f);  // the resume, started later, ends later
  engine.Step(10, 0.1f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  // A longer pause started first outlasts a short resume and wins.
  service.SetTimeScale(0, 1.0f);
  // Both start together, but the resume ends after 0.2 s and the pause after 1 s, so the last
  // value written is the pause's 0. The order of ends decides, not the order of calls.
  service.SetTimeScale(1, 0.2f);
  engine.Step(15, 0.1f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
}

class ScreenTest : public testing::UiTest {
 protected:
  // Resolution and density are global to the engine, so each test puts them back for the next one.
  ~ScreenTest() override {
    engine::Screen::SetResolution(1920, 1080);
    engine::Screen::SetDpi(0);
  }
  std::shared_ptr<RectTransform> MakeRect(const std::string& name, engine::Transform* parent = nullptr) {
    return engine::GameObject::Create(name, parent)->AddComponent<RectTransform>();
  }
};

TEST_F(ScreenTest, CompactScreensAreAtMostAsWideAsTheReference) {
  AnchorsOnTablets anchors{{4, 3}, {0.2f, 0.3f}, {0.1f, 0.4f}};
  struct Row {
    int width, height;
    bool compact;
  };
  // The limit itself counts as compact: 2048/1536 and 1600/1200 are both exactly 4:3, while
  // 1920/1080 is about 1.78. One anchors object serves all the rows, so Get has to look at the
  // screen on each call.
  for (const auto& row : std::vector<Row>{{2048, 1536, true}, {1920, 1080, false}, {1600, 1200, true}, {2400, 1080, false}}) {
    engine::Screen::SetResolution(row.width, row.height);
    EXPECT_EQ(anchors.Get(), row.compact ? anchors._tabletAnchors : anchors._regularAnchors) << row.width;
  }
  // The loop ended on a wide screen; the components below need a 4:3 one before they are
  // activated.
  engine::Screen::SetResolution(2048, 1536);
  auto text = engine::GameObject::Create("label")->AddComponent<platform::ui::Text>();
  auto font = text->gameObject().AddComponent<FontSizeOnTablets>();
  font->_minAspectRatioForCompact = {4, 3};
  font->_tabletGameFontSize = 30;
  font->_regularGameFontSize = 40;
  font->_contentText = text;
  auto animator = text->gameObject().AddComponent<platform::ui::Animator>();
  auto switcher = text->gameObject().AddComponent<AnimationSwitch>();
  switcher->_minAspectRatioForCompact = {4, 3};
  switcher->_animator = animator;
  // The components were added to an active object before their fields were filled, so it is
  // switched off and on to run activation again with the fields in place.
  text->gameObject().SetActive(false);
  text->gameObject().SetActive(true);
  engine.Step();
  EXPECT_FLOAT_EQ(text->fontSize, 30);
  EXPECT_TRUE(animator->GetBool("Switch"));
}

// The canvas match value and the interface's particle scale are chosen once,
// when the screen starts; both default to a 4:3 reference.
TEST_F(ScreenTest, StartVariantsTakeTheirCompactValuesUpToTheReferenceRatio) {
  struct Row {
    int width, height;
    bool compact;
  };
  // The last row lies just above the limit: 1700/1200 is about 1.417 against 1.333, so it already
  // takes the regular values.
  for (const auto& row : std::vector<Row>{{2048, 1536, true}, {1600, 1200, true}, {2160, 1620, true},
                                          {1920, 1080, false}, {1700, 1200, false}}) {
    SCOPED_TRACE(row.width);
    engine::Screen::SetResolution(row.width, row.height);
    auto object = engine::GameObject::Create("screen");
    // The values are chosen once at the start, so every field must be set before the object
    // becomes active.
    object->SetActive(false);
    auto canvas = object->AddComponent<CanvasScaleOnTablets>();
    canvas->_canvasScaler = object->AddComponent<platform::ui::CanvasScaler>();
    // Starts in another mode on purpose, to show that the component itself switches the scaler to
    // matching width or height; the match value has an effect in that mode alone.
    canvas->_canvasScaler->screenMatchMode = platform::ui::CanvasScaler::ScreenMatchMode::Expand;
    canvas->_compactMatchValue = 0.2f;
    auto particles = object->AddComponent<ParticleLayerScaleOnTablets>();
    particles->_particleLayer = object->AddComponent<platform::ui::ParticleLayer>();
    particles->_compactMatchValue = 0.5f;
    object->SetActive(true);
    engine.Step();
    EXPECT_EQ(canvas->_canvasScaler->screenMatchMode, platform::ui::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    // The test sets no regular value, so the 0.75 expected on wide screens, here and for the
    // particles, is the components' default.
    EXPECT_FLOAT_EQ(canvas->_canvasScaler->matchWidthOrHeight, row.compact ? 0.2f : 0.75f);
    EXPECT_FLOAT_EQ(particles->_particleLayer->scale, row.compact ? 0.5f : 0.75f);
    engine::GameObject::Destroy(object);
  }
}

// Tablets gather the contents in the grid and take the tablet placement;
// the placement's reference is 1.523 unless set, so a 3:2 screen is compact.
TEST_F(ScreenTest, TabletsRegroupTheContentsAndTakeTheTabletPlacement) {
  struct Row {
    int width, height;
    bool compact;
  };
  // The 1620x1080 row tells the two references apart: its ratio of 1.5 is above 4:3 but below
  // 1.523, so the contents stay in the row while the placement is already the tablet's.
  for (const auto& row : std::vector<Row>{{1620, 1080, true}, {2048, 1536, true}, {1920, 1080, false}}) {
    SCOPED_TRACE(row.width);
    engine::Screen::SetResolution(row.width, row.height);
    auto screen = engine::GameObject::Create("screen");
    screen->SetActive(false);
    auto grid = MakeRect("grid", &screen->transform())->gameObject().AddComponent<platform::ui::GridLayoutGroup>();
    // The grid starts switched off, so finding it active on a 4:3 screen proves that the component
    // turned it on.
    grid->gameObject().SetActive(false);
    auto row1 = MakeRect("row", &screen->transform())->gameObject().AddComponent<platform::ui::LayoutGroup>();
    auto layout = screen->AddComponent<ChangeLayoutOnTablets>();
    layout->_gridLayout = grid;
    layout->_horizontalLayout = row1;
    layout->_minAspectRatioForCompact = {4, 3};
    // The contents begin directly under the screen, so either outcome needs them to be moved to a
    // new parent.
    layout->_contents = {MakeRect("a", &screen->transform()), MakeRect("b", &screen->transform())};

    auto regular = MakeRect("regular", &screen->transform());
    regular->SetAnchoredPosition({10, 20});
    regular->SetSizeDelta({100, 50});
    auto tablet = MakeRect("tablet", &screen->transform());
    tablet->SetAnchoredPosition({-30, 40});
    tablet->SetSizeDelta({80, 60});
    tablet->SetLocalScale({0.8f, 0.8f, 1});
    auto rescale = screen->AddComponent<RescaleOnTablets>();
    rescale->_regularGameReferencePoint = regular;
    rescale->_tabletsGameReferencePoint = tablet;
    rescale->_content = MakeRect("content", &screen->transform());
    screen->SetActive(true);
    engine.Step();

    // Only a screen at most 4:3 wide uses the grid.
    const bool grid43 = row.width * 3 <= row.height * 4;
    // Cross-multiplying integers keeps the limit exact: 2048 * 3 and 1536 * 4 are both 6144, which
    // counts as compact, while 1620 * 3 = 4860 exceeds 1080 * 4 = 4320.
    EXPECT_EQ(grid->gameObject().activeSelf(), grid43);
    for (const auto& content : layout->_contents)
      EXPECT_EQ(content->parent(), grid43 ? &grid->transform() : &row1->transform()) << content->gameObject().name();
    const auto& chosen = row.compact ? tablet : regular;
    // Position, size and scale are all compared, because the two reference points differ in each
    // of them and a partial copy would otherwise pass.
    EXPECT_EQ(rescale->_content->anchoredPosition(), chosen->anchoredPosition());
    EXPECT_EQ(rescale->_content->sizeDelta(), chosen->sizeDelta());
    EXPECT_EQ(rescale->_content->localScale(), chosen->localScale());
    engine::GameObject::Destroy(screen);
  }
}

TEST_F(ScreenTest, TheSafeAreaLimitsTheNotchAndAddsTheCornerOffsetOnlyWithOne) {
  struct Row {
    float notch;  // share of the width
    float maxAnchorMin;
    float anchorMinX;
    float sizeX;
  };
  const std::vector<Row> rows{
      {0.08f, 0, 0.08f, -30},     // limit 0: never limits
      {0.08f, 0.05f, 0.05f, -30}, // an 8 % notch limited to 5 %
      {0, 0.05f, 0, 0},           // no notch: no corner offset
  };
  for (const auto& row : rows) {
    engine::Screen::SetResolution(2000, 1000);
    // The area is given in pixels and is cut on both sides. A share of 0.08 gives a left edge at
    // 160 and a width of 1680, so the right edge lies at 1840, or 0.92 of the width.
    engine::Screen::SetSafeArea({2000 * row.notch, 0, 2000 * (1 - 2 * row.notch), 1000});
    auto rect = MakeRect("safe");
    auto fixer = rect->gameObject().AddComponent<SafeAreaContainerFixer>();
    fixer->_maxAnchorMin = row.maxAnchorMin;
    fixer->_LeftCornerOffset = 30;
    fixer->Fix();
    EXPECT_NEAR(rect->anchorMin().x, row.anchorMinX, 1e-5) << row.notch << " " << row.maxAnchorMin;
    EXPECT_FLOAT_EQ(rect->anchorMin().y, 0);
    // The limit applies to the left anchor alone: in the second row the left stops at 0.05 while
    // the right still leaves the full 8 %.
    EXPECT_NEAR(rect->anchorMax().x, 1 - row.notch, 1e-5);
    EXPECT_FLOAT_EQ(rect->anchorMax().y, 1);
    // The corner offset of 30 narrows the rect by that amount, and it appears even when the notch
    // was limited.
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, row.sizeX);
  }
}

TEST_F(ScreenTest, AScalableLayoutKeepsItsPixelSizeWhateverTheCanvasScale) {
  auto root = MakeRect("canvas");
  auto scaler = root->gameObject().AddComponent<platform::ui::CanvasScaler>();
  scaler->uiScaleMode = platform::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1920, 1080};
  // A match of 1 derives the canvas factor from the height alone, which keeps the numbers below
  // simple.
  scaler->matchWidthOrHeight = 1;
  auto content = MakeRect("content", root.get());
  auto layout = content->gameObject().AddComponent<ScalableLayout>();
  engine.Step();
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1920, 1080}, {2732, 2048}, {1280, 720}}) {
    engine::Screen::SetResolution(w, h);
    scaler->Apply();
    // The layout cancels the canvas factor: at 2732x2048 that is 2048/1080, about 1.896, and at
    // 1280x720 it is 0.667. No resize is requested here, so the layout has to react to Apply by
    // itself.
    EXPECT_NEAR(content->lossyScale().x, 1, 1e-5) << w;
  }
  // With the fallback resolution the layout applies the factor it gives.
  layout->_useScalerReferenceResolution = false;
  layout->_fallbackReferenceResolution = {3840, 2160};
  layout->ForceResize();
  // The screen is still 1280x720. The canvas scales by 720/1080 = 0.667 and the fallback reference
  // gives 720/2160 = 0.333; undoing the second under the first leaves 0.667/0.333 = 2.
  EXPECT_NEAR(content->lossyScale().x, 2, 1e-4);
  // The physical-size factor of a screen reporting no density uses the
  // scaler's fallback.
  scaler->uiScaleMode = platform::ui::CanvasScaler::ScaleMode::ConstantPhysicalSize;
  scaler->physicalUnit = platform::ui::CanvasScaler::Unit::Points;
  // A point is 1/72 inch, so the factor is density over 72: a density of 144 gives 2, and a
  // density of 0 is replaced by 96, giving about 1.33.
  EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor({100, 100}, 0), 96.0f / 72);
  EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor({100, 100}, 144), 2);
}

// Lets the test announce the end of the scene by raising the event itself.
class SceneEnd final : public services::performance::ISceneDestroyNotifier {
 public:
  platform::Event<>& OnSceneDestroy() override { return destroyed; }
  platform::Event<> destroyed;
};

TEST_F(ScreenTest, SwitchableLayoutsFollowTheSignalUntilTheSceneEnds) {
  auto bus = std::make_shared<platform::di::SignalBus>();
  // The signal is declared before the controller is given the bus, since a signal has to be known
  // to the bus before it is used.
  bus->DeclareSignal<SwitchLayoutSignal>();
  auto parent = MakeRect("screen");
  auto object = engine::GameObject::Create("layouts", parent.get());
  auto simple = object->AddComponent<SwitchableLayout>();
  simple->_content = MakeRect("button", parent.get());
  simple->_regularGameReferencePoint = MakeRect("regular", parent.get());
  simple->_regularGameReferencePoint->SetAnchoredPosition({10, 20});
  simple->_duelGameReferencePoint = MakeRect("duel", parent.get());
  simple->_duelGameReferencePoint->SetAnchoredPosition({300, 40});
  auto nested = object->AddComponent<NestedSwitchableLayout>();
  // The signal travels bus, controller, nested layout, simple layout, content, so the checks on
  // the content cover the whole chain.
  nested->_children = {simple};
  auto controller = object->AddComponent<SignalBusSwitchableLayoutController>();
  controller->_baseSwitchableLayout = nested;
  auto scene = std::make_shared<SceneEnd>();
  controller->Construct(bus, scene);

  bus->Fire(SwitchLayoutSignal{LayoutModes::Duels});
  EXPECT_EQ(simple->Content()->anchoredPosition(), (Vector2{300, 40}));
  // These layouts have no place for this mode, so the content must stay where the duel put it and
  // not fall back to the regular place.
  bus->Fire(SwitchLayoutSignal{LayoutModes::Tutorial});
  EXPECT_EQ(simple->Content()->anchoredPosition(), (Vector2{300, 40}));
  bus->Fire(SwitchLayoutSignal{LayoutModes::RegularGame});
  EXPECT_EQ(simple->Content()->anchoredPosition(), (Vector2{10, 20}));
  scene->destroyed();
  // The controller also lets go of the notifier, which would otherwise keep calling into it.
  EXPECT_FALSE(scene->destroyed.HasSubscribers());
  // The content is at the regular place, so a controller still listening would move it to (300,
  // 40) and be noticed.
  bus->Fire(SwitchLayoutSignal{LayoutModes::Duels});
  EXPECT_EQ(simple->Content()->anchoredPosition(), (Vector2{10, 20}));
}

TEST_F(ScreenTest, TheAdvancedLayoutTakesTheCompactDuelPlaceOnTablets) {
  auto parent = MakeRect("screen");
  auto layout = parent->gameObject().AddComponent<AdvancedSwitchableLayout>();
  layout->_minAspectRatioForCompact = {4, 3};
  layout->_content = MakeRect("content", parent.get());
  layout->_regularGameReferencePoint = MakeRect("regular", parent.get());
  layout->_duelGameReferencePoint = MakeRect("duel", parent.get());
  // The two duel places differ, (5, 5) and (7, 7), so the position alone tells which reference was
  // taken.
  layout->_duelGameReferencePoint->SetAnchoredPosition({5, 5});
  layout->_compactDuelGameReferencePoint = MakeRect("compact duel", parent.get());
  layout->_compactDuelGameReferencePoint->SetAnchoredPosition({7, 7});
  layout->_compactDuelGameReferencePoint->SetLocalScale({0.8f, 0.8f, 1});
  engine::Screen::SetResolution(2048, 1536);
  layout->SwitchToDuelUI();
  EXPECT_EQ(layout->_content->anchoredPosition(), (Vector2{7, 7}));
  EXPECT_FLOAT_EQ(layout->_content->localScale().x, 0.8f);
  engine::Screen::SetResolution(1920, 1080);
  // The same layout object is switched again after the resolution changed, so the choice must be
  // made on each switch rather than stored.
  layout->SwitchToDuelUI();
  EXPECT_EQ(layout->_content->anchoredPosition(), (Vector2{5, 5}));
  layout->SwitchToRegularGameUI();
  // The regular reference was left as created, at position zero and scale one, and the content
  // must match it.
  EXPECT_EQ(layout->_content->anchoredPosition(), (Vector2{0, 0}));
  EXPECT_FLOAT_EQ(layout->_content->localScale().x, 1);
}

}  // namespace
}  // namespace game::ui
