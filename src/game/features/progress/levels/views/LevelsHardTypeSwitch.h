#pragma once

#include "engine/scene/Component.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"

namespace Features::Levels::View {

/// In a template: `{ Key: "Hard", Item: badge }`.
struct SwitchObject {
    std::string Key;
    SceneObject Item;
};

void ReadField(const QVariant& value, SwitchObject& member);

/// Shows the decoration that belongs to the difficulty of the player's level.
class LevelsHardTypeSwitch : public Component {
    Q_OBJECT
    FIELD(std::vector<SwitchObject>, switchObjects, m_SwitchObjects)

public:
    void Construct(ILevelsService& levels, UserProgress::IUserProgressService& userProgress);

private:
    void OnStart() override;
    Task<> ShowFor(int level);

    ILevelsService* m_Levels = nullptr;
    UserProgress::IUserProgressService* m_UserProgress = nullptr;
    CancellationTokenSource m_Query;
};

} // namespace Features::Levels::View
