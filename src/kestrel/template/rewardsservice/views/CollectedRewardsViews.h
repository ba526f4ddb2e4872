#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/pictures/TextLabel.h"
#include "kestrel/template/rewardsservice/CollectedRewardsTally.h"

namespace Kestrel::Template::Features::RewardsService {

/// A row for each type of reward in the `CollectedRewardsTally`, made anew when the types change.
class CollectedRewardsView : public Component {
    Q_OBJECT
    FIELD(SceneTemplate, rowTemplate, m_RowTemplate)
    FIELD(SceneObject, rowsContainer, m_RowsContainer)

public:
    void Construct(CollectedRewardsTally& tally) { m_Tally = &tally; }

private:
    void OnCreate() override { m_RowsContainer.DestroyChildren(); }
    void OnStart() override;
    void RebuildIfTypesChanged();

    CollectedRewardsTally* m_Tally = nullptr;
    std::vector<std::string> m_ShownTypes;
};

/// The total of one type, in an object named "collected" and the type. Its labels' first texts are their formats.
class CollectedRewardView : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, nameLabel, m_NameLabel)
    FIELD(Ref<TextLabel>, valueLabel, m_ValueLabel)
    FIELD(Ref<Button>, resetButton, m_ResetButton)
    FIELD(Ref<Button>, deleteButton, m_DeleteButton)

public:
    void Construct(CollectedRewardsTally& tally) { m_Tally = &tally; }

    void Init(const std::string& type);

private:
    CollectedRewardsTally* m_Tally = nullptr;
};

} // namespace Kestrel::Template::Features::RewardsService
