/*
 * Fades the loader's item in and out, making it transparent before activation so that it can't
 * flash up at full opacity first.
 */
#include "kestrel/platform/navigator/views/FadingLoader.h"

#include "engine/scene/tweens/Tweens.h"

#include <QQuickItem>

namespace Kestrel::Platform::Navigator {

REGISTER_QML_TYPE(FadingLoader)

Task<> FadingLoader::ShowLoader()
{
    Item()->setOpacity(0);
    Object().SetActive(true);
    co_await Tweens::Fade(Object(), 1, m_FadeTime);
}

Task<> FadingLoader::HideLoader()
{
    co_await Tweens::Fade(Object(), 0, m_FadeTime);
}

} // namespace Kestrel::Platform::Navigator
