// The radar's target views and presenters over real view components on the
// frame loop: the target's binding, placement, zones, shot and icon material
// (the field's views: radar_field_views_test.cpp; the result's:
// radar_result_views_test.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/radar/radar_target_views.h"
#include "game/fishing/tests/radar_views_test_support.h"

namespace game::fishing::radar {
namespace {

using namespace testing::views;
using engine::LogType;

// Drives a target presenter with shared target data and checks what reaches the view on one side
// and the model on the other. A test typically puts a model and its data into the collection,
// builds the presenter over a view, then changes the data or starts a shot; the recording doubles
// keep what arrived in order for comparison. The zone, mover and icon tests leave the presenter
// out and set up the components directly. The shot test also needs the frame loop, because a
// running effect is confirmed only once its time has passed or it is cut short.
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
  // The shot is announced through OnShot and the task then ends without waiting, so a rise in the
  // confirmed count has to come from a listener and not from this model.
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

// LocalisedFixture is a base, so its preferences, log capture and frame loop are built before the
// members below and destroyed after them.
class TargetTest : public ::testing::Test, protected LocalisedFixture {
 protected:
  void AddTarget() {
    model = std::make_shared<RecordingTargetModel>();
    // Index 0 matches the default index of RecordingTargetView; a view with another index does not
    // bind to this data.
    data = std::make_shared<TargetData>(0);
    data->SetFishId(7);
    data->SetPosition({20, 5});
    // The data is filled in before it joins the collection, because a presenter that is already
    // waiting binds during this call.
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

  // The second pass proves that placement, size and fish are sent again at each show, not only at
  // the first one.
  for (int show = 0; show < 2; ++show) {
    view->calls.clear();
    data->SetShown(true);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"Show", "SetPosition", "SetSize", "SetFish"}));
    data->SetShown(false);
  }
  // One report per show: two shows give two entries, and hiding adds none.
  EXPECT_EQ(model->reported.size(), 2u);
  EXPECT_EQ(model->reported[0].first, (Vector3{1, 2, 3}));
  EXPECT_EQ(icons->requested, (std::vector<int16_t>{7, 7}));

  data->SetShown(true);
  // Showing has just sent the stored 8, 16, 2 again, so the list is emptied to leave only what the
  // next two changes send.
  view->sizes.clear();
  data->SetTargetSize({});
  data->SetTargetSize({10, 16, 2});
  EXPECT_EQ(view->sizes, std::vector<TargetSize>{TargetSize(10, 16, 2)});

  // The text follows every value and keeps the last.
  data->SetProbabilityResult({0.125f, RadarResultType::Nice});
  data->SetProbabilityResult({0.375f, RadarResultType::Great});
  // The leading "0%" was written before either result was set, and the repeated shows did not
  // write it again. The values 12.5 and 37.5 become 12 and 38, so an exact half goes to the even
  // neighbour.
  EXPECT_EQ(view->texts, (std::vector<std::string>{"0%", "12%", "38%"}));
}

TEST_F(TargetTest, AViewWithoutItsTargetStaysUnbound) {
  auto view = std::make_shared<RecordingTargetView>();
  view->index = 1;
  TargetPresenter presenter(collection, view, field, icons, localisation);
  AddTarget();
  data->SetShown(true);
  EXPECT_TRUE(view->calls.empty());
  // The presenter found no target with index 1, so it does not listen to this model and the shot
  // gets no confirmation.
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
  // The expected factor is (place + 2) / (10 + 2), with 10 and 2 from kField: place 10 gives 1,
  // place 0 gives 2/12 and place 4 gives 6/12. The same zone serves all three cases, so a factor
  // must replace the previous one and not multiply it.
  for (const Case c : {Case{10, 1}, Case{0, 2.0f / 12.0f}, Case{4, 0.5f}}) {
    SCOPED_TRACE(c.position);
    // The size is set before the place, so placing the zone has to rescale a size it already
    // holds. Over the reference width of 4, the expected 2 and 0.5 agree with 8 / 4 and 2 / 4,
    // before the factor.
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
  // Halfway along 0 to 90 both curves give 0.5, so the pivot lands halfway from the main point at
  // the origin to (10, 20), which is (5, 10). The turn has the opposite sign to the angle passed
  // in.
  mover->Move(45);
  EXPECT_NEAR(TurnOf(*mover->_pivot), -45, 1e-3);
  EXPECT_NEAR(mover->_pivot->position().x, 5, 1e-4);
  EXPECT_NEAR(mover->_pivot->position().y, 10, 1e-4);
}

struct TargetViewParts {
  explicit TargetViewParts(bool active) : root(GameObject::Create("Target")) {
    // Set before the components are added, so the view is attached to an object that is already
    // active or inactive.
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
  // The cases are an effect that runs to its end, one cut off by disabling the object, and one on
  // an object that was never active. All three must confirm the shot; only the last may log an
  // error and report an exception.
  for (const Case c : {Case{true, false, 0}, Case{true, true, 0}, Case{false, false, 1}}) {
    SCOPED_TRACE(::testing::Message() << c.active << c.disableMidway);
    log->Clear();
    crashes->Clear();
    TargetViewParts parts(c.active);
    // The model is shared by the cases and its count keeps growing, so each case compares with its
    // own starting value.
    const int confirmedBefore = model->confirmed;
    TargetPresenter presenter(collection, parts.view, field, icons, localisation);
    model->ShootAsync().Forget();
    if (c.active) {
      // The effect lasts 0.5 seconds: at 0.25 it is still running, and 0.35 more brings the time
      // to 0.6, past its end.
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
      // Searching backwards from position 0 can match only at the very start, so this checks the
      // prefix and leaves the exception's text free.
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
  // Holding the copy here keeps it readable after the icon lets go of it, so its destruction can
  // be checked below.
  const auto firstCopy = parts.view->_fishIcon->ArrowMaterial();
  ASSERT_NE(firstCopy, nullptr);
  EXPECT_NE(firstCopy, first);
  // The copy's start colour value is taken from the source's end value, here 0.25, while the
  // background uses the source material itself.
  EXPECT_FLOAT_EQ(firstCopy->GetFloat(TargetIcon::ColorStartKey), 0.25f);
  EXPECT_EQ(parts.view->_fishIcon->_background->material, first);

  parts.view->SetFish({second, nullptr});
  EXPECT_TRUE(firstCopy->IsDestroyed());
  EXPECT_FLOAT_EQ(parts.view->_fishIcon->_backgroundArrow->material->GetFloat(TargetIcon::ColorStartKey), 0.75f);
  // Only the icon's own copy is destroyed; the source belongs to the caller and must survive the
  // change of fish.
  EXPECT_FALSE(first->IsDestroyed());
}

}  // namespace
}  // namespace game::fishing::radar
