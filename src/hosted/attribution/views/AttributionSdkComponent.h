#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "hosted/attribution/IAttributionSdk.h"

namespace Hosted::Attribution {

/// The SDK's own part of the scene: what a scene sets for it. Started by hand, it only holds the settings; started by
/// itself, it would start the SDK as it is enabled, which this game never lets it do.
class AttributionSdkComponent : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(std::string, appToken, m_AppToken)
    OPTIONAL_FIELD(Attribution::Environment, environment, m_Environment, Environment::Sandbox)
    OPTIONAL_FIELD(Attribution::LogLevel, logLevel, m_LogLevel, LogLevel::Info)
    OPTIONAL_FIELD(bool, startManually, m_StartManually, false)
    OPTIONAL_FIELD(bool, sendInBackground, m_SendInBackground, false)
    OPTIONAL_FIELD(bool, launchDeferredDeeplink, m_LaunchDeferredDeeplink, true)
    OPTIONAL_FIELD(std::string, defaultTracker, m_DefaultTracker)
    OPTIONAL_FIELD(bool, coppaCompliant, m_CoppaCompliant, false)
    OPTIONAL_FIELD(bool, costDataInAttribution, m_CostDataInAttribution, false)
    OPTIONAL_FIELD(bool, preinstallTracking, m_PreinstallTracking, false)
    OPTIONAL_FIELD(std::string, preinstallFilePath, m_PreinstallFilePath)
    OPTIONAL_FIELD(bool, adServices, m_AdServices, true)
    OPTIONAL_FIELD(bool, idfaReading, m_IdfaReading, true)
    OPTIONAL_FIELD(bool, linkMe, m_LinkMe, false)
    OPTIONAL_FIELD(bool, skanAttribution, m_SkanAttribution, true)

public:
    void Configure(std::string appToken, Attribution::Environment environment, Attribution::LogLevel logLevel)
    {
        m_AppToken = std::move(appToken);
        m_Environment = environment;
        m_LogLevel = logLevel;
    }
    void SetStartManually(bool startManually) { m_StartManually = startManually; }
    bool StartsManually() const { return m_StartManually; }

    /// The start configuration, as the scene and `Configure` set it.
    SdkConfig Config() const;
};

} // namespace Hosted::Attribution
