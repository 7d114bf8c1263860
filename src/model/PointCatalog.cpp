/*
 * Wraps a CNameMap of owned points with the catalogue's name rules. Every method first rejects a
 * null name (IsNullName), then delegates to the map, so an empty or "#" name is never stored or
 * found.
 */
#include "model/PointCatalog.h"

#include "core/text/NameText.h"

CControlPoint* CPointCatalog::Lookup(std::string_view name, bool create) {
    if (IsNullName(name)) return nullptr;
    if (CControlPoint* point = m_Points.Find(name)) return point;
    // Creating a point needs both the caller's request and the catalogue-wide switch; the new
    // point has only its name, with zero coordinates and flags.
    if (!create || !m_bAllowCreate) return nullptr;
    std::string key(name);
    return m_Points.Insert(key, std::make_unique<CControlPoint>(key));
}

const CControlPoint* CPointCatalog::Find(std::string_view name) const {
    if (IsNullName(name)) return nullptr;
    return m_Points.Find(name);
}

bool CPointCatalog::Add(std::unique_ptr<CControlPoint> point) {
    if (!point || IsNullName(point->m_strName)) return false;
    std::string key = point->m_strName;
    // A name already present keeps its point; Insert discards the newcomer.
    m_Points.Insert(std::move(key), std::move(point));
    return true;
}

bool CPointCatalog::Remove(std::string_view name) {
    if (IsNullName(name)) return false;
    return m_Points.Remove(name) != nullptr;
}

bool CPointCatalog::Rename(std::string_view oldName, const std::string& newName) {
    if (IsNullName(oldName) || IsNullName(newName)) return false;
    CControlPoint* point = m_Points.Find(oldName);
    if (!point) return false;
    if (oldName == newName) return true;
    // The point keeps its place in the file's order.
    if (!m_Points.Rename(oldName, newName)) return false;
    // The point's own name changes only after the map accepted the new key, so a refused rename
    // leaves both untouched and equal.
    point->m_strName = newName;
    return true;
}

size_t CPointCatalog::CountInitial() const {
    size_t count = 0;
    for (const CControlPoint* point : m_Points.InOrder())
        if (point->IsInitial()) ++count;
    return count;
}
