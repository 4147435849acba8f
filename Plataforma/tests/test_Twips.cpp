// Twips to pixels, points and device units: the rounding every window and printer shares.
#include "Twips.h"

#include <gtest/gtest.h>

using namespace Plataforma;

TEST(Twips, PixelesAlMasCercanoAUnoYOtroLadoDelCero) {
    struct Caso {
        int32_t twips;
        int px;
    };
    // 15 twips a pixel: 7 rounds down, 8 up; a place above the window is rounded alike.
    const Caso casos[] = {{0, 0},      {7, 0},      {8, 1},  {15, 1},  {22, 1},   {23, 2},     {1000, 67},
                          {3500, 233}, {5535, 369}, {-7, 0}, {-8, -1}, {-60, -4}, {-1000, -67}};
    for (const Caso& c : casos)
        EXPECT_EQ(Px(c.twips), c.px) << c.twips;
    for (int px : {0, 1, 16, 369, -4})
        EXPECT_EQ(Px(lngTwips(px)), px) << px;
    static_assert(Px(5835) == 389, "usable in constant expressions");
}

TEST(Twips, PuntosYEscalaDeUnDispositivo) {
    EXPECT_DOUBLE_EQ(dblTwipsDePuntos(8), 160.0);
    EXPECT_DOUBLE_EQ(dblTwipsDePuntos(7.5), 150.0);
    // An inch of twips is as many device units as the device has dots an inch.
    EXPECT_DOUBLE_EQ(lngTWIPS_PULGADA * dblEscalaTwips(1200), 1200.0);
    EXPECT_DOUBLE_EQ(lngTWIPS_PULGADA * dblEscalaTwips(96), 96.0);
    // 20 twips a point: a point at 72 dots an inch is one dot.
    EXPECT_DOUBLE_EQ(dblTwipsDePuntos(1) * dblEscalaTwips(72), 1.0);
}
