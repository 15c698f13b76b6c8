#pragma once

#include <QString>
#include <QWidget>

namespace zorrimo {

// What a screen reader should say at once, heard and never seen: an empty child of a screen that
// assistive tools know as a notification. Screen readers speak a notification as it appears,
// so each text is given as its name and the notice is shown once more. It paints nothing and
// lets the mouse through.
class SpokenNotice final : public QWidget {
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget* parent);

    void say(const QString& text);
};

} // namespace zorrimo
