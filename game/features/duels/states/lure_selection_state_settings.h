#pragma once
// The lure selection's designer values: the Master countdown's introduction
// and how a pick shortens it, and how long the Simple pick is presented.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game::features::duels {

class LureSelectionStateSettings final {
 public:
  static constexpr const char* AssetName = "LureSelectionStateSettings";

  // Master: the countdown shows from the start of the selection.
  bool ShowTimerImmediately = false;
  // Master: seconds the countdown shows before the real end otherwise.
  float CountdownTimerIntroductionTime = 0;
  // Master: the remaining time is divided by this once the player has picked.
  float CountdownReductionFraction = 1;
  // Master: seconds the shortened remaining time keeps at least.
  float CountdownReductionRandomMinimum = 0;
  // Simple: seconds the chosen lure is presented before the duel; Master:
  // seconds the two chosen cards rest in the centre.
  float SelectedLureOverviewTime = 0;
  // Master: seconds before the two chosen cards fly, and after they are shown.
  float OpponentLureFlipTime = 0;
  float FinalLureOverviewTime = 0;

  // Fields left out keep their defaults; a field of the wrong kind is refused.
  static std::shared_ptr<LureSelectionStateSettings> FromJson(const nlohmann::json& values, const std::string& source = AssetName);
};

}  // namespace game::features::duels
