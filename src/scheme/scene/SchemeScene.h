#pragma once
// CSchemeScene: everything the survey object draws, resolved once into world coordinates and
// kept in drawing order, so that a paint only transforms and culls. Rebuilt whenever the
// object changes.

#include <cstdint>
#include <string>
#include <vector>

#include "scheme/drawing/Canvas.h"
#include "scheme/view/SchemeGeometry.h"

enum class ESchemeShape : uint8_t {
    Segment,         // a line from m_At to m_To with the pen; drawn when it meets the window
    Label,           // the name with its top left corner 3 pixels right of the point
    SmallCircle,     // a circle of radius 3 around the point with the pen
    AngleArc,        // an arc of radius 10 around the vertex, m_fArcStart over m_fArcSpan
    ControlInitial,  // a catalogue point given in plan: name, triangle, pixel
    ControlOther,    // any other catalogue point: name, circle with four ticks, pixel
    DesignPoint,     // a design point: name, circle, pixel
};

// The kind of record an item is drawn for (the layers of an exported drawing).
enum class ESchemeKind : uint8_t {
    PlanTask,      // a planar network's measurements
    PolarSurvey,   // a polar survey station, its orientations and readings
    PerpSurvey,    // a perpendicular-method base line and its points
    ControlPoint,  // a catalogue point
    Route,
    StakeOut,      // a stake-out task
    Parcel,
    PerpStakeOut,  // a perpendicular stake-out base line and its design points
    DesignPoint,
};
inline constexpr int kSchemeKindCount = 9;

// One entry of the drawing list. All shapes but Segment stand on the point m_At and are drawn
// only when it lies in the window.
struct CSchemeItem {
    static constexpr uint32_t kNoLabel = UINT32_MAX;

    ESchemeShape m_eShape = ESchemeShape::Segment;
    ESchemeKind m_eKind = ESchemeKind::PlanTask;
    CSchemePen m_Pen;
    uint32_t m_nLabel = kNoLabel;  // index into CSchemeScene::m_Labels
    float m_fArcStart = 0.0F;      // degrees, as CCanvas::Arc counts them
    float m_fArcSpan = 0.0F;
    CWorldPoint m_At;
    CWorldPoint m_To;  // the segment's end
};

class CSchemeScene {
public:
    // The kind of record the items added from now on are drawn for.
    void SetKind(ESchemeKind kind) { m_eKind = kind; }
    void AddSegment(CWorldPoint from, CWorldPoint to, const CSchemePen& pen);
    // A symbol standing on the point; label is the name it shows, if any, its control characters
    // shown as blanks (PrintableText) on the screen, on paper and in every exported file.
    void AddMark(ESchemeShape shape, CWorldPoint at, const CSchemePen& pen, const std::string* label = nullptr);
    void AddArc(CWorldPoint vertex, float startDegrees, float spanDegrees, const CSchemePen& pen);

    const std::vector<CSchemeItem>& GetItems() const { return m_Items; }
    const std::string& GetLabel(const CSchemeItem& item) const { return m_Labels[item.m_nLabel]; }
    // The smallest rectangle holding every point and segment end drawn (empty for nothing).
    const CWorldRect& GetBounds() const { return m_Bounds; }

private:
    std::vector<CSchemeItem> m_Items;
    std::vector<std::string> m_Labels;
    CWorldRect m_Bounds;
    ESchemeKind m_eKind = ESchemeKind::PlanTask;
};
