#pragma once
// Reads a designer settings file of the cards: a JSON object turned into the
// settings by `fromJson`; a missing, unreadable or ill-formed file is an
// InvalidOperationException naming it.
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/system/exceptions.h"

namespace game::features::cards {

template <class FromJson>
auto LoadSettingsFile(const std::filesystem::path& file, FromJson fromJson) {
  std::ifstream in(file);
  const auto values = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json(nlohmann::json::value_t::discarded);
  if (values.is_discarded() || !values.is_object())
    throw platform::InvalidOperationException("The settings " + file.filename().string() + " cannot be read.");
  try {
    return fromJson(values);
  } catch (const std::exception& e) {
    throw platform::InvalidOperationException("The settings " + file.filename().string() + " cannot be read: " + e.what());
  }
}

}  // namespace game::features::cards
