/*
 * Answers the Wi-Fi and the mobile check with the same platform connectivity query, whatever the
 * kind of network.
 */
#include "libs/protocol_client/reachability.h"

#include "platform/net/reachability.h"

namespace Orvendal::Protocol::Http::Client {

bool NRReachability::CheckWiFi() { return platform::net::NetworkState::IsNetworkConnected(); }
bool NRReachability::CheckMobile() { return platform::net::NetworkState::IsNetworkConnected(); }

}  // namespace Orvendal::Protocol::Http::Client
