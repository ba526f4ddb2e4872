#include "game/features/board/mahjonggame/views/MahjongGameDominoImagesView.h"

#include "engine/scene/tweens/Tweens.h"

#include <QQuickItem>

#include <algorithm>

namespace Features::MahjongGame {
namespace {

// Each tint of each picture is rasterised and cached, so all fading tiles share a few shades.
constexpr float FadeShades = 10;

QColor Mix(const QColor& from, const QColor& to, float share)
{
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), share), std::lerp(from.greenF(), to.greenF(), share),
        std::lerp(from.blueF(), to.blueF(), share), std::lerp(from.alphaF(), to.alphaF(), share));
}

void ListItems(QQuickItem& item, std::vector<QPointer<QQuickItem>>& items)
{
    items.emplace_back(&item);
    for (QQuickItem* child : item.childItems())
        ListItems(*child, items);
}

/// Held weakly, so that an item gone since reads as none and one made later at its address does not pass for it.
bool AreSame(const std::vector<QPointer<QQuickItem>>& items, const std::vector<QPointer<QQuickItem>>& others)
{
    return std::ranges::equal(items, others,
        [](const auto& item, const auto& other) { return item && other && item.data() == other.data(); });
}

} // namespace

REGISTER_QML_TYPE(MahjongGameDominoImagesView)
REGISTER_QML_TYPE(BoxTileImagesLockColorView)

void MahjongGameDominoImagesView::Refresh()
{
    // The button refreshes at every update of its tile, which mostly keeps its face as it was; the two searches
    // below cost some twenty times the walk.
    std::vector<QPointer<QQuickItem>> items;
    items.reserve(m_Items.size());
    ListItems(*Object().Item(), items);
    if (AreSame(items, m_Items))
        return;
    m_Items = std::move(items);

    for (const auto& component : m_Components) {
        if (component)
            component->OnUpdated.Unsubscribe(this);
    }
    m_Images = Object().GetAllInChildren<Picture>();
    m_Components = Object().GetAllInChildren<IMahjongGameDominoImagesViewComponent>();
    for (const auto& component : m_Components)
        component->OnUpdated.Subscribe(this, &MahjongGameDominoImagesView::ReApplyColor);
}

void MahjongGameDominoImagesView::SetColor(const QColor& color)
{
    m_Fade.Kill();
    m_CurrentColor = color;
    ReApplyColor();
}

void MahjongGameDominoImagesView::FadeColor(const QColor& color, float seconds, Ease ease)
{
    m_Fade.Kill();
    if (color == m_CurrentColor)
        return;
    m_Fade = Tweens::Value(this, 0.f, FadeShades, seconds, [this, from = m_CurrentColor, color](float shade) {
        m_CurrentColor = Mix(from, color, std::round(shade) / FadeShades);
        ReApplyColor();
    }).SetEase(ease);
}

void MahjongGameDominoImagesView::ReApplyColor()
{
    for (const auto& image : m_Images) {
        const auto allows = [&](const auto& component) { return !component || component->IsCanChange(*image); };
        if (image && std::ranges::all_of(m_Components, allows))
            image->SetColor(m_CurrentColor);
    }
}

void BoxTileImagesLockColorView::OnCreate()
{
    m_Images = Object().GetAllInChildren<Picture>();
}

void BoxTileImagesLockColorView::StartIgnore()
{
    MakeWhite();
    m_IsLockColor = true;
}

void BoxTileImagesLockColorView::MakeWhite()
{
    for (const auto& image : m_Images) {
        if (image)
            image->SetColor(m_Color);
    }
}

void BoxTileImagesLockColorView::StopIgnore()
{
    m_IsLockColor = false;
    OnUpdated.SafeInvoke();
}

bool BoxTileImagesLockColorView::IsCanChange(const Picture& image) const
{
    return !m_IsLockColor || std::ranges::none_of(m_Images, [&](const auto& own) { return own.Get() == &image; });
}

} // namespace Features::MahjongGame
