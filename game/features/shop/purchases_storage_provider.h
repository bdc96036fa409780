#pragma once
// The purchase table's rows by id, as the offers build their items from them.
#include <cstdint>
#include <memory>

#include "platform/di/dependencies.h"

namespace Common::Storage::GridStorageItems {
class PurchaseGRSI;
}

namespace game::features::shop {

class IPurchasesProvider {
 public:
  virtual ~IPurchasesProvider() = default;
  // The table's default row, after its error line, for an id it does not hold.
  virtual std::shared_ptr<const ::Common::Storage::GridStorageItems::PurchaseGRSI> Get(int16_t id) const = 0;
};

class PurchasesStorageProvider final : public IPurchasesProvider {
 public:
  using Interfaces = platform::di::Contracts<IPurchasesProvider>;
  std::shared_ptr<const ::Common::Storage::GridStorageItems::PurchaseGRSI> Get(int16_t id) const override;
};

}  // namespace game::features::shop
