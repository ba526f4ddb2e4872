#pragma once

#include "engine/core/Core.h"

namespace Hosted::Consent {

enum class DebugGeography { Disabled, Eea, NotEea };

struct ConsentDebugSettings {
    DebugGeography Geography = DebugGeography::Disabled;
    std::vector<std::string> TestDeviceHashedIds;
};

struct ConsentRequestParameters {
    std::optional<ConsentDebugSettings> DebugSettings;
};

/// An error of the SDK: a code and a message.
struct ConsentError {
    int Code = 0;
    std::string Message;
};

enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };

using DoneCallback = std::function<void(const std::optional<ConsentError>&)>;

class IConsentForm {
public:
    virtual ~IConsentForm() = default;

    /// Calls back when the player has closed it.
    virtual void Show(DoneCallback dismissed) = 0;
};

/// The part of a consent-management SDK that the game uses. Its callbacks may come on any thread. The choices go
/// to the platform's preferences under the published IAB keys.
class IConsentSdk {
public:
    virtual ~IConsentSdk() = default;

    virtual void RequestConsentInfoUpdate(ConsentRequestParameters parameters, DoneCallback done) = 0;
    /// True once consent is not needed, or has been given.
    virtual bool CanRequestAds() = 0;
    virtual void Reset() = 0;
    virtual PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() = 0;
    /// With a form or an error, or with neither.
    virtual void LoadConsentForm(
        std::function<void(std::shared_ptr<IConsentForm>, const std::optional<ConsentError>&)> loaded) = 0;
    virtual void ShowPrivacyOptionsForm(DoneCallback dismissed) = 0;
};

/// The purposes that the form asks about, in their published order: the first is the one that storage needs.
inline constexpr int PurposeCount = 10;

/// What the player chose on the form.
struct ConsentChoice {
    std::vector<bool> Purposes = std::vector<bool>(PurposeCount, false);
};

/// Shows the SDK's form to the player: the whole question, or the privacy options alone, which start from what was
/// chosen before. None when the form could not be shown.
class IConsentFormPresenter {
public:
    virtual ~IConsentFormPresenter() = default;

    virtual Task<std::optional<ConsentChoice>> Present(bool isPrivacyOptions, ConsentChoice current) = 0;
};

} // namespace Hosted::Consent
