#pragma once

#include "engine/core/Core.h"

#include <variant>

namespace Hosted::Analytics {

struct Parameter {
    std::string Name;
    std::variant<std::string, double> Value;
};

/// The hosted analytics service itself, for events that go past the game's analytics manager.
class IHostedAnalytics {
public:
    virtual ~IHostedAnalytics() = default;

    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

class EmptyHostedAnalytics final : public IHostedAnalytics {
public:
    void LogEvent(const std::string&, const std::vector<Parameter>&) override {}
};

} // namespace Hosted::Analytics
