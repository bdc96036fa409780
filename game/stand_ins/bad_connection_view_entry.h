#pragma once
// Stand-in for the maintenance popup's texts; its view draws whatever the
// model holds.
#include <string>

namespace game::stand_ins {

class MaintenancePopupModel {
 public:
  std::string title;
  std::string content;
};

}  // namespace game::stand_ins
