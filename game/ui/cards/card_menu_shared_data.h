#pragma once
// What both tabs of the cards menu share: the area a feature asked them to
// show at their next opening. Lives with the location scene.
#include <cstdint>
#include <optional>


namespace game::ui {

class CardMenuSharedData final {
 public:
  // Empty unless requested; stays set until a tab returns to the main page.
  const std::optional<int16_t>& RequestedActiveLocation() const { return _requestedActiveLocation; }
  void SetRequestedLocation(int16_t area) { _requestedActiveLocation = area; }
  void ResetRequestedLocation() { _requestedActiveLocation.reset(); }

 private:
  std::optional<int16_t> _requestedActiveLocation;
};

}  // namespace game::ui
