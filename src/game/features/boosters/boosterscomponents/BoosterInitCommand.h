#pragma once

#include "game/features/boosters/boosterscomponents/BoosterStock.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::BoostersComponents {

/// The start-up steps that the boosters share.
class BoosterInitCommand : public BaseFeatureInitCommand {
protected:
    /// Loads the saved count, binds it for everybody, and gives the service a stock over it.
    template <class Service, class Model>
    void BindStock(BoosterNames names)
    {
        const auto model = Model::LoadModel();
        Bind<Model>().FromInstance(model);
        Bind<BoosterStock>().ToSelf(names, static_cast<IBoosterCount&>(*model)).template WhenInjectedInto<Service>();
    }

    /// Adds the console's row that shows the count and sets it.
    static void AddCountOption(IDebugService& debug, std::string label, IBoosterCount& count);
    static void AddCountOption(
        IDebugService& debug, std::string label, std::function<int()> read, std::function<void(int)> write);
};

} // namespace Features::BoostersComponents
