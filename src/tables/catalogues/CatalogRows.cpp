/*
 * Handles are indices into m_Names, handed out in order and never reused. Three bound points get
 * 0, 1 and 2, and the next point gets 3. A removed point's slot is emptied, so its handle resolves
 * to null.
 */
#include "tables/catalogues/CatalogRows.h"

#include "model/PointCatalog.h"

int64_t CCatalogRows::Bind(const std::string& name) {
    m_Names.push_back(name);
    return static_cast<int64_t>(m_Names.size()) - 1;
}

CControlPoint* CCatalogRows::PointOf(int64_t handle) const {
    if (handle < 0 || handle >= static_cast<int64_t>(m_Names.size())) return nullptr;
    const std::string& name = m_Names[static_cast<size_t>(handle)];
    return name.empty() ? nullptr : m_Catalog.Lookup(name);
}

int64_t CCatalogRows::Add(std::unique_ptr<CControlPoint> point) {
    const std::string name = point->m_strName;
    // The catalogue keeps a point it holds already and drops the new one: that is a refusal.
    if (m_Catalog.Find(name) || !m_Catalog.Add(std::move(point))) return -1;
    return Bind(name);
}

bool CCatalogRows::AddNamed(int64_t& handle, const std::string& name,
                            const std::function<void(CControlPoint&)>& fill) {
    auto point = std::make_unique<CControlPoint>(name);
    // The point is filled before it enters the catalogue. On refusal, handle is left as it was.
    fill(*point);
    const int64_t added = Add(std::move(point));
    if (added < 0) return false;
    handle = added;
    return true;
}

void CCatalogRows::FollowRename(int64_t handle, const std::string& name) {
    if (handle >= 0 && handle < static_cast<int64_t>(m_Names.size())) m_Names[static_cast<size_t>(handle)] = name;
}

bool CCatalogRows::Remove(int64_t handle) {
    CControlPoint* point = PointOf(handle);
    if (!point) return false;
    // The name is copied out before the slot is cleared and the point is removed.
    const std::string name = point->m_strName;
    m_Names[static_cast<size_t>(handle)].clear();
    return m_Catalog.Remove(name);
}

