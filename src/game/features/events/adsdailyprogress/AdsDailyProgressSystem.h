/*
 * Declares the screen side of the event, which sits between the event service and the live
 * operations systems. One object takes part in two of them, the views system for the lobby icon
 * and the automatic display system for the popup. It holds just references and a logger, so its
 * answers follow the service and the resource download at the moment of the call.
 */
#pragma once

#include "game/features/events/adsdailyprogress/IAdsDailyProgressService.h"
#include "game/features/events/adsdailyprogress/IAdsDailyProgressSystem.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/liveops/tools/ILiveOpsTools.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::AdsDailyProgress {

class AdsDailyProgressSystem final
    : public IAdsDailyProgressSystem,
      public Kestrel::Template::Features::LiveOps::Views::ILiveOpsViewsSystemSimpleParticipant,
      public Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySimpleParticipant,
      public Owner {
public:
    AdsDailyProgressSystem(IAdsDailyProgressService& service,
        Kestrel::Template::Features::LiveOps::Tools::ILiveOpsServiceTools& services,
        Kestrel::Template::Features::LiveOps::Tools::ILiveOpsSystemTools& systems,
        Kestrel::Platform::PopupManager::IPopupManager& popups, Kestrel::Platform::Navigator::INavigator& navigator,
        IRewardsSystem& rewards, Logger logger);

    // Hands out this object by reference, so it must stay at its address while the two systems use
    // it.
    void Init() override;

    std::string LiveOpsId() const override;

    bool CanDisplayView(const std::string& graphics) const override;
    int GetViewPosition(const std::string& graphics) const override;
    int GetViewPriority(const std::string& graphics) const override;
    Task<Ref<Kestrel::Template::Features::LiveOps::Views::ILiveOpsView>> DisplayView(
        std::string graphics, SceneObject parent) override;
    // Stricter than the lobby icon's check: also false once all chests are claimed, and for a
    // window that has no chests.
    bool CanDisplayMainPopup() const override;
    Task<> DisplayMainPopup(std::string place) override;

    int DisplayPriority() const override { return m_Service.DisplayPriority(); }
    std::int64_t DisplayCooldown() const override { return m_Service.DisplayCooldown(); }
    bool HasResourcesDownloaded() const override;
    // Needs CanDisplayMainPopup to hold and displayPlace to be among the configured places; an
    // empty list turns automatic opening off.
    bool CanBeDisplayed(const std::string& displayPlace) const override;
    Task<Kestrel::Template::Features::LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayResult> Display(
        std::string displayPlace) override;

private:
    // The references are not owned, so the objects behind them must outlive this one.
    IAdsDailyProgressService& m_Service;
    Kestrel::Template::Features::LiveOps::Tools::ILiveOpsServiceTools& m_Services;
    Kestrel::Template::Features::LiveOps::Tools::ILiveOpsSystemTools& m_Systems;
    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
    Kestrel::Platform::Navigator::INavigator& m_Navigator;
    IRewardsSystem& m_Rewards;
    Logger m_Logger;
};

} // namespace Features::AdsDailyProgress
