#pragma once

#include "kestrel/template/liveops/timer/ILiveOpsTimerService.h"
#include "kestrel/template/offers/OffersRemoteConfigs.h"

namespace Kestrel::Template::Features::Offers {

/// One offer resolved from the remote values, before its products are chosen.
struct SingleOfferInternalConfigurationModel {
    std::string OfferId;
    OfferViewModel View;
    OfferSettingsModel Settings;
    OfferLaunchConditionsModel LaunchConditions;
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;
    bool DynamicDuration = false;
    bool DynamicAndRepeatable = false;
    std::int64_t PurchaseLimit = 0;
    bool CountAnyPurchase = false;
};

/// A running offer's whole configuration.
struct SingleOfferConfigurationModel : SingleOfferInternalConfigurationModel {
    std::string ProductsPlace;
};

struct SingleOfferInternalResourcesModel {
    std::vector<std::string> Resources;
    std::optional<std::vector<std::string>> SharedResources;
    bool DynamicDuration = false;
    /// The fixed window; 0 and 0 for a run with a duration, or without a window.
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;
};

/// One running offer, as the screens ask about it.
class IOfferData : public LiveOps::Timer::ILiveOpsTimerServiceObserved {
public:
    virtual const SingleOfferConfigurationModel& ConfigModel() const = 0;
    /// "Main" first when its popup opens there, then the further popups. Empty when none does.
    virtual std::vector<std::string> GetPopupsGraphicsToDisplayAtPlace(const std::string& place) const = 0;
    virtual int GetDisplayPriority(const std::string& graphics) const = 0;
    virtual int GetDisplayPosition(const std::string& graphics) const = 0;
    virtual std::int64_t GetDisplayCooldown(const std::string& graphics) const = 0;
    virtual std::optional<std::string> GetResourcePathForGraphics(const std::string& graphics) const = 0;

    std::string LiveOpsId() const override { return ConfigModel().OfferId; }
    std::int64_t EndTime() const override { return ConfigModel().EndTime; }
};

using OfferDataPtr = std::shared_ptr<IOfferData>;

class OfferData final : public IOfferData {
public:
    explicit OfferData(SingleOfferConfigurationModel configModel) : m_ConfigModel(std::move(configModel)) {}

    const SingleOfferConfigurationModel& ConfigModel() const override { return m_ConfigModel; }
    std::vector<std::string> GetPopupsGraphicsToDisplayAtPlace(const std::string& place) const override;
    int GetDisplayPriority(const std::string& graphics) const override
    {
        return m_ConfigModel.Settings.DisplayPriorityPerView.GetOr(graphics, 0);
    }
    int GetDisplayPosition(const std::string& graphics) const override
    {
        return m_ConfigModel.Settings.DisplayPositionPerView.GetOr(graphics, 0);
    }
    std::int64_t GetDisplayCooldown(const std::string& graphics) const override;
    std::optional<std::string> GetResourcePathForGraphics(const std::string& graphics) const override;

private:
    SingleOfferConfigurationModel m_ConfigModel;
};

} // namespace Kestrel::Template::Features::Offers
