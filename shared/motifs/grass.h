#pragma once
// The ground: the board green with a faint grass texture, and the soft shadow
// that things cast on it. Fixed seeds keep every run's pixels the same.
#include "shared/motifs/look.h"

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>

#include <cstdint>

namespace pendix::motifs {

// Grass over `area` (in the painter's units): short blades one unit wide and two
// high, a little darker or lighter than the ground, 45 to a tile's area.
void drawGrass(QPainter& p, const QRect& area, std::uint32_t seed, Look look);
// A tile of grass in the board's look, the ground of the decorations and animations.
QImage grassTile(std::uint32_t seed);

// An elliptic shadow on the grass.
void drawShadow(QPainter& p, QPointF centre, double rx, double ry, Look look);

// A small deterministic random source for the pictures.
class PixelRandom {
public:
    explicit PixelRandom(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    double unit() { return double(next() % 10000) / 10000.0; }  // 0 <= x < 1

private:
    std::uint32_t state_;
};

}  // namespace pendix::motifs
