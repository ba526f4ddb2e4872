#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::Features::Support {

struct SupportConfig {
    /// The setting SUPPORT_EMAIL, unless another address is given.
    std::string EmailRecipient = DefaultRecipient();
    /// Empty: the text "supportMailBody", in the game's language when the mail is written.
    std::string EmailBody;

    static std::string DefaultRecipient();
};

class ISupportSystem {
public:
    virtual ~ISupportSystem() = default;

    /// Optional: without it the default configuration is used.
    virtual void Init(SupportConfig config) = 0;

    /// Opens the device's mail application with a message to support.
    virtual void OpenSupport() = 0;
};

} // namespace Kestrel::Template::Features::Support
