// Scenario format (JSON, one object per table, keyed by the tables' column
// names; every listed column is required):
//   "FishGSI": {fish columns}, "RodGSI": {rod columns}, "RodUpgradeGSI": {upgrade columns},
//   "FishingProcessGSI": {"MaxTaps", "TapWindow", "IdlePlayingTime"},
//   "RodTensionGSI": [zone rows], "FishTensionBehaviourGSI": [[step rows], ...],
//   "LongHoldMechanicsGSI": {...} (optional), "Equipped": {"ReelDamage", "LowerLimitDamagePercent",
//   "UpperLimitDamagePercent"}, "Fight": {"Health", "FishType", ...}, "Timeline": [events] (optional).
// An event: {"Frame": N} with one of "Press": true, "Release": true, "Drag": [dx, dy],
// "EndDrag": true, "TensionClamp": [min, max] or null, "EnergyLimit": value.
#include "tools/fight_sim/fight_sim.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/fishing/pulling/ai_puller_model.h"
#include "game/fishing/pulling/extra_mechanics.h"
#include "game/fishing/pulling/fight_policy.h"
#include "game/fishing/pulling/reel_caption.h"
#include "game/fishing/pulling/rig/fight_rig.h"
#include "platform/engine/engine_random.h"
#include "platform/engine/time.h"
#include "platform/system/disposable.h"

namespace tools::fight_sim {

namespace rig = game::fishing::pulling::rig;
namespace sb = game::services::balancing;
namespace pulling = game::fishing::pulling;
using nlohmann::json;

// Reads the data of a pulling fight and plays it on a fight rig, frame by frame. ReadScenario
// takes the rows from JSON and ReadStore from a built balance store; both give a FightScenario
// whose rows RunFight hands to the rig. Timeline events or the caption policy reach the reel
// through the rig's input hook, and a second hook writes a trace row after the frame. The engine's
// random, the time scale and the loaded store are shared by the whole process, so fights have to
// run one after another. Unusable input ends in a ScenarioError that names the file.
std::string FightOutcome::Line() const {
  std::ostringstream out;
  out << "outcome: " << Result << " frames=" << Frames << " seconds=" << Seconds << " power_moves=" << PowerMoves;
  return out.str();
}

namespace {

// Reads the columns of one table of one file, naming what is missing.
class Table {
 public:
  // Finds the table by name in the root object. A value that is not an object is reported as a
  // missing row, like an absent one. The row is kept as a pointer into root, which must outlive
  // this reader.
  Table(const std::string& file, const json& root, const char* table) : _file(file), _table(table) {
    const auto found = root.find(table);
    if (found == root.end() || !found->is_object()) Missing("row", table);
    _row = &*found;
  }
  // Wraps a row that is already at hand, such as an element of an array. The unnamed bool merely
  // tells this constructor from the one that searches by name, and table is a label for messages,
  // such as "Timeline[2]".
  Table(const std::string& file, const json& row, std::string table, bool) : _file(file), _table(std::move(table)), _row(&row) {
    if (!row.is_object()) Missing("row", _table);
  }
  // Whole numbers pass too, so a column may hold 3 as well as 3.0.
  float Float(const char* column) const {
    const auto& v = Value(column);
    if (!v.is_number()) Wrong(column);
    return v.get<float>();
  }
  // Goes by how the number is written: 3 is accepted, while 3.0 is a floating-point value in JSON
  // and is refused.
  int32_t Int(const char* column) const {
    const auto& v = Value(column);
    if (!v.is_number_integer()) Wrong(column);
    return v.get<int32_t>();
  }
  bool Bool(const char* column) const {
    const auto& v = Value(column);
    if (!v.is_boolean()) Wrong(column);
    return v.get<bool>();
  }
  std::string Text(const char* column) const {
    const auto& v = Value(column);
    if (!v.is_string()) Wrong(column);
    return v.get<std::string>();
  }
  // The elements need only be numbers, so a list of integers turns 2.7 into 2. An empty array
  // gives an empty list.
  template <class T>
  std::vector<T> List(const char* column) const {
    const auto& v = Value(column);
    if (!v.is_array()) Wrong(column);
    std::vector<T> out;
    for (const auto& item : v) {
      if (!item.is_number()) Wrong(column);
      out.push_back(item.get<T>());
    }
    return out;
  }
  // Tells whether the key is there, whatever its value, so a column holding null counts as
  // present; the null form of TensionClamp relies on that.
  bool Has(const char* column) const { return _row->contains(column); }

  // Public because ReadEvents also uses it, for an event of no known kind. As it does not return,
  // callers need no code for the path after it.
  [[noreturn]] void Missing(const char* what, const std::string& name) const {
    throw ScenarioError(_file + ": missing " + what + " " + name);
  }

 private:
  // All the typed readers come through here, so an absent column gives the same message for each
  // kind. The reference points into the parsed document and copies nothing.
  const json& Value(const char* column) const {
    const auto found = _row->find(column);
    if (found == _row->end()) Missing("column", _table + "." + column);
    return *found;
  }
  [[noreturn]] void Wrong(const char* column) const {
    throw ScenarioError(_file + ": column " + _table + "." + column + " has the wrong kind of value");
  }

  std::string _file;
  std::string _table;
  // Not owned: it points into the JSON document the caller holds, so a Table must not outlive that
  // document.
  const json* _row;
};

// The table pairs a column name with a pointer to the member it fills, and the loop reads them in
// order. One more float column needs one more pair, and the first absent one ends the read with
// its name.
void ReadFish(const Table& t, rig::FightFishConfig& f) {
  const std::pair<const char*, float rig::FightFishConfig::*> floats[] = {
      {"RestingSpeedDecreasingMin", &rig::FightFishConfig::restingSpeedDecreasingMin},
      {"RestingSpeedDecreasingMax", &rig::FightFishConfig::restingSpeedDecreasingMax},
      {"ResistingSpeedDecreasingMin", &rig::FightFishConfig::resistingSpeedDecreasingMin},
      {"ResistingSpeedDecreasingMax", &rig::FightFishConfig::resistingSpeedDecreasingMax},
      {"StartSpeedDecreasingMin", &rig::FightFishConfig::startSpeedDecreasingMin},
      {"StartSpeedDecreasingMax", &rig::FightFishConfig::startSpeedDecreasingMax},
      {"TensionPowerToForceResting", &rig::FightFishConfig::tensionPowerToForceResting},
      {"PassiveFishRestingTimeMin", &rig::FightFishConfig::passiveFishRestingTimeMin},
      {"PassiveFishRestingTimeMax", &rig::FightFishConfig::passiveFishRestingTimeMax},
      {"PassiveFishResistingTimeMin", &rig::FightFishConfig::passiveFishResistingTimeMin},
      {"PassiveFishResistingTimeMax", &rig::FightFishConfig::passiveFishResistingTimeMax},
      {"AggressiveFishRestingTimeMin", &rig::FightFishConfig::aggressiveFishRestingTimeMin},
      {"AggressiveFishRestingTimeMax", &rig::FightFishConfig::aggressiveFishRestingTimeMax},
      {"AggressiveFishResistingTimeMin", &rig::FightFishConfig::aggressiveFishResistingTimeMin},
      {"AggressiveFishResistingTimeMax", &rig::FightFishConfig::aggressiveFishResistingTimeMax},
      {"FishStartTimeMin", &rig::FightFishConfig::fishStartTimeMin},
      {"FishStartTimeMax", &rig::FightFishConfig::fishStartTimeMax},
      {"StartState", &rig::FightFishConfig::startState},
      {"TwickStart", &rig::FightFishConfig::twickStart},
      {"TwickEnd", &rig::FightFishConfig::twickEnd},
      {"TwickDuration", &rig::FightFishConfig::twickDuration},
      {"TwickCycle", &rig::FightFishConfig::twickCycle},
      {"TwickStartDuration", &rig::FightFishConfig::twickStartDuration},
      {"TwickEndDuration", &rig::FightFishConfig::twickEndDuration},
      {"TimeStartMin", &rig::FightFishConfig::timeStartMin},
      {"TapTimeDuration", &rig::FightFishConfig::tapTimeDuration},
  };
  for (const auto& [column, member] : floats) f.*member = t.Float(column);
  // The field holds a single byte, so the value is limited first: 300 becomes 255 and -5 becomes
  // 0, where a bare cast would make 300 into 44.
  f.tapStartMin = static_cast<uint8_t>(std::clamp(t.Int("TapStartMin"), 0, 255));
}

// Joins two tables in one settings object: the tapping and holding columns come from the rod's
// row, the energy, power and damage columns from the upgrade's.
void ReadRod(const Table& rod, const Table& upgrade, pulling::RodUpgradeLocalSettings& r) {
  r._rodSpeedTap = rod.Float("RodSpeedTap");
  r._rodTapSpeedingDuration = rod.Float("RodTapSpeedingDuration");
  r._rodMaxTapAccumulation = rod.Int("RodMaxTapAccumulation");
  r._rodSpeedHold = rod.Float("RodSpeedHold");
  r._holdActivateTime = rod.Float("HoldActivateTime");
  r._timeCycle = rod.Float("TimeCycle");
  r._tapCoefficients = rod.List<float>("TapCoefficients");
  r._zoneIdDecreasing = rod.Int("ZoneIdDecreasing");
  r._zoneIdDecreasingDeltaMin = rod.Float("ZoneIdDecreasingDeltaMin");
  r._zoneIdDecreasingDeltaMax = rod.Float("ZoneIdDecreasingDeltaMax");
  const std::pair<const char*, float pulling::RodUpgradeLocalSettings::*> floats[] = {
      {"PowerEnergyGain", &pulling::RodUpgradeLocalSettings::_powerEnergyGain},
      {"RodPowerDecreasing", &pulling::RodUpgradeLocalSettings::_rodPowerDecreasing},
      {"MovePowerDuration", &pulling::RodUpgradeLocalSettings::_movePowerDuration},
      {"RodTapEnergyGain", &pulling::RodUpgradeLocalSettings::_rodTapEnergyGain},
      {"RodRotateEnergyGain", &pulling::RodUpgradeLocalSettings::_rodRotateEnergyGain},
      {"RodPowerLevelToGainEnergy", &pulling::RodUpgradeLocalSettings::_rodPowerLevelToGainEnergy},
      {"TimeToBreakTheLine", &pulling::RodUpgradeLocalSettings::_timeToBreakTheLine},
      {"RodStartPowerMin", &pulling::RodUpgradeLocalSettings::_rodStartPowerMin},
      {"RodStartPowerMax", &pulling::RodUpgradeLocalSettings::_rodStartPowerMax},
      {"PowerValueToBrokeLineImmediately", &pulling::RodUpgradeLocalSettings::_powerValueToBrokeLineImmediately},
      {"DelayToGainPowerMoveEnergyByHold", &pulling::RodUpgradeLocalSettings::_delayToGainPowerMoveEnergyByHold},
      {"RodPowerLevelToGainEnergyTAP", &pulling::RodUpgradeLocalSettings::_rodPowerLevelToGainEnergyTAP},
      {"LowerLimitDamageZone", &pulling::RodUpgradeLocalSettings::_lowerLimitDamageZone},
      {"UpperLimitDamageZone", &pulling::RodUpgradeLocalSettings::_upperLimitDamageZone},
  };
  for (const auto& [column, member] : floats) r.*member = upgrade.Float(column);
  // The two damages are whole numbers, so they cannot go into the table of float members above.
  r._damage = upgrade.Int("Damage");
  r._powerMoveDamage = upgrade.Int("PowerMoveDamage");
}

// Looks for the kinds in a fixed order and takes the first key it finds, so an event with both
// "Press" and "Drag" is a press. For Press, Release and EndDrag the presence of the key decides
// and its value is not read.
std::vector<FightEvent> ReadEvents(const std::string& file, const json& list) {
  if (!list.is_array()) throw ScenarioError(file + ": missing row Timeline");
  std::vector<FightEvent> events;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The index in the label is the position in the file, since the events are sorted later.
    const Table t(file, list[i], "Timeline[" + std::to_string(i) + "]", true);
    FightEvent e;
    e.Frame = t.Int("Frame");
    if (t.Has("Press")) {
      e.What = FightEvent::Kind::Press;
    } else if (t.Has("Release")) {
      e.What = FightEvent::Kind::Release;
    } else if (t.Has("Drag")) {
      const auto delta = t.List<float>("Drag");
      if (delta.size() != 2) throw ScenarioError(file + ": column Timeline[" + std::to_string(i) + "].Drag needs two values");
      e.What = FightEvent::Kind::Drag;
      e.X = delta[0];
      e.Y = delta[1];
    } else if (t.Has("EndDrag")) {
      e.What = FightEvent::Kind::EndDrag;
    } else if (t.Has("TensionClamp")) {
      e.What = FightEvent::Kind::TensionClamp;
      // Null means that the clamp is lifted. It is tested on the JSON itself, because the list
      // reader would refuse null as the wrong kind of value.
      if (list[i]["TensionClamp"].is_null()) {
        e.Clear = true;
      } else {
        const auto range = t.List<float>("TensionClamp");
        if (range.size() != 2)
          throw ScenarioError(file + ": column Timeline[" + std::to_string(i) + "].TensionClamp needs two values");
        e.X = range[0];
        e.Y = range[1];
      }
    } else if (t.Has("EnergyLimit")) {
      e.What = FightEvent::Kind::EnergyLimit;
      e.X = t.Float("EnergyLimit");
    } else {
      t.Missing("column", "Timeline[" + std::to_string(i) + "].Press");
    }
    events.push_back(e);
  }
  // RunFight walks the events with one forward index, so they must be in frame order. The sort is
  // stable: a press and a release both on frame 5 stay in the order they were written.
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.Frame < b.Frame; });
  return events;
}

// Turns an unreadable file and malformed JSON into the same ScenarioError, so the callers deal
// with one type of exception.
json ReadJsonFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw ScenarioError(path + ": cannot be read");
  try {
    return json::parse(in);
  } catch (const json::exception& error) {
    throw ScenarioError(path + ": not JSON (" + error.what() + ")");
  }
}

}  // namespace

// The file holds the array of events itself, without the "Timeline" key that a scenario wraps
// around it.
std::vector<FightEvent> ReadTimeline(const std::string& path) { return ReadEvents(path, ReadJsonFile(path)); }

FightScenario ReadScenario(const std::string& path) {
  const json root = ReadJsonFile(path);
  // With no object there are no tables at all, so the first one needed is the one named as
  // missing.
  if (!root.is_object()) throw ScenarioError(path + ": missing row FishGSI");
  FightScenario scenario;
  auto rows = std::make_shared<rig::FightRows>();
  // Filled in place: the fish, rod, process and zone objects already exist in a new FightRows and
  // are dereferenced without being created here.
  ReadFish(Table(path, root, "FishGSI"), *rows->Fish);
  ReadRod(Table(path, root, "RodGSI"), Table(path, root, "RodUpgradeGSI"), *rows->Rod);
  const Table process(path, root, "FishingProcessGSI");
  rows->Process->_maxTaps = process.Int("MaxTaps");
  rows->Process->_tapWindow = process.Float("TapWindow");
  rows->Process->_idlePlayingTime = process.Float("IdlePlayingTime");

  const auto zones = root.find("RodTensionGSI");
  if (zones == root.end() || !zones->is_array()) throw ScenarioError(path + ": missing row RodTensionGSI");
  for (std::size_t i = 0; i < zones->size(); ++i) {
    const Table z(path, (*zones)[i], "RodTensionGSI[" + std::to_string(i) + "]", true);
    auto zone = rig::MakeZone(z.Int("ZoneId"), z.Float("TensionZoneMin"), z.Float("TensionZoneMax"),
                              z.Float("TensionInfluence"), z.Float("FishSpeedInfluence"), z.Float("PlayerTapSpeedInfluence"),
                              z.Float("PlayerHoldSpeedInfluence"), z.Float("RandomZone"));
    // MakeZone takes numbers alone, so the name is set on the finished zone.
    zone->_zoneName = z.Text("ZoneName");
    rows->Zones->Items.push_back(zone);
  }
  const auto behaviours = root.find("FishTensionBehaviourGSI");
  if (behaviours == root.end() || !behaviours->is_array()) throw ScenarioError(path + ": missing row FishTensionBehaviourGSI");
  // Two levels of arrays: the outer one holds behaviours, the inner one the steps of each. A bad
  // first step of the second behaviour is reported as FishTensionBehaviourGSI[1][0].
  for (std::size_t s = 0; s < behaviours->size(); ++s) {
    std::vector<std::vector<float>> steps;
    const auto& set = (*behaviours)[s];
    if (!set.is_array()) throw ScenarioError(path + ": missing row FishTensionBehaviourGSI[" + std::to_string(s) + "]");
    for (std::size_t i = 0; i < set.size(); ++i) {
      const Table b(path, set[i], "FishTensionBehaviourGSI[" + std::to_string(s) + "][" + std::to_string(i) + "]", true);
      // The times come before the speeds, each as minimum then maximum. The values go on without
      // names, so this order has to stay the one MakeBehaviours reads.
      steps.push_back({b.Float("TimeMin"), b.Float("TimeMax"), b.Float("TensionSpeedMin"), b.Float("TensionSpeedMax")});
    }
    rows->Behaviours.push_back(rig::MakeBehaviours(steps));
  }
  // The table may be left out, and LongHold then stays as FightRows made it. Once present, it must
  // have all its columns.
  if (root.contains("LongHoldMechanicsGSI")) {
    const Table h(path, root, "LongHoldMechanicsGSI");
    auto skip = h.List<int32_t>("AiPullerSkipZones");
    rows->LongHold = std::make_shared<sb::LongHoldMechanicsConfig>(h.Float("HoldTime"), h.Float("InterpolationTime"),
                                                                   h.Float("TensionCheck"), h.Float("Speed"), std::move(skip));
  }
  const Table equipped(path, root, "Equipped");
  rows->Reel.Damage = equipped.Int("ReelDamage");
  rows->Line.LowerLimitDamagePercent = equipped.Float("LowerLimitDamagePercent");
  rows->Line.UpperLimitDamagePercent = equipped.Float("UpperLimitDamagePercent");
  const Table fight(path, root, "Fight");
  rows->Health = fight.Float("Health");
  const int32_t fishType = fight.Int("FishType");
  rows->FishType = static_cast<game::player_state::FishType>(fishType);
  rows->ZeroTensionBreaksLine = fight.Bool("ZeroTensionBreaksLine");
  rows->PowerMoveEnabled = fight.Bool("PowerMoveEnabled");
  // Unlike the columns above, these four may be absent, and each then keeps the default of
  // FightRows.
  if (fight.Has("AreaExploreBonusCoef")) rows->AreaExploreBonusCoef = fight.Float("AreaExploreBonusCoef");
  if (fight.Has("AreaProgress")) rows->AreaProgress = fight.Float("AreaProgress");
  if (fight.Has("SpeedBooster")) rows->SpeedBooster = fight.Float("SpeedBooster");
  if (fight.Has("IsFish")) rows->IsFish = fight.Bool("IsFish");
  scenario.Rows = rows;
  // Without this key the timeline stays empty, and the reel gets no input unless the caption
  // policy works it.
  if (root.contains("Timeline")) scenario.Timeline = ReadEvents(path, root["Timeline"]);
  return scenario;
}

FightOutcome RunFight(const FightScenario& scenario, const FightOptions& options, std::ostream* trace) {
  // Seeded before the rig is built and the fight started, so random values drawn in either of them
  // follow the seed too.
  platform::engine::Random::InitState(options.Seed);
  rig::FightRig fight(scenario.Rows);
  platform::engine::Time::SetTimeScale(options.TimeScale);
  fight.StartFight();
  auto idle = fight.Container->Resolve<pulling::IdlePlayingMechanics>();
  auto shared = fight.Container->Resolve<pulling::AiPullerSharedData>();

  // Without the reel button's view the swipe completes here, as the button
  // completes it once it has travelled its length.
  float swiped = 0;
  // The handlers below refer to the locals of this function, so their subscriptions are gathered
  // here and disposed of before it returns.
  std::vector<platform::DisposablePtr> swipe;
  // Each press starts a new swipe, so travel left from the last one does not count towards it.
  swipe.push_back(fight.Reel->PointerDown.Add([&] { swiped = 0; }));
  swipe.push_back(fight.Reel->PointerDrag.Add([&](const pulling::ReelDragDelta& delta) {
    // The travel adds up and stays between 0 and the full length. With a length of 100, drags of
    // 60 and 50 stop at 100 and complete the swipe, while a drag of -80 after 60 goes back to 0.
    swiped = std::clamp(swiped + delta.Y, 0.0f, options.SwipeLength);
    // The margin of 0.01 lets a sum of float steps that ends just short of the length still count
    // as complete.
    if (swiped >= options.SwipeLength - 0.01f) fight.Reel->EndDrag();
  }));
  pulling::FightPolicy policy(*fight.Reel);

  // Lives outside the hook and is captured by reference, so an event that has been handled is not
  // handled again in a later frame.
  std::size_t next = 0;
  fight.OnInput = [&](int64_t frame) {
    // Takes the events due on this frame and any dated earlier, so an event with a negative frame
    // number still runs, on the first call.
    for (; next < scenario.Timeline.size() && scenario.Timeline[next].Frame <= frame; ++next) {
      const auto& e = scenario.Timeline[next];
      const bool reelEvent = e.What == FightEvent::Kind::Press || e.What == FightEvent::Kind::Release ||
                             e.What == FightEvent::Kind::Drag || e.What == FightEvent::Kind::EndDrag;
      // The policy works the reel, so the timeline's reel events are dropped; next still moves
      // past them. Tension clamps and energy limits apply in both modes.
      if (options.CaptionPolicy && reelEvent) continue;
      switch (e.What) {
        case FightEvent::Kind::Press: fight.Reel->OnPointerDown(); break;
        case FightEvent::Kind::Release: fight.Reel->OnPointerUp(); break;
        case FightEvent::Kind::Drag: {
          pulling::ReelPointerEvent data{e.X, e.Y};
          fight.Reel->OnPointerDrag(&data);
          break;
        }
        case FightEvent::Kind::EndDrag: fight.Reel->EndDrag(); break;
        case FightEvent::Kind::TensionClamp:
          // An empty optional lifts the clamp; otherwise X is its lower and Y its upper bound.
          fight.Fight->SetTensionClamp(e.Clear ? std::nullopt : std::optional(pulling::TensionRange{e.X, e.Y}));
          break;
        case FightEvent::Kind::EnergyLimit: fight.State->EnergyLimit = e.X; break;
      }
    }
    // The round's power-move mode follows the bar, as the pulling state sets it.
    const bool available = fight.State->PowerMoveIsAvailable();
    // Called just when the state changes, not on each frame. This frame's events have been applied
    // by now, so a new energy limit is already in the state that is asked.
    if (available != fight.Reel->PowerMoveModeActive()) fight.Reel->TogglePowerMove(available);
    // Runs after the toggle, so the policy sees the power-move mode that holds for this frame and
    // not the previous one's.
    if (options.CaptionPolicy)
      policy.Frame({pulling::FightCaption(*fight.State, options.HighTensionThreshold), fight.Reel->PowerMoveModeActive(),
                    fight.State->PowerMoveIsActive()},
                   platform::engine::Time::time());
  };
  // With no stream, the hook below is not set either. The names here and the values written there
  // are matched by position, so a column has to be added to both at the same place.
  if (trace) {
    *trace << "frame,time,unscaled_time,button_pressed,holding,taped,power_move_taped,tension,energy,power_move,"
              "fish_state,state_time_left,break_timer,damage_time,damage_cumulative,health,zone_id,idle_step\n";
    fight.AfterFrame = [&](int64_t frame) {
      // Taken once for the row, so the core's values in it belong to the same moment.
      const auto s = fight.Core->Snapshot();
      const auto& reel = *fight.Reel;
      *trace << frame << ',' << platform::engine::Time::time() << ',' << platform::engine::Time::unscaledTime() << ','
             << reel.ButtonPressed() << ',' << reel.Holding() << ',' << reel.Taped() << ',' << reel.PowerMoveTaped() << ','
             << fight.State->TensionBar() << ',' << fight.State->EnergyBar() << ',' << fight.Fight->IsPowerMoveActive()
             << ',' << ToString(fight.State->FishData.FishState) << ',' << s.CurrentStateTime << ',' << s.LineBreakingTime
             << ',' << s.DamageTime << ',' << s.DamageCumulative << ',' << fight.State->FishData.Health << ','
             << shared->ZoneId << ',' << idle->CurrentStep() << '\n';
    };
  }
  // The engine's clock belongs to the process and may already have run, so the length of the fight
  // is measured from here.
  const double start = platform::engine::Time::time();
  // This result stands when the loop stops at a limit with the line whole and the fish not caught.
  FightOutcome outcome{"limit"};
  // The limits are checked before a frame is run, so a MaxFrames of 0 runs none. The seconds are
  // game time: at a time scale of 2, a limit of 10 is reached after about 5 unscaled seconds.
  while (!fight.Complete() && fight.Frames() < options.MaxFrames &&
         (!options.MaxGameSeconds || platform::engine::Time::time() - start < *options.MaxGameSeconds))
    fight.Frame(options.Dt);
  // The broken line is asked about first, so it decides the result if both should hold.
  if (fight.Fight->LineIsBroken())
    outcome.Result = "broken";
  else if (fight.Fight->FishIsCaught())
    outcome.Result = "caught";
  outcome.Frames = fight.Frames();
  outcome.Seconds = platform::engine::Time::time() - start;
  outcome.PowerMoves = fight.State->PowerMoveActivations;
  for (const auto& subscription : swipe) subscription->Dispose();
  // The scale is shared by the process, so it goes back to 1 for whatever uses the engine's clock
  // next.
  platform::engine::Time::SetTimeScale(1);
  return outcome;
}

}  // namespace tools::fight_sim

// The store's rows, read through the balancing families as the game reads them.
#include "game/services/balancing/fish_balancing_storage_provider.h"
#include "game/services/balancing/rod_balancing_storage_provider.h"
#include "libs/storage/storage_initializer.h"
#include "platform/engine/application_paths.h"
#include "shared_model/byte_parser/custom_library.h"
#include "shared_model/fish_item_helper.h"
#include "shared_model/storage/row_interfaces.h"
#include "shared_model/storage/item_tables_2.h"
#include "game/services/balancing/global_config_storage_provider.h"

namespace tools::fight_sim {

namespace {

// Holds the last loaded store for the life of the process, because the tables are reached through
// static instances and are still read after ReadStore returns. It is returned by reference so that
// the caller can replace it.
std::shared_ptr<Orvendal::BalanceStorage::StorageInitializer>& LoadedStore() {
  static std::shared_ptr<Orvendal::BalanceStorage::StorageInitializer> store;
  return store;
}

}  // namespace

// Takes the environment and branch from the file's name, loads that store, and checks that the
// fish, location and rod exist before reading their rows. The result has rows alone, with no
// timeline.
FightScenario ReadStore(const StoreSelection& selection) {
  namespace fsys = std::filesystem;
  namespace Grids = ::Common::Storage::GridStorageItems;
  namespace Enums = ::Common::Base::Types::Enums;
  const fsys::path file(selection.Store);
  const std::string name = file.filename().string();
  // The last underscore is the one that counts, so an environment may contain others: "my_env_2"
  // is branch 2 of "my_env".
  const auto underscore = name.rfind('_');
  std::error_code ec;
  // With the error code given, a path that cannot be examined comes back as false instead of
  // throwing, and so ends in the ScenarioError below.
  if (!fsys::is_regular_file(file, ec) || underscore == std::string::npos || file.parent_path().filename() != "Storage")
    throw ScenarioError(selection.Store + ": cannot be read (a Storage/<environment>_<branch> file of the build)");
  int32_t branch = 0;
  try {
    // Text without a leading number throws, so a neighbouring file such as "prod_1_version" is
    // turned down: the part after its last underscore is "version".
    branch = std::stoi(name.substr(underscore + 1));
  } catch (const std::exception&) {
    throw ScenarioError(selection.Store + ": cannot be read (no branch number in its name)");
  }
  // The store's localised columns decode only through the game's own codecs;
  // without them every column after the texts is read from the wrong bytes.
  ::Common::Logic::ByteParser::CustomLibrary::Init();
  // The initializer gets just an environment and a branch, no path, so the folder that contains
  // Storage is set as the place for it to look. For data/Storage/prod_1 that is data.
  platform::engine::ApplicationPaths::SetResourcesPath(file.parent_path().parent_path());
  auto& store = LoadedStore();
  // Assigned through the reference, so the new store takes the place of one loaded earlier in the
  // process.
  store = std::make_shared<Orvendal::BalanceStorage::StorageInitializer>(
      name.substr(0, underscore), branch,
      std::make_shared<Orvendal::BalanceStorage::StorageLogger>(Orvendal::Logger::LogLevel::None, nullptr));
  store->Initialize("EN");

  // Builds the exception and leaves the throwing to the caller, so each use reads as a throw and
  // plainly ends the function.
  const auto missing = [&](const std::string& what) { return ScenarioError(selection.Store + ": missing row " + what); };
  const sb::ItemTypeItemId fishKey(Enums::ItemType::Fish, selection.Fish);
  // Checked up front, so that an unknown id is reported by table and number before its row is used
  // further down.
  if (!sb::FishBalancingStorageProvider().GetAllFishes().Find(fishKey)) throw missing("FishGSI " + std::to_string(selection.Fish));
  std::shared_ptr<Grids::Location::LocationGRSI> found;
  const auto areaKey = static_cast<int16_t>(selection.Location);
  // TryGet decides whether the location exists, because Get can answer an absent key with an empty
  // row instead of an error. Its result is used for this test alone.
  if (!Grids::Location::LocationGSI::Instance()->TryGet(areaKey, found))
    throw missing("LocationGSI " + std::to_string(selection.Location));
  const auto location = Grids::Location::LocationGSI::Instance()->Get(areaKey);

  const sb::RodBalancingStorageProvider rods;
  const auto ids = rods.GetRodIds();
  if (std::none_of(ids.begin(), ids.end(), [&](const auto& id) { return id.ItemId == selection.Rod; }))
    throw missing("RodGSI " + std::to_string(selection.Rod));
  auto rows = std::make_shared<rig::FightRows>();
  // The provider reports a level it does not have by an exception, which becomes a message naming
  // the table, the rod and the level asked for. The line's level is treated the same way below.
  try {
    const auto reel = rods.GetRodReelUpgradeAtStep(selection.Rod, selection.Reel);
    rows->Reel = {reel.Damage, reel.CastSpeedCoefficient, reel.PullSpeedCoefficient};
  } catch (const std::exception&) {
    throw missing("RodSpeedUpgradeGSI rod " + std::to_string(selection.Rod) + " level " + std::to_string(selection.Reel));
  }
  try {
    const auto line = rods.GetRodLineUpgradeAtStep(selection.Rod, selection.Line);
    rows->Line = {line.LowerLimitDamagePercent, line.UpperLimitDamagePercent};
  } catch (const std::exception&) {
    throw missing("RodComboUpgradeGSI rod " + std::to_string(selection.Rod) + " level " + std::to_string(selection.Line));
  }
  rows->RodId = selection.Rod;
  rows->RodRow = rods.GetRodBalancing(selection.Rod);
  // The upgrade row depends on the reel's and the line's levels together, which is why both go in.
  rows->UpgradeRow = rods.GetRodUpgradeBalancing(selection.Rod, selection.Reel, selection.Line);
  rows->ZeroTensionBreaksLine = rods.ZeroTensionBreaksLine();
  rows->FishRow = sb::FishBalancingStorageProvider().GetFishBalancing(selection.Fish);
  auto process = std::make_shared<sb::FishingProcessBalancingStorageProvider>();
  // Comes before the config is read and before a behaviour can be drawn from this provider.
  process->Setup();
  rows->ProcessRow = process->FishingProcessConfig();
  // The draw is put off until the fight asks for it, by which time RunFight has set the seed. The
  // captured pointer keeps the provider alive for as long as the rows are.
  rows->DrawBehaviours = [process] { return process->GetRandomFishTensionBehavioursConfig(); };
  rows->ZonesRow = sb::AiPullerBalancingStorageProvider().GetAiPullerConfigForRod(selection.Rod);
  // The id of the long-hold settings stands in the rod's row, so RodRow has to be filled before
  // this line.
  rows->LongHold = sb::LongHoldMechanicsConfigStub().LongHoldMechanicsConfig(rows->RodRow->LongHoldMechanicsConfigId());
  rows->Location = selection.Location;
  rows->AreaExploreBonusCoef = location->AreaExploreBonusCoef();
  sb::GlobalConfigStorageProvider global;
  global.Init();
  rows->PowerMoveEnabled = global.PowerMoveEnabled();
  // A fish draws its fight type by its aggressiveness chance; the simulator
  // takes the likelier one.
  rows->FishType = rows->FishRow->AggressivenessChance() > 0.5f ? game::player_state::FishType::AggressiveFish
                                                                : game::player_state::FishType::PassiveFish;
  // The fish family's row answers the health range.
  struct HealthRange final : ::Common::Storage::GridStorageItems::IHealthRange {
    // A reference, not a copy: the adapter is a temporary made for the one call below, and rows
    // keeps the fish row alive throughout it.
    const game::player_state::IFishConfig& fish;
    explicit HealthRange(const game::player_state::IFishConfig& f) : fish(f) {}
    int32_t MinHP() const override { return fish.MinHP(); }
    int32_t MaxHP() const override { return fish.MaxHP(); }
  };
  // The health is worked out once, here, from the fish's range and the chosen lure percent, so
  // repeated fights over these rows start from the same figure.
  rows->Health = static_cast<float>(
      ::Common::Logic::Helpers::FishItemHelper::CalculateHP(HealthRange(*rows->FishRow), selection.LurePercent));
  return {rows, {}};
}

}  // namespace tools::fight_sim
