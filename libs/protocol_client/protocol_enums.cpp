// The enum family of the protocol client: the text forms and registrations
// of the enums its headers declare.
#include "libs/protocol_client/base_operation.h"
#include "libs/protocol_client/custom_network.h"
#include "libs/protocol_client/engine_transport_layer.h"
#include "libs/protocol_client/networking_config.h"
#include "libs/protocol_client/send_result.h"
#include "libs/serializer/enum_family.h"

namespace Orvendal::Protocol::Http {

ORV_DEFINE_ENUMS(Operations::HttpMethodType, Client::RequestRunner::SendResult,
                 Client::CustomNetwork::ErrorHandleResult, Client::Transport::EngineWebRequestResult,
                 Client::RequestRunner::Config::DecompressionMethods, Client::RequestRunner::Config::TransportType,
                 Client::RequestRunner::Config::RunnerType, Client::RequestRunner::Config::ReachabilityType,
                 Client::RequestRunner::Config::DiagnosticsType)

}  // namespace Orvendal::Protocol::Http
