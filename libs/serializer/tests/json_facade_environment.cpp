/*
 * Installs the plain JSON serializer before the first test runs; GoogleTest owns the environment,
 * so nothing here deletes it.
 */
#include <gtest/gtest.h>

#include "libs/serializer/tests/test_support.h"

namespace {
class JsonFacade : public ::testing::Environment {
 public:
  void SetUp() override { Orvendal::Json::Serializer::SetInstance(std::make_shared<Orvendal::Testing::PlainJsonSerializer>()); }
};
[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new JsonFacade);
}  // namespace
