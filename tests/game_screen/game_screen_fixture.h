#pragma once

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "algemeen.h"
#include "board_printer.h"
#include "frm_puzzel5.h"
#include "media_player.h"
#include "shuffle.h"
#include "window_style.h"

namespace zorrimo::test {

using Strings = std::vector<std::string>;

// A player that behaves like a real one (play makes it report playing, stop stopped) and writes
// down every call.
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

// Hands out a fixed round of numbers, over and over, and counts the draws and the seeds.
class ScriptedRandom final : public RandomSource {
public:
    void seedFromClock() override { ++seeds; }
    double next() override { return values[static_cast<std::size_t>(draws++) % values.size()]; }

    std::vector<double> values{0.1, 0.93, 0.62, 0.05, 0.48, 0.71, 0.99, 0.33, 0.0, 0.57};
    int draws = 0;
    int seeds = 0;
};

// The board a shuffle of `turns` random turns from these numbers makes of a new board.
inline Board shuffledWith(const std::vector<double>& values, int n, int turns, Difficulty difficulty)
{
    ScriptedRandom random;
    random.values = values;
    return shuffled(newBoard(n, difficulty), turns, random);
}

inline Strings inOrder(int n)
{
    Strings board;
    for (int i = 1; i <= n * n; ++i)
        board.push_back(i == 100 ? "H" : std::to_string(i));
    return board;
}

// A game screen with a fake player and scripted numbers, whose slides do not wait. Its program
// folder, which holds its save, is the test's own.
struct GameScreen {
    GameScreen()
    {
        QDir(folder.path()).mkpath(QStringLiteral("Data"));
        auto fakePlayer = std::make_unique<FakePlayer>();
        auto scripted = std::make_unique<ScriptedRandom>();
        player = fakePlayer.get();
        random = scripted.get();
        form = std::make_unique<frmPuzzel5>(frmPuzzel5::Setup{.player = std::move(fakePlayer),
                                                              .random = std::move(scripted),
                                                              .slideHold = std::chrono::milliseconds(0),
                                                              .programFolder = folder.path(),
                                                              .saveFolder = {folder.path()}});
    }

    // What the cells 1..N*N show.
    Strings captions(int n) const
    {
        Strings out;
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

    // The board as the cells show it: every caption, the cells of the board bold as the board says,
    // on their grid and shown, the others hidden.
    void expectShown(const Board& board) const
    {
        const int n = boardSizeOf(board).value_or(0);
        for (int i = 0; i < Board::kCells; ++i) {
            const CellLabel* cell = form->lblVakje(i);
            SCOPED_TRACE(testing::Message() << "cell " << i);
            EXPECT_EQ(cell->text().toStdString(), board.captions[i]);
            const bool onBoard = i >= 1 && i <= n * n;
            EXPECT_EQ(cell->isHidden(), !onBoard);
            if (onBoard) {
                EXPECT_EQ(cell->font().bold(), board.bold[i]);
                EXPECT_EQ(cell->leftTwips(), cellPlace(n, i).left);
                EXPECT_EQ(cell->topTwips(), cellPlace(n, i).top);
            }
        }
    }

    QString savePath() const { return folder.path() + "/Data/puzzel5.dat"; }

    void writeSave(const QByteArray& bytes) const
    {
        QFile file(savePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QByteArray saveFile() const
    {
        QFile file(savePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Puts a known game on screen the way a player does: from a save, through "Vorig spel openen".
    void openBoard(int n, const Strings& board, const char* difficulty = "0")
    {
        QStringList lines{QString::number(n)};
        for (const std::string& caption : board)
            lines << QString::fromStdString(caption);
        writeSave(listLines(lines << QString::fromLatin1(difficulty)));
        form->mnuOpenen->trigger();
        EXPECT_TRUE(takeMessage().startsWith("Het opgeslagen spel uit een vorige beurt is geopend !"));
    }

    // The text of the one message box on screen, which is closed.
    static QString takeMessage()
    {
        QString text;
        int boxes = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                EXPECT_EQ(box->windowTitle(), "FLADOOR : een berichtje");
                text = box->text();
                ++boxes;
                box->close();
            }
        }
        EXPECT_EQ(boxes, 1);
        return text;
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

    QTemporaryDir folder;
    FakePlayer* player = nullptr;
    ScriptedRandom* random = nullptr;
    std::unique_ptr<frmPuzzel5> form;
};

class GameScreenTest : public testing::Test, public GameScreen {};

} // namespace zorrimo::test
