#pragma once
// The widget with a championship's name, the player's place and the time
// left: the main tab of the championship screen and the hub's banner on the
// championships button.
#include <memory>
#include <string>

#include "game/ui/hub_faces.h"
#include "platform/system/date_time.h"
#include "platform/system/event.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui
namespace game::networking {
class ILocalisationDataProvider;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}

namespace game::features::championship {

class ChampionshipBannerView : public ui::ChampionshipBannerViewBase {
 public:
  ChampionshipBannerView() = default;
  // A copy (Instantiate) keeps the widgets and starts unwired.
  ChampionshipBannerView(const ChampionshipBannerView& other);

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation);
  // `texts` answers the key lookups, the localisation the time formats.
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                 std::shared_ptr<networking::ILocalisationDataProvider> texts);

  // The championship's name; it hides the component's own SetName on
  // purpose: what names the banner's object is the layout's business.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
  void SetName(const std::string& name);
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
  void SetPlace(int32_t place);
  void SetTime(platform::TimeSpan timeLeft, bool usePrefix);

  virtual void Show();
  virtual void Hide();
  // Active in the hierarchy and enabled.
  bool IsShown() const;

  platform::Event<> OnBannerClick;

  // Editor-set.
  std::shared_ptr<platform::ui::Button> _button;
  std::shared_ptr<platform::ui::Text> _placeText;
  std::shared_ptr<platform::ui::Text> _timeText;
  std::shared_ptr<platform::ui::Text> _tournamentText;
  std::shared_ptr<platform::ui::Text> _startsText;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<networking::ILocalisationDataProvider> _texts;
  bool _buttonWired = false;
};

}  // namespace game::features::championship
