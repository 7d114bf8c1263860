#pragma once
// The statistics text of a project's characteristics ("Статистика"): counts of tasks, points,
// survey stations and design records, one line per count.

#include <string>

class CSurveyObject;

std::string BuildStatisticsText(const CSurveyObject& object);
