/*
 * Gives drive scripts a view of the level editor's documents and control over its connection and
 * sign-in. Printing peeks at the stored rows without an account, while faults are set on the HTTP
 * addresses, so a fault doesn't hinder printing.
 */
#include "engine/device/Http.h"
#include "hosted/backend/BackendAuth.h"
#include "hosted/backend/EmailAccounts.h"
#include "hosted/documentdatabase/EditorDatabase.h"
#include "support/DriveCommands.h"

namespace Testing {
namespace {

using namespace Hosted::DocumentDatabase;

std::string Shown(const TextFields& fields)
{
    std::string text;
    // Sizes are in bytes: a value of 120 is shown whole, one of 121 is cut to 120 and gets the
    // ellipsis.
    for (const auto& [name, value] : fields)
        text += " " + name + "=" + (value.size() > 120 ? value.substr(0, 120) + "…" : value);
    return text;
}

// Tries the path both as a document and as a collection. "maps" prints only its children, "maps/a"
// only its own fields, and a path that is neither prints nothing.
void PrintEditorArea(GameDriver&, DriveArguments& arguments)
{
    const std::string path = arguments.Name();
    if (const auto document = PeekEditor(path))
        arguments.Print(path + Shown(*document));
    for (const auto& [id, fields] : PeekEditorCollection(path))
        arguments.Print("  " + id + Shown(fields));
}

void SetEditorFault(GameDriver&, DriveArguments& arguments)
{
    const std::string target = arguments.Word();
    // The fault is parsed before the target is checked, so when both are wrong the error names the
    // fault.
    const auto fault = TryParseEnum<Http::Fault>(arguments.Word());
    if (!fault)
        throw ArgumentException("The fault is None, Refuse, Stall or ServerError");
    if (target == "database")
        Http::SetFault(std::string(EditorAddress), *fault);
    else if (target == "accounts")
        Http::SetFault(std::string(Hosted::Backend::AccountsAddress), *fault);
    else
        throw ArgumentException("The target is database or accounts");
}

void IssueToken(GameDriver&, DriveArguments& arguments)
{
    const std::string email = arguments.Name();
    const auto account = Hosted::Backend::AccountOfEmail(email);
    if (!account)
        throw ArgumentException("No account " + email);
    // The token is issued for the account's user id; the email only finds the account.
    arguments.Print(Hosted::Backend::IssueCustomToken(account->UserId));
}

} // namespace

DRIVE_COMMAND(
    "editor-area", "PATH", "prints a document of the level editor's area and the documents below it", PrintEditorArea)
DRIVE_COMMAND("editor-fault", "database|accounts FAULT",
    "makes the level editor's database or accounts refuse, stall or fail", SetEditorFault)
DRIVE_COMMAND(
    "editor-token", "EMAIL", "issues a custom token that signs in as the account once, within a minute", IssueToken)

} // namespace Testing
