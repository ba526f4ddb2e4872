#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Platform::SocialAuthentication {

enum class SocialAuthenticationActionStatus { Successful = 0, Canceled = 1, Failed = 2 };

/// `True` comes first: 0 means signed in. Compare with the names, never with a truth value.
enum class SocialAuthenticationBoolean { True = 0, False = 1, Undefined = 2 };

namespace SocialAuthenticationConstants::ErrorMessages {
inline constexpr auto Unknown = "Unknown network";
inline constexpr auto NotInitialized = "Network not initialized";
} // namespace SocialAuthenticationConstants::ErrorMessages

/// What a network reports for one sign-in.
struct SocialAuthenticationNetworkSignInResult {
    SocialAuthenticationActionStatus Status = SocialAuthenticationActionStatus::Failed;
    /// Empty when there is none.
    std::string ErrorMessage;

    static SocialAuthenticationNetworkSignInResult Successful()
    {
        return {SocialAuthenticationActionStatus::Successful, {}};
    }
    static SocialAuthenticationNetworkSignInResult Canceled()
    {
        return {SocialAuthenticationActionStatus::Canceled, {}};
    }
    static SocialAuthenticationNetworkSignInResult Failed(std::string message)
    {
        return {SocialAuthenticationActionStatus::Failed, std::move(message)};
    }
};

/// What the service hands back and announces.
struct SocialAuthenticationSignInResult {
    std::string Network;
    SocialAuthenticationNetworkSignInResult NetworkResult;
};

/// The signed-in user as a network knows it. Each member may be missing.
struct SocialAuthenticationUserInfo {
    std::optional<std::string> UserId;
    std::optional<std::string> Name;
    std::optional<std::string> Email;

    RECORD(UserId, Name, Email)
};

/// Network-specific sign-in data. No network defines any yet.
class SocialAuthenticationSignInInformation {
public:
    virtual ~SocialAuthenticationSignInInformation() = default;
    virtual Json ToJson() const { return Json::Object(); }

    /// This information as a network's own record, or null when it is not one.
    template <class T>
    const T* Cast() const
    {
        return dynamic_cast<const T*>(this);
    }
};

struct SocialAuthenticationSettings {
    /// Lets networks that allow it start side by side.
    bool ParallelInit = false;
};

/// One network's configuration record.
class ISocialAuthenticationConfig {
public:
    virtual ~ISocialAuthenticationConfig() = default;
};

using SocialAuthenticationConfigPtr = std::shared_ptr<const ISocialAuthenticationConfig>;

} // namespace Kestrel::Platform::SocialAuthentication
