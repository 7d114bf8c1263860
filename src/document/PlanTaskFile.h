#pragma once
// Planar task files (.tpn): one planar task in its archive form. Importing adds the task to
// the object under a new identifier and offers every point it refers to to the catalogue;
// exporting writes one task of the object.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CSurveyObject;

inline constexpr const char* kPlanTaskExtension = "tpn";

// Imports the planar task file at path; a name without extension gets ".tpn". Returns the new
// task's identifier. The task keeps the identifier the object gives it, its computation status
// (low 16 bits of the status word) is cleared, and every point it refers to that the catalogue
// lacks is added as an empty point. A file that cannot be opened, is not one whole task, or
// finds the object unable to take another task changes nothing: nullopt, with the reason in
// error when given. Stations or traverses the task could not take are told in warnings.
std::optional<int32_t> ImportPlanTaskFile(CSurveyObject& object, const std::string& path,
                                          std::string* error, std::vector<std::string>* warnings = nullptr);

// Writes the task with that identifier as a planar task file (a name without extension gets
// ".tpn"), through a temporary file renamed over the target. False, with the reason in error
// when given, when there is no such task, the name is not a .tpn name, it is the project's own
// file, a text cannot be held by the file's code page, or the file could not be written.
bool ExportPlanTaskFile(const CSurveyObject& object, int32_t taskId, const std::string& path,
                        std::string* error);

// Why a task file must not be written under that name (not a .tpn name, or the object's own
// file); empty when it may.
std::string PlanTaskFileNameRefusal(const CSurveyObject& object, const std::string& path);

// The path as it is opened or written: ".tpn" added to a name without extension.
std::string PlanTaskFilePath(const std::string& path);
