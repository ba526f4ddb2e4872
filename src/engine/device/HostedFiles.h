#pragma once

#include "engine/core/Log.h"
#include "engine/core/Record.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"

/// What a stand-in keeps, or is told, in a JSON file of the hosted folder.
namespace Engine::HostedFiles {

/// The record's defaults when the file is absent, and when it is damaged, which is logged on the channel.
template <class T>
T Read(std::string_view name, std::string_view channel)
{
    try {
        return Deserialize<T>(Files::Read(DataFolder::Hosted() / name).value_or("{}"));
    } catch (const JsonException& error) {
        LoggerCreator::ForChannel(std::string(channel)).Warning("Ignoring the damaged {0}: {1}", name, error);
        return {};
    }
}

/// What the outside service would keep on its side: it needs no waiting for the disk.
template <class T>
void Write(std::string_view name, const T& value)
{
    Files::WriteWithoutWaiting(DataFolder::Hosted() / name, ToJson(value).Dump(true));
}

} // namespace Engine::HostedFiles
