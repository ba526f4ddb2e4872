/*
 * Taps random places and named buttons while listed popups show, then waits for the board or the
 * lobby and returns how many levels started. The polling in Through draws new places from
 * PlacesToTap each time, and the fixed seed of m_Chance makes the draws repeatable.
 */
#include "journeys/WildTaps.h"

#include "game/features/progress/levels/ILevelsService.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "support/BoardPlay.h"
#include "support/LobbyPlay.h"

#include <gtest/gtest.h>

namespace Testing {

int WildTaps::Through(const Names& popups, const Names& buttons, std::string_view spared)
{
    int starts = 0;
    // Declared after the counter, so it is destroyed before the variable that its callback writes
    // to.
    const auto listener = std::make_unique<Owner>();
    m_Game.Resolve<Features::Levels::ILevelsService>().OnLevelStarted.Subscribe(listener.get(), [&] { ++starts; });

    // A popup that waits behind one that closes counts only a few frames later.
    int quietFrames = 0;
    // An open popup outside the list isn't tapped but resets the count, so six quiet checks in a
    // row are needed to end.
    m_Game.Until([&] {
        if (!std::ranges::any_of(popups, [&](std::string_view name) { return m_Game.Sees(name); })) {
            quietFrames = HasPopups() ? 0 : quietFrames + 1;
            return quietFrames > 5;
        }
        quietFrames = 0;
        const SceneObject sparedButton = m_Game.Find(spared);
        for (const QPointF place : PlacesToTap(buttons)) {
            if (sparedButton && sparedButton.WorldRect().marginsAdded({40, 40, 40, 40}).contains(place))
                continue;
            m_Game.Press(place);
            m_Game.Release(place);
        }
        return false;
    });

    m_Game.Wait(1);
    if (m_Game.Sees("gameView"))
        UntilBoardReady(m_Game);
    else
        UntilLobbyReady(m_Game);
    EXPECT_FALSE(HasPopups());
    return starts;
}

std::vector<QPointF> WildTaps::PlacesToTap(const Names& buttons)
{
    std::vector<QPointF> places;
    for (int tap = 0; tap < 4; ++tap)
        places.emplace_back(m_Chance.Range(0, 1080), m_Chance.Range(0, 1920));
    // Buttons are inserted among the random places, so stray taps can land before them.
    for (const std::string_view name : buttons) {
        // The board's buttons slide in from above the window, where no finger gets.
        if (const SceneObject button = m_Game.Find(name); button && button.WorldPosition().y() > 0)
            places.insert(places.begin() + m_Chance.Next(4), button.WorldPosition());
    }
    return places;
}

bool WildTaps::HasPopups() const
{
    return m_Game.Resolve<Kestrel::Platform::PopupManager::IPopupManager>().HasPopups();
}

} // namespace Testing
