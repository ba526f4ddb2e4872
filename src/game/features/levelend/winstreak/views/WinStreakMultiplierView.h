#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/features/levelend/winstreak/IWinStreakService.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"

namespace Features::WinStreak {

/// Writes the multiplier once.
class WinStreakMultiplierSimpleView : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, text, m_Text)

public:
    void Construct(IWinStreakService& streak) { m_Streak = &streak; }

private:
    void OnStart() override;

    IWinStreakService* m_Streak = nullptr;
};

/// Shows or hides its object when a `WinStreakMultiplierView` finds the level to be of this difficulty.
class CoinsVisibleObjects : public Component {
    Q_OBJECT
    FIELD(std::string, key, m_Key)
    FIELD(bool, isVisible, m_IsVisible)

public:
    const std::string& Key() const { return m_Key; }
    void Apply() const { Object().SetActive(m_IsVisible); }
};

/// Shows the multiplier while it is worth showing, and follows the player's level.
class WinStreakMultiplierView : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(std::vector<Ref<CoinsVisibleObjects>>, coinsVisibleObjects, m_CoinsVisibleObjects)
    OPTIONAL_FIELD(float, minMultToShow, m_MinMultToShow, 1.f)
    FIELD(SceneObject, multObj, m_MultObj)
    FIELD(Ref<TextLabel>, multText, m_MultText)

public:
    void Construct(
        IWinStreakService& streak, UserProgress::IUserProgressService& progress, Levels::ILevelsService& levels);

private:
    void OnStart() override;
    Task<> UpdateView(int level);

    IWinStreakService* m_Streak = nullptr;
    UserProgress::IUserProgressService* m_Progress = nullptr;
    Levels::ILevelsService* m_Levels = nullptr;
};

} // namespace Features::WinStreak
