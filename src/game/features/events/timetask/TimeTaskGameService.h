/*
 * Tracks one game's target through the level-up event. StartGame sets a new target and watches;
 * ContinueGame only watches, so a game kept from before goes on with its stored target; LoseGame
 * ends the watching, after a win as well.
 */
#pragma once

#include "game/features/events/timetask/TimeTaskConfigs.h"
#include "game/features/events/timetask/TimeTaskUserModels.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"

namespace Features::TimeTask {

/// Sets a game's target level and watches the wins that may reach it.
class ITimeTaskGameService {
public:
    virtual ~ITimeTaskGameService() = default;

    // Raised after the watching has stopped.
    Event<> OnGameWon;

    virtual int WinLevel() const = 0;
    /// Winning the level now played completes the game.
    virtual bool IsLastLevel() const = 0;
    virtual bool TryLoadGame() = 0;
    virtual void ContinueGame() = 0;
    virtual void StartGame() = 0;
    virtual void LoseGame() = 0;
};

class TimeTaskGameService final : public ITimeTaskGameService, public Owner {
public:
    TimeTaskGameService(ITimeTaskConfigs& configs, TimeTaskGameUserModel& model, Levels::ILevelsService& levels,
        UserProgress::IUserProgressService& progress)
        : m_Configs(configs), m_Model(model), m_Levels(levels), m_Progress(progress)
    {
    }

    int WinLevel() const override { return m_Model.WinLevel(); }
    // With a win level of 25 this holds at level 24, since that win raises the level to 25.
    bool IsLastLevel() const override { return m_Model.WinLevel() == m_Progress.GetLevel() + 1; }
    bool TryLoadGame() override { return true; }
    void ContinueGame() override { Watch(); }
    void StartGame() override;
    void LoseGame() override;

private:
    void Watch();
    void LevelWon();

    ITimeTaskConfigs& m_Configs;
    TimeTaskGameUserModel& m_Model;
    Levels::ILevelsService& m_Levels;
    UserProgress::IUserProgressService& m_Progress;
    // Keeps a second StartGame or ContinueGame from subscribing again, which would handle one win
    // twice.
    bool m_Watching = false;
};

} // namespace Features::TimeTask
