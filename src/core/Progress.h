#pragma once
// CProgress: long computations report how far they are and ask whether to stop.

#include <cstddef>

class CProgress {
public:
    virtual ~CProgress() = default;
    // Reports done of total steps; returns false when the user asked to stop.
    virtual bool Report(size_t done, size_t total) = 0;
};
