#pragma once

#include "hosted/push/IPushMessaging.h"

namespace Hosted::Push {

/// How the stand-in answers: "push.json" in the hosted folder.
struct PushSettings {
    enum class TokenDelivery { AtOnce, Late, Never };

    TokenDelivery Delivery = TokenDelivery::AtOnce;
    double LateSeconds = 30;
    /// One for each installation, made at the first registration.
    std::string Token;

    RECORD(ByName("Delivery", Delivery), LateSeconds, Token)

    static PushSettings Read();
    void Write() const;
};

/// Hands out a token for this installation, at once, late or never, and delivers the console's messages.
class LocalPushMessaging final : public IPushMessaging, public Owner {
public:
    void Register() override;
    /// As a message from the service.
    void Deliver(const std::string& message);
    bool IsRegistered() const { return m_IsRegistered; }

private:
    Task<> GiveToken(PushSettings settings);

    bool m_IsRegistered = false;
};

} // namespace Hosted::Push
