#pragma once
// What an object template's load asks: whether the new object is injected,
// and the address of the template for a load request.
#include <string>

namespace game::services::dynamic_assets {

class IAddressablesLoadData {
 public:
  virtual ~IAddressablesLoadData() = default;
  virtual bool InjectGlobally() const = 0;
};

template <class TParam>
class IAssetPathGetter {
 public:
  virtual ~IAssetPathGetter() = default;
  virtual std::string GetPrefabPath(const TParam& param) const = 0;
};

}  // namespace game::services::dynamic_assets
