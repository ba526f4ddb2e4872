/*
 * Keeps track of living spots and passes their moments on to listeners by name. Spots reach it
 * only as signals on the bus, so Init must run before the first spot is announced. OnSpotSignal
 * updates the list that GetSpot searches and raises the events that GetSpotEvent handed out.
 */
#include "kestrel/platform/spotsystem/SpotSystem.h"

#include <algorithm>

namespace Kestrel::Platform::SpotSystem {
void SpotEvent::Invoke(SpotEventType spotEventType, ISpot& spot) const
{
    switch (spotEventType) {
    case SpotEventType::Created: OnSpotAwake.SafeInvoke(spot); return;
    case SpotEventType::Started: OnSpotStart.SafeInvoke(spot); return;
    case SpotEventType::Destroyed: OnSpotDestroy.SafeInvoke(spot); return;
    }
    throw ArgumentOutOfRangeException("spotEventType");
}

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
        events = std::make_shared<SpotEvent>();
    return events;
}

Ref<ISpot> SpotSystem::GetSpot(const std::string& spotName) const
{
    // A reference may have gone empty, so it is tested before its name is read.
    const auto found =
        std::ranges::find_if(m_Spots, [&](const Ref<ISpot>& spot) { return spot && spot->Name() == spotName; });
    return found == m_Spots.end() ? nullptr : *found;
}

void SpotSystem::OnSpotSignal(const SpotSignalEvent& signal)
{
    ISpot& spot = *signal.Spot;
    m_Logger.Information("SpotSystem: {0} Spot: {1}", signal.SpotEventType, spot.Name());

    // Compares addresses, as several spots may share a name.
    const auto isThisSpot = [&spot](const Ref<ISpot>& known) { return known.Get() == &spot; };
    if (std::ranges::none_of(m_Spots, isThisSpot))
        m_Spots.push_back(signal.Spot);

    if (const auto listeners = m_SpotListeners.find(spot.Name()); listeners != m_SpotListeners.end())
        listeners->second->Invoke(signal.SpotEventType, spot);

    if (signal.SpotEventType == SpotEventType::Destroyed) {
        std::erase_if(m_Spots, isThisSpot);
        // Drops the listeners even if other spots of that name live on. Whoever still holds the
        // old SpotEvent hears nothing more and must call GetSpotEvent again.
        m_SpotListeners.erase(spot.Name());
    }
}

} // namespace Kestrel::Platform::SpotSystem
