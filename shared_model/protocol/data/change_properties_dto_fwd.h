#pragma once
// The state delta by name only, for headers that pass it on by reference or
// pointer and would otherwise parse every record it lists.
namespace Common::Protocol::Data {
struct ChangePropertiesDTO;
}  // namespace Common::Protocol::Data
