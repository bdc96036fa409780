// A table read from a program that links no source defining the table's
// family: the link fails and names the table.
// Expect: Storage::Refill<LinkFail::OrphanGSI>()
#include "libs/storage/static_gsi.h"
#include "libs/storage/storage.h"

namespace LinkFail {

class OrphanGRSI : public Orvendal::BalanceStorage::GridRowStorageItem {
  ORV_STORAGE_CLASS(OrphanGRSI, "LinkFail", Orvendal::BalanceStorage::GridRowStorageItem, (Price, 0, "Price", int32_t))
};

class OrphanGSI : public Orvendal::BalanceStorage::ByteStaticGSI<OrphanGRSI> {
  ORV_STORAGE_CLASS(OrphanGSI, "LinkFail", Orvendal::BalanceStorage::ByteStaticGSI<OrphanGRSI>)
  uint8_t GridKey() const override { return 1; }
  static const std::shared_ptr<OrphanGSI>& Instance() { return Orvendal::BalanceStorage::Storage::GetGrid<OrphanGSI>(); }
};

}  // namespace LinkFail

int main() { return LinkFail::OrphanGSI::Instance()->Get(1)->Price(); }
