/*
 * Hands the parsed options to the one command whose name equals options.command, and passes its
 * text, or any CliError it throws, straight on to the caller. The match is exact, case included.
 */
#include "cli/Commands.h"

std::string runCommand(const CliOptions &options)
{
    if (options.command == "show")
        return showCommand(options);
    if (options.command == "results")
        return resultsCommand(options);
    if (options.command == "schedule")
        return scheduleCommand(options);
    if (options.command == "whatif")
        return whatIfCommand(options);
    if (options.command == "add")
        return addCommand(options);
    if (options.command == "remove")
        return removeCommand(options);
    if (options.command == "copy")
        return copyCommand(options);
    if (options.command == "terms")
        return termsCommand(options);
    if (options.command == "changes")
        return changesCommand(options);
    if (options.command == "calendar")
        return calendarCommand(options);
    if (options.command == "curve")
        return curveCommand(options);
    if (options.command == "report")
        return reportCommand(options);
    // Reached for an empty name too; kExitUsage sets this apart from a file or plan that cannot be
    // used.
    throw CliError("Unknown command \"" + options.command + "\"", kExitUsage);
}
