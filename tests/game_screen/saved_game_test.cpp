#include <QDir>
#include <QFile>
#include <set>

#include "game_screen_fixture.h"

namespace zorrimo::test {
namespace {

class SavedGame : public GameScreenTest {
protected:
    SavedGame() { form->Form_Load(); }
};

TEST_F(SavedGame, AnExpertGameComesBackThroughTheMenu)
{
    form->mnuMoeilijkheid(1)->trigger();
    form->mnuNiveau(3)->trigger();
    const Board saved = form->board();
    form->mnuOpslaan->trigger();
    EXPECT_TRUE(takeMessage().startsWith("Dit spel werd met de huidige stand opgeslagen !"));
    EXPECT_TRUE(saveFile().startsWith("5\r\n"));
    EXPECT_TRUE(saveFile().endsWith("\r\n1\r\n"));
    EXPECT_EQ(saveFile().count("\r\n"), 27);

    form->mnuNiveau(8)->trigger();
    form->ToonGewonnen();
    form->mnuOpenen->trigger();
    EXPECT_TRUE(takeMessage().startsWith("Het opgeslagen spel uit een vorige beurt is geopend !"));

    EXPECT_EQ(form->board(), saved);
    expectShown(saved);
    EXPECT_EQ(form->lblVakje(0)->text(), "5");
    EXPECT_EQ(form->lblMoeilijkheid->text(), "1");
    EXPECT_TRUE(form->mnuMoeilijkheid(1)->isChecked());
    EXPECT_FALSE(form->mnuMoeilijkheid(0)->isChecked());
    EXPECT_TRUE(form->mnuNiveau(3)->isChecked());
    EXPECT_FALSE(form->mnuNiveau(8)->isChecked());
    EXPECT_FALSE(form->mnuNiveau(1)->isEnabled());
    EXPECT_FALSE(form->mnuMoeilijkheidsgraad->isEnabled());
    EXPECT_EQ(form->shpSpel2->widthTwips(), 1935);
    EXPECT_EQ(form->shpSpel3->widthTwips(), 3405) << "the frames follow the opened size";
    EXPECT_FALSE(form->lblGewonnen->isHidden()) << "the banner of an earlier win stays";
    EXPECT_EQ(form->imgSpel->heightTwips(), 6975);

    // The opened game plays: a press turns its ring.
    form->lblVakje_MouseDown(1, TurnDirection::Left);
    EXPECT_NE(form->board(), saved);
}

// What the file holds is what the cells show, as text: a save's "07" and a "100" that stands in
// place come back as they were, bold only where a cell holds its own number, and are saved again
// byte for byte.
TEST_F(SavedGame, TheFilesTextComesBackAndGoesOutUnchanged)
{
    QByteArray file = "10\r\n";
    for (int i = 1; i <= 100; ++i)
        file += (i == 7 ? QByteArray("07") : QByteArray::number(i)) + "\r\n";
    file += "2\r\n";
    writeSave(file);
    form->mnuOpenen->trigger();
    takeMessage();
    EXPECT_EQ(form->lblVakje(7)->text(), "07");
    EXPECT_FALSE(form->lblVakje(7)->font().bold());
    EXPECT_EQ(form->lblVakje(100)->text(), "100");
    EXPECT_TRUE(form->lblVakje(100)->font().bold());
    EXPECT_TRUE(form->mnuMoeilijkheid(1)->isChecked()) << "2 is an expert's";

    QFile::remove(savePath());
    form->mnuOpslaan->trigger();
    takeMessage();
    EXPECT_EQ(saveFile(), file);
}

// Whatever a save's last line holds, the menu's check, the purple field and the turn a press makes
// tell the same difficulty. A line that is no finite number opens nothing.
TEST_F(SavedGame, TheOpenedDifficultyIsTheOnePlayed)
{
    const struct {
        const char* lastLine;
        bool opens;
        bool beginner; // after the open, or as before it
    } cases[] = {
        {"inf", false, false}, {"nan", false, false}, {"1e999", false, false}, {"-0", true, true},
        {"0.0", true, true},   {"1", true, false},    {"-2.5", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastLine);
        GameScreen game;
        game.form->Form_Load();
        // An expert game on screen, so a refused file shows in what stays.
        game.form->mnuMoeilijkheid(1)->trigger();
        game.form->mnuNiveau(3)->trigger();
        QByteArray save = "4\r\n";
        for (int i = 1; i <= 16; ++i)
            save += QByteArray::number(i) + "\r\n";
        game.writeSave(save + c.lastLine + "\r\n");

        game.form->mnuOpenen->trigger();
        EXPECT_TRUE(takeMessage().startsWith(c.opens ? "Het opgeslagen spel uit een vorige beurt is geopend !"
                                                     : "Het opgeslagen spel kon niet worden geopend !"));
        const int n = c.opens ? 4 : 5;
        ASSERT_EQ(boardSizeOf(game.form->board()), n);
        EXPECT_EQ(game.form->mnuMoeilijkheid(0)->isChecked(), c.beginner);
        EXPECT_EQ(game.form->mnuMoeilijkheid(1)->isChecked(), !c.beginner);
        EXPECT_EQ(game.form->mnuNiveau(1)->isEnabled(), c.beginner);
        EXPECT_EQ(game.form->shpSpel2->widthTwips(), c.beginner ? 1335 : 1935);
        EXPECT_EQ(game.form->shpSpel2->heightTwips(), c.beginner ? 1335 : 1935);

        const Strings before = game.captions(n);
        game.form->lblVakje_MouseDown(1, TurnDirection::Left);
        const Strings after = game.captions(n);
        std::set<int> turned;
        for (int i = 1; i <= n * n; ++i)
            if (after[std::size_t(i - 1)] != before[std::size_t(i - 1)])
                turned.insert(i);
        const std::set<int> block{1, 2, n + 1, n + 2};
        const std::set<int> ring{1, 2, 3, n + 1, n + 3, 2 * n + 1, 2 * n + 2, 2 * n + 3};
        EXPECT_EQ(turned, c.beginner ? block : ring);
    }
}

TEST_F(SavedGame, FailuresAreToldAndTheGameStays)
{
    const Board board = form->board();
    form->mnuOpenen->trigger();
    EXPECT_TRUE(takeMessage().startsWith("Er werd nog geen spel opgeslagen !"));
    EXPECT_EQ(form->board(), board);

    writeSave("12\r\n1\r\n0\r\n");
    form->mnuOpenen->trigger();
    EXPECT_TRUE(takeMessage().startsWith("Het opgeslagen spel kon niet worden geopend !"));
    EXPECT_EQ(form->board(), board);
    expectShown(board);
    EXPECT_TRUE(form->mnuMoeilijkheidsgraad->isEnabled());

    QDir(folder.path() + "/Data").removeRecursively();
    form->mnuOpslaan->trigger();
    EXPECT_TRUE(takeMessage().startsWith("Dit spel kon niet worden opgeslagen !"));
}

} // namespace
} // namespace zorrimo::test
