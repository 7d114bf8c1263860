#pragma once
// The kinds of the nodes of the project's outline. Each kind is also the number of the table a
// node shows (its column widths are saved under it) and the low byte of a node key:
//   bits 0..7   the node kind
//   bits 8..15  the element's identifier (8 bits: a task's, a station's, a traverse's ...)
//   bits 16..31 the identifier of the task the node belongs to
// Group nodes carry only their kind, or their kind and task where they belong to a task. An
// element that belongs to no task (a task itself, a polar station, a route ...) carries its own
// identifier in the task half as well, so that up to 65,535 of them have keys of their own.

#include <cstdint>

enum ENodeKind : uint8_t {
    kNodeScheme = 116,               // "Схема"
    kNodePointCatalog = 117,         // "Каталог пунктов"
    kNodePlanTasks = 118,            // "Плановые сети"
    kNodePlanStations = 119,         // "Станции" of one planar task
    kNodePlanTraverses = 120,        // "Хода" of one planar task
    kNodeHeightTasks = 121,          // "Высотные сети"
    kNodeSurveys = 123,              // "Съемочные работы"
    kNodePolarSurvey = 124,          // "Полярная съемка"
    kNodePerpSurvey = 125,           // "Метод перпендикуляров" of the field surveys
    kNodeProjectData = 126,          // "Проектные данные"
    kNodeDesignPoints = 127,         // "Каталог точек"
    kNodeStakeOut = 131,             // "Выносные элементы"
    kNodePerpStakeOut = 132,         // "Метод перпендикуляров" of the project data
    kNodeRoutes = 133,               // "Вычисления по трассам"
    kNodeAreas = 134,                // "Вычисление площадей"
    kNodePlanTask = 142,             // one planar task
    kNodePlanStation = 143,          // one station of a planar task
    kNodePlanTraverse = 144,         // one traverse of a planar task
    kNodeHeightTask = 145,           // one height task
    kNodePolarStation = 147,         // one polar survey station
    kNodePerpLine = 148,             // one base line of the perpendicular method
    kNodeRoute = 149,                // one route
    kNodeStakeOutStation = 150,      // one stake-out station
    kNodePerpStakeOutLine = 151,     // one base line of the perpendicular stake-out
    kNodeArea = 152,                 // one parcel
    kNodeHeightLine = 153,           // one levelling line of a height task
};

constexpr uint32_t MakeNodeKey(uint8_t kind, int32_t element = 0, int32_t task = 0) {
    return kind | (static_cast<uint32_t>(element) & 0xFFu) << 8 | (static_cast<uint32_t>(task) & 0xFFFFu) << 16;
}
// The key of an element: a station, traverse or levelling line of task; any other element of
// its own identifier.
constexpr uint32_t ElementNodeKey(uint8_t kind, int32_t element, int32_t task = 0) {
    return MakeNodeKey(kind, element, task != 0 ? task : element);
}
constexpr uint8_t NodeKindOf(uint32_t key) { return static_cast<uint8_t>(key & 0xFFu); }
constexpr int32_t NodeElementOf(uint32_t key) { return static_cast<int32_t>((key >> 8) & 0xFFu); }
constexpr int32_t NodeTaskOf(uint32_t key) { return static_cast<int32_t>(key >> 16); }
