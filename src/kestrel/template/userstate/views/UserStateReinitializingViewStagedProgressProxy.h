#pragma once

#include "engine/scene/Component.h"

namespace Kestrel::Template::UserState {

/// The progress bar of the screen that is shown while a loaded state is applied.
class UserStateReinitializingViewStagedProgressProxy : public Component {
    Q_OBJECT

public:
    /// 0 to 1.
    virtual float Progress() const = 0;
    virtual void SetProgress(float progress) = 0;
};

} // namespace Kestrel::Template::UserState
