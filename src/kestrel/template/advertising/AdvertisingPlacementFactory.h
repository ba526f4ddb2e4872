/*
 * Creates placements behind an interface, so that code holding an `IAdvertisingPlacementFactory`
 * need not know the concrete class or the services it takes. The placement comes back constructed
 * only: `InitTools` and then `Init` still have to be called.
 */
#pragma once

#include "engine/core/Container.h"
#include "kestrel/template/advertising/AdvertisingPlacement.h"

namespace Kestrel::Template::Advertising {

class IAdvertisingPlacementFactory {
public:
    virtual ~IAdvertisingPlacementFactory() = default;

    virtual std::shared_ptr<AdvertisingPlacement> CreatePlace(const AdvertisingConfigPlacement& config,
        const IAdvertisingUnitsStorage& unitsStorage,
        const AdvertisingSystemPlacementsSettings& systemPlacementsSettings) = 0;
};

/// The container supplies whatever else the placement's constructor asks for.
template <std::derived_from<AdvertisingPlacement> Placement>
class AdvertisingPlacementGenericFactory final : public IAdvertisingPlacementFactory {
public:
    explicit AdvertisingPlacementGenericFactory(Container& container) : m_Container(container) {}

    std::shared_ptr<AdvertisingPlacement> CreatePlace(const AdvertisingConfigPlacement& config,
        const IAdvertisingUnitsStorage& unitsStorage,
        const AdvertisingSystemPlacementsSettings& systemPlacementsSettings) override
    {
        // The constraint on `Placement` checks only the base class, so a derived class must itself
        // accept these three constructor arguments.
        return m_Container.Instantiate<Placement>(config, unitsStorage, systemPlacementsSettings);
    }

private:
    // Held by reference, so the container must outlive the factory.
    Container& m_Container;
};

using AdvertisingPlacementFactory = AdvertisingPlacementGenericFactory<AdvertisingPlacement>;

} // namespace Kestrel::Template::Advertising
