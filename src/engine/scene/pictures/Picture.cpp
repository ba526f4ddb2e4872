#include "engine/scene/pictures/Picture.h"

#include "engine/scene/Registration.h"
#include "engine/scene/pictures/PictureProvider.h"
#include "engine/scene/pictures/SoftwarePainting.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlInfo>

#include <cmath>

namespace Engine {

REGISTER_QML_TYPE(Picture)

namespace {

QSize Pixels(QSizeF size, qreal scale)
{
    return (size * scale).toSize().expandedTo({1, 1});
}

QPainterPath FilledPart(const QRectF& whole, Picture::FillMethod method, qreal amount)
{
    QPainterPath part;
    if (amount >= 1 || method == Picture::Grow) {
        part.addRect(whole);
    } else if (method == Picture::Horizontal) {
        part.addRect(0, 0, whole.width() * amount, whole.height());
    } else if (method == Picture::Vertical) {
        part.addRect(0, whole.height() * (1 - amount), whole.width(), whole.height() * amount);
    } else {
        const qreal reach = std::max(whole.width(), whole.height());
        part.moveTo(whole.center());
        part.arcTo(QRectF(whole.center() - QPointF(reach, reach), QSizeF(reach, reach) * 2), 90, -360 * amount);
    }
    return part;
}

/// Only the filled part, with its corners rounded by `radius` pixels.
QImage Masked(const QImage& image, Picture::FillMethod method, float amount, qreal radius)
{
    QPainterPath mask = FilledPart(image.rect(), method, amount);
    if (radius > 0) {
        QPainterPath rounded;
        rounded.addRoundedRect(image.rect(), radius, radius);
        mask = amount < 1 ? mask & rounded : rounded;
    }

    QImage masked(image.size(), image.format());
    masked.fill(Qt::transparent);
    ImagePainter painter(masked);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(mask, QBrush(image));
    painter.end();
    return masked;
}

} // namespace

Picture::Picture(QQuickItem* parent) : RasterItem(parent)
{
    connect(this, &Picture::lookChanged, this, &Picture::Invalidate);
}

Picture::~Picture() = default;

void Picture::SetSource(const QString& source)
{
    if (source == m_Source)
        return;
    m_Source = source;
    if (isComponentComplete())
        Measure();
    Invalidate();
    emit sourceChanged();
}

void Picture::SetColor(const QColor& color)
{
    if (color == m_Color)
        return;
    m_Color = color;
    Invalidate();
    emit colorChanged();
}

void Picture::SetGrey(bool isGrey)
{
    if (std::exchange(m_IsGrey, isGrey) != isGrey)
        emit lookChanged();
}

void Picture::SetFillAmount(float amount)
{
    amount = std::isnan(amount) ? 0 : std::clamp(amount, 0.f, 1.f);
    if (amount == m_FillAmount)
        return;
    m_FillAmount = amount;
    // A bar that grows in slices shows the raster that it has, cut to the amount; an empty one has it too, so that the
    // frame in which it first fills makes none.
    if (GrowsInSlices())
        Reshape();
    else
        Invalidate();
    emit fillAmountChanged();
}

void Picture::componentComplete()
{
    RasterItem::componentComplete();
    if (m_DrawsElements) {
        // Sizes change several times while a screen is made; a binding would build a document for each of them.
        m_Elements = m_Document.isEmpty()
            ? std::make_unique<QQmlExpression>(qmlContext(this), this,
                  QStringLiteral("`<svg viewBox=\"0 0 ${width} ${height}\">${elements()}</svg>`"))
            : std::make_unique<QQmlExpression>(m_Document);
        m_Elements->setNotifyOnValueChanged(true);
        connect(m_Elements.get(), &QQmlExpression::valueChanged, this, [this] {
            m_AreElementsStale = true;
            polish();
        });
        m_AreElementsStale = true;
        polish();
    }
    Measure();
}

void Picture::updatePolish()
{
    RasterItem::updatePolish();
    if (m_AreElementsStale && isVisible())
        DrawElements();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data)
{
    RasterItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && m_AreElementsStale)
        polish();
}

bool Picture::DrawElementsAhead()
{
    if (!m_AreElementsStale || !m_Elements)
        return false;
    DrawElements();
    return true;
}

void Picture::DrawElements()
{
    m_AreElementsStale = false;
    // A drawing lifted out of a screen, as a counter that rewards fly to, outlives the file that made it once the
    // screen has gone: what it read is gone with that file, so it keeps what it showed.
    if (const QQmlContext* context = m_Elements->context(); !context || !context->isValid())
        return;
    const QString document = m_Elements->evaluate().toString();
    if (m_Elements->hasError()) {
        qmlWarning(this, m_Elements->error());
        m_Elements->clearError();
    }
    SetSource(document);
}

void Picture::Measure()
{
    // A template's own drawing follows the item's size, so it has none to suggest.
    if (m_DrawsElements || m_Source.startsWith(u"<svg"))
        return;
    const QSizeF natural = m_Source.isEmpty() ? QSizeF(0, 0) : PictureProvider::NaturalSize(m_Source);
    if (natural.isEmpty() && !m_Source.isEmpty())
        qmlWarning(this) << "Can't read the picture " << m_Source;
    setImplicitSize(std::max(natural.width(), 0.), std::max(natural.height(), 0.));
}

RasterItem::Plan Picture::PlanRaster(qreal scale)
{
    if (m_AreElementsStale)
        DrawElements();
    if (m_Source.isEmpty() || (m_FillAmount <= 0 && !GrowsInSlices()))
        return {};

    QRectF area = GrownArea();
    if (GrowsInSlices()) {
        // The whole picture, which each frame cuts to the amount.
        const QSize whole = Pixels(PictureProvider::NaturalSize(m_Source), scale);
        PictureProvider::Request request = Ask(whole);
        m_Passing = {};
        if (!request.Make)
            return {.Area = area, .Image = request.Image, .IsSliced = true};
        auto made = std::make_shared<QImage>();
        return {.Area = area,
            .Draw = [made, make = std::move(request.Make)] { return *made = make(); },
            .Keep =
                [made, keep = std::move(request.Keep)] {
                    if (keep)
                        keep(*made);
                },
            .IsSliced = true};
    }

    PictureProvider::Request request;
    // What is done to the picture once it is there.
    std::function<QImage(QImage)> finish;
    if (m_Border > 0) {
        const QSize pixels = Pixels(area.size(), scale);
        const QSize whole = Pixels(PictureProvider::NaturalSize(m_Source), scale);
        request = IsPassing() ? PictureProvider::Request{SlicedSource(whole)} : Ask(whole);
        if (!IsPassing())
            m_Passing = {};
        finish = [pixels, edge = qRound(m_Border * scale)](QImage image) { return Sliced(image, pixels, edge); };
    } else if (m_Fit == Stretch) {
        request = Ask(Pixels(area.size(), scale));
    } else if (const QSizeF natural = PictureProvider::NaturalSize(m_Source); natural.isEmpty()) {
        return {};
    } else if (m_Fit == Contain) {
        const QPointF centre = area.center();
        area.setSize(natural.scaled(area.size(), Qt::KeepAspectRatio));
        area.moveCenter(centre);
        request = Ask(Pixels(area.size(), scale));
    } else {
        // Only what is shown is drawn.
        const QRect whole(QPoint(), Pixels(natural.scaled(area.size(), Qt::KeepAspectRatioByExpanding), scale));
        QRect shown(QPoint(), Pixels(area.size(), scale));
        shown.moveCenter(whole.center());
        request = Ask(whole.size(), shown & whole);
    }

    const bool isPartlyFilled = m_FillAmount < 1 && m_FillMethod != Grow;
    if (isPartlyFilled || m_Radius > 0) {
        finish = [finish = std::move(finish), method = m_FillMethod, amount = m_FillAmount, radius = m_Radius * scale](
                     QImage image) {
            image = finish ? finish(std::move(image)) : std::move(image);
            return image.isNull() ? image : Masked(image, method, amount, radius);
        };
    }
    if (!request.Make && !finish)
        return {area, request.Image};

    // What the picture's cache hands out is kept by it, once it is made.
    auto made = std::make_shared<QImage>();
    return {area, {},
        [made, known = request.Image, make = std::move(request.Make), finish = std::move(finish)] {
            *made = make ? make() : known;
            return finish ? finish(*made) : *made;
        },
        [made, keep = std::move(request.Keep)] {
            if (keep)
                keep(*made);
        }};
}

QRectF Picture::GrownArea() const
{
    QRectF area = boundingRect();
    if (m_FillMethod == Grow) {
        // Both ends are always whole, so that the least amount still reads as a bar and not as a dot.
        area.setWidth(GrownEnds() + (width() - GrownEnds()) * m_FillAmount);
    }
    return area;
}

bool Picture::GrowsInSlices() const
{
    // A mask of round corners is cut from each sliced image, which only a raster of its own can have.
    return m_FillMethod == Grow && m_Border > 0 && m_Radius <= 0;
}

std::optional<RasterItem::Slices> Picture::SlicesNow(qreal scale) const
{
    if (!GrowsInSlices() || m_FillAmount <= 0)
        return std::nullopt;
    const QRectF area = GrownArea();
    return Slices{area, Pixels(area.size(), scale), qRound(m_Border * scale)};
}

PictureProvider::Request Picture::Ask(QSize pixels, QRect part) const
{
    // A colour or an amount that passes at a size that holds still is kept for the next frames: others may pass
    // through it too.
    const PictureProvider::Keep keep = IsPassingInSize() ? PictureProvider::Keep::No
        : IsPassing()                                    ? PictureProvider::Keep::Briefly
                                                         : PictureProvider::Keep::Yes;
    return PictureProvider::Ask(m_Source, pixels, {m_Color, m_IsGrey}, keep, part);
}

QImage Picture::SlicedSource(QSize pixels) const
{
    // The same for every amount of a bar that fills, whose rasters pass frame after frame: made once, not at each.
    const Passing key{m_Source, pixels, m_Color.rgba(), m_IsGrey, {}};
    if (m_Passing.Source != key.Source || m_Passing.Pixels != key.Pixels || m_Passing.Color != key.Color
        || m_Passing.IsGrey != key.IsGrey || m_Passing.Image.isNull()) {
        m_Passing = key;
        m_Passing.Image = PictureProvider::Get(m_Source, pixels, {m_Color, m_IsGrey}, PictureProvider::Keep::No);
    }
    return m_Passing.Image;
}

} // namespace Engine
