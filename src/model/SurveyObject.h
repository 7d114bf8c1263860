#pragma once
// CSurveyObject: one project. It owns the control catalogue, the planar and height networks,
// the field surveys, the design data and the processing settings. Records refer to points by
// name; computations read their input here and write their results back here.

#include <cstdint>
#include <string>
#include <vector>

#include "model/Collection.h"
#include "model/records/HeightTask.h"
#include "model/settings/ObjectSettings.h"
#include "model/records/PlanTask.h"
#include "model/PointCatalog.h"
#include "model/records/ProjectRecords.h"
#include "model/records/SurveyRecords.h"
#include "model/records/SwitchedOffMeasurement.h"

inline constexpr const char* kUntitledObjectName = "Объект без названия";

class CSurveyObject {
public:
    explicit CSurveyObject(std::string name = kUntitledObjectName) : m_strName(std::move(name)) {}
    CSurveyObject(const CSurveyObject&) = delete;
    CSurveyObject& operator=(const CSurveyObject&) = delete;

    CStandardErrors m_Errors;
    std::string m_strName;
    std::string m_strDescription;
    std::string m_strFileName;
    CPointCatalog m_Points;
    CPlanTaskList m_PlanTasks;
    int32_t m_nLegacy1 = 0;
    int32_t m_nLegacy2 = 0;
    CCollection<CPolarStation> m_PolarSurvey;
    CCollection<CPerpTask> m_PerpSurvey;
    CPointCatalog m_DesignPoints;
    CCollection<CRoute> m_Routes;
    CCollection<CStakeOutTask> m_StakeOut;
    CCollection<CParcel> m_Areas;
    CCollection<CPerpStakeOutTask> m_PerpStakeOut;
    CObjectSettings m_Settings;
    CHeightTaskList m_HeightTasks;
    // Kept beside a legacy archive (its .nvm side file), never in the project file.
    std::vector<CSwitchedOffMeasurement> m_SwitchedOff;
};
