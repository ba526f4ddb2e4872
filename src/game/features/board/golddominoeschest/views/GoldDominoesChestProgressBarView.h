#pragma once

#include "engine/core/SignalBus.h"
#include "game/features/board/golddominoeschest/GoldDominoesChestSignals.h"
#include "game/features/board/golddominoeschest/IGoldDominoesChestService.h"
#include "game/features/board/golddominoeschest/views/GoldDominoesChestBarParts.h"

#include <deque>
#include <map>

namespace Features::GoldDominoesChest {

/// A slot for each gold tile of the level, and the two bags. It changes only when a trail lands.
class GoldDominoesChestProgressBarView : public Component {
    Q_OBJECT
    FIELD(SceneObject, flyContainer, m_FlyAnimationContainer)
    /// The layout for levels with `counts[i]` gold tiles is `layouts[i]`, made the first time a level needs it.
    FIELD(std::vector<int>, counts, m_Counts)
    FIELD(std::vector<SceneTemplate>, layouts, m_Layouts)

public:
    void Construct(IGoldDominoesChestService& service, SignalBus& signalBus);

private:
    using Trail = Ref<GoldDominoesChestFlyAnimator>;

    void OnStart() override;
    Task<> LoadTrail();
    void GoldPlatesInitialized();
    void ProgressUpdated();
    Task<> ShowAnimation(GoldDominoesChestSignals::GoldDominoClick click);
    /// Empty until the template has loaded.
    Trail TakeTrail();
    /// The layout for levels with `count` gold tiles, once made; none where the bar has no such layout.
    Ref<GoldDominoesChestProgressBarItemsContainer> LayoutFor(int count);

    IGoldDominoesChestService* m_Service = nullptr;
    SignalBus* m_SignalBus = nullptr;
    std::map<int, Ref<GoldDominoesChestProgressBarItemsContainer>> m_Made;
    Ref<GoldDominoesChestProgressBarItemsContainer> m_CurrentLayout;
    bool m_IsTrailLoading = false;
    SceneTemplate m_TrailTemplate;
    std::deque<Trail> m_IdleTrails;
};

/// Pads a row of the board's widgets by whether the level has gold tiles.
class GoldDominoesChestHorizontalLayoutGroupChanger : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(bool, isUseStart, m_IsUseStart, false)
    FIELD(SceneObject, row, m_HorizontalLayoutGroup)
    OPTIONAL_FIELD(int, paddingLeftIfGoldPresent, m_PaddingLeftIfGoldPresent, 0)
    OPTIONAL_FIELD(int, paddingLeftIfGoldNoPresent, m_PaddingLeftIfGoldNoPresent, 0)
    OPTIONAL_FIELD(int, paddingRightIfGoldPresent, m_PaddingRightIfGoldPresent, 0)
    OPTIONAL_FIELD(int, paddingRightIfGoldNoPresent, m_PaddingRightIfGoldNoPresent, 0)

public:
    void Construct(IGoldDominoesChestService& service) { m_Service = &service; }

private:
    void OnStart() override;
    void ApplyPaddings();

    IGoldDominoesChestService* m_Service = nullptr;
};

} // namespace Features::GoldDominoesChest
