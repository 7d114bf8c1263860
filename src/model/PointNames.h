#pragma once
// Every place a record of the project names a point, for passes that must see all of them
// (giving names the project file cannot carry a form it can). The catalogues' own keys are not
// visited: renaming a key is the catalogue's business (CPointCatalog::Rename).

#include <functional>
#include <string>

class CPlanTask;
class CSurveyObject;

using PointNameVisitor = std::function<void(std::string& name)>;

void ForEachPointName(CPlanTask& task, const PointNameVisitor& visit);
void ForEachPointName(CSurveyObject& object, const PointNameVisitor& visit);
