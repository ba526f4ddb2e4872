#include "engine/device/Http.h"
#include "hosted/documentdatabase/DocumentDatabase.h"
#include "hosted/userstateserver/UserStateServerProtocol.h"
#include "support/DriveCommands.h"

namespace Testing {
namespace {

using namespace Hosted::DocumentDatabase;

void PrintState(GameDriver&, DriveArguments& arguments)
{
    const std::string state = arguments.Word();
    const auto document = Peek("SyncProgress/" + state);
    arguments.Print("SyncProgress/" + state + " " + (document ? document->Dump() : "none"));
    for (const auto& [id, fields] : PeekCollection("SyncProgress/" + state + "/State")) {
        Json shown = fields;
        if (const Json* data = fields.Find("D"); data && data->IsString() && data->AsString().size() > 200)
            shown["D"] = data->AsString().substr(0, 200) + "…";
        arguments.Print("  " + id + " " + shown.Dump());
    }
}

void SetFlag(GameDriver&, DriveArguments& arguments)
{
    const std::string state = arguments.Word();
    const std::string flag = arguments.Word();
    const std::string value = arguments.Name();
    if (flag != "F" && flag != "M")
        throw ArgumentException("The flag is F or M");
    Json field = value == "clear" ? Json() : flag == "F" ? Json(value == "true") : Json(value);
    Poke("SyncProgress/" + state, Json::Object({{flag, std::move(field)}}));
    arguments.Print("SyncProgress/" + state + " " + Peek("SyncProgress/" + state).value_or(Json()).Dump());
}

void SetCloudFault(GameDriver&, DriveArguments& arguments)
{
    const std::string target = arguments.Word();
    const std::string fault = arguments.Word();
    if (target == "delete-f") {
        DocumentDatabaseSettings settings;
        if (fault == "refuse")
            settings.RefuseDeletingFields = {"F"};
        settings.Write();
        return;
    }
    const auto parsed = TryParseEnum<Http::Fault>(fault);
    if (!parsed)
        throw ArgumentException("The fault is None, Refuse, Stall or ServerError");
    if (target == "database")
        Http::SetFault(std::string(Address), *parsed);
    else if (target == "server")
        for (const auto address :
            {Hosted::UserStateServer::ProductionAddress, Hosted::UserStateServer::DevelopmentAddress})
            Http::SetFault(std::string(address), *parsed);
    else
        throw ArgumentException("The target is database, server or delete-f");
}

} // namespace

DRIVE_COMMAND("cloud", "STATE", "prints a state's cloud document and entries", PrintState)
DRIVE_COMMAND("cloud-flag", "STATE F|M VALUE|clear", "sets or clears a state's forced reload or migration", SetFlag)
DRIVE_COMMAND("cloud-fault", "database|server FAULT, or delete-f refuse|none",
    "makes the cloud's stand-ins refuse, stall or fail, or the database refuse to delete \"F\"", SetCloudFault)

} // namespace Testing
