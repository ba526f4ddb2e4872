#pragma once

#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"
#include "kestrel/template/liveops/tools/ILiveOpsTools.h"

namespace Game::UI {

/// The automatic display's place before a level is tried again, on the board; its other places are the lobby's.
inline constexpr char BeforeTryAgainPlace[] = "BeforeTryAgain";
/// The popup parameter that tells a popup the place it was opened for.
inline constexpr char DisplayPlaceParam[] = "DisplayPlace";

/// Opens an event's popup for a place of the automatic display, on the layer "Game" and with the place among its
/// parameters, and ends when it is gone. Before a retry it opens over the board; at every other place it belongs to the
/// lobby: it opens only there, and closes once the player has left.
Task<> ShowPlacePopup(Kestrel::Platform::PopupManager::IPopupManager* popups,
    Kestrel::Platform::Navigator::INavigator* navigator, std::string place, std::string key);

/// Opens an event's main popup for its automatic display at a place, as `ShowPlacePopup` does, and ends when it is
/// gone. A Play pressed in the popup, which its view tells through `isPlayButtonPressed`, ends the display's queue:
/// the player is on the way to a level.
Task<Kestrel::Template::Features::LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayResult> DisplayMainPopup(
    Kestrel::Platform::PopupManager::IPopupManager* popups, Kestrel::Platform::Navigator::INavigator* navigator,
    std::string eventId, bool* isPlayButtonPressed, std::string place, std::string key);

/// Opens a popup at a place and ends when it is gone.
using PlacePopupOpener = std::function<Task<>(std::string place, std::string key)>;

/// Opens one popup by itself at its own places, without a cooldown, while its condition holds, and reports it under
/// the event's id. The event's resources must have arrived.
class PlaceAutomaticDisplay final
    : public Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySimpleParticipant,
      public Owner {
public:
    PlaceAutomaticDisplay(std::string liveOpsId, std::string eventId, std::vector<std::string> places,
        std::function<bool()> condition, std::string popup, int priority,
        Kestrel::Template::Features::LiveOps::Tools::ILiveOpsServiceTools& services, PlacePopupOpener open);

    std::string LiveOpsId() const override { return m_LiveOpsId; }
    int DisplayPriority() const override { return m_Priority; }
    std::int64_t DisplayCooldown() const override { return 0; }
    bool HasResourcesDownloaded() const override;
    bool CanBeDisplayed(const std::string& displayPlace) const override;
    /// A condition that no longer holds when its turn comes opens nothing.
    Task<Kestrel::Template::Features::LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayResult> Display(
        std::string displayPlace) override;

private:
    std::string m_LiveOpsId;
    std::string m_EventId;
    std::vector<std::string> m_Places;
    std::function<bool()> m_Condition;
    std::string m_Popup;
    int m_Priority;
    Kestrel::Template::Features::LiveOps::Tools::ILiveOpsServiceTools& m_Services;
    PlacePopupOpener m_Open;
};

} // namespace Game::UI
