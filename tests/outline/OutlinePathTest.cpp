// The path of a node from its top-level group, as a printed table names what it shows.
#include <gtest/gtest.h>

#include "model/SurveyObject.h"
#include "outline/NodeKinds.h"
#include "outline/OutlinePath.h"

TEST(OutlinePathTest, NamesTheGroupsDownToTheNode) {
    CSurveyObject object;
    CPlanTask* task = object.m_PlanTasks.Add(std::make_unique<CPlanTask>());
    task->m_strName = "Основная сеть";
    auto station = std::make_unique<CStation>();
    station->m_strName = "A1";
    task->m_Stations.Add(std::move(station));
    CTreeOutline outline;
    outline.Build(object);
    EXPECT_EQ(OutlinePath(outline, kNodePointCatalog), "Каталог пунктов");
    EXPECT_EQ(OutlinePath(outline, MakeNodeKey(kNodePlanStations, 0, 1)), "Плановые сети / Основная сеть / Станции");
    EXPECT_EQ(OutlinePath(outline, MakeNodeKey(kNodePlanStation, 1, 1)),
              "Плановые сети / Основная сеть / Станции / A1");
    EXPECT_EQ(OutlinePath(outline, MakeNodeKey(kNodePlanStation, 9, 1)), "");
}
