#pragma once
// One area of the selector's row: its picture, number and name, and the look
// of its state (open, on the way with the stars so far, closed behind the
// area before it, not there yet), selected or not. Only an open area reacts
// to a tap on the picture; the lures buttons name the area in lures mode.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/system/event.h"

namespace platform::engine {
class Material;
class Sprite;
}  // namespace platform::engine
namespace platform::ui {
class Animator;
class Button;
class Image;
class Text;
}  // namespace platform::ui
namespace game::services::localisation {
class LocalisationDataProvider;
}

namespace game::features::reward_screens {

enum class AreaButtonMode : int32_t { Locked = 0, Inprogress = 1, Available = 2, ComingSoon = 3 };

const char* ToString(AreaButtonMode mode);

// One per area, owned by the presenter and read by its button.
class AreaButtonModel {
 public:
  int32_t AreaId = 0;
  std::string AreaName;
  // Empty for areas 0 and 1.
  std::string PreviousAreaName;
  bool Selected = false;
  // The player's stars on the area on the way, else 0.
  int32_t CurrentProgress = 0;
  AreaButtonMode Mode = AreaButtonMode::Locked;
  bool ShowLuresButton = false;
  std::string TextAreaId;
  std::shared_ptr<platform::engine::Sprite> AreaSprite;
  int32_t UnlockStars = 0;
};

// The editor-set parts of a button, apart so a copy and its remapping name
// each once.
struct AreaButtonParts {
  std::shared_ptr<platform::ui::Button> _locationButton;
  std::shared_ptr<platform::engine::GameObject> _lockIcon;
  std::shared_ptr<platform::engine::GameObject> _progressBarObject;
  // Filled by the stars so far over the area's threshold.
  std::shared_ptr<platform::ui::Image> _progressBar;
  std::shared_ptr<platform::ui::Text> _progressText;
  std::shared_ptr<platform::engine::GameObject> _tapToPlayRoot;
  std::shared_ptr<platform::ui::Image> _activeButtonMaskImage;
  std::shared_ptr<platform::ui::Image> _inactiveButtonMaskImage;
  std::shared_ptr<platform::ui::Image> _fade;
  float _availableFadeValue = 0;
  float _inprogressFadeValue = 0.3f;
  float _lockedFadeValue = 0.6f;
  std::shared_ptr<platform::ui::Text> _AreaNameText;
  std::shared_ptr<platform::ui::Text> _activeAreaNameText;
  std::shared_ptr<platform::ui::Text> _comingSoonText;
  std::shared_ptr<platform::ui::Text> _luresText;
  std::shared_ptr<platform::ui::Text> _conditionText;
  std::shared_ptr<platform::engine::GameObject> _activeArea;
  std::shared_ptr<platform::engine::GameObject> _inactiveArea;
  std::shared_ptr<platform::engine::Material> _grayscaleMaterial;
  std::shared_ptr<platform::ui::Text> _activeAreaNumber;
  std::shared_ptr<platform::ui::Text> _inactiveAreaNumber;
  std::shared_ptr<platform::ui::Image> _activeAreaBackground;
  std::shared_ptr<platform::ui::Image> _inactiveAreaBackground;
  std::shared_ptr<platform::ui::Button> _activeLuresButton;
  std::shared_ptr<platform::ui::Button> _inactiveLuresButton;
  std::shared_ptr<platform::ui::Animator> _activeAnimator;
  std::shared_ptr<platform::ui::Animator> _inactiveAnimator;

  void RemapParts(const platform::engine::CloneMap& map);
};

class AreaButtonView final : public platform::engine::Component, public AreaButtonParts {
 public:
  static constexpr const char* NextConditionTextKey = "First of all you need\nto unlock {0}";
  static constexpr const char* LuresTextKey = "Lures";
  static constexpr const char* ComingSoonKey = "Coming soon";
  static constexpr float AlphaTreshold = 0.1f;
  static constexpr const char* ShowTrigger = "Show";
  static constexpr const char* HideTrigger = "Hide";
  static constexpr const char* ShakeTrigger = "Shake";

  AreaButtonView() = default;
  // A copy (a template's instance) starts with no listeners and no model.
  AreaButtonView(const AreaButtonView& other) : Component(other), AreaButtonParts(other) {}

  platform::Event<int32_t> OnLocationButtonPress;
  platform::Event<int32_t> OnLuresButtonPress;

  const std::shared_ptr<AreaButtonModel>& Model() const { return _model; }
  bool Selection() const { return _selection; }

  // The texts of the mode and the lures, once the localisation is known.
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation);
  void Setup(std::shared_ptr<AreaButtonModel> model);
  void UpdateData();
  void SetButtonMode(AreaButtonMode mode);
  void SetProgress(int32_t current, int32_t max);
  void SetSelection(bool selected);
  void UpdateSelection();
  void SetVisibility(bool visible);
  void Show() { SetVisibility(true); }
  void Hide() { SetVisibility(false); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override { RemapParts(map); }

 private:
  std::string Localised(const std::string& key) const;
  void SetFade(float alpha);

  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<AreaButtonModel> _model;
  bool _selection = false;
};

}  // namespace game::features::reward_screens
