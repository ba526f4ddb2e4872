/*
 * Activates the scene objects whose key equals the difficulty name of the player's level and
 * deactivates the others. The name is asked for at the start and again on each level change, and
 * an answer overtaken by a newer question is dropped.
 */
#include "game/features/progress/levels/views/LevelsHardTypeSwitch.h"

namespace Features::Levels::View {

REGISTER_QML_TYPE(LevelsHardTypeSwitch)

void ReadField(const QVariant& value, SwitchObject& member)
{
    const auto entry = Detail::FieldAsType(value, QMetaType::fromType<QVariantMap>()).toMap();
    Detail::ReadField(entry["Key"], member.Key);
    Detail::ReadField(entry["Item"], member.Item);
}

void LevelsHardTypeSwitch::Construct(ILevelsService& levels, UserProgress::IUserProgressService& userProgress)
{
    m_Levels = &levels;
    m_UserProgress = &userProgress;
}

void LevelsHardTypeSwitch::OnStart()
{
    m_UserProgress->OnLevelChanged.Subscribe(this, &LevelsHardTypeSwitch::ShowFor);
    // The event tells only of later changes, so the present level is shown by hand.
    ShowFor(m_UserProgress->GetLevel());
}

Task<> LevelsHardTypeSwitch::ShowFor(int level)
{
    // A level that has to be downloaded may answer after a later one.
    const auto query = m_Query.Restart();
    const auto name = (co_await m_Levels->GetDifficultLevelName(level)).value_or("");
    if (name.empty() || query.IsCancellationRequested())
        co_return;

    for (const auto& [key, item] : m_SwitchObjects) {
        if (item)
            item.SetActive(key == name);
    }
}

} // namespace Features::Levels::View
