/*
 * Lets debugging tools look into and change the stored sync documents, and make the cloud's
 * addresses fail. States are read and written through Peek and Poke, past the HTTP requests, so a
 * simulated fault does not hinder them. The refusal to delete a field lies in the database's
 * settings file.
 */
#include "hosted/documentdatabase/CloudDebugging.h"

#include "hosted/documentdatabase/DocumentDatabase.h"
#include "hosted/userstateserver/UserStateServerProtocol.h"

namespace Hosted::DocumentDatabase {
namespace {

constexpr std::size_t ShownValueLength = 200;
constexpr std::string_view ForcedReload = "F";

std::string DocumentOf(const std::string& state)
{
    return "SyncProgress/" + state;
}

std::vector<std::string> AddressesOf(CloudStandIn standIn)
{
    // The server has two addresses, the database one.
    if (standIn == CloudStandIn::Database)
        return {std::string(Address)};
    return {std::string(UserStateServer::ProductionAddress), std::string(UserStateServer::DevelopmentAddress)};
}

} // namespace

std::vector<std::string> DescribeState(const std::string& state)
{
    const auto document = Peek(DocumentOf(state));
    std::vector<std::string> lines{DocumentOf(state) + " " + (document ? document->Dump() : "none")};
    for (const auto& [id, fields] : PeekCollection(DocumentOf(state) + "/State")) {
        Json shown = fields;
        // Only the copy for display is cut, to 200 bytes and an ellipsis.
        if (const Json* data = fields.Find("D"); data && data->IsString() && data->AsString().size() > ShownValueLength)
            shown["D"] = data->AsString().substr(0, ShownValueLength) + "…";
        lines.push_back("  " + id + " " + shown.Dump());
    }
    return lines;
}

Json StateFlags(const std::string& state)
{
    return Peek(DocumentOf(state)).value_or(Json());
}

void SetStateFlag(const std::string& state, const std::string& flag, const std::string& value)
{
    if (flag != "F" && flag != "M")
        throw ArgumentException("The flag is F or M");
    if (state.empty())
        throw ArgumentException("The state is empty");
    // A null field makes Poke remove the flag. For "F", "true" gives true and other text but
    // "clear" gives false; for "M" the text itself is stored.
    Json field = value == "clear" ? Json() : flag == "F" ? Json(value == "true") : Json(value);
    Poke(DocumentOf(state), Json::Object({{flag, std::move(field)}}));
}

Engine::Http::Fault FaultOf(CloudStandIn standIn)
{
    // The first address speaks for the rest, since SetFault gives them all the same fault.
    return Engine::Http::FaultOf(AddressesOf(standIn).front());
}

void SetFault(CloudStandIn standIn, Engine::Http::Fault fault)
{
    for (const std::string& address : AddressesOf(standIn))
        Engine::Http::SetFault(address, fault);
}

bool RefusesDeletingForcedReload()
{
    return std::ranges::count(DocumentDatabaseSettings::Read().RefuseDeletingFields, ForcedReload) > 0;
}

void SetRefusesDeletingForcedReload(bool refuses)
{
    DocumentDatabaseSettings settings = DocumentDatabaseSettings::Read();
    // Removed first in either case, so that switching it on twice leaves a single entry.
    std::erase(settings.RefuseDeletingFields, ForcedReload);
    if (refuses)
        settings.RefuseDeletingFields.emplace_back(ForcedReload);
    settings.Write();
}

} // namespace Hosted::DocumentDatabase
