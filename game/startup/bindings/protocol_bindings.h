#pragma once
// The protocol subsystem in the project container: the orvendal protocol
// API installer (orvendal_protocol_api_installer.h), whose unit states the
// constructions of the protocol classes it binds.
#include "platform/di/di_container.h"

namespace game::startup::bindings {
void BindProtocolApi(platform::di::DiContainer& container);
}  // namespace game::startup::bindings
