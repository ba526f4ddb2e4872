/*
 * Turns the profile system's popup flags and the player's level into tutorial keywords.
 */
#include "game/features/player/profile/ProfileTutorial.h"

namespace Features::Profile {

void ProfileTutorialService::AddKeys(int currentLevel, std::vector<std::string>& keywords)
{
    const int fromLevel = m_Display.FromLevel();
    if (m_System.ProfileCreationPopupOpened())
        keywords.emplace_back(CreationPopupKey);
    if (m_System.ProfilePopupOpened())
        keywords.emplace_back(ProfilePopupKey);
    // Searches the whole list, so a popup key that was there before the call counts too. With a
    // start level of 5, level 4 gets the popup's key alone.
    if (currentLevel >= fromLevel
        && (std::ranges::count(keywords, CreationPopupKey) > 0 || std::ranges::count(keywords, ProfilePopupKey) > 0))
        keywords.emplace_back(AvailableKey);
}

} // namespace Features::Profile
