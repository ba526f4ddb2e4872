/*
 * Loads and saves the simulated sign-in's settings as JSON in the hosted folder.
 */
#include "hosted/signin/SignInSettings.h"

#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"

namespace Hosted::SignIn {
namespace {

constexpr auto SettingsFile = "sign-in.json";

} // namespace

SignInSettings SignInSettings::Read()
{
    // A missing file is read as an empty object; damaged JSON is logged and gives the defaults, so
    // neither stops a sign-in.
    try {
        return Deserialize<SignInSettings>(Files::Read(DataFolder::Hosted() / SettingsFile).value_or("{}"));
    } catch (const JsonException& error) {
        LoggerCreator::ForChannel("LocalSignIn").Warning("Ignoring the damaged {0}: {1}", SettingsFile, error);
        return {};
    }
}

void SignInSettings::Write() const
{
    Files::Write(DataFolder::Hosted() / SettingsFile, ToJson(*this).Dump(true));
}

} // namespace Hosted::SignIn
