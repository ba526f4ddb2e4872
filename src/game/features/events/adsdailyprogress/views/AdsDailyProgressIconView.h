#pragma once

#include "engine/scene/pictures/TextLabel.h"
#include "game/features/events/adsdailyprogress/IAdsDailyProgressService.h"
#include "kestrel/template/liveops/views/LiveOpsView.h"

namespace Features::AdsDailyProgress {

/// The lobby icon: a badge with the chests ready to claim, a shade once all are claimed, and the time to the next
/// window.
class AdsDailyProgressIconView : public Kestrel::Template::Features::LiveOps::Views::LiveOpsSimpleView {
    Q_OBJECT
    FIELD(SceneObject, chestCount, m_ChestCount)
    FIELD(Ref<TextLabel>, chestCountText, m_ChestCountText)
    FIELD(Ref<TextLabel>, timerText, m_TimerText)
    FIELD(SceneObject, shadow, m_Shadow)

public:
    void Construct(IAdsDailyProgressService& service) { m_Service = &service; }

    Task<> InitAsync(Kestrel::Template::Features::LiveOps::Views::LiveOpsViewDataPtr viewData) override;

private:
    void Refresh();
    Task<> KeepTimeUpdated();

    IAdsDailyProgressService* m_Service = nullptr;
};

} // namespace Features::AdsDailyProgress
