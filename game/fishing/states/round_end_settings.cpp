/*
 * Turns the designer's JSON into the two settings objects of the round's end and works out when
 * the rod may wobble. Each Read function picks its named section, wraps it in a RequiredReader and
 * copies the values out key by key. Every value passes a presence check and a type check on the
 * way, and the first one that fails ends the read with a FormatException, so a caller gets a
 * complete object or none.
 */
#include "game/fishing/states/round_end_settings.h"

#include <nlohmann/json.hpp>

#include "libs/serializer/enum_decl.h"
#include "platform/system/exceptions.h"

namespace game::fishing {

using nlohmann::json;

// Flattens the range and its exclusions into one list of bounds and reads it back in pairs, each
// pair being a gap between exclusions. A range of 0 to 10 with exclusions 2 to 3 and 5 to 6 gives
// the bounds 0, 2, 3, 5, 6, 10 and so the intervals 0 to 2, 3 to 5 and 6 to 10. With no exclusions
// the whole range comes back as one interval.
std::vector<Range> PullUpStateSettings::WobbleTimeRanges() const {
  std::vector<float> bounds{WobbleTimeRange.Min};
  for (const auto& exclusion : WobbleTimeExclusions) {
    bounds.push_back(exclusion.Min);
    bounds.push_back(exclusion.Max);
  }
  bounds.push_back(WobbleTimeRange.Max);
  std::vector<Range> ranges;
  // There are two bounds for the range and two for each exclusion, so the count is even and no
  // bound is left without a partner.
  for (size_t i = 0; i + 1 < bounds.size(); i += 2) ranges.push_back({bounds[i], bounds[i + 1]});
  return ranges;
}

namespace {

// Every key required: a designer value left out is a mistake, not a default.
class RequiredReader {
 public:
  // Keeps a reference to the values and the bare pointer to the asset's name, so both must outlive
  // the reader.
  RequiredReader(const char* asset, const json& values) : _asset(asset), _values(values) {
    if (!_values.is_object()) Refuse("the asset", "an object");
  }

  // Checks presence only. A key set to null passes here and is refused by the type check of the
  // method that asked for it.
  const json& Get(const char* key) const {
    const auto found = _values.find(key);
    if (found == _values.end())
      throw platform::FormatException(std::string(_asset) + ": the asset." + key + " is missing");
    return *found;
  }
  // Whole numbers are accepted as well: 2 and 2.0 both read as 2.
  float Float(const char* key) const { return Number(Get(key), std::string("the asset.") + key); }
  bool Bool(const char* key) const {
    const json& value = Get(key);
    if (!value.is_boolean()) Refuse(std::string("the asset.") + key, "true or false");
    return value.get<bool>();
  }
  platform::engine::Vector3 Vector(const char* key) const { return Vector(Get(key), std::string("the asset.") + key); }
  // Compares the text with the enum's member names exactly, case included. The closing Refuse
  // never returns, which is why no value follows it.
  Quellbay::Utils::EasingFunctions Easing(const char* key) const {
    const json& value = Get(key);
    if (value.is_string())
      for (const auto& member : Orvendal::EnumInfo<Quellbay::Utils::EasingFunctions>().Members)
        if (member.Name == value.get<std::string>()) return member.Value;
    Refuse(std::string("the asset.") + key, "the name of an easing");
  }
  // Takes a value and its path instead of a key, so that it serves both a single range and the
  // elements of a list. The path ends up in the message, as in "the
  // asset._wobbleTimeExclusions[1].max is missing".
  Range ReadRange(const json& value, const std::string& at) const {
    if (!value.is_object()) Refuse(at, "an object");
    return {Number(Field(value, "min", at), at + ".min"), Number(Field(value, "max", at), at + ".max")};
  }
  // An empty array is valid and means that nothing is cut out of the wobble range.
  std::vector<Range> Ranges(const char* key) const {
    const std::string at = std::string("the asset.") + key;
    const json& list = Array(Get(key), at);
    std::vector<Range> ranges;
    for (size_t i = 0; i < list.size(); ++i) ranges.push_back(ReadRange(list[i], at + "[" + std::to_string(i) + "]"));
    return ranges;
  }
  std::vector<RodPose> Poses(const char* key) const {
    const std::string at = std::string("the asset.") + key;
    const json& list = Array(Get(key), at);
    std::vector<RodPose> poses;
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string poseAt = at + "[" + std::to_string(i) + "]";
      if (!list[i].is_object()) Refuse(poseAt, "an object");
      RodPose pose;
      pose.Position = Vector(Field(list[i], "position", poseAt), poseAt + ".position");
      // The asset holds Euler angles; they become a quaternion once, at load, so users of the pose
      // never convert.
      pose.Rotation = platform::engine::Quaternion::Euler(Vector(Field(list[i], "rotation", poseAt), poseAt + ".rotation"));
      poses.push_back(pose);
    }
    return poses;
  }
  // All four numbers of a key are required, tangents included. The keys go to the curve in the
  // order the asset lists them.
  platform::engine::AnimationCurve Curve(const char* key) const {
    const std::string at = std::string("the asset.") + key;
    const json& list = Array(Get(key), at);
    std::vector<platform::engine::Keyframe> keys;
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string keyAt = at + "[" + std::to_string(i) + "]";
      if (!list[i].is_object()) Refuse(keyAt, "an object");
      platform::engine::Keyframe frame;
      frame.time = Number(Field(list[i], "time", keyAt), keyAt + ".time");
      frame.value = Number(Field(list[i], "value", keyAt), keyAt + ".value");
      frame.inTangent = Number(Field(list[i], "inTangent", keyAt), keyAt + ".inTangent");
      frame.outTangent = Number(Field(list[i], "outTangent", keyAt), keyAt + ".outTangent");
      keys.push_back(frame);
    }
    return platform::engine::AnimationCurve(std::move(keys));
  }

 private:
  // Marked noreturn because callers rely on it: the code after a failed check assumes the checked
  // type.
  [[noreturn]] void Refuse(const std::string& at, const char* expected) const {
    throw platform::FormatException(std::string(_asset) + ": " + at + " is not " + expected);
  }
  // The parent must already be known to be an object. On any other JSON type find reports no
  // match, and the message would say the key is missing instead of naming the wrong type.
  const json& Field(const json& parent, const char* key, const std::string& at) const {
    const auto found = parent.find(key);
    if (found == parent.end()) throw platform::FormatException(std::string(_asset) + ": " + at + "." + key + " is missing");
    return *found;
  }
  // Hands the same reference back, so the check can wrap a lookup without copying the list.
  const json& Array(const json& value, const std::string& at) const {
    if (!value.is_array()) Refuse(at, "an array");
    return value;
  }
  float Number(const json& value, const std::string& at) const {
    if (!value.is_number()) Refuse(at, "a number");
    return value.get<float>();
  }
  platform::engine::Vector3 Vector(const json& value, const std::string& at) const {
    // The size is checked before the elements are touched, because indexing a const array past its
    // end is undefined in this JSON library.
    if (!value.is_array() || value.size() != 3) Refuse(at, "an array of three numbers");
    return {Number(value[0], at + "[0]"), Number(value[1], at + "[1]"), Number(value[2], at + "[2]")};
  }

  const char* _asset;
  const json& _values;
};

// Only looks the section up; whether it is an object is checked by the RequiredReader built on it.
// The returned reference points into designerValues.
const json& Section(const json& designerValues, const char* name, const char* asset) {
  const auto found = designerValues.find(name);
  if (found == designerValues.end())
    throw platform::FormatException(std::string(asset) + ": the settings." + name + " is missing");
  return *found;
}

}  // namespace

// Assigns every field, so the defaults in the class never survive a successful read. A new field
// needs its line here and its key in the asset, otherwise the load fails or the field keeps its
// default.
std::shared_ptr<PullUpStateSettings> ReadPullUpStateSettings(const json& designerValues) {
  const RequiredReader r("PullUpStateSettings", Section(designerValues, "_pullUpStateSettings", "PullUpStateSettings"));
  auto s = std::make_shared<PullUpStateSettings>();
  s->EndlessPullUp = r.Bool("_endlessPullUp");
  s->PrepareRodTime = r.Float("_prepareRodTime");
  s->PrepareRodRodRotationAngleNormalized = r.Float("_prepareRodRodRotationAngleNormalized");
  s->PrepareRodRodDeformLevel = r.Float("_prepareRodRodDeformLevel");
  s->UseCustomPosition = r.Bool("_useCustomPosition");
  s->PrepareRodPosition = r.Vector("_prepareRodPosition");
  s->PrepareRodEasingFunction = r.Easing("_prepareRodEasingFunction");
  s->MoveToPullUpPointRodAngleNormalized = r.Float("_moveToPullUpPointRodAngleNormalized");
  s->MoveToPullUpPointRodBendLevel = r.Float("_moveToPullUpPointRodBendLevel");
  s->MoveToPullUpPointMinTime = r.Float("_moveToPullUpPointMinTime");
  s->MoveToPullUpPointSpeed = r.Float("_moveToPullUpPointSpeed");
  s->MoveToPullUpPointReelRotationSpeed = r.Float("_moveToPullUpPointReelRotationSpeed");
  s->RodMoveToPullUpPointEasingFunction = r.Easing("_rodMoveToPullUpPointEasingFunction");
  s->MoveToPullUpPointWobblingLevel = r.Float("_moveToPullUpPointWobblingLevel");
  s->RodBendDelay = r.Float("_rodBendDelay");
  s->RodBendRodAngleNormalized = r.Float("_rodBendRodAngleNormalized");
  s->RodBendRodBendLevel = r.Float("_rodBendRodBendLevel");
  s->RodBendDurationTime = r.Float("_rodBendDurationTime");
  s->RodBendReelRotationSpeed = r.Float("_rodBendReelRotationSpeed");
  s->RodBendEasingFunction = r.Easing("_rodBendEasingFunction");
  s->RodBendWobblingLevel = r.Float("_rodBendWobblingLevel");
  s->RodRisePoses = r.Poses("_rodRisePoses");
  s->RodRiseDelay = r.Float("_rodRiseDelay");
  s->RodRiseDuration = r.Float("_rodRiseDuration");
  s->RodRiseEasingFunction = r.Easing("_rodRiseEasingFunction");
  s->JumpUpDelay = r.Float("_jumpUpDelay");
  s->FishMoveToPresentationPositionTime = r.Float("_fishMoveToPresentationPositionTime");
  s->FishMoveToPresentationMinY = r.Float("_fishMoveToPresentationMinY");
  s->FishMoveToPresentationMaxY = r.Float("_fishMoveToPresentationMaxY");
  s->FishMoveToPresentationCurve = r.Curve("_fishMoveToPresentationCurve");
  s->FishMoveToPresentationHorizontalCurve = r.Curve("_fishMoveToPresentationHorizontalCurve");
  s->FishPreEasingFunction = r.Easing("_fishPreEasingFunction");
  s->FishPresentationTime = r.Float("_fishPresentationTime");
  // The path is spelled out because ReadRange, unlike the readers that take a key, does not build
  // it.
  s->WobbleTimeRange = r.ReadRange(r.Get("_wobbleTimeRange"), "the asset._wobbleTimeRange");
  s->WobbleTimeExclusions = r.Ranges("_wobbleTimeExclusions");
  s->RodEndWobbleAmplitudeMultiplier = r.Float("_rodEndWobbleAmplitudeMultiplier");
  s->RodHorizontalRotationWobbleAmplitudeMultiplier = r.Float("_rodHorizontalRotationWobbleAmplitudeMultiplier");
  s->WobbleSpeedMultiplier = r.Float("_wobbleSpeedMultiplier");
  s->PauseBeforeFIshingResultPopup = r.Float("_pauseBeforeFIshingResultPopup");
  return s;
}

// Reads a section of its own, independent of the pull-up's: a mistake in one does not stop the
// other from being read.
std::shared_ptr<UnsuccessfulFishingSettings> ReadUnsuccessfulFishingSettings(const json& designerValues) {
  const RequiredReader r("UnsuccessfulFishingSettings",
                         Section(designerValues, "_unsuccessfulFishingSettings", "UnsuccessfulFishingSettings"));
  auto s = std::make_shared<UnsuccessfulFishingSettings>();
  s->GiveUpButtonAppearTime = r.Float("_giveUpButtonAppearTime");
  return s;
}

}  // namespace game::fishing
