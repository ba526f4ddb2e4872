#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/pictures/Picture.h"
#include "engine/scene/pictures/TextLabel.h"

namespace Game::Initialization {

/// The start scene's progress bar.
class BaseInitializationProgress : public Component {
    Q_OBJECT
    /// The first screen waits until the bar is full.
    OPTIONAL_FIELD(bool, awaitProgressFulfilment, m_AwaitProgressFulfilment, false)
    /// How far below full the bar may be when that wait ends; above 0.
    OPTIONAL_FIELD(float, maximalProgressFulfilment, m_MaximalProgressFulfilment, 0.05f)

public:
    /// In 0..1.
    virtual float Progress() const = 0;
    virtual void SetProgress(float progress) = 0;

    /// Ends at once, unless the scene asks for the wait.
    Task<> WaitForFulfilment();
};

class ScrollbarInitializationProgress : public BaseInitializationProgress {
    Q_OBJECT
    FIELD(Ref<Picture>, progressScrollbar, m_ProgressScrollbar)
    FIELD(Ref<TextLabel>, progress, m_Progress)

public:
    float Progress() const override { return m_ProgressScrollbar->FillAmount(); }
    void SetProgress(float progress) override;
};

} // namespace Game::Initialization
