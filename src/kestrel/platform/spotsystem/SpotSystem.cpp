#include "kestrel/platform/spotsystem/SpotSystem.h"

#include <algorithm>

namespace Kestrel::Platform::SpotSystem {
namespace {

const Event<ISpot&>& EventFor(const ISpotEvent& events, SpotEventType type)
{
    switch (type) {
    case SpotEventType::Created: return events.OnSpotAwake;
    case SpotEventType::Started: return events.OnSpotStart;
    case SpotEventType::Destroyed: return events.OnSpotDestroy;
    }
    throw ArgumentOutOfRangeException("spotEventType");
}

} // namespace

SpotSystem::SpotSystem(SignalBus& signalBus, Logger logger) : m_SignalBus(signalBus), m_Logger(std::move(logger))
{
}

void SpotSystem::Init()
{
    m_SignalBus.DeclareSignal<SpotSignalEvent>();
    m_SignalBus.Subscribe<SpotSignalEvent>(this, &SpotSystem::OnSpotSignal);
}

std::shared_ptr<ISpotEvent> SpotSystem::GetSpotEvent(const std::string& spotName)
{
    auto& events = m_SpotListeners[spotName];
    if (!events)
        events = std::make_shared<ISpotEvent>();
    return events;
}

Ref<ISpot> SpotSystem::GetSpot(const std::string& spotName) const
{
    const auto found =
        std::ranges::find_if(m_Spots, [&](const Ref<ISpot>& spot) { return spot && spot->Name() == spotName; });
    return found == m_Spots.end() ? nullptr : *found;
}

void SpotSystem::OnSpotSignal(const SpotSignalEvent& signal)
{
    ISpot& spot = *signal.Spot;
    m_Logger.Information("SpotSystem: {0} Spot: {1}", signal.Type, spot.Name());

    const auto isThisSpot = [&spot](const Ref<ISpot>& known) { return known.Get() == &spot; };
    if (std::ranges::none_of(m_Spots, isThisSpot))
        m_Spots.push_back(signal.Spot);

    if (const auto listeners = m_SpotListeners.find(spot.Name()); listeners != m_SpotListeners.end())
        EventFor(*listeners->second, signal.Type).SafeInvoke(spot);

    if (signal.Type == SpotEventType::Destroyed) {
        std::erase_if(m_Spots, isThisSpot);
        m_SpotListeners.erase(spot.Name());
    }
}

} // namespace Kestrel::Platform::SpotSystem
