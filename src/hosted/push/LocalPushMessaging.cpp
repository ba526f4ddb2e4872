/*
 * Registers the installation once and raises TokenReceived with its token when the settings say
 * so; messages handed to Deliver are raised as MessageReceived only after registration.
 */
#include "hosted/push/LocalPushMessaging.h"

#include "engine/core/Random.h"
#include "engine/device/HostedFiles.h"

namespace Hosted::Push {
namespace {

constexpr auto SettingsFile = "push.json";

} // namespace

PushSettings PushSettings::Read()
{
    return HostedFiles::Read<PushSettings>(SettingsFile, "LocalPushMessaging");
}

void PushSettings::Write() const
{
    HostedFiles::Write(SettingsFile, *this);
}

void LocalPushMessaging::Register()
{
    // The exchange sets the flag and yields its old value, so a second call gives out no second
    // token.
    if (std::exchange(m_IsRegistered, true))
        return;
    PushSettings settings = PushSettings::Read();
    if (settings.Token.empty()) {
        Random random;
        for (int i = 0; i < 32; ++i)
            settings.Token += "0123456789abcdef"[random.Next(16)];
        // Stored before it is handed out, so that the next run finds this token and makes no
        // other.
        settings.Write();
    }
    GiveToken(settings);
}

Task<> LocalPushMessaging::GiveToken(PushSettings settings)
{
    using enum PushSettings::TokenDelivery;
    if (settings.Delivery == Never)
        co_return;
    co_await Wait::RealSeconds(settings.Delivery == Late ? settings.LateSeconds : 0);
    TokenReceived.SafeInvoke(settings.Token);
}

void LocalPushMessaging::Deliver(const std::string& message)
{
    if (m_IsRegistered)
        MessageReceived.SafeInvoke(message);
}

} // namespace Hosted::Push
