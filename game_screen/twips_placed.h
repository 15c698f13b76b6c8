#pragma once

#include "twips.h"

namespace zorrimo {

// A widget whose place is kept in twips. The twips are the state; the widget stands at the
// rounded pixel rectangle, and nothing is read back from its geometry, so a label that slides
// by 10 twips (two thirds of a pixel) a step still ends exactly where it began.
template <typename Widget> class TwipsPlaced : public Widget {
public:
    using Widget::Widget;

    int leftTwips() const { return left_; }
    int topTwips() const { return top_; }
    int widthTwips() const { return width_; }
    int heightTwips() const { return height_; }

    void setLeftTwips(int twips) { place(twips, top_, width_, height_); }
    void setTopTwips(int twips) { place(left_, twips, width_, height_); }
    void setWidthTwips(int twips) { place(left_, top_, twips, height_); }
    void setHeightTwips(int twips) { place(left_, top_, width_, twips); }
    void setTwipsGeometry(int left, int top, int width, int height) { place(left, top, width, height); }

private:
    void place(int left, int top, int width, int height)
    {
        left_ = left;
        top_ = top;
        width_ = width;
        height_ = height;
        Widget::setGeometry(twipsToRect(left, top, width, height));
    }

    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace zorrimo
