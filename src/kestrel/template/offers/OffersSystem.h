#pragma once

#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/template/liveops/tools/ILiveOpsTools.h"
#include "kestrel/template/offers/IOffersSystem.h"
#include "kestrel/template/offers/views/OfferViews.h"

#include <map>

namespace Kestrel::Template::Features::Offers {

/// The outcome of one offer popup.
struct OfferDisplayResult {
    std::string OfferId;
    bool PurchaseMade = false;
};

class OffersSystem final : public IOffersSystem,
                           public LiveOps::ConfigsAutoUpdate::ILiveOpsConfigsAutoUpdateListener,
                           public LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplayParticipantsProvider,
                           public LiveOps::Views::ILiveOpsViewsSystemParticipantsProvider,
                           public Platform::Reinitialization::IReinitializationParticipant,
                           public Owner {
public:
    OffersSystem(Logger logger, IOffersSystemSettings& systemSettings, IOffersService& offersService,
        LiveOps::Tools::ILiveOpsServiceTools& liveOpsServiceTools,
        LiveOps::Tools::ILiveOpsSystemTools& liveOpsSystemTools, Platform::PopupManager::IPopupManager& popupManager,
        Platform::Navigator::INavigator& navigator,
        Platform::Reinitialization::IReinitializationService& reinitializationService);
    ~OffersSystem() override;

    void Init() override;

    void ConfigsUpdated() override { PreloadResources(); }
    Task<> Reinitialize(Platform::Reinitialization::ReinitializationProgress) override;
    std::vector<std::shared_ptr<LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplayParticipant>> GetParticipants(
        const std::string& displayPlace) override;
    std::vector<LiveOps::Views::ILiveOpsViewsSystemParticipantBase*> GetParticipants() override;

    bool HasResourcesDownloaded(const IOfferData& offer) const;
    /// Nothing when the popup did not show, or when another offer popup was shown before it closed. It belongs to the
    /// screen given, by default the current one: it shows only there, and closes when the player leaves it.
    Task<std::optional<OfferDisplayResult>> DisplayOfferPopup(std::string graphics, std::string place,
        OfferDataPtr offer, Platform::Navigator::NavigateStatePtr screen = nullptr);
    /// Empty when it can't be made.
    Task<Ref<OfferView>> DisplayOfferView(std::string offerId, std::string graphics, SceneObject parent);

protected:
    void RegisterRequiredComponent(std::type_index type, std::function<void(const SceneObject&)> add) override;

private:
    void PreloadResources();
    void AddRequiredComponents(const SceneObject& root) const;
    Task<> CloseOnLeaving(Platform::PopupManager::PopupPtr popup, Platform::Navigator::NavigateStatePtr screen);

    Logger m_Logger;
    IOffersSystemSettings& m_SystemSettings;
    IOffersService& m_OffersService;
    IOffersServiceInternalRoutines& m_OffersServiceInternalRoutines;
    LiveOps::Tools::ILiveOpsServiceTools& m_LiveOpsServiceTools;
    LiveOps::Tools::ILiveOpsSystemTools& m_LiveOpsSystemTools;
    Platform::PopupManager::IPopupManager& m_PopupManager;
    Platform::Navigator::INavigator& m_Navigator;
    Platform::Reinitialization::IReinitializationService& m_ReinitializationService;
    std::int64_t m_DisplayRequestId = 0;
    std::vector<std::pair<std::type_index, std::function<void(const SceneObject&)>>> m_RequiredComponents;
    /// The views system holds its participants by pointer, so each running offer keeps one while it runs.
    std::map<const IOfferData*,
        std::pair<OfferDataPtr, std::unique_ptr<LiveOps::Views::ILiveOpsViewsSystemParticipant>>>
        m_ViewsParticipants;
    bool m_Initialized = false;
};

} // namespace Kestrel::Template::Features::Offers
