/*
 * Declares a scene component whose optional fields choose how an ad place is offered, and whose
 * events tell others about its availability and results. Construct has to run before the place is
 * started, refreshed, changed or shown, because those calls use the monitor unchecked. Some fields
 * depend on each other: hasTimer needs both timerView and timerText, and showDailyViewsLimit needs
 * both dailyViewsView and dailyViewsText.
 */
#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/pictures/TextLabel.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/advertising/AdvertisingPlacementMonitor.h"

namespace Kestrel::Template::Advertising {

// A new value here also needs a case in FormatTime, which throws for a format it doesn't know.
enum class TimerFormat { MinutesSeconds, Seconds, HoursMinutesSeconds };

/// Makes the button of its object offer one ad place. `AdPlaceButton { place: "…" }` is one with everything wired.
class AdvertisingButton : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(std::string, adPlace, m_AdPlace)
    OPTIONAL_FIELD(bool, manualStart, m_ManualStart, false)
    OPTIONAL_FIELD(bool, hideWhenUnavailable, m_HideWhenUnavailable, false)
    OPTIONAL_FIELD(std::string, noAdsPopupName, m_NoAdsPopupName)
    OPTIONAL_FIELD(std::string, noAdsPopupParent, m_NoAdsPopupParent)
    OPTIONAL_FIELD(Platform::PopupManager::ShowParams, noAdsPopupShowParams, m_NoAdsPopupShowParams)
    OPTIONAL_FIELD(SceneObject, noWiFiObject, m_NoWiFiObject)
    OPTIONAL_FIELD(bool, showDailyViewsLimit, m_ShowDailyViewsLimit, false)
    OPTIONAL_FIELD(SceneObject, dailyViewsView, m_DailyViewsView)
    OPTIONAL_FIELD(Ref<TextLabel>, dailyViewsText, m_DailyViewsText)
    OPTIONAL_FIELD(bool, hasTimer, m_HasTimer, false)
    OPTIONAL_FIELD(SceneObject, timerView, m_TimerView)
    OPTIONAL_FIELD(Ref<TextLabel>, timerText, m_TimerText)
    OPTIONAL_FIELD(TimerFormat, timerDisplayFormat, m_TimerDisplayFormat, TimerFormat::MinutesSeconds)
    OPTIONAL_FIELD(bool, returnTimerToDefaultText, m_ReturnTimerToDefaultText, false)
    OPTIONAL_FIELD(bool, showPlaceOnClick, m_ShowPlaceOnClick, true)
    OPTIONAL_FIELD(SceneObject, inactiveButtonObject, m_InactiveButtonObject)

public:
    /// True when the place can be used.
    Event<bool> OnButtonStateChanged;
    // Raised with the monitor's result after each show that ends without an exception.
    Event<AsyncAdvertisingShowResult> OnPlaceShown;

    void Construct(IAdvertisingService& service, IAdvertisingManagerCallbacks& callbacks,
        Platform::PopupManager::IPopupManager& popupManager, IInternetConnectionService& internetConnectionService);

    const std::string& AdPlace() const { return m_AdPlace; }
    void ManualStart();
    void RefreshView();
    void SetPlaceId(const std::string& placeId);
    /// As if the place's availability had changed.
    void SetInteractive(bool interactive);
    // Takes effect from the next popup, since the name is read when the popup is shown.
    void SetNoAdsPopupParent(std::string parentName);
    Task<> ShowPlace();
    bool IsShowingPlace() const { return m_ShowsUnderWay > 0; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // Handles OnButtonStateChanged from OnCreate on, so a SetInteractive call made earlier doesn't
    // reach the scene through it.
    void SwitchAvailability(bool isAvailable);
    void OnTimeoutState(bool isAvailable, std::int64_t timeout);
    void OnLoadedState(bool isLoaded, bool isOnline);
    void OnAvailableState(bool isAvailable, std::optional<int> dailyViews);
    void ShowNoAdsPopup();
    void ShowDailyViews(int count);
    void HideTimerView();
    void ShowTime(std::int64_t seconds);

    // Not owned; it has to outlive this button, which uses it when a display fails.
    Platform::PopupManager::IPopupManager* m_PopupManager = nullptr;
    std::unique_ptr<AdvertisingPlacementMonitor> m_PlacementMonitor;
    std::string m_DailyViewsTemplate;
    std::string m_TimerTemplate;
    Ref<Button> m_Button;
    // The label's text at start, put back at zero when returnTimerToDefaultText is set. Unlike
    // m_TimerTemplate, it is never filled with a time.
    std::string m_DefaultTimerText;
    // A count and not a flag, so that when two shows overlap, the end of the first doesn't report
    // that none is running.
    int m_ShowsUnderWay = 0;
};

} // namespace Kestrel::Template::Advertising
