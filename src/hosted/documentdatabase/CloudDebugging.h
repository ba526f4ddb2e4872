#pragma once

#include "engine/device/Http.h"

/// What the drive and the debug console do to the cloud's stand-ins: show a state, set its flags, make them fail.
namespace Hosted::DocumentDatabase {

/// "SyncProgress/<state>" and its fields, then one line for each entry, long values cut short.
std::vector<std::string> DescribeState(const std::string& state);
/// The fields of the state's document: "F", "M" and the number of the last save; null when there is none.
Json StateFlags(const std::string& state);
/// "F" is true or false, "M" names a state; "clear" removes either. Throws `ArgumentException` for another flag.
void SetStateFlag(const std::string& state, const std::string& flag, const std::string& value);

enum class CloudStandIn { Database, Server };

Engine::Http::Fault FaultOf(CloudStandIn standIn);
void SetFault(CloudStandIn standIn, Engine::Http::Fault fault);
bool RefusesDeletingForcedReload();
void SetRefusesDeletingForcedReload(bool refuses);

} // namespace Hosted::DocumentDatabase
