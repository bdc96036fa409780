#include <gtest/gtest.h>

#include "libs/protocol_client/testing/test_protocol.h"

namespace {
// Record text forms go through the JSON facade.
class JsonFacade : public ::testing::Environment {
 public:
  void SetUp() override { Orvendal::Json::Serializer::SetInstance(std::make_shared<TestProtocol::PlainJson>()); }
};
[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new JsonFacade);
}  // namespace
