#pragma once
// Fault injection for out-of-memory paths: while a CAllocationLimit is alive, every allocation
// through the global operator new larger than the limit throws std::bad_alloc. The test programs
// link the replaced operator new of AllocationLimit.cpp; without a live limit it allocates as
// usual.

#include <cstddef>

class CAllocationLimit {
public:
    explicit CAllocationLimit(std::size_t bytes);
    ~CAllocationLimit();
    CAllocationLimit(const CAllocationLimit&) = delete;
    CAllocationLimit& operator=(const CAllocationLimit&) = delete;
};
