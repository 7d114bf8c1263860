#pragma once
// CProgress: long computations report how far they are and ask whether to stop.

#include <cstddef>

class CProgress {
public:
    virtual ~CProgress() = default;
    // Reports done of total steps; returns false when the user asked to stop.
    virtual bool Report(size_t done, size_t total) = 0;
    // The computation has ended (done, stopped or failed): whatever shows the progress goes, and
    // the next computation starts afresh, not stopped.
    virtual void Finish() {}
};

// Finishes a progress (when there is one) however the computation leaves its scope.
class CProgressScope {
public:
    explicit CProgressScope(CProgress* progress) : m_pProgress(progress) {}
    ~CProgressScope() {
        if (m_pProgress) m_pProgress->Finish();
    }
    CProgressScope(const CProgressScope&) = delete;
    CProgressScope& operator=(const CProgressScope&) = delete;

private:
    CProgress* m_pProgress;
};
