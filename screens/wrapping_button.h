#pragma once

#include <QPushButton>

namespace zorrimo {

// A push button whose caption wraps onto more lines when it is wider than the button, the
// access key (the letter after '&') still underlined and working with Alt.
class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zorrimo
