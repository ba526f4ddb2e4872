#pragma once

#include "engine/scene/animation/Animator.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionGraphicsFactory.h"
#include "kestrel/platform/localization/ILocalizationService.h"

namespace Features::MahjongGameInterruptionPopup {

/// The pages that tell what giving up would cost. In a template it is `InterruptionPages.hints`.
class MahjongGameInterruptionPopupHintsView : public Component {
    Q_OBJECT
    FIELD(Ref<Animator>, animator, m_Animator)
    /// One of each for every hint page.
    FIELD(std::vector<SceneObject>, hintContainers, m_HintContainers)
    FIELD(std::vector<Ref<TextLabel>>, hintTexts, m_HintTexts)

public:
    void Construct(IMahjongGameInterruptionGraphicsFactory& graphicsFactory,
        Kestrel::Platform::Localization::ILocalizationService& localization);

    void Init(std::vector<MahjongGameInterruptionViewData> data) { m_InterruptionViewData = std::move(data); }
    /// The ids of the hint on show.
    const std::string& CurrentMsg() const { return m_HintIds; }

    /// Hint pages count from 1. Each hint is tried once, and the answer is whether it was shown now.
    bool TryShowProgressHint(int pageIndex);
    bool TryShowEventsHint(int pageIndex);

private:
    using Items = std::vector<InterruptionParticipantGraphicsConfigItem>;

    bool TryShowHint(MahjongGameInterruptionGraphicsType type, int pageIndex);
    std::string ProgressText(const Items& items) const;
    std::string EventsText(const Items& items) const;
    Task<> CreateGraphics(Items items, SceneObject container);

    IMahjongGameInterruptionGraphicsFactory* m_GraphicsFactory = nullptr;
    Kestrel::Platform::Localization::ILocalizationService* m_Localization = nullptr;
    std::vector<MahjongGameInterruptionViewData> m_InterruptionViewData;
    bool m_IsProgressShowed = false;
    bool m_IsEventShowed = false;
    std::string m_HintIds;
};

} // namespace Features::MahjongGameInterruptionPopup
