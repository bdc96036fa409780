/*
 * Registers, during static initialisation, a global GoogleTest environment that installs PlainJson
 * as the JSON serializer before tests run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "libs/protocol_client/testing/test_protocol.h"

namespace {
class JsonFacade : public ::testing::Environment {
 public:
  void SetUp() override { Orvendal::Json::Serializer::SetInstance(std::make_shared<TestProtocol::PlainJson>()); }
};
[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new JsonFacade);
}  // namespace
