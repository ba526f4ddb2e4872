#pragma once

#include "kestrel/platform/socialauthentication/SocialAuthenticationTypes.h"

namespace Kestrel::Platform::SocialAuthentication {

/// Holds the networks' configuration records; each network reads its own while it starts.
class ISocialAuthenticationConfigsService {
public:
    virtual ~ISocialAuthenticationConfigsService() = default;

    /// None is allowed.
    virtual void Init(std::optional<std::vector<SocialAuthenticationConfigPtr>> configs) = 0;
    virtual const std::vector<SocialAuthenticationConfigPtr>& Configs() const = 0;

    /// The first record of that type, or null.
    template <class T>
    std::shared_ptr<const T> GetConfig() const
    {
        for (const SocialAuthenticationConfigPtr& config : Configs()) {
            if (auto typed = std::dynamic_pointer_cast<const T>(config))
                return typed;
        }
        return nullptr;
    }
};

class SocialAuthenticationConfigsService final : public ISocialAuthenticationConfigsService {
public:
    void Init(std::optional<std::vector<SocialAuthenticationConfigPtr>> configs) override
    {
        m_Configs = std::move(configs).value_or(std::vector<SocialAuthenticationConfigPtr>{});
    }
    const std::vector<SocialAuthenticationConfigPtr>& Configs() const override { return m_Configs; }

private:
    std::vector<SocialAuthenticationConfigPtr> m_Configs;
};

} // namespace Kestrel::Platform::SocialAuthentication
