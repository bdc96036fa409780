#pragma once
// Sits beside a text element of an interface layout and shows the tutorial
// text of its id, rewritten whenever the text language changes, so a static
// label follows the language without code of its own. The layout sets the
// id; whoever builds the layout hands in the localisation through Setup.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/game_object.h"
#include "platform/system/disposable.h"

namespace platform::ui {
class Text;
}

namespace game::services::localisation {

class LocalisationDataProvider;

class LocalisedTextLabel final : public platform::engine::Component {
 public:
  LocalisedTextLabel() = default;
  LocalisedTextLabel(const LocalisedTextLabel& other);
  ~LocalisedTextLabel() override;

  uint8_t LocalisationId() const { return _localisationId; }
  // The layout's value, set when the layout is built.
  void SetLocalisationId(uint8_t id) { _localisationId = id; }

  // Called once. A label enabled before it shows its text now and follows
  // the language from then on.
  void Setup(std::shared_ptr<LocalisationDataProvider> localisationDataProvider);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void QueryText();
  void PostSetupQuery();
  void Unsubscribe();

  uint8_t _localisationId = 0;
  std::shared_ptr<platform::ui::Text> _tmp;
  std::shared_ptr<LocalisationDataProvider> _localisationDataProvider;
  // What Setup runs for a label enabled before it; a disable drops it.
  std::function<void()> _postSetupQuery;
  platform::DisposablePtr _languageSubscription;
};

}  // namespace game::services::localisation
