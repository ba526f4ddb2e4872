/*
 * Announces a spot's lifecycle on the signal bus that Construct receives, so Construct must run
 * before the first announcement.
 */
#include "kestrel/platform/spotsystem/views/Spot.h"

namespace Kestrel::Platform::SpotSystem {

REGISTER_QML_TYPE(Spot)

void Spot::Construct(SignalBus& signalBus, std::string* spotName)
{
    m_SignalBus = &signalBus;
    if (spotName && !spotName->empty())
        m_SpotName = *spotName;
}

void Spot::Announce(SpotEventType type)
{
    m_SignalBus->Fire(SpotSignalEvent{this, type});
}

} // namespace Kestrel::Platform::SpotSystem
