#include "touch_press.h"

#include <QApplication>
#include <QPointer>
#include <QTouchEvent>
#include <QWidget>

namespace zorrimo {

namespace {

// The one finger the program follows, and the press that follows it.
struct Followed {
    const TouchPress* press = nullptr;
    int finger = 0;
};
Followed followed;

// Ends the following when the window hears the finger lift or its touch cancelled. The press hears
// it right after, from its widget, but not always: while a menu is open the window passes no
// touch on to its widgets.
class LiftWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (followed.press == nullptr || !watched->isWindowType())
            return false;
        if (event->type() == QEvent::TouchCancel)
            followed.press = nullptr;
        if (event->type() == QEvent::TouchUpdate || event->type() == QEvent::TouchEnd) {
            for (const QEventPoint& point : static_cast<QTouchEvent*>(event)->points()) {
                if (point.id() == followed.finger && point.state() == QEventPoint::Released)
                    followed.press = nullptr;
            }
        }
        return false;
    }
};

void watchLiftsOnce()
{
    static QPointer<LiftWatch> watch;
    if (!watch) {
        watch = new LiftWatch(qApp);
        qApp->installEventFilter(watch);
    }
}

} // namespace

TouchPress::TouchPress(QWidget* widget, Turn turn) : QObject(widget), widget_(widget), turn_(std::move(turn))
{
    watchLiftsOnce();
    widget->setAttribute(Qt::WA_AcceptTouchEvents);
    widget->installEventFilter(this);
    hold_.setSingleShot(true);
    // A coarse timer may end up to a twentieth early.
    hold_.setTimerType(Qt::PreciseTimer);
    hold_.setInterval(kHoldTime);
    connect(&hold_, &QTimer::timeout, this, &TouchPress::held);
}

TouchPress::~TouchPress()
{
    if (followed.press == this)
        followed.press = nullptr;
}

bool TouchPress::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        follow(*static_cast<QTouchEvent*>(event));
        event->accept();
        return true;
    case QEvent::TouchCancel:
        stopFollowing();
        return true;
    case QEvent::Hide:
        // A hidden widget may never hear of the lift.
        stopFollowing();
        return false;
    default:
        return false;
    }
}

void TouchPress::follow(const QTouchEvent& event)
{
    for (const QEventPoint& point : event.points()) {
        if (point.state() == QEventPoint::Pressed) {
            // Qt gives a finger's number to a new finger only once the old one is up.
            if (finger_ == point.id())
                stopFollowing();
            if (followed.press == nullptr)
                fingerDown(point, event.timestamp());
        } else if (finger_ == point.id()) {
            if (point.state() == QEventPoint::Released)
                fingerUp(point, event.timestamp());
            else
                fingerMoved(point);
        }
    }
}

void TouchPress::fingerDown(const QEventPoint& point, quint64 timestamp)
{
    followed = {this, point.id()};
    finger_ = point.id();
    downAt_ = timestamp;
    spent_ = false;
    hold_.start();
}

void TouchPress::fingerMoved(const QEventPoint& point)
{
    if (!spent_ && !widget_->rect().contains(point.position().toPoint())) {
        spent_ = true;
        hold_.stop();
    }
}

// The hold's timer cannot run while a turn slides: a finger that went down then was held as
// long as the events' own times say.
void TouchPress::fingerUp(const QEventPoint& point, quint64 timestamp)
{
    fingerMoved(point);
    const bool turns = !spent_;
    const bool held = timestamp >= downAt_ + static_cast<quint64>(kHoldTime.count());
    stopFollowing();
    if (turns)
        report(held ? TurnDirection::Right : TurnDirection::Left);
}

void TouchPress::held()
{
    // A finger the window heard lift while its widget could not.
    if (followed.press != this) {
        stopFollowing();
        return;
    }
    spent_ = true;
    report(TurnDirection::Right);
}

void TouchPress::stopFollowing()
{
    hold_.stop();
    finger_.reset();
    if (followed.press == this)
        followed.press = nullptr;
}

void TouchPress::report(TurnDirection direction)
{
    const QWidget* modal = QApplication::activeModalWidget();
    const bool blocked = QApplication::activePopupWidget() || (modal && modal != widget_->window());
    if (widget_->isVisible() && widget_->isEnabled() && !blocked)
        turn_(direction);
}

} // namespace zorrimo
