#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QTimer;

namespace zorrimo {

class PhraseLabel;

// Ends the program at once: the event loop returns and no further event runs.
void endProgram();

// The end screen: a clown and a goodbye, three and a half seconds, and then the program ends.
// Nothing the player does changes that.
class frmEinde : public QWidget {
    Q_OBJECT
public:
    explicit frmEinde(std::function<void()> endTheProgram = endProgram, QWidget* parent = nullptr);

    QLabel* imgKind;
    QLabel* Label2;
    PhraseLabel* Label1;
    QTimer* Timer1;

public slots:
    void Timer1_Timer();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> endProgram_;
};

} // namespace zorrimo
