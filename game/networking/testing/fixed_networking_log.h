/*
 * Keeps two log switches in plain members and hands them out through a provider that returns its
 * shared config object, so a switch flipped by the test or through the interface is seen by both
 * sides.
 */
#pragma once
// Network log switches a test sets by hand, and the provider that hands them out.
#include <memory>

#include "game/networking/log_client.h"

namespace game::networking::testing {

class FixedNetworkingLogConfig final : public INetworkingLogConfig {
 public:
  // Only operation logging can be chosen at construction; DTO dumping starts off until
  // SetDumpDtoEnabled is called.
  explicit FixedNetworkingLogConfig(bool logOperations = false) : logOperations_(logOperations) {}
  bool DumpDtoEnabled() const override { return dumpDto_; }
  void SetDumpDtoEnabled(bool value) override { dumpDto_ = value; }
  bool LogOperations() const override { return logOperations_; }
  void SetLogOperations(bool value) override { logOperations_ = value; }

 private:
  bool dumpDto_ = false;
  bool logOperations_;
};

class FixedNetworkingLog final : public INetworkingLogBalancingProvider {
 public:
  explicit FixedNetworkingLog(bool logOperations = false)
      : config(std::make_shared<FixedNetworkingLogConfig>(logOperations)) {}
  std::shared_ptr<INetworkingLogConfig> NetworkingLogConfig() const override { return config; }
  std::shared_ptr<FixedNetworkingLogConfig> config;
};

}  // namespace game::networking::testing
