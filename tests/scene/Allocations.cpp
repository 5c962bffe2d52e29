/*
 * Replaces the global operator new and delete with malloc and free, and counts calls of new while
 * a flag is set. The flag and counter are shared by the whole program, so scopes must not overlap:
 * a second one restarts the count, and its end stops counting for both.
 */
#include "Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// The allocation functions are the program's own, so what they count is too.
std::atomic<bool> counting{false};
std::atomic<int64_t> counted{0};

void* allocate(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) counted.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would read as failure here.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace pq::test {

Allocations::Allocations() {
    counted = 0;
    counting = true;
}

Allocations::~Allocations() { counting = false; }

int64_t Allocations::count() const { return counted.load(); }

}  // namespace pq::test
