#pragma once
// Twips, the unit in which the windows and the printed pages are laid out: 1440 an inch, 20 a
// point, and 15 a pixel of the screen at 96 dots an inch. Every window and printer turns them
// into pixels or device units here.
#include <cstdint>

namespace Plataforma {

inline constexpr int32_t lngTWIPS_PULGADA = 1440;
inline constexpr int32_t lngTWIPS_PUNTO = 20;
inline constexpr int32_t lngTWIPS_PIXEL = 15;

// Pixels of a length or place in twips on the screen, to the nearest pixel (a place may be
// negative: it is rounded the same way on either side of 0).
constexpr int Px(int32_t lngTwips) {
    return lngTwips >= 0 ? (lngTwips + lngTWIPS_PIXEL / 2) / lngTWIPS_PIXEL
                         : -((-lngTwips + lngTWIPS_PIXEL / 2) / lngTWIPS_PIXEL);
}

// Twips of a length in pixels of the screen.
constexpr int32_t lngTwips(int intPixeles) {
    return intPixeles * lngTWIPS_PIXEL;
}

// Twips of a size in points (a font's).
constexpr double dblTwipsDePuntos(double dblPuntos) {
    return dblPuntos * lngTWIPS_PUNTO;
}

// The factor that turns twips into the units of a device of so many dots an inch (a printer's
// resolution): the one scale a painter on a page is given.
constexpr double dblEscalaTwips(int intPuntosPulgada) {
    return intPuntosPulgada / static_cast<double>(lngTWIPS_PULGADA);
}

} // namespace Plataforma
