#pragma once

#include <QImage>

// The maker's logo: its emblem, two by two squares turning, over the name KAVLUN.
QImage drawKavlunLogo();

// The emblem alone, square, as a window icon.
QImage drawKavlunIcon();

// A friendly clown waving goodbye, on the end screen's colour.
QImage drawClown();
