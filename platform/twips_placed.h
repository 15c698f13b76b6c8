#pragma once

#include <QEvent>

#include "device_pixels.h"
#include "twips.h"

namespace zorrimo {

// A widget whose place is kept in twips. The twips are the state, and nothing is read back from
// the widget's geometry, so a label that slides by 10 twips (two thirds of a pixel) a step still
// ends exactly where it began.
//
// On the screen the control owns the device pixels its twips round to, deviceRect(). The widget
// takes the logical rectangle that holds all of them; on a scaled screen that can reach a device
// pixel further, so a control that draws itself draws within its deviceRect() alone.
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

    // The device pixels the control owns, counted from its parent's origin.
    QRect deviceRect(qreal ratio) const { return twipsToDeviceRect(left_, top_, width_, height_, ratio); }

protected:
    bool event(QEvent* event) override
    {
        // On a screen of another scale the same twips fall on other device pixels.
        if (event->type() == QEvent::ScreenChangeInternal)
            place(left_, top_, width_, height_);
        return Widget::event(event);
    }

private:
    void place(int left, int top, int width, int height)
    {
        left_ = left;
        top_ = top;
        width_ = width;
        height_ = height;
        const qreal ratio = Widget::devicePixelRatio();
        Widget::setGeometry(coveringRect(deviceRect(ratio), ratio));
    }

    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace zorrimo
