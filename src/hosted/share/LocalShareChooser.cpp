/*
 * Carries out a share without a phone: the settings may refuse it at once, otherwise the sheet
 * asks for a target, and the text goes to the clipboard or into a mail link. Refused and cancelled
 * shares return before the recorder, so the log holds shares with a target alone.
 */
#include "hosted/share/LocalShareChooser.h"

#include "engine/device/Clipboard.h"
#include "engine/device/HostedFiles.h"
#include "engine/device/JsonLinesRecorder.h"
#include "engine/device/LinkOpener.h"

namespace Hosted::Share {
namespace {

constexpr auto SettingsFile = "share.json";

} // namespace

ShareSettings ShareSettings::Read()
{
    return HostedFiles::Read<ShareSettings>(SettingsFile, "LocalShareChooser");
}

void ShareSettings::Write() const
{
    HostedFiles::Write(SettingsFile, *this);
}

Task<ShareResult> LocalShareChooser::Share(std::string title, std::string text)
{
    if (ShareSettings::Read().Refuse) {
        // A refusal also takes a frame, so the caller doesn't get it within its own call.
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
