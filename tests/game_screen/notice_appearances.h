#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace zorrimo::test {

// Counts how often a spoken notice is shown: a screen reader speaks it each time.
class Appearances final : public QObject {
public:
    explicit Appearances(QWidget* notice) { notice->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Show;
        return false;
    }
};

} // namespace zorrimo::test
