/*
 * Lets a drive script look at and disturb the cloud's document database: each command reads its
 * words in order, calls the debugging functions and prints the result or throws
 * `ArgumentException`.
 */
#include "hosted/documentdatabase/CloudDebugging.h"
#include "support/DriveCommands.h"

namespace Testing {
namespace {

using namespace Hosted::DocumentDatabase;

void PrintState(GameDriver&, DriveArguments& arguments)
{
    for (const std::string& line : DescribeState(arguments.Word()))
        arguments.Print(line);
}

void SetFlag(GameDriver&, DriveArguments& arguments)
{
    const std::string state = arguments.Word();
    const std::string flag = arguments.Word();
    SetStateFlag(state, flag, arguments.Name());
    // Prints the flags as read back after the change, not the value that was passed.
    arguments.Print("SyncProgress/" + state + " " + StateFlags(state).Dump());
}

void SetCloudFault(GameDriver&, DriveArguments& arguments)
{
    const std::string target = arguments.Word();
    const std::string fault = arguments.Word();
    // Handled before the fault is parsed, since "refuse|none" is its own pair of words. Any word
    // but "refuse" turns the refusal off.
    if (target == "delete-f")
        return SetRefusesDeletingForcedReload(fault == "refuse");
    const auto parsed = TryParseEnum<Http::Fault>(fault);
    if (!parsed)
        throw ArgumentException("The fault is None, Refuse, Stall or ServerError");
    // Must come before the choice below, which would take every unknown target for the server.
    if (target != "database" && target != "server")
        throw ArgumentException("The target is database, server or delete-f");
    SetFault(target == "database" ? CloudStandIn::Database : CloudStandIn::Server, *parsed);
}

} // namespace

DRIVE_COMMAND("cloud", "STATE", "prints a state's cloud document and entries", PrintState)
DRIVE_COMMAND("cloud-flag", "STATE F|M VALUE|clear", "sets or clears a state's forced reload or migration", SetFlag)
DRIVE_COMMAND("cloud-fault", "database|server FAULT, or delete-f refuse|none",
    "makes the cloud's stand-ins refuse, stall or fail, or the database refuse to delete \"F\"", SetCloudFault)

} // namespace Testing
