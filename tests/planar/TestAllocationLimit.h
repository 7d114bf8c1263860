#pragma once
// Fault injection for the out-of-memory paths of the planar computations: while a
// CTestAllocationLimit is alive, every allocation through the global operator new larger than
// the limit throws std::bad_alloc. The planar test program replaces operator new for this.

#include <cstddef>

class CTestAllocationLimit {
public:
    explicit CTestAllocationLimit(std::size_t bytes);
    ~CTestAllocationLimit();
    CTestAllocationLimit(const CTestAllocationLimit&) = delete;
    CTestAllocationLimit& operator=(const CTestAllocationLimit&) = delete;
};
