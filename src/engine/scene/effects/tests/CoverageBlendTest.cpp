#include "engine/scene/effects/CoverageBlend.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace Testing {
namespace {

using namespace Engine;

TEST(CoverageBlendTest, AColourThroughItsCoverageIsBlendedAsThePainterBlendsItsPixels)
{
    // Coverage of every kind, none, whole and between, next to each other, with a line to spare below.
    std::uint32_t seed = 5;
    const auto next = [&] { return seed = seed * 1664525 + 1013904223; };
    QImage mask(37, 10, QImage::Format_Alpha8);
    mask.fill(0);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            const std::uint32_t kind = next() % 4;
            mask.scanLine(y)[x] = kind == 0 ? 255 : kind == 1 ? 0 : static_cast<uchar>(next() >> 24);
        }
    }
    struct Case {
        QRect From; // of the mask
        QPoint Corner;
        QRect Part;
    };
    const Case cases[] = {
        // Cut by the part on three sides, and lines of eight pixels and a few.
        {QRect(1, 1, 35, 8), QPoint(3, 5), QRect(5, 6, 40, 6)},
        // Narrower than eight, at the mask's right edge and its last line.
        {QRect(31, 0, 6, 9), QPoint(40, 2), QRect(0, 0, 50, 20)},
        // Over the window's edge.
        {QRect(0, 0, 37, 9), QPoint(20, 14), QRect(0, 0, 50, 20)},
    };
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage under(50, 20, format);
        for (int y = 0; y < under.height(); ++y) {
            for (int x = 0; x < under.width(); ++x)
                under.setPixel(x, y, qRgb(static_cast<int>(next() % 256), static_cast<int>(next() % 256), x * 5));
        }
        for (const QRgb colour :
            {qRgb(0xff, 0xd9, 0x5a), qRgb(0xff, 0xff, 0xff), qPremultiply(qRgba(90, 200, 30, 140))}) {
            for (const Case& test : cases) {
                for (const qreal opacity : {1.0, 0.999, 0.7, 1 / 3.0, 0.01, 0.0}) {
                    QImage painted = under.copy();
                    {
                        QPainter painter(&painted);
                        painter.setClipRect(test.Part);
                        painter.setOpacity(opacity);
                        painter.drawImage(test.Corner, ColourThrough(mask, test.From, colour));
                    }
                    QImage blended = under.copy();
                    BlendCoverage(blended, mask, test.From, test.Corner, test.Part, colour, opacity);
                    EXPECT_EQ(blended, painted) << format << " " << std::hex << colour << std::dec << " from "
                                                << test.From.x() << " at " << opacity;
                }
            }
        }
    }
}

TEST(CoverageBlendTest, AColourThroughATurnedOrSquashedCoverageLooksAsThePainterDrawsIt)
{
    // A scrap of paper's coverage, with clear edges, and the painter's own drawing of its pixels in a colour.
    QImage mask(50, 50, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QImage white(48, 48, QImage::Format_ARGB32_Premultiplied);
        white.fill(Qt::transparent);
        QPainter painter(&white);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(2.4, 10.8, 43.2, 26.4), 3.6, 3.6);
        painter.end();
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 48; ++x)
                mask.scanLine(y + 1)[x + 1] = static_cast<uchar>(qAlpha(white.pixel(x, y)));
        }
    }
    struct Case {
        QTransform ToWindow; // from the mask's pixels
        qreal Opacity = 1;
    };
    const auto turned = [](double degrees, double across, double down, QPointF at) {
        return QTransform::fromTranslate(-25, -25) * QTransform().scale(across, down) * QTransform().rotate(degrees)
            * QTransform::fromTranslate(at.x(), at.y());
    };
    const Case cases[] = {
        // Moved by whole pixels, a copy.
        {turned(0, 1, 1, {30, 25})},
        {turned(33, 0.45, 0.2, {20.3, 17.9}), 0.6},
        {turned(-128, 0.4, 0.37, {47.2, 30.1})},
        {turned(90, 0.33, 0.1, {12, 40}), 0.999},
        // Larger than the mask, and over the window's edge.
        {turned(200, 1.7, 1.2, {60, 8})},
        // Shrunk and turned by a hair: a line just off the mask's edge is narrowed to a first pixel far beyond its end.
        {turned(0.001, 0.25, 0.25, {30.3, 26.15})},
    };
    const QRgb colour = qRgb(0x5c, 0xc4, 0xff);
    for (const Case& test : cases) {
        QImage under(80, 60, QImage::Format_RGB32);
        under.fill(qRgb(250, 120, 30));
        QImage painted = under.copy();
        {
            QPainter painter(&painted);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setOpacity(test.Opacity);
            painter.setTransform(test.ToWindow);
            painter.drawImage(0, 0, ColourThrough(mask, mask.rect(), colour));
        }
        QImage sampled = under.copy();
        ASSERT_TRUE(SampleCoverage(sampled, mask, test.ToWindow, QRegion(0, 0, 80, 60), colour, test.Opacity));
        int most = 0;
        int changed = 0;
        for (int y = 0; y < under.height(); ++y) {
            for (int x = 0; x < under.width(); ++x) {
                const QRgb one = painted.pixel(x, y);
                const QRgb other = sampled.pixel(x, y);
                changed += one != under.pixel(x, y);
                most = std::max({most, std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                    std::abs(qBlue(one) - qBlue(other))});
            }
        }
        EXPECT_GT(changed, 0);
        EXPECT_LE(most, 6) << "through " << test.ToWindow.m11() << " " << test.ToWindow.m12() << " " << changed;
    }
    // Only the clip is painted, and a transform that cannot be turned back is left to the painter.
    QImage window(80, 60, QImage::Format_RGB32);
    window.fill(Qt::black);
    const QRegion clip = QRegion(0, 0, 40, 29) + QRegion(0, 31, 40, 29);
    ASSERT_TRUE(SampleCoverage(window, mask, turned(10, 1, 1, {40, 30}), clip, colour, 1));
    EXPECT_NE(window.pixel(39, 28), qRgb(0, 0, 0));
    EXPECT_NE(window.pixel(39, 31), qRgb(0, 0, 0));
    EXPECT_EQ(window.pixel(39, 30), qRgb(0, 0, 0));
    EXPECT_EQ(window.pixel(40, 28), qRgb(0, 0, 0));
    EXPECT_FALSE(SampleCoverage(window, mask, QTransform::fromScale(0, 1), window.rect(), colour, 1));
    // So is one shrunk to nearly nothing, whose steps no int holds.
    EXPECT_FALSE(SampleCoverage(window, mask, QTransform::fromScale(1e-6, 1), window.rect(), colour, 1));
}

} // namespace
} // namespace Testing
