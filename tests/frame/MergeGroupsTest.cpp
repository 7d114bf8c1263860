// The merge's group chooser: only the parts of the other project that hold records are offered,
// as a tick list with every group ticked, and the lines kept ticked give back their groups.
#include <gtest/gtest.h>

#include "document/ProjectMerge.h"
#include "frame/MergeGroups.h"
#include "model/SurveyObject.h"

namespace {

TEST(MergeGroups, TheTickedLinesGiveTheirGroups) {
    CSurveyObject source;
    for (const char* name : {"A", "B"}) {
        auto point = std::make_unique<CControlPoint>();
        point->m_strName = name;
        source.m_Points.Add(std::move(point));
    }
    source.m_Routes.Add(std::make_unique<CRoute>());
    const std::vector<CMergeGroupChoice> offered = MergeGroupsOf(source);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].m_nGroup, static_cast<uint32_t>(kMergePoints));
    EXPECT_EQ(offered[1].m_nGroup, static_cast<uint32_t>(kMergeRoutes));

    const CChecklistQuestion question = MergeGroupsQuestion(offered);
    EXPECT_EQ(question.m_strCaption, "Выбор добавляемых групп");
    ASSERT_EQ(question.m_Lines.size(), 2u);
    EXPECT_EQ(question.m_Lines[0], offered[0].m_strCaption + "\t2");
    EXPECT_EQ(question.m_Checked, (std::vector<bool>{true, true}));

    EXPECT_EQ(ChosenMergeGroups(offered, question.m_Lines), static_cast<uint32_t>(kMergePoints | kMergeRoutes));
    EXPECT_EQ(ChosenMergeGroups(offered, {question.m_Lines[1]}), static_cast<uint32_t>(kMergeRoutes));
    EXPECT_EQ(ChosenMergeGroups(offered, {}), 0u);
}

}  // namespace
