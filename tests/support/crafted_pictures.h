#pragma once
// Picture files made byte by byte, as a careless or hostile hand makes them: a
// PNG of millions of blank pixels in a few kilobytes, an icon file whose
// directory points many entries at one image, a GIF of many large frames.
#include <QByteArray>
#include <QColor>
#include <QList>

namespace test_support {

// A PNG of fully transparent pixels: 4000 x 4000 of them take 62 KB on disk and
// 64 MB decoded.
QByteArray blankPng(int width, int height);
// A small PNG of one colour.
QByteArray filledPng(QColor colour, int width, int height);
// An icon file (ICO) whose directory lists each of `images` (PNG data)
// `entriesEach` times in a row, all entries of one image pointing at its one copy.
QByteArray iconFile(const QList<QByteArray>& images, int entriesEach = 1);
// A GIF of `frames` frames of `width` x `height` that give no pixels: a few
// bytes each, each decoded frame the whole picture.
QByteArray gifOfFrames(int width, int height, int frames);

}  // namespace test_support
