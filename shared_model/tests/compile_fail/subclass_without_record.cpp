// Expect: lacks its own record line
#include "shared_model/protocol/protocol_records.h"

namespace {
// Inherits a request but declares no record of its own, so the trait below must be false and stop
// compilation.
struct OfflineCopy : Common::Protocol::RequestAndResponse::SyncStorageRequest {};
}  // namespace

static_assert(Common::Protocol::DeclareThemselves<Common::Protocol::RequestAndResponse::SyncStorageOfflineRequest,
                                                  OfflineCopy>::value,
              "lacks its own record line");
