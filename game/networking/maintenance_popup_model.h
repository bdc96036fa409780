#pragma once
// The maintenance popup's texts. The error handling makes a new one for each
// maintenance answer and fills it; the popup's view draws whatever it holds.
// The connection popups' state tells models apart by identity, so two
// answers with the same texts are two popups.
#include <string>

namespace game::networking {

class MaintenancePopupModel {
 public:
  std::string title;
  std::string content;
};

}  // namespace game::networking
