#pragma once
// Counts calls of operator new, on any thread, while a scope of this kind is
// alive: the scene tests replace the global allocation functions for it.
#include <cstdint>

namespace pq::test {

class Allocations {
public:
    Allocations();
    ~Allocations();
    Allocations(const Allocations&) = delete;
    Allocations& operator=(const Allocations&) = delete;

    int64_t count() const;
};

}  // namespace pq::test
