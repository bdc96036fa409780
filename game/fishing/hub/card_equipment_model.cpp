/*
 * Sends the lure selection to the server and raises CardEquipped once the reply has succeeded.
 * SetActiveLure turns every failure on the way into a log entry and a crash report, so its caller
 * sees a normal completion either way.
 */
#include "game/fishing/hub/card_equipment_model.h"

#include "game/networking/send_or_throw.h"
#include "game/player_state/cards/cards_faces.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "shared_model/protocol/operations/equipment_operations.h"

namespace game::fishing {

platform::async::Task<> CardEquipmentNetworkHandler::EquipLure(int16_t lureStorageID) {
  Common::Protocol::RequestAndResponse::LureSelectRequest request;
  request.LureStorageId = lureStorageID;
  co_await networking::SendOrThrow(*_customNetwork, [](const auto& o) { return o.LureSelectOp; }, std::move(request));
}

platform::async::Task<> CardEquipmentModel::SetActiveLure(int16_t lureId) {
  std::exception_ptr failure;
  try {
    const auto equipped = _equippedLureCardsData->EquippedLure().Value();
    if (equipped && equipped->ItemId == lureId) co_return;
    const auto* card = _lureCardsData->Lures().Find(lureId);
    // An id missing from the lure collection takes the same logged path as a refusal by the
    // server, and no request is sent.
    if (!card)
      throw platform::KeyNotFoundException(platform::FormatText("The given key '{0}' was not present in the dictionary.", lureId));
    // Copied before the await, because the pointer into the collection may not outlast changes
    // made while the request is under way.
    const auto newCard = *card;
    co_await _networkHandler->EquipLure(lureId);
    // Still inside the try, so an exception from a subscriber is also recorded as a failure, even
    // though the server has accepted the lure.
    CardEquipped(newCard);
    co_return;
  } catch (...) {
    failure = std::current_exception();
  }
  platform::engine::EngineLog::LogError(
      platform::FormatText("{0} {1} Fail! error: {2}", "[CardEquipmentModel]", "LureSelectOperation", failure));
  platform::sdk::CrashReporter::Current().RecordException(failure);
}

}  // namespace game::fishing
