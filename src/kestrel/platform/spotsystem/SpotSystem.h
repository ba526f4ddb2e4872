#pragma once

#include "engine/core/SignalBus.h"
#include "engine/scene/SceneObject.h"
#include "kestrel/platform/spotsystem/ISpotSystem.h"

#include <map>

namespace Kestrel::Platform::SpotSystem {

namespace SpotSystemConstants {

enum class SpotEventType { Created, Started, Destroyed };

} // namespace SpotSystemConstants

using SpotSystemConstants::SpotEventType;

/// How a spot announces itself.
struct SpotSignalEvent {
    Ref<ISpot> Spot;
    SpotSystem::SpotEventType SpotEventType = SpotEventType::Created;
};

/// The moments of the spots of one name, raised by type.
struct SpotEvent : ISpotEvent {
    void Invoke(SpotEventType spotEventType, ISpot& spot) const;
};

class SpotSystem : public ISpotSystem, public Owner {
public:
    SpotSystem(SignalBus& signalBus, Logger logger);

    void Init() override;
    std::shared_ptr<ISpotEvent> GetSpotEvent(const std::string& spotName) override;
    Ref<ISpot> GetSpot(const std::string& spotName) const override;

private:
    void OnSpotSignal(const SpotSignalEvent& signal);

    SignalBus& m_SignalBus;
    Logger m_Logger;
    std::map<std::string, std::shared_ptr<SpotEvent>> m_SpotListeners;
    /// In the order of their first announcement.
    std::vector<Ref<ISpot>> m_Spots;
};

} // namespace Kestrel::Platform::SpotSystem
