/*
 * Turns each Changed event into canvases that exist or not, and into a stopped or running game
 * clock. AdPresenter creates and destroys the layers; AdMediationView copies the state for the
 * templates and signals them to read it again.
 */
#include "hosted/admediation/views/AdPresenter.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"

namespace Hosted::AdMediation {

REGISTER_QML_TYPE(AdMediationView)

AdPresenter::AdPresenter(LocalAdMediation& mediation) : m_Mediation(mediation)
{
    mediation.Changed.Subscribe(this, &AdPresenter::Update);
}

void AdPresenter::Update()
{
    m_Banner.SetShown(m_Mediation.VisibleBanner() != nullptr);
    m_Sheet.SetShown(m_Mediation.OpenSheet() != LocalAdMediation::Sheet::None);
    m_Ad.SetShown(m_Mediation.Playing().has_value());
    // Comes after the layers are set, because it reads their canvases. A banner alone does not
    // stop the game.
    SetGameSuspended(m_Ad.Canvas || m_Sheet.Canvas);
}

void AdPresenter::SetGameSuspended(bool isSuspended)
{
    // A second suspension would save the scale 0 and the game would never resume, so only a change
    // gets through.
    if (isSuspended == m_GameTimeScale.has_value())
        return;
    if (isSuspended) {
        m_GameTimeScale = Time::Scale();
        Time::SetScale(0);
    } else {
        Time::SetScale(*m_GameTimeScale);
        m_GameTimeScale.reset();
    }
}

void AdPresenter::Layer::SetShown(bool isShown)
{
    if (!isShown) {
        // Canvas is emptied at once, so Update sees the layer as closed in the same pass.
        std::exchange(Canvas, {}).Destroy();
    } else if (!Canvas) {
        Canvas = Scenes::CreateCanvas(Key, SortingOrder);
        Instantiate(Key, Canvas);
    }
}

QRectF AdMediationView::BannerRect() const
{
    const Screen& screen = Screen::Current();
    const float height = LocalAdMediation::BannerHeight * LocalAdMediation::Density;
    float top = (screen.Height() - height) / 2;
    // Relies on the order of BannerPosition: three top values first, three bottom values last. The
    // height is 50 * 2.4 = 120, so a centred banner on a screen 1920 high starts at 900.
    if (m_Banner.Position <= BannerPosition::TopRight)
        top = screen.SafeArea().Top;
    else if (m_Banner.Position >= BannerPosition::BottomLeft)
        top = screen.Height() - screen.SafeArea().Bottom - height;
    return {0, top, screen.Width(), height};
}

void AdMediationView::OnCreate()
{
    m_Mediation->Changed.Subscribe(this, &AdMediationView::Read);
    Screen::Current().Changed.Subscribe(this, &AdMediationView::Read);
    Read();
}

void AdMediationView::Read()
{
    // Keeps the last ad once none is playing, so a closing template still has something to show.
    m_Ad = m_Mediation->Playing().value_or(m_Ad);
    if (const auto* banner = m_Mediation->VisibleBanner())
        m_Banner = *banner;
    const bool isDebugging = m_Mediation->OpenSheet() == LocalAdMediation::Sheet::Debugger;
    m_Report = isDebugging ? QString::fromStdString(m_Mediation->Report()) : QString();
    emit changed();
}

} // namespace Hosted::AdMediation
