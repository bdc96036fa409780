#pragma once
// Counting replacements of the global allocation functions, for the
// benchmarks that report heap allocations. Include it from exactly one
// source of a program: it defines the replacements.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "bench/common/allocation_count.h"

// The compiler takes free() of what this new returns for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  bench_common::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
