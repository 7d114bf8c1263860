#pragma once
// A progress written as text to a stream (the command line's stderr): "<caption>: 37%". A short
// computation shows nothing; once one has run for a while, a terminal sees one line rewritten
// in place (\r) as the percentage grows, anything else (a file, a pipe) a line at every tenth.
// The terminal's line is ended when the computation ends.

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

#include "core/Progress.h"

class CStreamProgress : public CProgress {
public:
    // Seconds since some fixed moment.
    using CClock = std::function<double()>;
    // How long a computation runs before its progress is shown.
    static constexpr double kQuietSeconds = 1.0;

    // Without a clock the steady clock is used.
    CStreamProgress(std::ostream& out, std::string caption, bool terminal, double quietSeconds = kQuietSeconds,
                    CClock clock = {});

    // Never asks to stop.
    bool Report(size_t done, size_t total) override;
    void Finish() override;

private:
    bool IsNew(int percent) const;

    std::ostream& m_Out;
    std::string m_strCaption;
    bool m_bTerminal;
    double m_dQuietSeconds;
    CClock m_Clock;
    bool m_bStarted = false;  // a computation has reported
    double m_dStart = 0.0;    // when it first reported
    int m_nShown = -1;        // the percentage last written; -1 before the first
};
