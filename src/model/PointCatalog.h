#pragma once
// CPointCatalog: the name-keyed catalogue of points (the control catalogue, and the design
// catalogue). Names are exact, case-sensitive keys; an empty name and "#" are never keys.
// Iteration follows the catalogue's map order (see CNameMap), which the computations walk; the
// order of insertion (a file's order, new points at the end) is what the tables show and what
// the project file keeps.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/NameMap.h"
#include "model/ControlPoint.h"

class CPointCatalog {
public:
    // Allows Lookup to create missing points; set in every object.
    bool m_bAllowCreate = true;

    // The point of that name; with create (and m_bAllowCreate) a missing name gets a new empty
    // point. nullptr for an empty or "#" name.
    CControlPoint* Lookup(std::string_view name, bool create = false);
    const CControlPoint* Find(std::string_view name) const;
    // Takes the point. False for an empty or "#" name (point discarded); an existing name
    // keeps the existing point, discards the given one and returns true.
    bool Add(std::unique_ptr<CControlPoint> point);
    // Removes and deletes the point; false when absent.
    bool Remove(std::string_view name);
    // Renames a point, which keeps its place in the order of insertion; false when the new name
    // is a null name or already taken.
    bool Rename(std::string_view oldName, const std::string& newName);
    void Clear() { m_Points.Clear(); }

    size_t GetCount() const { return m_Points.GetCount(); }
    // Points with the initial flag (0x001).
    size_t CountInitial() const;
    // The points in iteration order; valid until the catalogue changes.
    const std::vector<CControlPoint*>& GetPoints() const { return m_Points.InOrder(); }
    // The points in the order they were added, oldest first.
    std::vector<CControlPoint*> GetPointsInInsertionOrder() const { return m_Points.InInsertionOrder(); }
    // The place of a point in the order of insertion (a later point has a larger one); -1 when
    // absent.
    int64_t GetInsertionRank(std::string_view name) const { return m_Points.SequenceOf(name); }

private:
    CNameMap<CControlPoint> m_Points;
};
