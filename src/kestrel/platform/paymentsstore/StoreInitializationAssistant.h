#pragma once

#include "hosted/store/IStore.h"

namespace Kestrel::Platform::PaymentsStore::Internal {

/// Nudges a store that has not started, until it has.
class IStoreInitializationAssistant {
public:
    virtual ~IStoreInitializationAssistant() = default;

    virtual void Init(Logger logger, float maxAssistanceDelaySeconds) = 0;
    /// Starts the loop of delayed nudges, unless it runs.
    virtual void ScheduleAssistance() = 0;
    /// For good.
    virtual void StopAssistance() = 0;
    /// True when the store was nudged.
    virtual bool AssistNow() = 0;
};

class EmptyStoreInitializationAssistant final : public IStoreInitializationAssistant {
public:
    void Init(Logger, float) override {}
    void ScheduleAssistance() override {}
    void StopAssistance() override {}
    bool AssistNow() override { return false; }
};

/// Tells the store that the game is not paused, after 1, 2, 4… seconds up to the maximum.
class GoogleStoreInitializationAssistant final : public IStoreInitializationAssistant, public Owner {
public:
    /// A positive value replaces every delay.
    float OverrideDelayTime = -1;

    explicit GoogleStoreInitializationAssistant(Hosted::Store::IGooglePlayExtensions& store) : m_Store(store) {}

    void Init(Logger logger, float maxAssistanceDelaySeconds) override;
    void ScheduleAssistance() override;
    void StopAssistance() override;
    bool AssistNow() override;

private:
    Task<> AssistRepeatedly(CancellationToken token);
    void CancelDelayedStep();
    bool AssistInternal();

    Hosted::Store::IGooglePlayExtensions& m_Store;
    Logger m_Logger;
    float m_MaxAssistanceDelaySeconds = 10;
    CancellationTokenSource m_Cancellation;
    int m_Attempt = 0;
    bool m_IsWaiting = false;
    bool m_Stopped = false;
};

namespace StoreInitializationAssistantFactory {
std::unique_ptr<IStoreInitializationAssistant> CreateAssistant(Hosted::Store::IStore& store);
} // namespace StoreInitializationAssistantFactory

} // namespace Kestrel::Platform::PaymentsStore::Internal
