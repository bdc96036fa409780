#pragma once
// The request in flight, for headers that name it only by reference or pointer.

namespace Orvendal::Protocol::Http::Client::RequestRunner::Models {

template <class TSession = void>
class RequestInfo;

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::Models
