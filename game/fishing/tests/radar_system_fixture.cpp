/*
 * Sets up the radar's parts around one target and plays the views' side, so that a RadarSystem can
 * run without any view. Changes of what is shown, and shots at the first target, are written to
 * order, which lets a test compare the whole sequence. How the field and the first target answer
 * is read from fieldAnswer and shotAnswer at the moment of asking, so a test may change them after
 * construction.
 */
#include "game/fishing/tests/radar_system_fixture.h"

namespace game::fishing::radar::testing::conductor {

Conductor::Conductor() {
  balancing->layout->_fieldSize = {-40, 60, 10, 2};
  balancing->layout->_markerSpeed = 60;
  balancing->layout->_defaultMarkerPosition = -40;
  balancing->unlock->boosters = 1;
  // The target at angle 0 once the lure is known.
  Random::Script place({36.0 / 92, 0});
  // The lure is set before the collection is made, and Follow comes last because it subscribes to
  // the first target, which the collection has to have created by then.
  lures->SetActiveLure(Lure(4));
  lures->SetInitialized(true);
  collection = std::make_shared<TargetsCollectionModel>(targetsData, lures, std::make_shared<TargetFactory>(
      fieldData, upgrades, boostersData, balancing, host, std::make_shared<testing::FakeRodBoosters>()));
  collection->StopTimers();  // as the bait-throwing state does before the game
  Follow();
}

void Conductor::AddTarget(float angle, int16_t fish) {
  // The count so far serves as index, which keeps indices equal to positions in the collection.
  auto data = std::make_shared<TargetData>(static_cast<int32_t>(targetsData->Targets().Count()));
  auto model = std::make_shared<TargetModel>(data, fieldData, boostersData, std::make_shared<testing::FakeTimer>(), upgrades,
                                             balancing->common, std::make_shared<testing::FakeRodBoosters>());
  model->TrackLure(*Lure(fish));
  // Set after the lure is tracked, so that this angle is the one that stands.
  data->SetPosition({angle, 0});
  // Shots here are confirmed at once, whatever shotAnswer says. The handler holds a raw pointer
  // because a shared one would make the model keep itself alive through its own event.
  subscriptions.push_back(model->OnShot.Add(platform::Action([target = model.get()] { target->ReportShootConfirmed(); })));
  targetsData->AddTarget({model, data});
}

// Built on the first call and then reused, so changes to its parts before that call are in place
// when it is constructed.
std::shared_ptr<RadarSystem> Conductor::Radar() {
  if (!radar)
    radar = std::make_shared<RadarSystem>(unlock, field, boosters, marker, collection, targetsData, calculator, result,
                                          balancing);
  return radar;
}

void Conductor::Follow() {
  const auto log = [this](const char* name, const ReadOnlyProperty<bool>& shown) {
    // Skip(1) drops the value handed over on subscribing, so order holds changes only, such as
    // "field+" and "field-".
    subscriptions.push_back(shown.Skip(1).Subscribe([this, name](bool on) { order.push_back(std::string(name) + (on ? "+" : "-")); }));
  };
  log("boosters", boostersData->Shown());
  log("marker", markerData->Shown());
  log("target", First().Data->Shown());
  log("field", fieldData->Shown());
  subscriptions.push_back(fieldData->Shown().Subscribe([this](bool shown) {
    if (shown) Respond(fieldAnswer, [this] { field->ReportShown(); });
  }));
  subscriptions.push_back(First().Data->Shown().Subscribe([this](bool shown) {
    if (shown) First().Model->ReportWorldPosition({1, 2, 3}, {2, 2, 2});
  }));
  subscriptions.push_back(First().Model->OnShot.Add(platform::Action([this] {
    // Written before answering, so "shot" precedes whatever the confirmation sets off and is kept
    // even if the answer throws.
    order.push_back("shot");
    Respond(shotAnswer, [this] { First().Model->ReportShootConfirmed(); });
  })));
}

void Conductor::Respond(Answer answer, std::function<void()> report) {
  switch (answer) {
    case Answer::AtOnce: report(); break;
    // Nothing happens until the test runs frames past the delay.
    case Answer::LaterFrame: host->DelayedCall(0.1f, std::move(report)); break;
    case Answer::Never: break;
    case Answer::Throw: throw platform::InvalidOperationException("the view is broken");
  }
}

}  // namespace game::fishing::radar::testing::conductor
