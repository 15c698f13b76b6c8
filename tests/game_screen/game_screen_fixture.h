#pragma once

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fake_cells.h"
#include "frm_puzzel5.h"
#include "media_player.h"
#include "random_source.h"
#include "rotatie.h"
#include "window_style.h"

namespace zorrimo::test {

// A player that behaves like a real one (play makes it report playing, stop stopped) and
// writes down every call.
class FakePlayer final : public MediaPlayer {
public:
    void setFileName(const std::string& path) override { calls.push_back("setFileName " + path); }
    void play() override
    {
        calls.push_back("play");
        state = kPlaying;
    }
    void stop() override
    {
        calls.push_back("stop");
        state = kStopped;
    }
    int playState() const override
    {
        calls.push_back("playState");
        return state;
    }

    int state = kStopped;
    mutable std::vector<std::string> calls;
};

// Hands out a fixed round of numbers, over and over, and counts the draws. beforeFirstDraw
// runs when the first number of a shuffle is drawn: the board then stands as laid out.
class ScriptedRandom final : public RandomSource {
public:
    void seedFromClock() override { ++seeds; }
    double next() override
    {
        if (draws == 0 && beforeFirstDraw)
            beforeFirstDraw();
        return values[static_cast<std::size_t>(draws++) % values.size()];
    }

    std::vector<double> values{0.1, 0.93, 0.62, 0.05, 0.48, 0.71, 0.99, 0.33, 0.0, 0.57};
    int draws = 0;
    int seeds = 0;
    std::function<void()> beforeFirstDraw;
};

// The turns a shuffle makes from the scripted numbers, replayed by the engine on a plain board
// that starts in order.
inline FakeCells replayShuffle(const std::vector<double>& values, int n, int turns, Difficulty difficulty)
{
    FakeCells cells;
    cells.newBoard(n);
    Rotatie rotatie(cells);
    std::size_t draw = 0;
    for (int t = 0; t < turns; ++t) {
        const double r1 = values[draw++ % values.size()];
        const double r2 = values[draw++ % values.size()];
        rotatie.RoteerBlok(directionOfCode(static_cast<int>(r1 * 2 + 1)), n, static_cast<int>(r2 * n * n + 1),
                           difficulty, TurnMotion::Instant);
    }
    return cells;
}

inline std::vector<std::string> inOrder(int n)
{
    std::vector<std::string> board;
    for (int i = 1; i <= n * n; ++i)
        board.push_back(i == 100 ? "H" : std::to_string(i));
    return board;
}

// A game screen with a fake player and scripted numbers, whose slides do not wait.
struct GameScreen {
    explicit GameScreen(QString programFolder = QStringLiteral("/nonexistent"))
    {
        auto fakePlayer = std::make_unique<FakePlayer>();
        auto scripted = std::make_unique<ScriptedRandom>();
        player = fakePlayer.get();
        random = scripted.get();
        form = std::make_unique<frmPuzzel5>(frmPuzzel5::Setup{.player = std::move(fakePlayer),
                                                              .random = std::move(scripted),
                                                              .slideHold = std::chrono::milliseconds(0),
                                                              .programFolder = programFolder,
                                                              .saveFolder = {programFolder}});
    }

    std::vector<std::string> captions(int n) const
    {
        std::vector<std::string> out;
        for (int i = 1; i <= n * n; ++i)
            out.push_back(form->lblVakje(i)->text().toStdString());
        return out;
    }

    std::vector<bool> boldFlags(int n) const
    {
        std::vector<bool> out;
        for (int i = 1; i <= n * n; ++i)
            out.push_back(form->lblVakje(i)->font().bold());
        return out;
    }

    // Puts the given numbers on a board of size n, bold where in place. A board of another
    // size is built by a level change first.
    void setBoard(int n, const std::vector<std::string>& board)
    {
        if (form->boardSize() != n)
            form->mnuNiveau(n - 2)->trigger();
        for (int i = 1; i <= n * n; ++i) {
            form->lblVakje(i)->setText(QString::fromStdString(board.at(static_cast<std::size_t>(i - 1))));
            MarkeerVakje(form->cells(), i);
        }
    }

    // Puts the game screen on screen as the game does (maximised) and makes it the active window,
    // as a player's click on it would; false when it does not become active. Shown plainly, the
    // screen shrinks to its menu bar's size hint, no width at all, and a window that small never
    // reaches the screen, so it could not become active.
    bool activate()
    {
        showMaximised(form.get());
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }

    FakePlayer* player = nullptr;
    ScriptedRandom* random = nullptr;
    std::unique_ptr<frmPuzzel5> form;
};

class GameScreenTest : public testing::Test, public GameScreen {
protected:
    explicit GameScreenTest(QString programFolder = QStringLiteral("/nonexistent"))
        : GameScreen(std::move(programFolder))
    {
    }
};

} // namespace zorrimo::test
