/*
 * Stamps a line's identifier into its state word and each section's.
 */
#include "model/records/HeightTask.h"

void CHeightLine::SetId(int32_t id) {
    m_nState = WithStateOwnerId(m_nState, id);
    for (CHeightSection& section : m_Sections)
        section.m_nState = WithStateOwnerId(section.m_nState, id);
}
