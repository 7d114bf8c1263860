#include "cli/CliCommands.h"

std::vector<CCliOptionSpec> CommonCliOptions() {
    return {
        {"--settings", true, ""},
        {"--answer", true, ""},
        {"--output", true, "-o"},
        {"--in-place", false, ""},
    };
}

const std::vector<CCliCommand>& CliCommands() {
    static const std::vector<CCliCommand> commands = {
        {"info", "info PROJECT",
         "Prints the characteristics of the project: the lines \"Имя:\", \"Описание:\",\n"
         "\"Имя файла:\" (the full path) and \"Статистика:\" followed by the statistics text.\n",
         {}, 1, 1, RunInfoCommand},
        {"points", "points PROJECT [--design]",
         "Prints the control point catalogue (or, with --design, the design point catalogue)\n"
         "as CSV with the header line name,x,y,h,code,flags: one row per point sorted by name,\n"
         "numbers with full precision, flags as the flag word in decimal.\n",
         {{"--design", false, ""}}, 1, 1, RunPointsCommand},
        {"convert", "convert PROJECT OUT.tvb",
         "Reads the project and writes it as a project file OUT.tvb (written safely: the\n"
         "previous OUT.tvb stays whole if writing fails).\n",
         {}, 2, 2, RunConvertCommand},
        {"approx", "approx PROJECT [--tasks A[-B]]",
         "\"Расчет\" of the planar tasks A..B (task numbers; default: all tasks): approximate\n"
         "coordinates of every point that is not an initial point, written into the control\n"
         "catalogue, the tasks' status set, the result shown as a message. Exit 1 when the\n"
         "tasks have no usable measurements. Keep the result with -o FILE or --in-place.\n",
         {{"--tasks", true, ""}}, 1, 1, RunApproxCommand},
        {"insertion", "insertion PROJECT [--tasks A[-B]]",
         "\"Расчет вставки\" of the planar tasks A..B (default: all tasks): approximate\n"
         "coordinates of a network inserted between exactly two unoriented initial points,\n"
         "each task on its own. Exit 1 when a task has no usable measurements. Keep the\n"
         "result with -o FILE or --in-place.\n",
         {{"--tasks", true, ""}}, 1, 1, RunInsertionCommand},
    };
    return commands;
}
