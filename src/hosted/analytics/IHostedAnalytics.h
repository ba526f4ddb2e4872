#pragma once

#include "engine/core/Core.h"

#include <variant>

namespace Hosted::Analytics {

struct Parameter {
    std::string Name;
    std::variant<std::string, double> Value;
};

enum class ConsentType { AnalyticsStorage, AdStorage, AdPersonalization, AdUserData };
enum class ConsentStatus { Granted, Denied };
using ConsentMap = std::vector<std::pair<ConsentType, ConsentStatus>>;

/// The hosted analytics service. It keeps what it is told to the limits of its own; the game's listener cuts events to
/// them first. A call that fails throws.
class IHostedAnalytics {
public:
    virtual ~IHostedAnalytics() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    /// Which kinds of collection the player allows.
    virtual void SetConsent(const ConsentMap& consent) = 0;
};

} // namespace Hosted::Analytics
