#include "engine/scene/effects/CoverageBlend.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cstdint>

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

} // namespace
} // namespace Testing
