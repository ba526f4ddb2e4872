#pragma once

#include "engine/scene/Component.h"

namespace Features::RectRebilder {

/// Lays out its object and everything under it at once, on request.
class RectRebuilderView : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(bool, applyOnStart, m_ApplyOnStart, false)

public:
    void ApplyAutosize() { Object().RebuildLayout(); }

private:
    void OnStart() override;
};

} // namespace Features::RectRebilder
