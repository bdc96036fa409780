/*
 * Fills a FishingStateSettings from the designer's JSON, one block per cast-road asset. Each block
 * makes a reader under the asset's name, finds the asset's object by its key and lets the reader
 * write the fields in place. The round-end pair and the unbreakable-line settings are built by
 * their own readers and replace the defaults whole.
 */
#include "game/fishing/states/fishing_state_settings.h"

#include <string>
#include <vector>

#include "game/services/balancing/designer_values_reader.h"

namespace game::fishing {

using nlohmann::json;
using services::balancing::AssetReader;

namespace {

// The fallback is taken by value so that it can be moved on; the caller passes the curve the asset
// already holds.
platform::engine::AnimationCurve ReadCurve(const AssetReader& reader, const json& parent, const char* name,
                                           platform::engine::AnimationCurve fallback) {
  return reader.Curve(parent, name, "the asset", std::move(fallback));
}

// Hands out a reference, so the JSON is not copied; read the fields while designerValues is alive.
const json& Asset(const AssetReader& reader, const json& designerValues, const char* name) {
  return reader.Object(designerValues, name, "the settings");
}

}  // namespace

FishingStateSettings ReadFishingStateSettings(const json& designerValues) {
  FishingStateSettings settings;
  const std::string at = "the asset";
  {
    const AssetReader reader("CastingStateSettings");
    const json& values = Asset(reader, designerValues, "_castingStateSettings");
    // FishingStateSettings creates every asset with its defaults, so the pointer can be
    // dereferenced here and the reader works on the object the result will share.
    auto& asset = *settings.Casting;
    reader.Bool(values, "_showCurrentLureInfo", at, asset.ShowCurrentLureInfo);
    reader.Float(values, "_delaySinceHookFlightStarted", at, asset.DelaySinceHookFlightStarted);
    reader.Float(values, "_lineReleasingDuration", at, asset.LineReleasingDuration);
    reader.Float(values, "_waterRippleLength", at, asset.WaterRippleLength);
    asset.ReleasingCurve = ReadCurve(reader, values, "_releasingCurve", asset.ReleasingCurve);
  }
  {
    const AssetReader reader("StartCastSettings");
    reader.Float(Asset(reader, designerValues, "_startCastSettings"), "_startInSecond", at, settings.StartCast->StartInSecond);
  }
  {
    const AssetReader reader("BaitThrowingGameSettings");
    const json& values = Asset(reader, designerValues, "_baitThrowingGameSettings");
    auto& asset = *settings.BaitThrowing;
    reader.Float(values, "_startInSecond", at, asset.StartInSecond);
    reader.Bool(values, "_gameEnabled", at, asset.GameEnabled);
    reader.Float(values, "_boosterTipAnimationDuration", at, asset.BoosterTipAnimationDuration);
    reader.Float(values, "_boosterTipShownDuration", at, asset.BoosterTipShownDuration);
  }
  {
    const AssetReader reader("WaitingStateSettings");
    const json& values = Asset(reader, designerValues, "_waitingStateSettings");
    auto& asset = *settings.Waiting;
    reader.Float(values, "_minWaitTime", at, asset.MinWaitTime);
    reader.Float(values, "_maxWaitTime", at, asset.MaxWaitTime);
    reader.Float(values, "_minSonarWaitTime", at, asset.MinSonarWaitTime);
    reader.Float(values, "_maxSonarWaitTime", at, asset.MaxSonarWaitTime);
  }
  {
    const AssetReader reader("FishBitingStateSettings");
    const json& values = Asset(reader, designerValues, "_fishBitingStateSettings");
    auto& asset = *settings.Biting;
    reader.Float(values, "_lineStretchTime", at, asset.LineStretchTime);
    reader.Float(values, "_afterBiteDelay", at, asset.AfterBiteDelay);
    reader.Float(values, "_rodPrepearingTime", at, asset.RodPrepearingTime);
    reader.Float(values, "_rodFullStretchTime", at, asset.RodFullStretchTime);
  }
  // From here on the pointers themselves are replaced, so a copy of one taken earlier would still
  // point to the default object.
  settings.PullUp = ReadPullUpStateSettings(designerValues);
  settings.Unsuccessful = ReadUnsuccessfulFishingSettings(designerValues);
  // An absent key gives an empty object to parse; value() throws if designerValues is not a JSON
  // object.
  settings.UnbreakableLine = pulling::UnbreakableLinePullingStateSettings::FromJson(
      designerValues.value("_unbreakableLinePullingStateSettings", json::object()));
  return settings;
}

}  // namespace game::fishing
