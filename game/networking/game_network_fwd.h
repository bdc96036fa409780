#pragma once
// The game's network facade by name, for the handlers that hold it and send
// only in their sources (send_or_throw.h there).
namespace Orvendal::Exapmle::Networking {
class CustomNetwork;
}  // namespace Orvendal::Exapmle::Networking

namespace game::networking {
using GameNetwork = Orvendal::Exapmle::Networking::CustomNetwork;
}  // namespace game::networking
