#include "hosted/share/LocalShareChooser.h"

#include "engine/device/Clipboard.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/device/JsonLinesRecorder.h"
#include "engine/device/LinkOpener.h"

namespace Hosted::Share {
namespace {

constexpr auto SettingsFile = "share.json";

} // namespace

ShareSettings ShareSettings::Read()
{
    try {
        return Deserialize<ShareSettings>(Files::Read(DataFolder::Hosted() / SettingsFile).value_or("{}"));
    } catch (const JsonException& error) {
        LoggerCreator::ForChannel("LocalShareChooser").Warning("Ignoring the damaged {0}: {1}", SettingsFile, error);
        return {};
    }
}

void ShareSettings::Write() const
{
    Files::Write(DataFolder::Hosted() / SettingsFile, ToJson(*this).Dump(true));
}

Task<ShareResult> LocalShareChooser::Share(std::string title, std::string text)
{
    if (ShareSettings::Read().Refuse) {
        co_await Wait::Frames(1);
        co_return ShareResult::Refused;
    }
    const std::optional<ShareTarget> target = co_await m_Sheet.Choose(title, text);
    if (!target)
        co_return ShareResult::Cancelled;
    if (*target == ShareTarget::Copy)
        Clipboard::Current().SetText(text);
    else
        LinkOpener::Current().Open("mailto:?body=" + EscapeUrl(text));
    JsonLinesRecorder("shares.jsonl").Record(Json::Object({{"target", EnumName(*target)}, {"text", text}}));
    co_return ShareResult::Shared;
}

} // namespace Hosted::Share
