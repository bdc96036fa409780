#pragma once

namespace Common::Protocol {

// Makes every protocol record, event payload and their lists known by run-time type.
void RegisterProtocolFamilies();

}  // namespace Common::Protocol
