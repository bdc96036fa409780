/*
 * Holds one context pointer per thread and swaps it whole. Setting a value builds a new context
 * instead of changing the current one, so flows that still hold the old one keep their values.
 */
#include "platform/async/flow_local.h"

#include <algorithm>

namespace platform::async {
namespace {
thread_local FlowContext::Ptr current;
}

const FlowContext::Ptr& FlowContext::Current() { return current; }

FlowContext::Ptr FlowContext::Exchange(Ptr context) { return std::exchange(current, std::move(context)); }

const std::shared_ptr<const void>* FlowContext::Find(uint64_t slot) const {
  for (const auto& [id, value] : slots_)
    if (id == slot) return &value;
  return nullptr;
}

FlowContext::Ptr FlowContext::With(const Ptr& context, uint64_t slot, std::shared_ptr<const void> value) {
  auto next = std::make_shared<FlowContext>();
  // Copied first: adding slot 2 to a context with slot 1 yields both, and the original still has
  // one.
  if (context) next->slots_ = context->slots_;
  auto it = std::find_if(next->slots_.begin(), next->slots_.end(), [slot](const auto& s) { return s.first == slot; });
  if (it != next->slots_.end())
    it->second = std::move(value);
  else
    next->slots_.emplace_back(slot, std::move(value));
  return next;
}

}  // namespace platform::async
