#pragma once
// The phone's ping facility: start a ping to an address, poll its done flag
// once per frame, read the round trip in whole milliseconds (-1 when it
// failed). This host has no unprivileged echo, so a ping is a connect to the
// game server's port: a refusal answers as well as an acceptance, and only
// an unreachable host or a time-out gives no time. Name resolution blocks:
// run it on a worker thread.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace platform::net {

class IPing {
 public:
  virtual ~IPing() = default;
  // Main thread, once per frame; never blocks.
  virtual bool IsDone() = 0;
  // The round trip in whole milliseconds once done; -1 for a failed ping.
  virtual int Time() const = 0;
};

class IPingService {
 public:
  virtual ~IPingService() = default;
  virtual std::unique_ptr<IPing> StartPing(const std::string& address) = 0;
  // The addresses of `host` in text form, first the first one the resolver
  // gives; empty when the name does not resolve. Blocks.
  virtual std::vector<std::string> Resolve(const std::string& host) = 0;
};

class TcpPingService final : public IPingService {
 public:
  explicit TcpPingService(int port) : port_(port) {}
  std::unique_ptr<IPing> StartPing(const std::string& address) override;
  std::vector<std::string> Resolve(const std::string& host) override;

 private:
  int port_;
};

}  // namespace platform::net
