#pragma once
// Reading a template's designer values: a missing key or a value of another
// type is a FormatException that names the key; the catalogue adds the
// template's address and file.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/system/exceptions.h"

namespace platform::assets {

template <class T>
T DesignerValue(const nlohmann::json& values, const std::string& key) {
  const auto found = values.find(key);
  if (found == values.end()) throw FormatException("the key \"" + key + "\" is missing");
  try {
    return found->get<T>();
  } catch (const nlohmann::json::exception&) {
    throw FormatException("the key \"" + key + "\" holds a " + found->type_name() + " value of the wrong type");
  }
}

}  // namespace platform::assets
