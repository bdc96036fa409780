#pragma once
// The network checks the networking module asks before a send.
namespace Orvendal::Protocol::Http::Client::RequestRunner::Reachability {

class IReachability {
 public:
  virtual ~IReachability() = default;
  virtual bool CheckWiFi() = 0;
  virtual bool CheckMobile() = 0;
};

class AlwaysReachableReachability final : public IReachability {
 public:
  bool CheckWiFi() override { return true; }
  bool CheckMobile() override { return true; }
};

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::Reachability

namespace Orvendal::Protocol::Http::Client {

// The platform's network-state check; any thread.
class NRReachability final : public RequestRunner::Reachability::IReachability {
 public:
  bool CheckWiFi() override;
  bool CheckMobile() override;
};

}  // namespace Orvendal::Protocol::Http::Client
