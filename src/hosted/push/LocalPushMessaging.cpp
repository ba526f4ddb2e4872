#include "hosted/push/LocalPushMessaging.h"

#include "engine/core/Random.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"

namespace Hosted::Push {
namespace {

constexpr auto SettingsFile = "push.json";

} // namespace

PushSettings PushSettings::Read()
{
    try {
        return Deserialize<PushSettings>(Files::Read(DataFolder::Hosted() / SettingsFile).value_or("{}"));
    } catch (const JsonException& error) {
        LoggerCreator::ForChannel("LocalPushMessaging").Warning("Ignoring the damaged {0}: {1}", SettingsFile, error);
        return {};
    }
}

void PushSettings::Write() const
{
    Files::Write(DataFolder::Hosted() / SettingsFile, ToJson(*this).Dump(true));
}

void LocalPushMessaging::Register()
{
    if (std::exchange(m_IsRegistered, true))
        return;
    PushSettings settings = PushSettings::Read();
    if (settings.Token.empty()) {
        Random random;
        for (int i = 0; i < 32; ++i)
            settings.Token += "0123456789abcdef"[random.Next(16)];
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
