#pragma once
// The lures tab's hints: the info buttons beside the statistics and over the
// upgrade button with their tutorial texts, the info hint object shown on a
// new lure for a beginner, and the locked-lure hint bubble that points down
// at its rectangle.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"
#include "shared_model/enums/login_provider.h"

namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::ui {
class IHintService;
}

namespace game::features::cards_menu {

class InfoPopupView;

class LuresMenuHintsView final : public platform::engine::Component {
 public:
  enum class Hint : int32_t {
    ProbabilityParameter = 0,
    WeightParameter = 1,
    PointsParameter = 2,
    SpeedParameter = 3,
    UpgradeButton = 4,
    Info = 5
  };
  static constexpr const char* NamePlaceholder = "[NAME]";
  static constexpr const char* ChancePlaceholder = "[CHANCE]";

  LuresMenuHintsView() = default;
  LuresMenuHintsView(const LuresMenuHintsView& other);

  // Editor-set.
  std::shared_ptr<InfoPopupView> _probabilityHint;
  std::shared_ptr<InfoPopupView> _weightHint;
  std::shared_ptr<InfoPopupView> _pointsHint;
  std::shared_ptr<InfoPopupView> _speedHint;
  std::shared_ptr<InfoPopupView> _upgradeButtonHint;
  std::shared_ptr<platform::engine::GameObject> _infoHint;
  std::shared_ptr<platform::ui::Text> _infoHintText;
  std::shared_ptr<platform::engine::RectTransform> _infoHintRect;

  // Sets the four statistics hints' texts.
  void Init(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
            std::shared_ptr<ui::IHintService> hintService);
  // The tutorial text of the key on one of the five hint buttons;
  // ArgumentOutOfRangeException naming "hint" for any other value.
  void SetHintText(Hint hint, const std::string& localisationKey);
  void ToggleUpgradeHintButton(bool visible);
  // Only Info has an object to show; the buttons are left alone.
  void VisibleHint(Hint hint, bool state);
  void ShowInfoHint();
  void HideInfoHints();
  void SetInfoHintText(::Common::Base::Types::Enums::LocalizationEnum textId, const std::string& cardName, float fishZone);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<InfoPopupView> ButtonOf(Hint hint) const;

  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<ui::IHintService> _hintService;
};

}  // namespace game::features::cards_menu
