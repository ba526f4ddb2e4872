/*
 * Holds the attribution settings record and the small chain that asks for tracking permission. A
 * requester passes both of its calls to an adapter, and the adapter decides the answer: both
 * adapters here finish the request at once and report a fixed status. The factory makes the
 * Android one, and since the requester keeps just a reference, whoever creates the two has to hold
 * on to the adapter.
 */
#pragma once

#include "hosted/attribution/IAttributionSdk.h"

namespace Kestrel::Platform::Adjust {

/// The settings asset "Configs/Adjust/AdjustInstallerSettings".
struct AdjustInstallerSettings {
    static constexpr auto AssetKey = "Configs/Adjust/AdjustInstallerSettings";

    std::string IosReleaseAppToken;
    std::string IosDebugAppToken;
    std::string AndroidReleaseAppToken;
    std::string AndroidDebugAppToken;
    Hosted::Attribution::Environment ReleaseEnvironment = Hosted::Attribution::Environment::Production;
    Hosted::Attribution::Environment DebugEnvironment = Hosted::Attribution::Environment::Sandbox;
    Hosted::Attribution::LogLevel LogLevel = Hosted::Attribution::LogLevel::Info;
    std::string DeepLinkIOSUrlIdentifier;
    std::vector<std::string> DeepLinkIOSUrlSchemes;
    std::vector<std::string> DeepLinkIOSUniversalLinksDomains;
    std::string DeepLinkAndroidCustomActivity;
    std::vector<std::string> DeepLinkAndroidUriSchemes;
    std::string IosUserTrackingDescription;

    RECORD(IosReleaseAppToken, IosDebugAppToken, AndroidReleaseAppToken, AndroidDebugAppToken,
        ByName("ReleaseEnvironment", ReleaseEnvironment), ByName("DebugEnvironment", DebugEnvironment),
        ByName("LogLevel", LogLevel), DeepLinkIOSUrlIdentifier, DeepLinkIOSUrlSchemes, DeepLinkIOSUniversalLinksDomains,
        DeepLinkAndroidCustomActivity, DeepLinkAndroidUriSchemes, IosUserTrackingDescription)
};

/// Asks for the permission to track, where the platform has one.
class IAdjustATTAdapter {
public:
    virtual ~IAdjustATTAdapter() = default;

    virtual Task<> RequestATT() = 0;
    virtual int GetATTStatus() = 0;
};

/// Android has no such prompt: the request ends at once, and the status keeps its first value.
class AdjustATTAdapter final : public IAdjustATTAdapter {
public:
    Task<> RequestATT() override { return {}; }
    int GetATTStatus() override { return m_Status; }

private:
    // The lowest int, so this status can't be mistaken for the -1 that EmptyAdjustATTAdapter
    // reports.
    int m_Status = std::numeric_limits<int>::min();
};

// Differs from AdjustATTAdapter in the status alone: a constant -1 with no field behind it.
class EmptyAdjustATTAdapter final : public IAdjustATTAdapter {
public:
    Task<> RequestATT() override { return {}; }
    int GetATTStatus() override { return -1; }
};

class AdjustAttAdapterFactory {
public:
    // A new adapter at each call, and no copy is kept here: it lives as long as the caller holds
    // the pointer.
    std::shared_ptr<IAdjustATTAdapter> Create() const { return std::make_shared<AdjustATTAdapter>(); }
};

class IAdjustATTRequester {
public:
    virtual ~IAdjustATTRequester() = default;

    virtual Task<> RequestATT() = 0;
    virtual int GetAttStatus() = 0;
};

class AdjustATTRequester final : public IAdjustATTRequester {
public:
    explicit AdjustATTRequester(IAdjustATTAdapter& adapter) : m_Adapter(adapter) {}

    Task<> RequestATT() override { return m_Adapter.RequestATT(); }
    int GetAttStatus() override { return m_Adapter.GetATTStatus(); }

private:
    // Not owned. The adapter must outlive this requester, so the caller has to keep the factory's
    // shared_ptr.
    IAdjustATTAdapter& m_Adapter;
};

} // namespace Kestrel::Platform::Adjust
