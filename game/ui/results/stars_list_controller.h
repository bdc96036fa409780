#pragma once
// The static star row of a fish: each slot painted from the fish record and
// the level of its lure; the text of a row's reached stars out of its
// slots; and the button that collapses a star row and remembers the choice.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/player_state/fishing_state_model.h"
#include "game/ui/model_view_controllers.h"
#include "game/ui/result_widget_faces.h"
#include "platform/engine/value_types.h"

namespace platform::engine {
class Transform;
}
namespace platform::ui {
class Button;
}
namespace game::player_state {
class UserInventory;
}
namespace game::services::balancing {
class IStarBalancingProvider;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}

namespace game::ui {

class ResizableText;

class StarController final : public platform::engine::Component, public IViewController {
 public:
  enum class StarState : int32_t { Reached = 0, NewRecord = 1, Available = 2, Locked = 3 };

  // Set in the layout.
  std::shared_ptr<platform::engine::GameObject> _active;
  std::shared_ptr<platform::engine::GameObject> _activeNew;
  std::shared_ptr<platform::engine::GameObject> _inactive;
  std::shared_ptr<platform::engine::GameObject> _locked;

  StarState State{};

  // Only the state's own object is shown.
  void SetState(StarState state);
  // Reached or not; the new-record and locked objects stay as they are.
  void Toggle(bool value);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class StarsListController final : public SimpleModelViewController<player_state::FishData>,
                                  public IStarsListController {
 public:
  using SimpleModelViewController<player_state::FishData>::UpdateModel;

  // Set in the layout.
  std::vector<std::shared_ptr<StarController>> _stars;
  // Nothing here sets it; the screens that own the row may.
  bool InProgress = false;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<player_state::UserInventory> userInventory,
                 std::shared_ptr<services::balancing::IStarBalancingProvider> starBalancingProvider);

  int32_t MaxStars() const { return static_cast<int32_t>(_stars.size()); }
  void Show() override { BaseViewController::Show(); }
  // The fish's stars, the new ones among them last, then the slots its lure
  // can still reach, then the locked ones. Stars above the slots are
  // clamped to them with a warning.
  void UpdateModel(player_state::FishData fishData) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<player_state::UserInventory> _userInventory;
  std::shared_ptr<services::balancing::IStarBalancingProvider> _starBalancingProvider;
};

struct StarsTextModel {
  StarsTextModel() = default;
  StarsTextModel(int32_t currentStars, int32_t maxStars) : CurrentStars(currentStars), MaxStars(maxStars) {}
  int32_t CurrentStars = 0;
  int32_t MaxStars = 0;
};

class StarsTextController final : public SimpleModelViewController<StarsTextModel> {
 public:
  using SimpleModelViewController<StarsTextModel>::UpdateModel;

  // Set in the layout; an empty or blank format writes "{0}/{1}".
  std::shared_ptr<ResizableText> _text;
  std::string _textFormat;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider) {
    _localisationDataProvider = std::move(localisationDataProvider);
  }
  void UpdateModel(StarsTextModel model) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_text); }

 private:
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisationDataProvider;
};

class StarHiderButton final : public platform::engine::Component {
 public:
  static constexpr const char* HideStarsKey = "HideStars";
  static constexpr float AnimationTime = 0.5f;

  // Set in the layout.
  std::shared_ptr<platform::ui::Button> _button;
  std::shared_ptr<platform::engine::Transform> _targetObjectToHide;
  platform::engine::Vector3 arrowFlippedScale{1, -1, 1};

  // Read from the preferences once, then from memory.
  bool StarsHidden();
  // Writing the value held changes and saves nothing.
  void SetStarsHidden(bool hidden);
  void ToggleCurrentState() { SetStarsHidden(!StarsHidden()); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void SetVisuals(bool hidden, float time);

  std::optional<bool> _starsHidden;
};

}  // namespace game::ui
