#pragma once
// The catalogue's entry types made from a JSON file beyond the basic ones
// (asset_types.h); internal to the catalogue.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/object.h"

namespace platform::assets::detail {

// The asset type an entry type serves; none for a type not listed here.
std::optional<std::type_index> KindServes(const std::string& entryType);
std::shared_ptr<engine::Object> MakeKindAsset(const std::string& entryType, const std::string& address,
                                              const nlohmann::json& values);
// `file` resolved inside `folder`; IOException naming the
// entry when it leads outside (an absolute path, "..", a link out).
std::filesystem::path EntryPath(const std::filesystem::path& folder, const std::string& file, const std::string& address);
// The entries' summed download size; none for a key the catalogue lacks.
std::optional<int64_t> CataloguedDownloadSize(const std::string& key);

}  // namespace platform::assets::detail
