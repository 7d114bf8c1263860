#pragma once
// The tables' notices (a point added to the catalogue for a typed name) shown in the status
// bar of the main window for a while, where they catch the eye without stopping the typing.

#include "tables/TableContext.h"

class QStatusBar;

class CQtStatusNotices : public CNoticeSink {
public:
    explicit CQtStatusNotices(QStatusBar* bar) : m_pBar(bar) {}

    void OnNotice(const std::string& text) override;

private:
    QStatusBar* m_pBar;
};
