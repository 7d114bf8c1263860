#pragma once
// The levelling records: a height task holds levelling lines, each a run of sections (a
// measured height difference to a point, with the section's length or number of set-ups).

#include <cstdint>
#include <string>
#include <vector>

#include "model/Collection.h"
#include "model/records/PlanTask.h"

class CHeightSection {
public:
    uint16_t m_nState = 0;  // high byte: the owning line's identifier
    std::string m_strPoint;
    double m_dHeightDiff = 0.0;  // millimetres
    double m_dLength = 1.0;      // kilometres, or number of set-ups

    bool operator==(const CHeightSection&) const = default;
};

class CHeightLine {
public:
    uint16_t m_nState = 0;
    double m_dWeight = 5.0;  // the line's mean error m; weight 1/(m^2 L)
    std::vector<CHeightSection> m_Sections;

    int32_t GetId() const { return StateOwnerId(m_nState); }
    // Sets the identifier, also in the sections' state words.
    void SetId(int32_t id);

    bool operator==(const CHeightLine&) const = default;
};

class CHeightTask {
public:
    CHeightTask() = default;
    CHeightTask(const CHeightTask&) = delete;
    CHeightTask& operator=(const CHeightTask&) = delete;

    uint16_t m_nTaskFlag = 0;  // 0 nothing computed, 1 approximate heights, 2 adjusted
    int32_t m_nId = 0;
    std::string m_strName;
    CCollection<CHeightLine> m_Lines{kMaxSmallId};

    int32_t GetId() const { return m_nId; }
    void SetId(int32_t id) { m_nId = id; }
};

class CHeightTaskList : public CCollection<CHeightTask> {
public:
    // 0 "2 класс", 1 "3 класс", 2 "4 класс", 3 "Техническое".
    uint16_t m_nClass = 3;
    // 0 section lengths in kilometres, otherwise numbers of set-ups.
    uint16_t m_nSectionMeasure = 0;
    // Statements after the adjustment: bit 0 misclosures, bit 1 lines.
    uint16_t m_nStatements = 3;
};
