/*
 * Turns Report calls into percentage lines on a stream. It stays silent until the quiet time has
 * passed since the first report, then writes only when the percentage has moved far enough. Finish
 * ends a rewritten terminal line and resets the start time and the last shown value, so the next
 * computation is quiet again.
 */
#include "core/StreamProgress.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <utility>

namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

CStreamProgress::CStreamProgress(std::ostream& out, std::string caption, bool terminal, double quietSeconds,
                                 CClock clock)
    : m_Out(out), m_strCaption(std::move(caption)), m_bTerminal(terminal), m_dQuietSeconds(quietSeconds),
      m_Clock(clock ? std::move(clock) : CClock(SteadySeconds)) {}

bool CStreamProgress::IsNew(int percent) const {
    // The first line that passes the quiet time is always written.
    if (m_nShown < 0) return true;
    // A terminal's line follows every percent; other streams get a line at every tenth.
    return m_bTerminal ? percent > m_nShown : percent / 10 > m_nShown / 10;
}

bool CStreamProgress::Report(size_t done, size_t total) {
    if (!m_bStarted) {
        m_bStarted = true;
        m_dStart = m_Clock();
    }
    if (total == 0) return true;
    // A done count past total is read as total, so it shows 100. For example, 37 of 200 gives 18.
    const int percent = static_cast<int>(std::min(done, total) * 100 / total);
    // The quiet time is counted from the first Report, not from construction.
    if (!IsNew(percent) || m_Clock() - m_dStart < m_dQuietSeconds) return true;
    if (m_bTerminal)
        m_Out << '\r' << m_strCaption << ": " << percent << '%';
    else
        m_Out << m_strCaption << ": " << percent << "%\n";
    m_Out.flush();
    m_nShown = percent;
    return true;
}

void CStreamProgress::Finish() {
    if (m_bTerminal && m_nShown >= 0) {
        m_Out << '\n';
        m_Out.flush();
    }
    // Clearing m_bStarted makes the next Report take a new start time.
    m_bStarted = false;
    m_nShown = -1;
}
