/*
 * Opens event popups for the automatic display and reports the outcome to it.
 * `PlaceAutomaticDisplay` decides whether its popup may appear at a place and, when asked to
 * display, passes the place and the popup's key to the opener it was given. The two free functions
 * do such opening themselves, `DisplayMainPopup` by way of `ShowPlacePopup`.
 */
#include "game/ui/PlacePopups.h"

#include "game/ui/ScreenPopup.h"

namespace Game::UI {

using namespace Kestrel::Platform::PopupManager;
using Kestrel::Template::Features::LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayResult;

namespace {
constexpr auto LobbyScreen = "GameLobby";
}

Task<> ShowPlacePopup(
    IPopupManager* popups, Kestrel::Platform::Navigator::INavigator* navigator, std::string place, std::string key)
{
    // Compared now, because the next statement moves `place` away.
    const bool beforeTryAgain = place == BeforeTryAgainPlace;
    auto params = ShowParams::Silent(PopupLayers::Game, {{DisplayPlaceParam, std::move(place)}});
    if (!beforeTryAgain) {
        co_await ShowScreenPopup(popups, navigator, LobbyScreen, std::move(key), std::move(params));
        co_return;
    }
    // When no popup comes back there is nothing to wait for, and the task ends at once.
    if (const PopupPtr popup = popups->ShowPopup(key, std::move(params)))
        co_await popup->WaitDisposed();
}

Task<LiveOpsAutomaticDisplayResult> DisplayMainPopup(IPopupManager* popups,
    Kestrel::Platform::Navigator::INavigator* navigator, std::string eventId, bool* isPlayButtonPressed,
    std::string place, std::string key)
{
    *isPlayButtonPressed = false;
    // The flag was cleared above, so a press from an earlier showing does not count, and it is
    // read only once the popup is gone. What `isPlayButtonPressed` points to must therefore live
    // until this task ends.
    co_await ShowPlacePopup(popups, navigator, std::move(place), std::move(key));
    co_return LiveOpsAutomaticDisplayResult{
        .LiveOpsId = std::move(eventId), .Displayed = true, .TerminateQueue = *isPlayButtonPressed};
}

// `services` is kept by reference and must outlive this object.
PlaceAutomaticDisplay::PlaceAutomaticDisplay(std::string liveOpsId, std::string eventId,
    std::vector<std::string> places, std::function<bool()> condition, std::string popup, int priority,
    Kestrel::Template::Features::LiveOps::Tools::ILiveOpsServiceTools& services, PlacePopupOpener open)
    : m_LiveOpsId(std::move(liveOpsId)),
      m_EventId(std::move(eventId)),
      m_Places(std::move(places)),
      m_Condition(std::move(condition)),
      m_Popup(std::move(popup)),
      m_Priority(priority),
      m_Services(services),
      m_Open(std::move(open))
{
}

bool PlaceAutomaticDisplay::HasResourcesDownloaded() const
{
    return m_Services.ResourcesService().IsResourcesDownloaded(m_EventId);
}

bool PlaceAutomaticDisplay::CanBeDisplayed(const std::string& displayPlace) const
{
    // The condition is evaluated last, and only for one of the popup's own places with the
    // resources present.
    return std::ranges::find(m_Places, displayPlace) != m_Places.end() && HasResourcesDownloaded() && m_Condition();
}

Task<LiveOpsAutomaticDisplayResult> PlaceAutomaticDisplay::Display(std::string displayPlace)
{
    if (m_Condition())
        co_await m_Open(std::move(displayPlace), m_Popup);
    co_return LiveOpsAutomaticDisplayResult{.LiveOpsId = m_EventId, .Displayed = true};
}

} // namespace Game::UI
