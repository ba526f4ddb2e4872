/*
 * Keeps running tweens so that they can be killed together.
 */
#include "kestrel/template/tutorial/views/TweenSceneKeeper.h"

namespace Kestrel::Template::Features::Tutorial::Internal {

REGISTER_QML_TYPE(TweenSceneKeeper)

void TweenSceneKeeper::AddTween(Tween tween)
{
    std::erase_if(m_Tweens, std::not_fn(&Tween::IsActive));
    m_Tweens.push_back(std::move(tween));
}

void TweenSceneKeeper::KillTweens()
{
    // The member is emptied before the first kill, so an `AddTween` during the loop cannot disturb
    // it.
    for (const Tween& tween : std::exchange(m_Tweens, {}))
        tween.Kill();
}

} // namespace Kestrel::Template::Features::Tutorial::Internal
