// Parses arbitrary version text as the server reads the client's
// "version.platform_tag" at sign-in: a bad one may only raise the parse
// errors, and whatever version comes out is a prefix of the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/system/exceptions.h"
#include "shared_model/shared_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<std::string> text(std::in_place, reinterpret_cast<const char*>(data), size);
  std::optional<std::string> version;
  auto platform = Common::Base::Types::Enums::DevicePlatformType::None;
  try {
    Common::Logic::Helpers::ClientVersionHelper::Parse(text, version, platform);
  } catch (const platform::FormatException&) {
    return 0;
  } catch (const platform::OverflowException&) {
    return 0;
  }
  if (version && text->compare(0, version->size(), *version) != 0) std::abort();
  return 0;
}
