// The star symbol and the conic orbit on a real picture: an exclusive-or
// star drawn twice leaves the picture as it was, and the empty focus takes
// the background colour where it sits on an axis.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "multiorb/OrbitCurves.h"
#include "toolkit/Picture.h"

namespace multiorb {
namespace {

std::unique_ptr<tk::Picture> MakePicture() {
    auto p = std::make_unique<tk::Picture>();
    p->resize(400, 400);
    p->SetAutoRedraw(true);
    p->SetBackColor(0x000000);
    return p;
}

TEST(MultiorbPicture, MovingStarTwiceErasesItself) {
    auto pic = MakePicture();
    std::uint32_t s = 7;
    for (int y = 0; y < 400; y += 3)
        for (int x = 0; x < 400; x += 3) {
            s = s * 1664525u + 1013904223u;
            pic->PSet(x, y, (s >> 8) & 0xFFFFFF);
        }
    const QImage before = pic->ScreenImage().copy();
    const StarSymbolSizes sizes{9, 10, 20, 14, 6};
    pic->DrawMode = tk::DrawMode::Xor;
    for (StarOrder order : {StarOrder::RingFirst, StarOrder::DiscFirst}) {
        SCOPED_TRACE(int(order));
        DrawStarSymbol(*pic, 200.4f, 180.6f, sizes, tk::FillStyle::Solid, 0x0080FF, 0xFFFFFF,
                       order);
        EXPECT_FALSE(pic->ScreenImage() == before);
        DrawStarSymbol(*pic, 200.4f, 180.6f, sizes, tk::FillStyle::Solid, 0x0080FF, 0xFFFFFF,
                       order);
        EXPECT_TRUE(pic->ScreenImage() == before);
    }
}

TEST(MultiorbPicture, FocusOnAnAxisIsFilledWithTheBackground) {
    auto pic = MakePicture();
    pic->Line(200, 8, 200, 392, 0x808000);  // the vertical axis through the star
    tk::Picture& p = *pic;
    ConicPicture target{p, 200, 210, 100, 400, 400,
                        [&p](int x, int y) { return p.Point(x, y); }};
    const ConicResult r = DrawConicOrbit(target, kHelioConic, {0xFFFFFF, 0x808080, 0x000000},
                                         0, 1, std::sqrt(0.5), 0);
    ASSERT_TRUE(r.axis);
    // The focus circle at (200, 143): outline in the curve colour, inside
    // the background although the axis ran there.
    EXPECT_EQ(pic->Point(200, 143), 0x000000u);
    EXPECT_EQ(pic->Point(200, 140), 0x808080u);
    EXPECT_EQ(pic->Point(200, 300), 0x808000u);  // the axis below the orbit stays
}

}  // namespace
}  // namespace multiorb
