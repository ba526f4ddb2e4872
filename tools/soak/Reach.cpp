/*
 * Tallies screens, popups and script commands by name over a whole run, across restarts of the
 * game. Follow subscribes once to each game start and its callbacks raise the screen and popup
 * counts, while Count takes script lines directly. Describe only reads the three maps, so it can
 * be called at any time.
 */
#include "Reach.h"

#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform;

/// What the script does all the time, and what says nothing of the game's parts.
constexpr std::string_view Uncounted[] = {"tap", "drag", "wait", "key", "skip", "clock", "resize", "checkboard"};

std::string Join(const std::map<std::string, int>& counts)
{
    std::vector<std::string> parts;
    for (const auto& [name, count] : counts)
        parts.push_back(Format("{0} {1}", name, count));
    return parts.empty() ? std::string("none") : Strings::Join(", ", parts);
}

} // namespace

void Reach::Follow()
{
    // Comparing start counts keeps repeated calls within one game from subscribing twice and
    // doubling the tallies.
    if (!m_Game.IsRunning() || m_Game.StartCount() == m_FollowedStart)
        return;
    auto* popups = m_Game.Services().TryResolve<PopupManager::IPopupManager>();
    auto* navigator = m_Game.Services().TryResolve<Navigator::INavigator>();
    // Still starting: the next call tries again.
    if (!popups || !navigator)
        return;
    // Recorded only once both services resolve; setting it earlier would leave this start without
    // listeners.
    m_FollowedStart = m_Game.StartCount();
    m_Listening = std::make_unique<Owner>();
    popups->OnPopupStateChanged.Subscribe(m_Listening.get(), [this](const PopupManager::IPopup& popup) {
        if (popup.CurrentState() == PopupManager::PopupState::ViewShown)
            ++m_Popups[popup.Name()];
    });
    navigator->OnNavigationProgressUpdated.Subscribe(
        m_Listening.get(), [this](const Navigator::INavigateState& state, Navigator::NavigateProgress progress) {
            // Only a completed navigation counts, so the other progress updates of the same
            // navigation add nothing.
            if (progress == Navigator::NavigateProgress::NavigationLoaderCompleted) {
                ++m_Screens[state.Name()];
                ++m_ScreensShown;
            }
        });
}

void Reach::Count(std::string_view line)
{
    const auto words = Strings::Split(line, " ");
    if (words.empty() || std::ranges::count(Uncounted, std::string_view(words.front())) > 0)
        return;
    // A command with what it chose, such as "fault store Stall", but without numbers or ids.
    std::string name = words.front();
    int kept = 0;
    // Values are skipped without using up the two places: "fault 30 store Stall" becomes "fault
    // store Stall". The length limit drops ids, such as a 36-character UUID that starts with a
    // letter.
    for (std::size_t word = 1; word < words.size() && kept < 2; ++word) {
        const bool isValue = words[word].empty() || std::isdigit(static_cast<unsigned char>(words[word].front()))
            || words[word].front() == '-' || words[word].size() > 20;
        if (!isValue) {
            name += " " + words[word];
            ++kept;
        }
    }
    ++m_Commands[name];
}

std::string Reach::Describe() const
{
    return Format("screens: {0}\npopups: {1}\ncommands: {2}", Join(m_Screens), Join(m_Popups), Join(m_Commands));
}

} // namespace Testing
