#pragma once
// CCatalogRows: table rows bound to the points of a name-keyed catalogue (the control
// catalogue, the design catalogue). Catalogue points have names, not ids, so each point shown
// gets a handle, used as its row's record id, that follows the point through renames. A row
// whose name is still empty has no handle and stands for no point until a name is typed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CControlPoint;
class CPointCatalog;

class CCatalogRows {
public:
    explicit CCatalogRows(CPointCatalog& catalog) : m_Catalog(catalog) {}

    CPointCatalog& GetCatalog() const { return m_Catalog; }
    // A handle for a point the catalogue holds (the rows of a fill).
    int64_t Bind(const std::string& name);
    // The point of a handle; null for no handle and for a removed point.
    CControlPoint* PointOf(int64_t handle) const;
    // A name typed into a row without a point: adds a new point of that name that fill gives
    // the values typed so far; handle becomes its handle. False when the catalogue refuses the
    // name.
    bool AddNamed(int64_t& handle, const std::string& name, const std::function<void(CControlPoint&)>& fill);
    // The point of a handle was renamed in the catalogue: the handle follows it.
    void FollowRename(int64_t handle, const std::string& name);
    // Removes the point of a handle from the catalogue; false when there is none.
    bool Remove(int64_t handle);

private:
    int64_t Add(std::unique_ptr<CControlPoint> point);

    CPointCatalog& m_Catalog;
    std::vector<std::string> m_Names;  // by handle; empty once removed
};

