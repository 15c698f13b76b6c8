#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QTimer;

namespace zorrimo {

class ClickLabel;
class ShapeControl;
class SpokenNotice;

// The help screen: a few coloured lines about the game and a guided example on a board of
// twelve cells. The player clicks the cell that shows 1 seven times (or presses L or Space, the
// keys of a left turn, while it has the focus, or has an assistive tool take its action "Links
// draaien"); each click turns the 2 x 2 square in the red
// outline to the left, until the 1 stands home in bold. "Menu" explains the menu in a message
// box; "Sluiten" (or closing the window) goes back to the game screen.
class frmHelp : public QWidget {
    Q_OBJECT
public:
    explicit frmHelp(std::function<void()> showGameScreen, QWidget* parent = nullptr);

    QLabel* Label2;
    QLabel* Label11;
    QLabel* Label9;
    QLabel* lblUitleg;
    QLabel* lblUitleg2;
    QLabel* Label1;
    QLabel* Label12;
    QLabel* Label14;
    QLabel* Label7;
    QLabel* Label8;
    QPushButton* cmdMenu;
    QPushButton* Command1;
    ShapeControl* Shape1;
    ShapeControl* Shape2;
    ClickLabel* lblVakje1;
    ClickLabel* lblVakje2;
    ClickLabel* lblVakje3;
    ClickLabel* lblVakje4;
    ClickLabel* lblVakje5;
    ClickLabel* lblVakje6;
    ClickLabel* lblVakje7;
    ClickLabel* lblVakje8;
    ClickLabel* lblVakje9;
    ClickLabel* lblVakje10;
    ClickLabel* lblVakje11;
    ClickLabel* lblVakje12;
    ClickLabel* lblVakje13;
    ShapeControl* shpVierkant;
    QTimer* Timer1;

public slots:
    // The blink of the closing line once the example is over: red and blue in turn.
    void Timer1_Timer();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    ClickLabel*& cell(int number);
    void buildTexts();
    void buildBoard();
    void buildButtons();
    void takeStep(int step, bool byKey);
    void cmdMenu_Click();

    std::function<void()> showGameScreen_;
    SpokenNotice* notice_;
    bool openingToSay_ = true;
};

} // namespace zorrimo
