#pragma once

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "board_layout.h"
#include "difficulty_caption.h"
#include "fake_cells.h"
#include "saved_game_controls.h"
#include "text_number.h"

namespace zorrimo::test {

// The game screen's controls as plain objects: cells in an array, real menu actions.
class FakeGameScreen final : public SavedGameControls {
public:
    FakeGameScreen()
    {
        for (auto& action : niveau)
            action = std::make_unique<QAction>();
        for (auto& action : moeilijkheid)
            action = std::make_unique<QAction>();
        reset();
    }

    // Back to the state of a fresh game screen.
    void reset()
    {
        for (auto& action : niveau) {
            action->setCheckable(true);
            action->setChecked(false);
            action->setEnabled(true);
        }
        for (auto& action : moeilijkheid) {
            action->setCheckable(true);
            action->setChecked(false);
        }
        niveau[1]->setChecked(true);
        moeilijkheid[0]->setChecked(true);
        graad.setEnabled(true);
        cells = {};
        list.clear();
        difficulty = "0";
        grootte = "3";
        framesSetFor.clear();
        purpleField = 1335;
    }

    CellLabels& lblVakje() override { return cells; }
    QListWidget& List1() override { return list; }
    QString lblMoeilijkheid() const override { return difficulty; }
    void setLblMoeilijkheid(const QString& caption) override { difficulty = caption; }
    void copyBoardSize() override { grootte = QString::fromStdString(cells.caption(0)); }
    // As the game screen does, from label 0's caption.
    void showBoardSize() override
    {
        copyBoardSize();
        for (auto& action : niveau)
            action->setChecked(false);
        const std::optional<double> number = textToNumber(grootte);
        if (const std::optional<int> n = number ? boardSizeOf(*number) : std::nullopt)
            niveau.at(levelOfBoardSize(*n))->setChecked(true);
    }
    QAction* mnuMoeilijkheidsgraad() override { return &graad; }
    void ZetKaders() override { framesSetFor = grootte; }
    // The game screen's own showing of the difficulty is tested with it; here the caption's
    // reading decides, as there.
    void showDifficulty() override
    {
        const bool beginner = difficultyOf(difficulty) == Difficulty::Beginner;
        moeilijkheid[0]->setChecked(beginner);
        moeilijkheid[1]->setChecked(!beginner);
        niveau[1]->setEnabled(beginner);
        purpleField = beginner ? 1335 : 1935;
    }
    QWidget* form() override { return &window; }
    SaveFolder saveFolder() const override { return folder; }

    // A board as a level change leaves it, then the given captions over it.
    void board(int n, const std::vector<std::string>& captions, const QString& level = "0")
    {
        cells.newBoard(n);
        for (std::size_t i = 0; i < captions.size(); ++i)
            cells.setCaption(static_cast<int>(i) + 1, captions[i]);
        difficulty = level;
        grootte = QString::number(n);
    }

    int checkedLevel() const
    {
        int found = 0;
        for (int i = 1; i <= 8; ++i)
            if (niveau[i]->isChecked())
                found = found ? -1 : i;
        return found;
    }

    // Everything of the game on screen that an open could change.
    struct Snapshot {
        std::array<FakeCell, CellLabels::kCount> cells;
        QString difficulty, grootte;
        int purpleField, checkedLevel;
        bool beginner, difficultyMenu, level1Enabled;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() const
    {
        return {cells.cells,       difficulty,
                grootte,           purpleField,
                checkedLevel(),    moeilijkheid[0]->isChecked(),
                graad.isEnabled(), niveau[1]->isEnabled()};
    }

    FakeCells cells;
    QListWidget list;
    QString difficulty = "0";
    QString grootte = "3";
    QString framesSetFor;
    int purpleField = 1335;
    std::array<std::unique_ptr<QAction>, 9> niveau;
    std::array<std::unique_ptr<QAction>, 2> moeilijkheid;
    QAction graad;
    QWidget window;
    SaveFolder folder{QCoreApplication::applicationDirPath()};
};

struct ShownMessage {
    QString title;
    QString text;
    int count = 0;
};

// The message boxes on screen, closed once read.
inline ShownMessage takeMessages()
{
    ShownMessage shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
            shown.title = box->windowTitle();
            shown.text = box->text();
            ++shown.count;
            box->close();
        }
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return shown;
}

} // namespace zorrimo::test
