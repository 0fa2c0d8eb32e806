#pragma once
// The two looks every motif is drawn in, from the same shapes.
namespace pendix::motifs {

enum class Look {
    // The data files' pictures: the board's colours, with gradients; the painter
    // antialiases.
    Board,
    // The help launcher's pictures in the look of 16-colour images: the classic
    // 16 colours only; the painter does not antialias, and the picture is reduced
    // to those colours afterwards (sixteen_colours.h).
    SixteenColours,
};

}  // namespace pendix::motifs
