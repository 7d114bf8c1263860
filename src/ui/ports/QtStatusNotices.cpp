#include "ui/ports/QtStatusNotices.h"

#include <QStatusBar>

#include "ui/ports/QtText.h"

namespace {
// Long enough to be read after the next few keys; a stale notice would mislead.
constexpr int kNoticeMilliseconds = 15000;
}  // namespace

void CQtStatusNotices::OnNotice(const std::string& text) { m_pBar->showMessage(ToQt(text), kNoticeMilliseconds); }
