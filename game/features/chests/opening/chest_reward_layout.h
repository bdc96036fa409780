#pragma once
// The chest opening popup as the interface designer lays it out: the 3D
// chest section with one model per chest picture, the deck of eight card
// slots in two rows of four, the holding area, the scroll, the five group
// targets, the counter, texts and buttons, the reward panels (the lure and
// rod panels; the currencies and boosters panels are filled by the scene),
// the rod-into-parts overlay and the flight highlight. Animations with a
// length of 0 are laid out without a clip: nothing ends them but the
// caller, as tests want it.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform::engine {
class GameObject;
class Transform;
}  // namespace platform::engine

namespace game::features::chests {

class ChestRewardView;

struct ChestRewardLayoutTuning {
  // One 3D model per chest picture, the first shown for unknown ones.
  std::vector<std::string> ChestModels = {"chest_wooden", "chest_silver", "chest_golden"};
  // Clip lengths in seconds; 0 lays the state out without a clip.
  float ChestFallLength = 0.6f;
  float ChestOpenLength = 0.5f;
  float ChestMoveLength = 0.4f;
  float DeckShowLength = 0.4f;
  float DeckHideLength = 0.3f;
  float CardWidth = 180;
  float CardHeight = 240;
  // From the lower deck row up to the upper one.
  float RowStep = 270;
  float ColumnStep = 200;

  // Missing keys keep their defaults ("_chestModels", "_chestFallLength",
  // ...); a value of the wrong type is a FormatException.
  static ChestRewardLayoutTuning FromJson(const nlohmann::json& values);
};

// The view on an inactive object under `parent`.
std::shared_ptr<ChestRewardView> BuildChestRewardView(platform::engine::Transform* parent,
                                                      const ChestRewardLayoutTuning& tuning = {});
std::shared_ptr<platform::engine::GameObject> MakeChestRewardTemplate(const ChestRewardLayoutTuning& tuning = {});

// The catalogue's chest opening screen, which the location scene lays out.
inline constexpr const char* ChestRewardLayoutAddress = "Assets/UI/Prefabs/ChestOpeningScreen/ChestOpening.prefab";
// The layout under its address, tuned by its designer values.
void RegisterChestRewardTemplate();

}  // namespace game::features::chests
