#pragma once

#include <QLabel>
#include <QStringList>

namespace zorrimo {

// A label whose caption is phrases separated by runs of spaces, typed to put each phrase on a
// line of its own. It starts a new line at every run of two or more spaces, whatever the width
// of a space in the font, and wraps words within its width. Lines follow one another at the
// font's height, without extra leading, as captions on these forms always have. The caption
// itself keeps its spaces.
class PhraseLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The lines as shown at the label's present width.
    QStringList lines() const;

    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList linesFor(int width) const;
};

} // namespace zorrimo
