#pragma once
// The heap allocations counted by bench/common/counting_allocator.h, for the
// sources of a program other than the one that defines the counting functions.
#include <atomic>
#include <cstddef>

namespace bench_common {
inline std::atomic<std::size_t> allocations{0};
}  // namespace bench_common
