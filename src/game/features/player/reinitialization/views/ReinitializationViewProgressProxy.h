/*
 * Shows the progress of a reinitialization as a bar and a percent text, with the bar itself as the
 * one place where the value is kept.
 */
#pragma once

#include "engine/scene/pictures/Picture.h"
#include "engine/scene/pictures/TextLabel.h"
#include "kestrel/template/userstate/views/UserStateReinitializingViewStagedProgressProxy.h"

namespace Features::Reinitialization {

class ReinitializationViewProgressProxy
    : public Kestrel::Template::UserState::UserStateReinitializingViewStagedProgressProxy {
    Q_OBJECT
    FIELD(Ref<Picture>, slider, m_Slider)
    FIELD(Ref<TextLabel>, progressText, m_ProgressText)
    FIELD(std::string, progressTextFormat, m_ProgressTextFormat)

public:
    float Progress() const override { return m_Slider->FillAmount(); }
    void SetProgress(float progress) override;

private:
    // Sets bar and text together, so neither shows what the scene was saved with.
    void OnCreate() override { SetProgress(0); }
};

} // namespace Features::Reinitialization
