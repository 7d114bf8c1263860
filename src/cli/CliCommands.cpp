/*
 * Builds the static tables that describe the tav-cli commands. The first is a list of options
 * common to the commands. The second has one entry per command: its name, usage line, help text,
 * its own option specs, two counts, the function that runs it and, for some entries, a trailing
 * false. The option specs use the form ParseCliArguments checks words against, so a word missing
 * from them is rejected there as an unknown option. The entry functions are declared in
 * CliCommands.h; like RunAdjustCommand, each takes the run's CCliContext and returns one of the
 * kExit codes.
 */
#include "cli/CliCommands.h"

// Each spec gives the long name, whether it takes a value, then the alias; the repeatable flag
// stays false, so giving any of these twice makes ParseCliArguments fail with "given twice".
// --output is the only one with a short alias, so "-o FILE" and "--output FILE" both land under
// the key "--output" in m_Options, where SaveCliProject and JsonTargetRefusal look it up.
// --in-place is a bare flag, so "--in-place=x" is refused as taking no value.
std::vector<CCliOptionSpec> CommonCliOptions() {
    // A fresh vector is built from the braced list on every call. The four specs carry only their
    // long names, value flags and the one alias; nothing here checks them against the command
    // specs for clashes.
    return {
        {"--settings", true, ""},
        {"--answer", true, ""},
        {"--output", true, "-o"},
        {"--in-place", false, ""},
    };
}

// Returns one table shared by every caller. The vector is a function-local static, built on the
// first call (its initialisation is thread-safe since C++11) and kept until the program ends, so
// references into it stay valid. The entries keep the order written here; nothing sorts them or
// checks that their names differ.
const std::vector<CCliCommand>& CliCommands() {
    // The two counts after the option specs equal the number of positional words in each usage
    // line: 1,1 for "info PROJECT", and 2,2 for "convert PROJECT OUT.tvb", for "report", whose
    // kind word counts as one, and for "export-tpn", whose N belongs to --task. The entries with a
    // trailing false are exactly those whose help text offers no -o or --in-place; the others
    // leave that member at its default. In the table entry, --node is not repeatable, while its
    // ten actions are, so ParseCliArguments accepts each any number of times and keeps every use,
    // in order, in m_Sequence.
    static const std::vector<CCliCommand> commands = {
        {"info", "info PROJECT",
         "Prints the characteristics of the project: the lines \"Имя:\", \"Описание:\",\n"
         "\"Имя файла:\" (the full path) and \"Статистика:\" followed by the statistics text.\n",
         {}, 1, 1, RunInfoCommand, false},
        {"points", "points PROJECT [--design]",
         "Prints the control point catalogue (or, with --design, the design point catalogue)\n"
         "as CSV with the header line name,x,y,h,code,flags: one row per point sorted by name,\n"
         "numbers with full precision, flags as the flag word in decimal.\n",
         {{"--design", false, ""}}, 1, 1, RunPointsCommand, false},
        {"tree", "tree PROJECT",
         "Prints the project's outline as the tree shows it: one line per node, two blanks of\n"
         "indent per level, the node's key as 0x%08X (low byte the node kind, second byte the\n"
         "element's number, high 16 bits its task), two blanks, the node's text. The key names\n"
         "the node for the table command.\n",
         {}, 1, 1, RunTreeCommand, false},
        {"table", "table PROJECT --node KEY [ACTION]...",
         "Prints the table of the node KEY (as tav-cli tree prints it: 0x%08X, or decimal) as the\n"
         "grid shows it after the actions: a line of the shown column captions in display order\n"
         "(a sub-column as \"Group/Sub\"), then one line per row in display order, the cells\n"
         "separated by tabs, a check cell as \"[x]\" or \"[ ]\". The actions run in the order given,\n"
         "each as the window does it (rows and columns as they are shown when the action runs):\n"
         "  --select A[-B]          select the rows A..B (counted from 1); the current row is A\n"
         "  --edit ROW:COLUMN=TEXT  type TEXT into that cell and commit it (COLUMN as in the header)\n"
         "  --toggle ROW:COLUMN     toggle a check cell\n"
         "  --add | --insert ROW | --delete   add a row, insert one before ROW, delete the selection\n"
         "  --up ROW | --down ROW   move a row\n"
         "  --sort COLUMN | --unsort   a click on the header; \"Отменить сортировку\"\n"
         "A row stands for no record until a value is typed into it; a planar task's key shows\n"
         "its stations. A refusal prints its message box and the table stays as the refusal\n"
         "leaves it; a question (deleting or renaming a point that records name, a name typed in\n"
         "look-alike letters) prints its box and takes the answer --answer gives; a note of the\n"
         "status bar (\"Новый пункт «T44» добавлен в каталог\") prints as its text alone. Exit 1\n"
         "when any action was refused, 2 for a key that names no table. Keep the changed project\n"
         "with -o FILE or --in-place; rows without a point name, which the file cannot keep, are\n"
         "named and asked about first (--answer no: nothing is written, exit 1).\n",
         {{"--node", true, ""},
          {"--select", true, "", true},
          {"--edit", true, "", true},
          {"--toggle", true, "", true},
          {"--add", false, "", true},
          {"--insert", true, "", true},
          {"--delete", false, "", true},
          {"--up", true, "", true},
          {"--down", true, "", true},
          {"--sort", true, "", true},
          {"--unsort", false, "", true}},
         1, 1, RunTableCommand},
        {"convert", "convert PROJECT OUT.tvb",
         "Reads the project (a project file, or a legacy archive of any other extension with its\n"
         ".nvm side file) and writes it as a project file OUT.tvb (written safely: the previous\n"
         "OUT.tvb stays whole if writing fails; exit 3).\n",
         {}, 2, 2, RunConvertCommand, false},
        {"merge", "merge PROJECT OTHER.tvb [--groups LIST] [--replace yes|no|ask]",
         "\"Импорт\": adds the chosen groups of the project OTHER.tvb to PROJECT. Tasks, stations,\n"
         "base lines, routes, stake-out tasks and parcels are appended with new numbers; control\n"
         "and design points are added by name. A point PROJECT already has is replaced or kept:\n"
         "  --groups LIST          comma-separated: points,plan,heights,polar,perp,design,routes,\n"
         "                         stakeout,perp-stakeout,areas (default: all)\n"
         "  --replace yes|no|ask   replace every such point, keep every one, or ask \"ВНИМАНИЕ\"\n"
         "                         for each (answered as --answer says; default ask)\n"
         "An OTHER.tvb that cannot be read is an error (exit 2); a merge that adds or replaces\n"
         "nothing exits 1 and writes nothing. Keep the result with -o FILE or --in-place.\n",
         {{"--groups", true, ""}, {"--replace", true, ""}}, 2, 2, RunMergeCommand},
        {"import-tpn", "import-tpn PROJECT TASK.tpn",
         "\"Импорт из внешнего файла\": adds the planar task of the planar task file TASK.tpn\n"
         "(\".tpn\" is added to a name without extension) to PROJECT as a new task with the\n"
         "next task number, printed as \"Задача N\". Its computation status is cleared; every\n"
         "station, observed point and traverse point the catalogue lacks is added as an empty\n"
         "point, and points the catalogue has keep their coordinates. A file that cannot be\n"
         "read or is damaged is an error (exit 2) and changes nothing. Keep the result with\n"
         "-o FILE or --in-place.\n",
         {}, 2, 2, RunImportPlanTaskCommand},
        {"export-tpn", "export-tpn PROJECT --task N OUT.tpn",
         "Writes planar task N of PROJECT as a planar task file OUT.tpn (\".tpn\" is added to\n"
         "a name without extension), written safely: the previous OUT.tpn stays whole if\n"
         "writing fails. A task number the project does not have, a name with another\n"
         "extension and the project's own file are errors (exit 2).\n",
         {{"--task", true, ""}}, 2, 2, RunExportPlanTaskCommand, false},
        {"export-scheme", "export-scheme PROJECT OUT.pdf|OUT.svg|OUT.dxf",
         "Writes the scheme of the whole project as the window's \"Экспорт Схемы\" does, in the\n"
         "format the name's extension gives: PDF or SVG as the scheme's printed page (A4 with\n"
         "10 mm margins, turned to suit the scheme: the object's name and the scale 1:N on the\n"
         "title line, the scheme centred at that round scale), DXF as a drawing for CAD programs\n"
         "(metres, x east and y north; a layer per kind of record; points as POINT with their\n"
         "names as TEXT, lines as LINE, measured angles as ARC; texts in Windows-1251). Written\n"
         "safely: the previous file stays whole if writing fails (exit 3). Another extension and\n"
         "the project's own file are errors (exit 2).\n",
         {}, 2, 2, RunExportSchemeCommand, false},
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
        {"adjust",
         "adjust PROJECT [--tasks A[-B]] [--statements N] [--approx] [--iterate] [--alpha P] [--power P] "
         "[--confidence P] [--json FILE]",
         "\"Уравнивание\" of the planar tasks A..B (default: all tasks) by least squares: the\n"
         "adjusted coordinates written into the control catalogue, the unit weight error shown\n"
         "as a message, the statements printed. --statements N chooses them for this run\n"
         "(bits: 1 precision, 2 coordinates, 4 measurements, 8 the statistical analysis: error\n"
         "ellipses, redundancy numbers, standardized residuals and tests; default: the\n"
         "project's, 3; 15 for all four).\n"
         "  --approx    runs \"Расчет\" (as the approx command) on the same tasks first\n"
         "  --iterate   repeats the linearised step from the adjusted coordinates until the\n"
         "              largest correction is below 0.1 mm (at most 10 steps; the statements'\n"
         "              head tells how many ran); also on when the settings store's\n"
         "              \"Iterate Adjustment\" is 1\n"
         "For this run, in percent (more than 0, less than 100):\n"
         "  --alpha P        significance level of the tests (default: the project's, 5)\n"
         "  --power P        power of the residual test, for the minimal detectable bias (80)\n"
         "  --confidence P   confidence level of the error ellipses (95)\n"
         "--json FILE writes the statistical analysis as JSON (metres; angular values in\n"
         "seconds, the ellipse bearing theta in degrees from X towards Y), written safely;\n"
         "exit 3 when it cannot be written (the project is then not written either).\n"
         "Tasks whose approximate coordinates were not computed ask first (see --answer).\n"
         "Exit 1 when cancelled, when there is nothing to adjust, or when the network cannot\n"
         "be determined or does not converge (no JSON is written then). Keep the result with\n"
         "-o FILE or --in-place.\n",
         {{"--tasks", true, ""},
          {"--statements", true, ""},
          {"--approx", false, ""},
          {"--iterate", false, ""},
          {"--alpha", true, ""},
          {"--power", true, ""},
          {"--confidence", true, ""},
          {"--json", true, ""}},
         1, 1, RunAdjustCommand},
        {"blunders", "blunders PROJECT [--tasks A[-B]] [--recompute] [--progress-after SECONDS]",
         "\"Поиск ошибок\" in the planar tasks A..B (default: all tasks): every measurement that is\n"
         "not switched off is left out in turn, the network adjusted without it, and the unit\n"
         "weight error of every trial printed, then the trial that gave the smallest one.\n"
         "--recompute answers Yes to \"Выполнить предварительно расчет приближенных координат?\"\n"
         "(approximate coordinates computed anew in every trial); every other question follows\n"
         "--answer. Nothing is written: the project stays as it was. Exit 1 when a question\n"
         "was answered No.\n"
         "A search that runs longer than --progress-after seconds (default 1) shows how far it\n"
         "is on stderr: \"Поиск ошибок: 37%\", one line rewritten in place on a terminal, a line\n"
         "at every tenth otherwise.\n",
         {{"--tasks", true, ""}, {"--recompute", false, ""}, {"--progress-after", true, ""}}, 1, 1,
         RunBlundersCommand, false},
        {"heights-approx", "heights-approx PROJECT [--tasks A[-B]]",
         "\"Расчет\" of the height tasks A..B (task numbers; default: all tasks): approximate\n"
         "heights of the points of the levelling lines, found from the initial points and\n"
         "written into the control catalogue, the heights of the lines' inner points when every\n"
         "point was reached, the tasks' state set, the result shown as a message. Exit 1 when\n"
         "no height task is in the range. Keep the result with -o FILE or --in-place.\n",
         {{"--tasks", true, ""}}, 1, 1, RunHeightsApproxCommand},
        {"heights-adjust",
         "heights-adjust PROJECT [--tasks A[-B]] [--class 0|1|2|3] [--measure length|setups] "
         "[--statements N]",
         "\"Уравнивание\" of the height tasks A..B (default: all tasks) by least squares with\n"
         "the weights 1/(m^2 L): the adjusted heights written into the control catalogue, the\n"
         "misclosures distributed over the sections, the unit weight error shown as a message,\n"
         "the statements printed. For this run:\n"
         "  --class 0|1|2|3         network class: 0 II, 1 III, 2 IV, 3 technical (default 3)\n"
         "  --measure length|setups the second number of a section: its length in km or its\n"
         "                          number of set-ups (default length)\n"
         "  --statements N          bits: 1 the misclosure table, 2 the statement of lines\n"
         "                          (default 3)\n"
         "Tasks whose approximate heights were not computed ask first (see --answer). Exit 1\n"
         "when cancelled, when no height task is in the range, or when the network cannot be\n"
         "adjusted (the message says why). Keep the result with -o FILE or --in-place.\n",
         {{"--tasks", true, ""}, {"--class", true, ""}, {"--measure", true, ""}, {"--statements", true, ""}},
         1, 1, RunHeightsAdjustCommand},
        {"report", "report polar|perp|stakeout|perp-stakeout|route|parcel PROJECT [--records A[-B]]",
         "Prints the statement of each record of one kind, in collection order, after\n"
         "recomputing it: polar survey stations, perpendicular-method base lines, stake-out\n"
         "tasks, perpendicular stake-out tasks, routes or parcels. --records A[-B] chooses the\n"
         "records by number (default: all).\n",
         {{"--records", true, ""}}, 2, 2, RunReportCommand, false},
        {"stakeout", "stakeout PROJECT --points NAME[,NAME...] [--stations N]",
         "\"Вынос\" for the named design points: each is staked out from its N nearest control\n"
         "points (N from 1 to 100, default 2). Keep the result with -o FILE or --in-place.\n",
         {{"--points", true, ""}, {"--stations", true, ""}}, 1, 1, RunStakeOutCommand},
        {"route", "route PROJECT --points NAME[,NAME...]",
         "\"Трасса\": a new route through the named design points, in the order given. A name\n"
         "that is not a design point refuses the command (exit 2). Keep the result with -o FILE\n"
         "or --in-place.\n",
         {{"--points", true, ""}}, 1, 1, RunRouteCommand},
        {"export-survey", "export-survey PROJECT --station N [--points NAME,...]",
         "Exports the surveyed points of polar station N (all, or the named ones) into the\n"
         "control catalogue; a point that exists already is replaced only after a Yes (see\n"
         "--answer). Exit 1 when nothing was exported. Keep the result with -o FILE or\n"
         "--in-place.\n",
         {{"--station", true, ""}, {"--points", true, ""}}, 1, 1, RunExportSurveyCommand},
    };
    // The table is returned by const reference, so callers read the one static table, cannot
    // change it, and later calls never rebuild it.
    return commands;
}
