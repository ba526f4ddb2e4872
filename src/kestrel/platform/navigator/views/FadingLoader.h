#pragma once

#include "engine/scene/Component.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Kestrel::Platform::Navigator {

/// A loader that fades in over the old screen and out over the new one.
class FadingLoader : public Component, public INavigationLoader {
    Q_OBJECT
    OPTIONAL_FIELD(float, fadeTime, m_FadeTime, 0.2f)

public:
    Task<> ShowLoader() override;
    Task<> HideLoader() override;
};

} // namespace Kestrel::Platform::Navigator
