#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

#include "board.h"

class QEventPoint;
class QTouchEvent;
class QWidget;

namespace zorrimo {

// A finger on a widget read as the mouse's two turns, for touch screens, where there is no right
// button. A tap (down and up on the widget) turns left as the finger lifts. A finger kept on the
// widget for half a second turns right at that moment, while it is still down; its lift does
// nothing more. A finger that leaves the widget before either turns nothing. The program follows
// one finger at a time: fingers put down while one is followed, on this widget or another, do
// nothing. Every touch on the widget is taken, so Qt makes no mouse press of it as well.
//
// A turn is asked for only while the widget is on screen and usable: not hidden or disabled since
// the finger went down, and no menu or message box stands in front of it.
class TouchPress final : public QObject {
public:
    static constexpr std::chrono::milliseconds kHoldTime{500};

    using Turn = std::function<void(TurnDirection direction)>;

    // Watches the widget's touches, as its child.
    TouchPress(QWidget* widget, Turn turn);
    ~TouchPress() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(const QTouchEvent& event);
    void fingerDown(const QEventPoint& point, quint64 timestamp);
    void fingerMoved(const QEventPoint& point);
    void fingerUp(const QEventPoint& point, quint64 timestamp);
    void held();
    void stopFollowing();
    void report(TurnDirection direction);

    QWidget* widget_;
    Turn turn_;
    QTimer hold_;
    // The finger followed, from its touch-down (in the events' milliseconds) to its lift.
    std::optional<int> finger_;
    quint64 downAt_ = 0;
    // The finger has turned by holding, or left the widget: its lift does nothing.
    bool spent_ = false;
};

} // namespace zorrimo
