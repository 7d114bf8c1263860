#pragma once
// Loading and saving the project a tav-cli command works on.

#include <memory>
#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "document/NamelessRows.h"

class CSurveyObject;

// Reads the project at path (its file name set to the absolute path): a .tvb name as a project
// file, any other as a legacy archive with its .nvm side file. On failure prints
// "TAV: Файл <path> поврежден!" through the prompt and returns null. Reader warnings are shown
// as messages; the records the reading left out are kept in the context.
std::unique_ptr<CSurveyObject> LoadCliProject(CCliContext& context, const std::string& path);

// Writes the object where the options say (-o FILE, or --in-place over the project path;
// nowhere by default). Returns kExitDone, or after printing why: kExitUsage for a name that is
// not a .tvb name, kExitWriteFailed when the file could not or must not be written (its reading
// left records out, a text the code page cannot hold, write protection, a disk error). Rows
// without a point name are named and asked about first (shown: those of the table the command
// worked on); "Нет" writes nothing and gives kExitNothing.
int SaveCliProject(CCliContext& context, const CSurveyObject& object, const std::string& projectPath,
                   const std::vector<CNamelessRow>& shown = {});

// Writes the object to path, with the results of SaveCliProject.
int WriteCliProject(CCliContext& context, const CSurveyObject& object, const std::string& path,
                    const std::vector<CNamelessRow>& shown = {});
