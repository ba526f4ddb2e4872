#pragma once

#include "engine/scene/Component.h"
#include "kestrel/platform/spotsystem/SpotSystem.h"

namespace Kestrel::Platform::SpotSystem {

/// Makes its object a named anchor: `Item { Spot { spotName: "Coins" } }`.
class Spot : public Component, public ISpot {
    Q_OBJECT
    OPTIONAL_FIELD(std::string, spotName, m_SpotName, {})

public:
    /// A name that the spot's container gives, unless it is empty, replaces the template's.
    void Construct(SignalBus& signalBus, std::string* spotName);

    const std::string& Name() const override { return m_SpotName; }
    SceneObject Transform() const override { return Object(); }

private:
    void OnCreate() override { Announce(SpotEventType::Created); }
    void OnStart() override { Announce(SpotEventType::Started); }
    void OnDestroy() override { Announce(SpotEventType::Destroyed); }
    void Announce(SpotEventType type);

    SignalBus* m_SignalBus = nullptr;
};

} // namespace Kestrel::Platform::SpotSystem
