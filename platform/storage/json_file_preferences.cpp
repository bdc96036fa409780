#include "platform/storage/json_file_preferences.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/engine/log_console.h"
#include "platform/storage/atomic_file.h"
#include "platform/system/exceptions.h"

namespace platform::storage {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

}  // namespace

JsonFilePreferences::JsonFilePreferences(fs::path folder, std::string fileName)
    : folder_(std::move(folder)), path_(folder_ / fileName) {
  Load();
}

void JsonFilePreferences::Load() {
  std::optional<std::string> text;
  try {
    text = ReadFileIfExists(path_);
  } catch (const IOException& e) {
    engine::EngineLog::LogError("Preferences file '" + path_.string() + "' could not be read; starting with empty preferences (" +
                                e.Message() + ")");
    return;
  }
  if (!text) return;
  Json root = Json::parse(*text, nullptr, false);
  if (!root.is_object()) {
    std::string error;
    const auto aside = MoveAside(path_, ".corrupt", &error);
    engine::EngineLog::LogError("Preferences file '" + path_.string() + "' is corrupt; starting with empty preferences" +
                                (aside ? ", the file was kept as '" + aside->string() + "'"
                                       : " (could not move it aside: " + error + ")"));
    return;
  }
  for (const auto& [key, value] : root.items()) {
    if (value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int>::min() &&
        value.get<int64_t>() <= std::numeric_limits<int>::max()) {
      SetInt(key, static_cast<int>(value.get<int64_t>()));
    } else if (value.is_number_float()) {
      SetFloat(key, static_cast<float>(value.get<double>()));
    } else if (value.is_string()) {
      SetString(key, value.get_ref<const std::string&>());
    } else if (!value.is_null()) {
      engine::EngineLog::LogWarning("Preferences file '" + path_.string() + "': skipped the entry '" + key +
                                    "' of unsupported type " + value.type_name());
    }
  }
}

void JsonFilePreferences::Save() {
  Json root = Json::object();
  for (const auto& [key, value] : Values()) {
    if (const int* i = std::get_if<int>(&value)) root[key] = *i;
    else if (const float* f = std::get_if<float>(&value)) root[key] = static_cast<double>(*f);
    else root[key] = std::get<std::string>(value);
  }
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) throw IOException("Could not create the folder '" + folder_.string() + "': " + ec.message());
  WriteFileAtomically(path_, root.dump(2) + "\n");
}

}  // namespace platform::storage
