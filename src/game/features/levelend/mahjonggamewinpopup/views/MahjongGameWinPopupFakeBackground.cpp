/*
 * Loads the level loader ahead of time, then slides the cover in and runs the loader. `Prepare`
 * must precede `Animate`, as it puts the cover at its start. A set `m_PreloadingStarted` without a
 * loader means that loading is under way.
 */
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupFakeBackground.h"

#include "engine/scene/Assets.h"
#include "engine/scene/tweens/Tweens.h"

namespace Features::MahjongGameWinPopup {
namespace {

constexpr auto LoaderAssetName = "Loaders/GameLoader";
constexpr double PawRetreat = 100;

} // namespace

REGISTER_QML_TYPE(MahjongGameWinPopupFakeBackground)

Task<> MahjongGameWinPopupFakeBackground::Preload()
{
    if (std::exchange(m_PreloadingStarted, true))
        co_return;
    // Also runs when loading throws: the flag falls back to false, which ends the wait in
    // `Animate` and lets `Preload` be tried again.
    const ScopeGuard settle([this] { m_PreloadingStarted = m_LevelLoader != nullptr; });

    m_BackgroundHolder.SetActive(false);
    const SceneObject loader = co_await InstantiateAsync(LoaderAssetName, m_BackgroundHolder);
    m_LevelLoader = loader.Get<MahjongGameLevelLoader::MahjongGameLevelLoaderSystemObject>();
}

void MahjongGameWinPopupFakeBackground::Prepare()
{
    // A parent 1000 wide and a cat of 120 put the cover at 1120, just out of sight.
    m_SlidingPart.SetPosition({m_SlidingPart.Parent().Size().width() + m_AdditionalCatSize, 0});
}

Task<> MahjongGameWinPopupFakeBackground::Animate()
{
    co_await Wait::While([this] { return m_PreloadingStarted && !m_LevelLoader; });

    m_BackgroundHolder.SetActive(true);
    // Not awaited, so the cover moves while the loader works.
    PullCover();
    if (!m_LevelLoader)
        co_return;

    m_LevelLoader->LaunchCircleRoutine();
    co_await m_LevelLoader->ShowLoader();
    co_await m_LevelLoader->HideLoader();
}

Task<> MahjongGameWinPopupFakeBackground::PullCover()
{
    co_await Tweens::Move(m_SlidingPart, {0, 0}, m_AnimationTime).SetEase(Ease::Linear);
    Tweens::MoveX(m_CatPaw, m_CatPaw->x() - PawRetreat, m_AnimationPawTime).SetEase(Ease::Linear);
}

} // namespace Features::MahjongGameWinPopup
