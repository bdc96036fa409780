/*
 * Holds the parts of the carousel that do not depend on the card or view type, so the controller
 * template can share them: release speed, drawing order, front position and the error for a
 * foreign card.
 */
#include "game/features/cards_menu/carousel/card_list_controller.h"

#include "platform/system/format.h"
#include "platform/system/type_name.h"

namespace game::features::cards_menu::detail {

float CalculateScrollVelocity(std::deque<ScrollDeltaInfo>& samples, float period) {
  float speed = 0;
  float time = 0;
  for (auto sample = samples.rbegin(); sample != samples.rend(); ++sample) {
    time += sample->DeltaTime;
    // With a period of 0.05 and three steps of 10 units in 0.02 s each, the newest two fit and
    // give 500 + 500 = 1000; the third would reach 0.06 s and ends the sum.
    if (time > period) break;
    if (sample->DeltaTime > 0) speed += sample->DeltaX / sample->DeltaTime;
  }
  samples.clear();
  return speed;
}

void SetActiveCardToFront(const std::vector<platform::engine::Transform*>& views, int32_t activeId) {
  const auto count = static_cast<int32_t>(views.size());
  if (count == 0) return;
  const int32_t a = std::clamp(activeId, 0, count - 1);
  const int32_t farthest = std::max(count - a, a);
  // Later calls end up on top, so the walk goes inwards: five cards with card 1 active are raised
  // in the order 4, 3, 0, 2, 1.
  for (int32_t k = farthest; k >= 1; --k) {
    if (a - k >= 0) views[static_cast<size_t>(a - k)]->SetAsLastSibling();
    if (a + k < count) views[static_cast<size_t>(a + k)]->SetAsLastSibling();
  }
  views[static_cast<size_t>(a)]->SetAsLastSibling();
}

int32_t FrontPosition(float s, int32_t count) {
  if (count <= 0) return 0;
  const float clamped = std::clamp(s, 0.0f, static_cast<float>(count - 1));
  // Halves go to the even neighbour.
  const float lower = std::floor(clamped);
  const float fraction = clamped - lower;
  auto front = static_cast<int32_t>(lower);
  // So 2.5 stays at 2 and 3.5 becomes 4. At the last position the fraction is 0, so the result
  // stays inside the row.
  if (fraction > 0.5f || (fraction == 0.5f && front % 2 != 0)) ++front;
  return front;
}

std::string UnqualifiedTypeName(const std::type_info& type) {
  const auto name = platform::DemangledName(type);
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void ThrowInvalidListClick(const ui::BaseCardView* view, const std::string& expected) {
  throw platform::InvalidCastException(platform::FormatText("Card Clicked was handled by invalid list controller, {0} is not a {1}",
                                                            view ? view->TypeName() : std::string("null ref"), expected));
}

}  // namespace game::features::cards_menu::detail
