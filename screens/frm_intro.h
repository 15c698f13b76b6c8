#pragma once

#include <QWidget>
#include <functional>

class QFrame;
class QLabel;
class QTimer;

namespace zorrimo {

// The first window of a run: a small panel in the middle of the screen with the maker's logo,
// the series title, the game's name and version. Three seconds after it was created it shows
// the game screen and closes itself; it cannot be closed any other way.
class frmIntro : public QWidget {
    Q_OBJECT
public:
    explicit frmIntro(std::function<void()> showGameScreen, QWidget* parent = nullptr);

    QFrame* FrameIntro;
    QLabel* imgKavlun;
    QLabel* Label3;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* lblVersion;
    QLabel* lblIntro2;
    QLabel* lblIntro3;
    QLabel* lblMorvo;
    QTimer* Timer1;

public slots:
    void Timer1_Timer();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> showGameScreen_;
    bool closingOnTick_ = false;
};

} // namespace zorrimo
