#pragma once

#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopupParticipant.h"
#include "kestrel/platform/localization/views/LocalizationTextView.h"

namespace Features::GoldDominoesChest {
class IGoldDominoesChestService;
}

namespace Features::MahjongGameInterruptionPopup {

/// Tells how little of the level is left. In a template it is `InterruptionPages.percentage`.
class MahjongGameInterruptionLvlPassPercentageView : public Component {
    Q_OBJECT
    /// One of each for every place where it is told.
    FIELD(std::vector<SceneObject>, fieldProgressObjects, m_FieldProgressObjects)
    FIELD(std::vector<Ref<Kestrel::Platform::Localization::LocalizationTextView>>, fieldProgressLeftTexts,
        m_FieldProgressLeftTexts)

public:
    void Construct(GoldDominoesChest::IGoldDominoesChestService& chestService) { m_ChestService = &chestService; }

    void Init(int fieldCompletionPercent, std::vector<MahjongGameInterruptionViewData> data);
    void SetupLvlPassPercentageView();

private:
    GoldDominoesChest::IGoldDominoesChestService* m_ChestService = nullptr;
    int m_FieldCompletionPercent = 0;
    std::vector<MahjongGameInterruptionViewData> m_InterruptionViewData;
};

} // namespace Features::MahjongGameInterruptionPopup
