#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zorrimo {

// The info screen: who made the game, how to reach the maker, and the usage agreement for the
// maker's free software. Its button (or closing the window) goes back to the game screen.
class frmGebruik : public QWidget {
    Q_OBJECT
public:
    explicit frmGebruik(std::function<void()> showGameScreen, QWidget* parent = nullptr);

    QLabel* imgKavlun;
    QLabel* lblEmail;
    QLabel* Label6;
    QLabel* lblWebsite;
    QLabel* Label5;
    QLabel* lblGebruik;
    QPlainTextEdit* Text2;
    QPushButton* cmdSluit;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> showGameScreen_;
};

} // namespace zorrimo
