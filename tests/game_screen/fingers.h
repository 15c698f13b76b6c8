#pragma once

#include <QPointingDevice>
#include <QWidget>
#include <QtTest/QTest>
#include <set>

namespace zorrimo::test {

// A touch screen registered with Qt, as a tablet's or a touch laptop's. Qt keeps it for the run.
inline QPointingDevice* touchScreen()
{
    static QPointingDevice* const device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

// Fingers on one window of a touch screen, through Qt's own way from the screen to the widgets,
// where a touch that no widget takes becomes a mouse press. Each call is one event of the screen,
// in which the other fingers that are down stand still. Places are the widget's own, its middle by
// default.
class Fingers {
public:
    explicit Fingers(QWidget* window) : touches_(QTest::touchEvent(window, touchScreen(), false)) {}

    void down(QWidget* widget, int finger = 1) { down(widget, widget->rect().center(), finger); }
    void down(QWidget* widget, QPoint at, int finger = 1)
    {
        keepStill(finger);
        touches_.press(finger, at, widget);
        touches_.commit();
        down_.insert(finger);
    }

    void move(QWidget* widget, QPoint at, int finger = 1)
    {
        keepStill(finger);
        touches_.move(finger, at, widget);
        touches_.commit();
    }

    void up(QWidget* widget, int finger = 1) { up(widget, widget->rect().center(), finger); }
    void up(QWidget* widget, QPoint at, int finger = 1)
    {
        keepStill(finger);
        touches_.release(finger, at, widget);
        touches_.commit();
        down_.erase(finger);
    }

    void tap(QWidget* widget) { tap(widget, widget->rect().center()); }
    void tap(QWidget* widget, QPoint at)
    {
        down(widget, at);
        up(widget, at);
    }

private:
    void keepStill(int moving)
    {
        for (int finger : down_) {
            if (finger != moving)
                touches_.stationary(finger);
        }
    }

    QTest::QTouchEventWidgetSequence touches_;
    std::set<int> down_;
};

} // namespace zorrimo::test
