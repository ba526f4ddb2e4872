/*
 * Reads and writes the simulated server's state as one JSON file. Publishing loads the whole file,
 * changes one key and writes everything back, so the other values, the delay and the fault are
 * kept.
 */
#include "hosted/remoteconfig/RemoteConfigServer.h"

#include "engine/device/Files.h"

namespace Hosted::RemoteConfig {
namespace {

constexpr auto FileName = "remote-config.json";

} // namespace

RemoteConfigServer RemoteConfigServer::Load(const std::filesystem::path& hostedFolder)
{
    const auto text = Files::Read(hostedFolder / FileName);
    return text ? Deserialize<RemoteConfigServer>(*text) : RemoteConfigServer();
}

void RemoteConfigServer::Save(const std::filesystem::path& hostedFolder) const
{
    Files::Write(hostedFolder / FileName, ToJson(*this).Dump(true) + "\n");
}

void RemoteConfigServer::Publish(const std::filesystem::path& hostedFolder, const std::string& key, Json value)
{
    RemoteConfigServer server = Load(hostedFolder);
    // Adds the key when it is new and replaces its value otherwise.
    server.Values[key] = std::move(value);
    server.Save(hostedFolder);
}

} // namespace Hosted::RemoteConfig
