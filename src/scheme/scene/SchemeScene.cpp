/*
 * Appends drawing items to the scene, stamping each with the kind last set by SetKind and growing
 * the bounds by every point it stores.
 */
#include "scheme/scene/SchemeScene.h"

#include "core/text/PrintableText.h"

void CSchemeScene::AddSegment(CWorldPoint from, CWorldPoint to, const CSchemePen& pen) {
    CSchemeItem item;
    item.m_eKind = m_eKind;
    item.m_Pen = pen;
    item.m_At = from;
    item.m_To = to;
    m_Items.push_back(item);
    m_Bounds.Add(from);
    m_Bounds.Add(to);
}

void CSchemeScene::AddMark(ESchemeShape shape, CWorldPoint at, const CSchemePen& pen, const std::string* label) {
    CSchemeItem item;
    item.m_eShape = shape;
    item.m_eKind = m_eKind;
    item.m_Pen = pen;
    item.m_At = at;
    item.m_To = at;
    if (label) {
        // The index is the size before the push, so it points at the string appended next;
        // unlabelled items keep kNoLabel.
        item.m_nLabel = static_cast<uint32_t>(m_Labels.size());
        m_Labels.push_back(PrintableText(*label));
    }
    m_Items.push_back(item);
    m_Bounds.Add(at);
}

void CSchemeScene::AddArc(CWorldPoint vertex, float startDegrees, float spanDegrees, const CSchemePen& pen) {
    // AddMark pushes last, so back() is this arc; the bounds take only the vertex.
    AddMark(ESchemeShape::AngleArc, vertex, pen);
    m_Items.back().m_fArcStart = startDegrees;
    m_Items.back().m_fArcSpan = spanDegrees;
}
