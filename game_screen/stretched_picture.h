#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

#include "twips_placed.h"

namespace zorrimo {

// A picture control, placed in twips, that stretches its picture to its own size, whatever that
// is.
//
// The picture is decoded at the largest size it has been drawn in device pixels, not at the size
// of its file: the file is made for screens of twice the pixel density, and a normal screen keeps
// only the pixels it shows. A smaller place (the picture beside a larger board) draws the same
// pixels stretched, so changing the board neither decodes the picture again nor holds a second
// copy. Assistive tools see it as a graphic.
class StretchedPicture : public TwipsPlaced<QWidget> {
    Q_OBJECT

public:
    explicit StretchedPicture(QWidget* parent = nullptr);

    // Takes the picture file. False when it is missing or unreadable; the control is then empty.
    bool load(const QString& path);

    // The picture's pixels as the control holds them now, for its largest place so far.
    const QPixmap& picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& pictureFor(const QSize& size) const;

    QString path_;
    mutable QPixmap picture_;
    mutable QSize decodedSize_; // the largest size drawn
};

} // namespace zorrimo
