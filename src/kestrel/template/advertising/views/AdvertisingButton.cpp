/*
 * Turns the events of a placement monitor into what the player sees: whether the button is usable,
 * the countdown, the daily count and the offline sign. Construct creates the monitor and
 * subscribes to it, OnCreate prepares the label templates, and Start, called from OnStart,
 * ManualStart or SetPlaceId, gives the monitor its place. Availability mostly travels through
 * SetInteractive, which raises OnButtonStateChanged, and SwitchAvailability applies it to the
 * scene. A click goes the other way, through ShowPlace to the monitor.
 */
#include "kestrel/template/advertising/views/AdvertisingButton.h"

namespace Kestrel::Template::Advertising {

REGISTER_QML_TYPE(AdvertisingButton)

namespace {

constexpr auto Placeholder = "{0}";

/// The label's text if it has a place for the value, and otherwise the value alone.
std::string TemplateOf(const TextLabel& label)
{
    return Strings::Contains(label.Text(), Placeholder) ? label.Text() : Placeholder;
}

// With 3725 seconds, MinutesSeconds gives 62:05, Seconds gives 3725 and HoursMinutesSeconds gives
// 01:02:05. Minutes are not wrapped at 60 when no hours are shown.
std::string FormatTime(std::int64_t seconds, TimerFormat format)
{
    switch (format) {
    case TimerFormat::MinutesSeconds: return Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
    case TimerFormat::Seconds: return ToText(seconds);
    case TimerFormat::HoursMinutesSeconds:
        return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    }
    throw ArgumentOutOfRangeException("m_TimerDisplayFormat");
}

} // namespace

void AdvertisingButton::Construct(IAdvertisingService& service, IAdvertisingManagerCallbacks& callbacks,
    Platform::PopupManager::IPopupManager& popupManager, IInternetConnectionService& internetConnectionService)
{
    m_PopupManager = &popupManager;
    m_PlacementMonitor = std::make_unique<AdvertisingPlacementMonitor>(service, &callbacks, internetConnectionService);

    AdvertisingPlacementMonitor& on = *m_PlacementMonitor;
    on.PlaceExistsStateEvent.Subscribe(this, [this](auto, bool exists) { Object().SetActive(exists); });
    on.PlaceDailyViewsStateEvent.Subscribe(this, [this](auto, bool, int views) { ShowDailyViews(views); });
    on.PlaceTimeoutStateEvent.Subscribe(
        this, [this](auto, bool isAvailable, std::int64_t timeout) { OnTimeoutState(isAvailable, timeout); });
    on.PlaceTimeoutTickEvent.Subscribe(this, [this](auto, std::int64_t timeout) { ShowTime(timeout); });
    on.PlaceLoadedStateEvent.Subscribe(
        this, [this](auto, bool isLoaded, bool isOnline) { OnLoadedState(isLoaded, isOnline); });
    // This event brings no count, so nullopt leaves the daily views as they are.
    on.PlaceCanBeDisplayedStateEvent.Subscribe(
        this, [this](auto, bool canBeDisplayed) { OnAvailableState(canBeDisplayed, std::nullopt); });
    on.PlaceAvailableStateEvent.Subscribe(
        this, [this](auto, bool isAvailable, int views) { OnAvailableState(isAvailable, views); });
    on.PlaceDisplayFailed.Subscribe(this, &AdvertisingButton::ShowNoAdsPopup);
}

void AdvertisingButton::ManualStart()
{
    // Does nothing for a button that isn't set to start manually, because OnStart has already
    // started its monitor.
    if (m_ManualStart)
        m_PlacementMonitor->Start(m_AdPlace);
}

void AdvertisingButton::RefreshView()
{
    m_PlacementMonitor->Refresh();
}

void AdvertisingButton::SetPlaceId(const std::string& placeId)
{
    // The same id must not restart the monitor. A new id starts it at once, even on a button set
    // to start manually.
    if (placeId == m_AdPlace)
        return;
    m_AdPlace = placeId;
    m_PlacementMonitor->Start(m_AdPlace);
}

void AdvertisingButton::SetInteractive(bool interactive)
{
    OnButtonStateChanged.SafeInvoke(interactive);
}

void AdvertisingButton::SetNoAdsPopupParent(std::string parentName)
{
    m_NoAdsPopupParent = std::move(parentName);
}

Task<> AdvertisingButton::ShowPlace()
{
    ++m_ShowsUnderWay;
    // The guard lowers the count on an exception too, so IsShowingPlace can't stay true after a
    // failed show. It runs after OnPlaceShown, whose handlers therefore still see the show as
    // under way.
    ScopeGuard ended([this] { --m_ShowsUnderWay; });
    const AsyncAdvertisingShowResult result = co_await m_PlacementMonitor->ShowPlace();
    OnPlaceShown.SafeInvoke(result);
}

void AdvertisingButton::OnCreate()
{
    m_Button = Object().Require<Button>();
    if (m_ShowPlaceOnClick)
        m_Button->OnClick.Subscribe(this, &AdvertisingButton::ShowPlace);
    OnButtonStateChanged.Subscribe(this, &AdvertisingButton::SwitchAvailability);

    // Both templates are taken before any value is written to the labels, since the first SetText
    // replaces the placeholder.
    if (m_HasTimer)
        m_TimerTemplate = TemplateOf(*m_TimerText);
    if (m_ShowDailyViewsLimit)
        m_DailyViewsTemplate = TemplateOf(*m_DailyViewsText);
    HideTimerView();
    ShowDailyViews(0);
}

void AdvertisingButton::OnStart()
{
    // Read before the monitor starts here, because a tick would overwrite the label's text.
    if (m_HasTimer)
        m_DefaultTimerText = m_TimerText->Text();
    if (!m_ManualStart)
        m_PlacementMonitor->Start(m_AdPlace);
}

void AdvertisingButton::OnDestroy()
{
    // The monitor is null if Construct was never called.
    if (m_PlacementMonitor)
        m_PlacementMonitor->EndLifetime();
}

void AdvertisingButton::SwitchAvailability(bool isAvailable)
{
    // One way of showing the state is chosen, in this order: hide the whole object, toggle the
    // inactive object, or make the button itself not interactable.
    if (m_HideWhenUnavailable)
        Object().SetActive(isAvailable);
    else if (m_InactiveButtonObject)
        m_InactiveButtonObject.SetActive(!isAvailable);
    else
        m_Button->SetInteractable(isAvailable);
}

void AdvertisingButton::OnTimeoutState(bool isAvailable, std::int64_t timeout)
{
    // The end of a timeout only removes the timer. Making the button usable again is left to
    // OnAvailableState.
    if (isAvailable)
        return HideTimerView();

    SetInteractive(false);
    if (m_HasTimer)
        m_TimerView.SetActive(true);
    ShowTime(timeout);
}

void AdvertisingButton::OnLoadedState(bool isLoaded, bool isOnline)
{
    // A loaded ad alone doesn't enable the button; only the loss of one changes it here.
    if (!isLoaded) {
        SetInteractive(false);
        HideTimerView();
    }
    if (m_NoWiFiObject)
        m_NoWiFiObject.SetActive(!isLoaded && !isOnline);
}

void AdvertisingButton::OnAvailableState(bool isAvailable, std::optional<int> dailyViews)
{
    // When hiding is on, an unavailable place deactivates the object directly below and
    // OnButtonStateChanged is not raised.
    if (isAvailable || !m_HideWhenUnavailable)
        SetInteractive(isAvailable);
    if (m_HideWhenUnavailable)
        Object().SetActive(isAvailable);

    HideTimerView();
    if (dailyViews)
        ShowDailyViews(*dailyViews);
}

void AdvertisingButton::ShowNoAdsPopup()
{
    if (!m_NoAdsPopupName.empty())
        m_PopupManager->ShowPopup(m_NoAdsPopupName, m_NoAdsPopupShowParams, m_NoAdsPopupParent);
}

void AdvertisingButton::ShowDailyViews(int count)
{
    if (!m_ShowDailyViewsLimit)
        return;
    // Zero hides the view and leaves its text alone. With the template "{0} left", a count of 3
    // reads "3 left".
    m_DailyViewsView.SetActive(count > 0);
    if (count > 0)
        m_DailyViewsText->SetText(Strings::Replace(m_DailyViewsTemplate, Placeholder, ToText(count)));
}

void AdvertisingButton::HideTimerView()
{
    if (m_HasTimer)
        m_TimerView.SetActive(false);
}

void AdvertisingButton::ShowTime(std::int64_t seconds)
{
    if (!m_HasTimer)
        return;
    // At zero the label can go back to its starting text. Otherwise 90 seconds in the template
    // "Next in {0}" reads "Next in 01:30" with the default format.
    if (seconds == 0 && m_ReturnTimerToDefaultText)
        m_TimerText->SetText(m_DefaultTimerText);
    else
        m_TimerText->SetText(Strings::Replace(m_TimerTemplate, Placeholder, FormatTime(seconds, m_TimerDisplayFormat)));
}

} // namespace Kestrel::Template::Advertising
