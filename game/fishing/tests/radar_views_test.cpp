// The radar's views and presenters over real view components on the frame
// loop: the target's binding, placement, zones, shot and icon material; the
// field's appearance with its edge and arc lines, the marker and the boosters
// panel; the result presentation with the icon's flight.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/radar/radar_field_views.h"
#include "game/fishing/radar/radar_result_views.h"
#include "game/fishing/radar/radar_target_views.h"
#include "game/fishing/tests/radar_test_support.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/stand_ins/duels_services.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace game::fishing::radar {
namespace {

namespace engine = platform::engine;
using engine::GameObject;
using engine::LogType;
using testing::Frames;

constexpr MinigameFieldSize kField{-40, 60, 10, 2};

std::shared_ptr<engine::Transform> TransformOf(const std::shared_ptr<GameObject>& object) {
  return engine::SharedOf(object->transform());
}
template <class T>
std::shared_ptr<T> Part(const std::shared_ptr<GameObject>& parent, const std::string& name) {
  return GameObject::Create(name, &parent->transform())->AddComponent<T>();
}
std::shared_ptr<engine::RectTransform> Rect(const std::shared_ptr<GameObject>& parent, const std::string& name) {
  return Part<engine::RectTransform>(parent, name);
}
// A mover whose pivot stays where the main point is.
std::shared_ptr<DoublePivotRadialMover> StillMover(const std::shared_ptr<GameObject>& parent, const std::string& name) {
  auto mover = Part<DoublePivotRadialMover>(parent, name);
  mover->_pivot = engine::SharedOf(mover->transform());
  mover->_mainPivotPoint = TransformOf(GameObject::Create(name + " main", &parent->transform()));
  mover->_secondaryPivotPoint = TransformOf(GameObject::Create(name + " secondary", &parent->transform()));
  mover->_movementConfig = std::make_shared<RadarMovementConfig>();
  return mover;
}
float TurnOf(const engine::Transform& transform) {
  float z = transform.eulerAngles().z;
  return z > 180 ? z - 360 : z;
}

class FakeIconData final : public FishIconViewDataFactory {
 public:
  FakeIconData() : FishIconViewDataFactory(nullptr, nullptr, nullptr, nullptr) {}
  FishIconViewData Create(int16_t fishId) override {
    requested.push_back(fishId);
    return {material, sprite};
  }
  std::vector<int16_t> requested;
  std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>("rare");
  std::shared_ptr<engine::Sprite> sprite = std::make_shared<engine::Sprite>("lure_7", engine::Vector2{64, 64});
};

struct LocalisedFixture {
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation =
      std::make_shared<services::localisation::LocalisationDataProvider>(
          nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
  engine::ScopedLogCapture log;
  platform::sdk::ScopedCrashReporter crashes;
  Frames frames;
};

// ---- Target ----

class RecordingTargetView final : public ITargetView {
 public:
  int32_t TargetIndex() const override { return index; }
  Vector3 WorldPosition() const override { return {1, 2, 3}; }
  Vector3 WorldScale() const override { return {2, 2, 2}; }
  void Show() override { calls.push_back("Show"); }
  void Hide() override { calls.push_back("Hide"); }
  void SetPosition(Vector2, MinigameFieldSize) override { calls.push_back("SetPosition"); }
  void SetSize(TargetSize size) override {
    calls.push_back("SetSize");
    sizes.push_back(size);
  }
  void SetFish(FishIconViewData) override { calls.push_back("SetFish"); }
  void SetProbabilityText(std::string text) override { texts.push_back(std::move(text)); }
  platform::async::Task<> ShootAsync() override { co_return; }
  int32_t index = 0;
  std::vector<std::string> calls;
  std::vector<TargetSize> sizes;
  std::vector<std::string> texts;
};

class RecordingTargetModel final : public ITargetModel {
 public:
  void TrackLure(const player_state::LureCardData&) override {}
  void GenerateNewPosition() override {}
  void ReportWorldPosition(Vector3 position, Vector3 scale) override { reported.push_back({position, scale}); }
  void StartTimer() override {}
  void StopTimer() override {}
  void ResetProbability() override {}
  void UpdateProbability(radar::ProbabilityResult) override {}
  platform::async::Task<> ShootAsync() override {
    OnShot();
    co_return;
  }
  void ReportShootConfirmed() override { ++confirmed; }
  void Show() override {}
  void Hide() override {}
  void Dispose() override {}
  std::vector<std::pair<Vector3, Vector3>> reported;
  int confirmed = 0;
};

class TargetTest : public ::testing::Test, protected LocalisedFixture {
 protected:
  void AddTarget() {
    model = std::make_shared<RecordingTargetModel>();
    data = std::make_shared<TargetData>(0);
    data->SetFishId(7);
    data->SetPosition({20, 5});
    collection->AddTarget({model, data});
  }
  std::shared_ptr<TargetsCollectionData> collection = std::make_shared<TargetsCollectionData>();
  std::shared_ptr<FieldData> field = std::make_shared<FieldData>();
  std::shared_ptr<FakeIconData> icons = std::make_shared<FakeIconData>();
  std::shared_ptr<RecordingTargetModel> model;
  std::shared_ptr<TargetData> data;
};

TEST_F(TargetTest, BindsWhenTheCollectionFillsAndPlacesTheTargetAtEveryShow) {
  auto view = std::make_shared<RecordingTargetView>();
  field->SetFieldSize(kField);
  TargetPresenter presenter(collection, view, field, icons, localisation);
  EXPECT_TRUE(view->calls.empty());

  AddTarget();
  EXPECT_EQ(view->calls, std::vector<std::string>{"Hide"});
  // An all-zero size is not passed on; a real one is only while shown.
  data->SetTargetSize({8, 16, 2});
  EXPECT_TRUE(view->sizes.empty());

  for (int show = 0; show < 2; ++show) {
    view->calls.clear();
    data->SetShown(true);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"Show", "SetPosition", "SetSize", "SetFish"}));
    data->SetShown(false);
  }
  EXPECT_EQ(model->reported.size(), 2u);
  EXPECT_EQ(model->reported[0].first, (Vector3{1, 2, 3}));
  EXPECT_EQ(icons->requested, (std::vector<int16_t>{7, 7}));

  data->SetShown(true);
  view->sizes.clear();
  data->SetTargetSize({});
  data->SetTargetSize({10, 16, 2});
  EXPECT_EQ(view->sizes, std::vector<TargetSize>{TargetSize(10, 16, 2)});

  // The text follows every value and keeps the last.
  data->SetProbabilityResult({0.125f, RadarResultType::Nice});
  data->SetProbabilityResult({0.375f, RadarResultType::Great});
  EXPECT_EQ(view->texts, (std::vector<std::string>{"0%", "12%", "38%"}));
}

TEST_F(TargetTest, AViewWithoutItsTargetStaysUnbound) {
  auto view = std::make_shared<RecordingTargetView>();
  view->index = 1;
  TargetPresenter presenter(collection, view, field, icons, localisation);
  AddTarget();
  data->SetShown(true);
  EXPECT_TRUE(view->calls.empty());
  model->ShootAsync().Forget();
  EXPECT_EQ(model->confirmed, 0);
}

TEST_F(TargetTest, ZonesScaleWithTheirRadialPlace) {
  auto root = GameObject::Create("Zone");
  auto zone = root->AddComponent<MaskedTripleTargetZone>();
  zone->_referenceWidthInDegrees = 4;
  zone->_deadZone = TransformOf(GameObject::Create("dead", &root->transform()));
  zone->_actualZone = TransformOf(GameObject::Create("actual", &root->transform()));
  zone->_zeroZone = TransformOf(GameObject::Create("zero", &root->transform()));
  zone->_zeroZoneMask = TransformOf(GameObject::Create("mask", &root->transform()));
  struct Case {
    float position, factor;
  };
  for (const Case c : {Case{10, 1}, Case{0, 2.0f / 12.0f}, Case{4, 0.5f}}) {
    SCOPED_TRACE(c.position);
    zone->SetTargetSize({8, 16, 2});
    zone->SetPositionAndFieldSize(c.position, kField);
    EXPECT_FLOAT_EQ(zone->RadialFactor(), c.factor);
    EXPECT_FLOAT_EQ(zone->_actualZone->localScale().x, 2 * c.factor);
    EXPECT_FLOAT_EQ(zone->_deadZone->localScale().y, 0.5f * c.factor);
    // Nested inside the actual zone: its own scale does not depend on the place.
    EXPECT_FLOAT_EQ(zone->_zeroZone->localScale().z, 2);
    EXPECT_FLOAT_EQ(zone->_zeroZoneMask->localScale().x, 2 * c.factor);
  }
}

TEST_F(TargetTest, TheRadialMoverTurnsAndShiftsByItsCurves) {
  auto root = GameObject::Create("Radar");
  auto mover = StillMover(root, "Mover");
  mover->_secondaryPivotPoint->SetPosition({10, 20, 0});
  mover->_movementConfig->_pivotShiftingCurveX = AnimationCurve::Linear(0, 0, 90, 1);
  mover->_movementConfig->_pivotShiftingCurveY = AnimationCurve::Linear(0, 1, 90, 0);
  mover->Move(45);
  EXPECT_NEAR(TurnOf(*mover->_pivot), -45, 1e-3);
  EXPECT_NEAR(mover->_pivot->position().x, 5, 1e-4);
  EXPECT_NEAR(mover->_pivot->position().y, 10, 1e-4);
}

struct TargetViewParts {
  explicit TargetViewParts(bool active) : root(GameObject::Create("Target")) {
    root->SetActive(active);
    view = root->AddComponent<TargetView>();
    view->_animator = root->AddComponent<platform::ui::Animator>();
    auto iconObject = GameObject::Create("Icon", &root->transform());
    view->_fishIcon = iconObject->AddComponent<TargetIcon>();
    view->_fishIcon->_background = Part<platform::ui::Image>(iconObject, "Background");
    view->_fishIcon->_backgroundArrow = Part<platform::ui::Image>(iconObject, "Arrow");
    view->_fishIcon->_fishIcon = Part<platform::ui::Image>(iconObject, "Fish");
    view->_fishIcon->_probability = Part<platform::ui::Text>(iconObject, "Probability");
    view->_shootEffectDuration = 0.5f;
  }
  std::shared_ptr<GameObject> root;
  std::shared_ptr<TargetView> view;
};

TEST_F(TargetTest, EveryShotIsConfirmedAndOnlyAFailureIsReported) {
  AddTarget();
  struct Case {
    bool active, disableMidway;
    size_t errors;
  };
  for (const Case c : {Case{true, false, 0}, Case{true, true, 0}, Case{false, false, 1}}) {
    SCOPED_TRACE(::testing::Message() << c.active << c.disableMidway);
    log->Clear();
    crashes->Clear();
    TargetViewParts parts(c.active);
    const int confirmedBefore = model->confirmed;
    TargetPresenter presenter(collection, parts.view, field, icons, localisation);
    model->ShootAsync().Forget();
    if (c.active) {
      frames.Seconds(0.25);
      EXPECT_EQ(model->confirmed, confirmedBefore);
      if (c.disableMidway) parts.root->SetActive(false);
      frames.Seconds(0.35);
    }
    EXPECT_EQ(model->confirmed, confirmedBefore + 1);
    const auto errors = log->Texts(LogType::Error);
    EXPECT_EQ(errors.size(), c.errors);
    EXPECT_EQ(crashes->Exceptions().size(), c.errors);
    if (!errors.empty()) {
      EXPECT_EQ(errors[0].rfind("Error happened during showing the shoot effect: ", 0), 0u) << errors[0];
    }
  }
}

TEST_F(TargetTest, TheIconKeepsOneArrowMaterialCopy) {
  TargetViewParts parts(true);
  auto first = std::make_shared<engine::Material>("common");
  first->SetFloat(TargetIcon::ColorEndKey, 0.25f);
  auto second = std::make_shared<engine::Material>("rare");
  second->SetFloat(TargetIcon::ColorEndKey, 0.75f);

  parts.view->SetFish({first, nullptr});
  const auto firstCopy = parts.view->_fishIcon->ArrowMaterial();
  ASSERT_NE(firstCopy, nullptr);
  EXPECT_NE(firstCopy, first);
  EXPECT_FLOAT_EQ(firstCopy->GetFloat(TargetIcon::ColorStartKey), 0.25f);
  EXPECT_EQ(parts.view->_fishIcon->_background->material, first);

  parts.view->SetFish({second, nullptr});
  EXPECT_TRUE(firstCopy->IsDestroyed());
  EXPECT_FLOAT_EQ(parts.view->_fishIcon->_backgroundArrow->material->GetFloat(TargetIcon::ColorStartKey), 0.75f);
  EXPECT_FALSE(first->IsDestroyed());
}

// ---- Field, marker, boosters ----

class RecordingFieldModel final : public IFieldModel {
 public:
  platform::async::Task<> ShowAsync() override { co_return; }
  void ReportShown() override { ++reports; }
  void Hide() override {}
  int reports = 0;
};

class FieldTest : public ::testing::Test, protected LocalisedFixture {
 protected:
  FieldTest() {
    config->_edgesMovementCurve = AnimationCurve::Linear(0, 0, 1, 1);
    config->_edgesMovementDuration = 0.5f;
    config->_horizontalLinesPositioningCurve = AnimationCurve::Linear(0, 0, 1, 1);
    config->_horizontalLinesDuration = 1;
    config->_verticalLinesExtraLength = 3;
    config->_verticalLinesMandatoryDistanceFromCenter = 4;
    root->SetActive(false);
    view = root->AddComponent<FieldView>();
    view->_animator = root->AddComponent<platform::ui::Animator>();
    view->_edgesAnimator = root->AddComponent<EdgesAnimator>();
    view->_edgesAnimator->_fieldConfig = config;
    view->_edgesAnimator->_leftEdgeRadialMover = StillMover(root, "Left mover");
    view->_edgesAnimator->_rightEdgeRadialMover = StillMover(root, "Right mover");
    view->_edgesAnimator->_leftLine = Rect(root, "Left");
    view->_edgesAnimator->_rightLine = Rect(root, "Right");
    lines = root->AddComponent<HorizontalLinesAnimator>();
    view->_horizontalLinesAnimator = lines;
    lines->_fieldConfig = config;
    lines->_startPoint = Rect(root, "Start");
    Lines(5);
    root->SetActive(true);
    data->SetFieldSize(kField);
  }
  void Lines(int count) {
    lines->_lines.clear();
    for (int i = 0; i < count; ++i)
      lines->_lines.push_back({Rect(root, "Line " + std::to_string(i)), AnimationCurve::Linear(0, 0, 1, 1)});
  }
  std::shared_ptr<FieldConfig> config = std::make_shared<FieldConfig>();
  std::shared_ptr<GameObject> root = GameObject::Create("Field");
  std::shared_ptr<FieldView> view;
  std::shared_ptr<HorizontalLinesAnimator> lines;
  std::shared_ptr<FieldData> data = std::make_shared<FieldData>();
  std::shared_ptr<RecordingFieldModel> model = std::make_shared<RecordingFieldModel>();
};

TEST_F(FieldTest, ArcLinesEndAtTheirPlacesBetweenTheEdges) {
  EXPECT_EQ(lines->RelativePositions(), (std::vector<float>{1, 0.75f, 0.5f, 0.25f, 0}));
  config->_horizontalLinesPositioningCurve = AnimationCurve::Constant(0, 1, 0.3f);
  Lines(1);
  EXPECT_EQ(lines->RelativePositions(), std::vector<float>{1});

  config->_horizontalLinesPositioningCurve = AnimationCurve::Linear(0, 0, 1, 1);
  Lines(5);
  lines->_startPoint->SetAnchoredPosition({0, -6});
  FieldPresenter presenter(model, data, view);
  data->SetShown(true);
  frames.Seconds(0.5);
  EXPECT_EQ(model->reports, 0);
  const float midway = lines->_lines[0].RectTransform()->anchoredPosition().y;
  EXPECT_GT(midway, -6);
  EXPECT_LT(midway, 12);
  frames.Seconds(0.6);
  EXPECT_EQ(model->reports, 1);
  const float expected[] = {12, 9.5f, 7, 4.5f, 2};
  for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(lines->_lines[i].RectTransform()->anchoredPosition().y, expected[i]) << i;
  EXPECT_FLOAT_EQ(view->_edgesAnimator->_leftLine->anchoredPosition().y, 15);
  EXPECT_NEAR(TurnOf(*view->_edgesAnimator->_leftEdgeRadialMover->_pivot), 40, 1e-3);
  EXPECT_NEAR(TurnOf(*view->_edgesAnimator->_rightEdgeRadialMover->_pivot), -60, 1e-3);
  EXPECT_TRUE(log->Texts(LogType::Error).empty());
}

TEST_F(FieldTest, AnOvershootingEdgeCurveStopsAtTheEdge) {
  config->_edgesMovementCurve = AnimationCurve({{0, 0}, {0.5f, 1.5f}, {1, 1.5f}});
  FieldPresenter presenter(model, data, view);
  data->SetShown(true);
  for (int frame = 0; frame < 40; ++frame) {
    frames.engine.Step(1);
    EXPECT_LE(std::abs(TurnOf(*view->_edgesAnimator->_rightEdgeRadialMover->_pivot)), 60 + 1e-3) << frame;
  }
  EXPECT_NEAR(TurnOf(*view->_edgesAnimator->_rightEdgeRadialMover->_pivot), -60, 1e-3);
}

TEST_F(FieldTest, HidingMidShowLetsTheLinesFinishAndADisabledFieldStillReports) {
  FieldPresenter presenter(model, data, view);
  data->SetShown(true);
  EXPECT_TRUE(view->_animator->GetBool(FieldView::ShownKey));
  frames.Seconds(0.3);
  data->SetShown(false);
  EXPECT_FALSE(view->_animator->GetBool(FieldView::ShownKey));
  frames.Seconds(0.8);
  EXPECT_EQ(model->reports, 1);
  EXPECT_FLOAT_EQ(lines->_lines[0].RectTransform()->anchoredPosition().y, 12);

  // Disabled mid-show: cancelled silently, reported all the same.
  data->SetShown(true);
  frames.Seconds(0.2);
  root->SetActive(false);
  frames.engine.Step(1);
  EXPECT_EQ(model->reports, 2);
  // Shown on a disabled field: cancelled at once.
  data->SetShown(false);
  data->SetShown(true);
  EXPECT_EQ(model->reports, 3);
  EXPECT_TRUE(log->Texts(LogType::Error).empty());
  EXPECT_TRUE(crashes->Exceptions().empty());
}

TEST_F(FieldTest, TheMarkerLineReachesPastTheEdgeAndKeepsClearOfTheCentre) {
  auto markerObject = GameObject::Create("Marker");
  auto marker = markerObject->AddComponent<MarkerView>();
  marker->_animator = markerObject->AddComponent<platform::ui::Animator>();
  marker->_radialMover = StillMover(markerObject, "Mover");
  marker->_line = Rect(markerObject, "Line");
  marker->_line->SetSizeDelta({7, 1});
  marker->_config = config;
  auto markerData = std::make_shared<MarkerData>();
  MarkerPresenter presenter(markerData, marker, data);
  markerData->SetShown(true);
  EXPECT_TRUE(marker->_animator->GetBool(MarkerView::ShownKey));
  EXPECT_FLOAT_EQ(marker->_line->anchoredPosition().y, 15);
  EXPECT_EQ(marker->_line->sizeDelta(), (engine::Vector2{7, 11}));
  markerData->SetPosition(-25);
  EXPECT_NEAR(TurnOf(*marker->_radialMover->_pivot), 25, 1e-3);
  markerData->SetShown(false);
  EXPECT_FALSE(marker->_animator->GetBool(MarkerView::ShownKey));
}

TEST_F(FieldTest, HidingAnInactiveBoostersPanelDoesNothing) {
  auto panelObject = GameObject::Create("Boosters");
  auto panel = panelObject->AddComponent<RadarBoostersView>();
  panel->_animator = panelObject->AddComponent<platform::ui::Animator>();
  panel->_animator->keepAnimatorStateOnDisable = true;
  auto boosters = std::make_shared<RadarBoostersData>();
  RadarBoostersPresenter presenter(boosters, panel);
  boosters->SetShown(true);
  panelObject->SetActive(false);
  boosters->SetShown(false);
  EXPECT_TRUE(panel->_animator->GetBool(RadarBoostersView::ShownKey));
  panelObject->SetActive(true);
  boosters->SetShown(true);
  boosters->SetShown(false);
  EXPECT_FALSE(panel->_animator->GetBool(RadarBoostersView::ShownKey));
}

// ---- Result presentation ----

class RecordingResultModel final : public IRadarResultModel {
 public:
  void ResetResult() override {}
  void SaveResult(MinigameResult) override {}
  platform::async::Task<> WaitForPresentationAsync(platform::async::CancellationToken) override { co_return; }
  void ReportPresented() override { ++reports; }
  int reports = 0;
};

class RecordingResultView final : public IRadarResultView {
 public:
  platform::async::Task<> PresentAsync(RadarResultViewData data) override {
    presented.push_back(data);
    co_return;
  }
  std::vector<RadarResultViewData> presented;
};

class PresentationTest : public ::testing::Test, protected LocalisedFixture {
 protected:
  RadarResultPresenter Presenter(std::shared_ptr<IRadarResultView> view) {
    return RadarResultPresenter(model, data, std::move(view), duelFlow, duel, icons, localisation, balancing);
  }
  std::shared_ptr<RecordingResultModel> model = std::make_shared<RecordingResultModel>();
  std::shared_ptr<RadarResultData> data = std::make_shared<RadarResultData>();
  std::shared_ptr<stand_ins::DuelFlowManager> duelFlow = std::make_shared<stand_ins::DuelFlowManager>();
  std::shared_ptr<player_state::DuelStateModel> duel = testing::MakeDuel();
  std::shared_ptr<FakeIconData> icons = std::make_shared<FakeIconData>();
  std::shared_ptr<testing::FakeRadarBalancing> balancing = std::make_shared<testing::FakeRadarBalancing>();
};

TEST_F(PresentationTest, OnlyNewGradedResultsArePresentedWithTheirTexts) {
  data->SetResult(MinigameResult(3, 0, {0.5f, RadarResultType::Great}));
  auto view = std::make_shared<RecordingResultView>();
  auto presenter = Presenter(view);
  data->SetResult(MinigameResult(3, 0, {0.5f, RadarResultType::None}));
  data->SetResult(MinigameResult{});
  EXPECT_TRUE(view->presented.empty());
  EXPECT_EQ(model->reports, 0);

  struct Case {
    float probability;
    const char* percent;
    bool simpleDuel;
  };
  duelFlow->IsInDuelStates.SetValue(true);
  for (const Case c : {Case{0.125f, "12%", true}, Case{0.375f, "38%", false}}) {
    duel->DuelType = c.simpleDuel ? ::Common::Base::Types::Enums::DuelType::Simple : ::Common::Base::Types::Enums::DuelType::Master;
    data->SetResult(MinigameResult(7, 0, {4, 5, 6}, {1, 1, 1}, {c.probability, RadarResultType::Nice}));
    const auto& shown = view->presented.back();
    EXPECT_EQ(shown.ProbabilityText, c.percent);
    EXPECT_EQ(shown.ProbabilityResultText, std::string("Fish lure chance ") + c.percent);
    EXPECT_EQ(shown.ResultText, "grade 3");
    EXPECT_EQ(shown.IsDuel, c.simpleDuel);
    EXPECT_EQ(shown.TargetWorldPosition, (Vector3{4, 5, 6}));
    EXPECT_EQ(shown.FishIcon.FishIconSprite, icons->sprite);
  }
  EXPECT_EQ(view->presented.size(), 2u);
  EXPECT_EQ(model->reports, 2);
}

struct ResultViewParts {
  ResultViewParts() {
    canvas->SetActive(false);
    auto panel = GameObject::Create("Panel", &canvas->transform());
    view = panel->AddComponent<RadarResultView>();
    view->_animator = panel->AddComponent<platform::ui::Animator>();
    view->_animationEvents = panel->AddComponent<RadarAnimationEvents>();
    view->_result = Part<platform::ui::Text>(panel, "Result");
    view->_resultVfx = Part<platform::ui::Text>(panel, "ResultVfx");
    view->_probabilityResult = Part<platform::ui::Text>(panel, "Chance");
    auto iconParent = GameObject::Create("IconParent", &panel->transform());
    iconParent->AddComponent<engine::RectTransform>()->SetLocalScale({0.5f, 0.5f, 0.5f});
    auto iconObject = GameObject::Create("Icon", &iconParent->transform());
    icon = iconObject->AddComponent<engine::RectTransform>();
    icon->SetSizeDelta({50, 50});
    view->_targetIcon = iconObject->AddComponent<TargetIcon>();
    view->_targetIcon->_background = Part<platform::ui::Image>(iconObject, "Background");
    view->_targetIcon->_backgroundArrow = Part<platform::ui::Image>(iconObject, "Arrow");
    view->_targetIcon->_fishIcon = Part<platform::ui::Image>(iconObject, "Fish");
    view->_targetIcon->_probability = Part<platform::ui::Text>(iconObject, "Probability");
    view->_fishIconAnim = iconObject->AddComponent<FishIconAnim>();
    auto positions = GameObject::Create("FlyPositions", &canvas->transform());
    fly = positions->AddComponent<RadarIconFlyPositions>();
    fly->_resultFishIconReferencePosition = Rect(positions, "ResultSpot");
    fly->_resultFishIconReferencePosition->SetSizeDelta({100, 100});
    fly->_resultFishIconReferencePosition->SetPosition({10, 0, 0});
    fly->_duelFishIconReferencePosition = Rect(positions, "DuelSpot");
    fly->_duelFishIconReferencePosition->SetSizeDelta({25, 25});
    fly->_duelFishIconReferencePosition->SetPosition({0, 30, 0});
    positions->SetActive(false);
    view->_fishIconAnim->_flyPositions = fly;
    view->_fishIconAnim->_fishIconInAnimDelay = 0.25f;
    canvas->SetActive(true);
  }
  RadarResultViewData Data(bool duel, Vector3 from) {
    RadarResultViewData data;
    data.ResultText = "Great";
    data.ProbabilityText = "40%";
    data.ProbabilityResultText = "Fish lure chance 40%";
    data.IsDuel = duel;
    data.TargetWorldPosition = from;
    data.TargetWorldScale = {1, 1, 1};
    data.RadarResult = RadarResultType::Great;
    return data;
  }
  std::shared_ptr<GameObject> canvas = GameObject::Create("Canvas");
  std::shared_ptr<RadarResultView> view;
  std::shared_ptr<engine::RectTransform> icon;
  std::shared_ptr<RadarIconFlyPositions> fly;
};

TEST_F(PresentationTest, TheIconFliesToTheResultSpotAndInASimpleDuelOnToTheDuelSpot) {
  struct Case {
    bool duel;
    Vector3 from;
    Vector3 landing;
    float scale;
  };
  // The icon's parent halves it: a world scale of 1 starts as 2 under the
  // result spot, which is twice the icon's width (4), and is 8 back under
  // the parent; the duel spot then takes it to its own world width.
  const Case cases[] = {{false, {-20, 5, 0}, {10, 0, 0}, 8}, {false, {0, 0, 0}, {10, 0, 0}, 8}, {true, {-20, 5, 0}, {0, 30, 0}, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.duel << c.from.x);
    ResultViewParts parts;
    bool done = false;
    auto presentation = parts.view->PresentAsync(parts.Data(c.duel, c.from));
    EXPECT_EQ(parts.view->_animator->TriggerHistory(), std::vector<std::string>{"Show"});
    EXPECT_EQ(parts.view->_result->text(), "Great");
    EXPECT_EQ(parts.view->_targetIcon->_probability->text(), "40%");
    EXPECT_TRUE(parts.fly->gameObject().activeSelf());
    frames.engine.Step(2);
    // Held at the target's place (or the result spot for a zero position) first.
    const Vector3 held = c.from == Vector3{} ? Vector3{10, 0, 0} : c.from;
    EXPECT_EQ(parts.icon->position(), held);
    EXPECT_TRUE(parts.view->_targetIcon->_backgroundArrow->gameObject().activeSelf());
    frames.Seconds(0.8);
    EXPECT_FALSE(parts.view->_targetIcon->_backgroundArrow->gameObject().activeSelf());
    parts.view->_animationEvents->OnRadarResultFinishedShowing();
    if (!c.duel) {
      EXPECT_TRUE(presentation.IsCompleted());
      EXPECT_FALSE(parts.fly->gameObject().activeSelf());
    } else {
      EXPECT_FALSE(presentation.IsCompleted());
      frames.Seconds(0.6);
      EXPECT_FALSE(presentation.IsCompleted()) << "waits the final pause";
      frames.Seconds(0.5);
      EXPECT_TRUE(presentation.IsCompleted());
    }
    EXPECT_NEAR(parts.icon->position().x, c.landing.x, 1e-3);
    EXPECT_NEAR(parts.icon->position().y, c.landing.y, 1e-3);
    EXPECT_NEAR(parts.icon->localScale().x, c.scale, 1e-3);
    EXPECT_EQ(parts.icon->parent()->gameObject().name(), "IconParent");
    done = presentation.IsCompleted();
    EXPECT_TRUE(done);
  }
}

TEST_F(PresentationTest, ADisabledOrInactiveViewNeverHoldsTheRound) {
  {
    ResultViewParts parts;
    auto presenter = Presenter(parts.view);
    data->SetResult(MinigameResult(7, 0, {-20, 5, 0}, {1, 1, 1}, {0.4f, RadarResultType::Great}));
    frames.Seconds(0.4);
    EXPECT_EQ(model->reports, 0);
    EXPECT_GT(platform::ui::Tweens::ActiveCount(), 0);
    parts.canvas->SetActive(false);
    frames.engine.Step(1);
    EXPECT_EQ(model->reports, 1);
    EXPECT_EQ(platform::ui::Tweens::ActiveCount(), 0);
  }
  {
    // Active but not in the hierarchy: nothing shows and it reports at once.
    ResultViewParts parts;
    auto presenter = Presenter(parts.view);
    parts.view->gameObject().SetActive(false);
    parts.view->gameObject().SetActive(true);
    parts.canvas->SetActive(false);
    data->SetResult(MinigameResult(7, 0, {0.5f, RadarResultType::Nice}));
    EXPECT_EQ(model->reports, 2);
  }
  EXPECT_TRUE(log->Texts(LogType::Error).empty());
}

}  // namespace
}  // namespace game::fishing::radar
