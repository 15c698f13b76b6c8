#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <set>

#include "game_screen_fixture.h"

namespace zorrimo::test {
namespace {

// The game screen with a program folder of its own, so its save file is the test's.
class SavedGameTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath("Data"));
        screen = std::make_unique<GameScreen>(folder.path());
        screen->form->Form_Load();
    }

    // The text of the one message box on screen; the box is closed.
    QString takeMessage()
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

    QByteArray saveFile() const
    {
        QFile file(folder.path() + "/Data/puzzel5.dat");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    frmPuzzel5& form() { return *screen->form; }

    QTemporaryDir folder;
    std::unique_ptr<GameScreen> screen;
};

TEST_F(SavedGameTest, AnExpertGameComesBackThroughTheMenu)
{
    form().mnuMoeilijkheid(1)->trigger();
    form().mnuNiveau(3)->trigger();
    const auto saved = screen->captions(5);
    form().mnuOpslaan->trigger();
    EXPECT_TRUE(takeMessage().startsWith("Dit spel werd met de huidige stand opgeslagen !"));
    EXPECT_TRUE(saveFile().startsWith("5\r\n"));
    EXPECT_TRUE(saveFile().endsWith("\r\n1\r\n"));
    EXPECT_EQ(saveFile().count("\r\n"), 27);

    form().mnuNiveau(8)->trigger();
    form().ToonGewonnen();
    form().mnuOpenen->trigger();
    EXPECT_TRUE(takeMessage().startsWith("Het opgeslagen spel uit een vorige beurt is geopend !"));

    EXPECT_EQ(screen->captions(5), saved);
    EXPECT_EQ(form().lblVakje(0)->text(), "5");
    EXPECT_EQ(form().boardSize(), 5);
    for (int i = 1; i <= 100; ++i)
        EXPECT_EQ(form().lblVakje(i)->isHidden(), i > 25) << "cell " << i;
    EXPECT_EQ(form().lblMoeilijkheid->text(), "1");
    EXPECT_TRUE(form().mnuMoeilijkheid(1)->isChecked());
    EXPECT_FALSE(form().mnuMoeilijkheid(0)->isChecked());
    EXPECT_TRUE(form().mnuNiveau(3)->isChecked());
    EXPECT_FALSE(form().mnuNiveau(8)->isChecked());
    EXPECT_FALSE(form().mnuNiveau(1)->isEnabled());
    EXPECT_FALSE(form().mnuMoeilijkheidsgraad->isEnabled());
    EXPECT_EQ(form().shpSpel2->widthTwips(), 1935);
    EXPECT_EQ(form().shpSpel3->widthTwips(), 3405) << "the frames follow the opened size";
    EXPECT_FALSE(form().lblGewonnen->isHidden()) << "the banner of an earlier win stays";
    EXPECT_EQ(form().imgSpel->heightTwips(), 6975);
    EXPECT_EQ(form().List1->count(), 0);

    // The opened game plays: a press turns its ring.
    form().lblVakje_MouseDown(1, TurnDirection::Left);
    EXPECT_NE(screen->captions(5), saved);
}

// Whatever a save's last line holds, the menu's check, the purple field and the turn a press makes
// tell the same difficulty. A line that is no finite number opens nothing.
TEST_F(SavedGameTest, TheOpenedDifficultyIsTheOnePlayed)
{
    struct Case {
        const char* lastLine;
        bool opens;
        bool beginner; // after the open, or as before it
    };
    const Case cases[] = {
        {"inf", false, false}, {"nan", false, false}, {"1e999", false, false}, {"-0", true, true},
        {"0.0", true, true},   {"1", true, false},    {"-2.5", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastLine);
        SetUp();
        // An expert game on screen, so a refused file shows in what stays.
        form().mnuMoeilijkheid(1)->trigger();
        form().mnuNiveau(3)->trigger();
        QByteArray save = "4\r\n";
        for (int i = 1; i <= 16; ++i)
            save += QByteArray::number(i) + "\r\n";
        QFile file(folder.path() + "/Data/puzzel5.dat");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(save + c.lastLine + "\r\n");
        file.close();

        form().mnuOpenen->trigger();
        EXPECT_TRUE(takeMessage().startsWith(c.opens ? "Het opgeslagen spel uit een vorige beurt is geopend !"
                                                     : "Het opgeslagen spel kon niet worden geopend !"));
        const int n = c.opens ? 4 : 5;
        ASSERT_EQ(form().boardSize(), n);
        EXPECT_EQ(form().mnuMoeilijkheid(0)->isChecked(), c.beginner);
        EXPECT_EQ(form().mnuMoeilijkheid(1)->isChecked(), !c.beginner);
        EXPECT_EQ(form().mnuNiveau(1)->isEnabled(), c.beginner);
        EXPECT_EQ(form().shpSpel2->widthTwips(), c.beginner ? 1335 : 1935);
        EXPECT_EQ(form().shpSpel2->heightTwips(), c.beginner ? 1335 : 1935);

        screen->setBoard(n, inOrder(n));
        form().lblVakje_MouseDown(1, TurnDirection::Left);
        const std::vector<std::string> after = screen->captions(n);
        std::set<int> turned;
        for (int i = 1; i <= n * n; ++i)
            if (after[std::size_t(i - 1)] != std::to_string(i))
                turned.insert(i);
        const std::set<int> block{1, 2, n + 1, n + 2};
        const std::set<int> ring{1, 2, 3, n + 1, n + 3, 2 * n + 1, 2 * n + 2, 2 * n + 3};
        EXPECT_EQ(turned, c.beginner ? block : ring);
    }
}

TEST_F(SavedGameTest, FailuresAreToldAndTheGameStays)
{
    const auto board = screen->captions(3);
    form().mnuOpenen->trigger();
    EXPECT_TRUE(takeMessage().startsWith("Er werd nog geen spel opgeslagen !"));
    EXPECT_EQ(screen->captions(3), board);

    QFile::remove(folder.path() + "/Data/puzzel5.dat");
    QFile damaged(folder.path() + "/Data/puzzel5.dat");
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("12\r\n1\r\n0\r\n");
    damaged.close();
    form().mnuOpenen->trigger();
    EXPECT_TRUE(takeMessage().startsWith("Het opgeslagen spel kon niet worden geopend !"));
    EXPECT_EQ(screen->captions(3), board);
    EXPECT_TRUE(form().mnuMoeilijkheidsgraad->isEnabled());

    QDir(folder.path() + "/Data").removeRecursively();
    form().mnuOpslaan->trigger();
    EXPECT_TRUE(takeMessage().startsWith("Dit spel kon niet worden opgeslagen !"));
}

} // namespace
} // namespace zorrimo::test
