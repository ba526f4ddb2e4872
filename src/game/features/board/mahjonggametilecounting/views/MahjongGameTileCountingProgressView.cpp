/*
 * Draws the level's progress as a bar with a number, and marks on the bar where one board ends and
 * the next begins. SetUp attaches a source and gives the marks their width; after that each change
 * of the source animates number and fill from what is shown now. The marks are rebuilt on their
 * own when the boards' shares or the bar's width change.
 */
#include "game/features/board/mahjonggametilecounting/views/MahjongGameTileCountingProgressView.h"

#include <utility>

namespace Features::MahjongGameTileCounting {
namespace {

constexpr float AnimationTime = 0.2f;

} // namespace

REGISTER_QML_TYPE(MahjongGameTileCountingProgressViewSubLevels)
REGISTER_QML_TYPE(MahjongGameTileCountingProgressView)

void MahjongGameTileCountingProgressViewSubLevels::OnStart()
{
    m_CountingService->OnSubLevelsProportionChanged.Subscribe(this, [this] { Rebuild(); });
    // The shares may have been announced before this component started.
    Rebuild();
}

// The marks cannot be placed properly until this width is known, so they are built again.
void MahjongGameTileCountingProgressViewSubLevels::SetupDelimiterMinMaxPosX(qreal width)
{
    m_BarWidth = width;
    Rebuild();
}

void MahjongGameTileCountingProgressViewSubLevels::Rebuild()
{
    // Marks are not reused, so the old ones must go or they would pile up.
    m_Container.DestroyChildren();
    const std::vector<float>& shares = m_CountingService->SubLevelsProportion();
    float reached = 0;
    // The last board needs no mark, as it ends with the bar. Writing index + 1 also keeps an empty
    // list from wrapping below zero.
    for (std::size_t index = 0; index + 1 < shares.size(); ++index) {
        // The clamp absorbs rounding errors in the running sum.
        reached = std::clamp(reached + shares[index], 0.f, 1.f);
        const SceneObject delimiter = Instantiate(m_DelimiterTemplate, m_Container);
        const QSizeF margin = (m_Container.Size() - delimiter.Size()) / 2;
        // Offsets are taken from the middle: at 0.25 of a 400 wide bar the mark sits 100 to the
        // left of centre.
        delimiter.SetPosition({margin.width() + (reached - 0.5) * m_BarWidth, margin.height()});
    }
}

Task<> MahjongGameTileCountingProgressView::SetUp()
{
    // Stays invisible until the source and the marks are in place.
    m_CanvasGroup->setOpacity(0);
    co_await Wait::EndOfFrame();
    if (m_UseFieldSource)
        SetSource(MakeShared<MahjongGameTileCountingProgressViewSourceField>(*m_CountingService));
    // A growing bar's fill ends in a round cap; the marks stand where that cap's middle will be.
    if (m_CountingProgressViewSubLevels)
        m_CountingProgressViewSubLevels->SetupDelimiterMinMaxPosX(
            m_ParentProgressTransform.Size().width() - (m_ProgressImage ? m_ProgressImage->GrownEnds() : 0));
    m_CanvasGroup->setOpacity(1);
}

void MahjongGameTileCountingProgressView::SetSource(std::shared_ptr<IMahjongGameTileCountingProgressViewSource> source)
{
    // Otherwise the former source would go on driving the bar.
    if (m_Source)
        m_Source->ValueChanged.Unsubscribe(this);
    m_Source = std::move(source);
    m_Source->ValueChanged.Subscribe(this, [this] { Update(true); });
    // The first value appears at once; only later changes are animated.
    Update(false);
}

void MahjongGameTileCountingProgressView::Update(bool isAnimated)
{
    // A running tween would keep writing its old target over the new one.
    m_AnimationTween.Kill();
    m_TextTween.Kill();
    const int percent = m_Source->Value();
    const float share = static_cast<float>(percent) / 100;
    if (!isAnimated) {
        ShowNumber(percent);
        ShowFill(share);
        return;
    }
    // Starts from the number on show, so a change in mid-animation continues without a jump.
    m_TextTween =
        Tweens::Value(this, m_CurrentValueText, percent, AnimationTime, [this](int value) { ShowNumber(value); });
    m_AnimationTween =
        Tweens::Value(this, m_CurrentValueProgress, share, AnimationTime, [this](float value) { ShowFill(value); });
}

void MahjongGameTileCountingProgressView::SetTextTemplate(const QString& textTemplate)
{
    m_TextTemplate = textTemplate.toStdString();
    // Clearing the shown number makes ShowNumber write the text again even though the value is the
    // same.
    if (const auto shown = std::exchange(m_ShownNumber, std::nullopt))
        ShowNumber(*shown);
}

void MahjongGameTileCountingProgressView::ShowNumber(int percent)
{
    // Recorded at each step, because the next animation starts from here.
    m_CurrentValueText = percent;
    // Skips setting the text while a tween repeats a number. An empty m_ShownNumber equals no
    // number, so the first call gets through.
    if (std::exchange(m_ShownNumber, percent) == percent)
        return;
    m_Text->SetText(m_TextTemplate.empty() ? ToText(percent) : Format(m_TextTemplate, percent));
}

void MahjongGameTileCountingProgressView::ShowFill(float share)
{
    m_CurrentValueProgress = share;
    // Without an image the fill is a plain width: parent 200, shift 10 and share 0.5 give 95.
    if (m_ProgressImage)
        m_ProgressImage->SetFillAmount(share);
    else
        m_ProgressTransform->setWidth((m_ParentProgressTransform.Size().width() - m_RightShift) * share);
}

} // namespace Features::MahjongGameTileCounting
