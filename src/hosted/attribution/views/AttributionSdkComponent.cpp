/*
 * Registers the component for QML and copies the scene's field values into one SdkConfig, which
 * later changes to the fields do not reach.
 */
#include "hosted/attribution/views/AttributionSdkComponent.h"

#include "engine/scene/Registration.h"

namespace Hosted::Attribution {

REGISTER_QML_TYPE(AttributionSdkComponent)

SdkConfig AttributionSdkComponent::Config() const
{
    // The initializers must keep the order of SdkConfig's members. AllowSuppressLogLevel is
    // derived, not set by the scene: Info gives false, Suppress gives true.
    return SdkConfig{.AppToken = m_AppToken,
        .Environment = m_Environment,
        .LogLevel = m_LogLevel,
        .AllowSuppressLogLevel = m_LogLevel == LogLevel::Suppress,
        .SendInBackground = m_SendInBackground,
        .LaunchDeferredDeeplink = m_LaunchDeferredDeeplink,
        .DefaultTracker = m_DefaultTracker,
        .CoppaCompliant = m_CoppaCompliant,
        .CostDataInAttribution = m_CostDataInAttribution,
        .PreinstallTracking = m_PreinstallTracking,
        .PreinstallFilePath = m_PreinstallFilePath,
        .AdServices = m_AdServices,
        .IdfaReading = m_IdfaReading,
        .LinkMe = m_LinkMe,
        .SkanAttribution = m_SkanAttribution};
}

} // namespace Hosted::Attribution
