#pragma once
// The one-time survey "How do you want to fish?": once the player has
// pressed Play it shows itself when the global configuration switches the
// survey on and the device has never shown it, and records that it was shown
// at once (a player who leaves with it open is not asked again); otherwise it
// hides itself. Each answer raises its event and hides the popup.
#include <memory>

#include "game/ui/view_controllers.h"
#include "platform/system/event.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui
namespace game::networking {
class IGlobalConfigBalancingProvider;
class ILocalisationDataProvider;
class LocalPreferences;
}  // namespace game::networking
namespace game::startup {
class AppEventsData;
}

namespace game::features::system_popups {

class SurveyPopupController : public ui::BaseViewController {
 public:
  static constexpr const char* ShownKey = "surveyShown";
  static constexpr const char* MessageLocalisationKey = "How do you want to fish?";
  static constexpr const char* DuelsLocalisationKey = "Duels";
  static constexpr const char* FishingLocalisationKey = "Fish & chill alone";

  SurveyPopupController() = default;
  SurveyPopupController(const SurveyPopupController& other);
  ~SurveyPopupController() override;

  // The duels answer and the fishing-alone answer.
  platform::Event<> YesClicked;
  platform::Event<> NoClicked;

  // Set in the layout.
  std::shared_ptr<platform::ui::Button> _duelsButton;
  std::shared_ptr<platform::ui::Button> _fishingButton;
  std::shared_ptr<platform::ui::Text> _messageText;
  std::shared_ptr<platform::ui::Text> _duelsButtonText;
  std::shared_ptr<platform::ui::Text> _fishingButtonText;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<networking::IGlobalConfigBalancingProvider> gameBalancingProvider,
                 std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                 std::shared_ptr<startup::AppEventsData> appEventsData,
                 std::shared_ptr<networking::LocalPreferences> preferences);

  void Show() override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void Initialize();
  void OnDuelsButtonClicked();
  void OnFishingButtonClicked();
  void LeaveStartupFlow();

  std::shared_ptr<networking::IGlobalConfigBalancingProvider> _balancingProvider;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  std::shared_ptr<startup::AppEventsData> _appEventsData;
  std::shared_ptr<networking::LocalPreferences> _preferences;
};

}  // namespace game::features::system_popups
