#pragma once

#include <QPixmap>
#include <QWidget>

namespace zorrimo {

// A picture control that stretches its picture to its own size, whatever that is.
//
// The picture is drawn stretched at every paint rather than kept as a stretched copy, so a picture
// beside a board that changes width holds one copy of the picture in memory, not two. Assistive
// tools see it as a graphic.
class StretchedPicture : public QWidget {
    Q_OBJECT

public:
    explicit StretchedPicture(QWidget* parent = nullptr);

    // Loads the picture file. False when it is missing or unreadable; the control is then empty.
    bool load(const QString& path);

    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace zorrimo
