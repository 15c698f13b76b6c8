#include <QCoreApplication>

#include "game_screen_fixture.h"
#include "game_screen_host.h"
#include "side_screens.h"

namespace zorrimo::test {
namespace {

class NoScreens final : public SideScreens {
public:
    QWidget* showHelp() override { return nullptr; }
    QWidget* showInfo() override { return nullptr; }
    QWidget* showIntro() override { return nullptr; }
    QWidget* showEnd() override
    {
        ++ends;
        return nullptr;
    }
    int ends = 0;
};

TEST(GameScreenHost, LoadsOneGameScreenAndAgainAfterStoppen)
{
    NoScreens screens;
    setSideScreens(&screens);
    EXPECT_EQ(loadedGameScreen(), nullptr);

    showGameScreen();
    frmPuzzel5* first = loadedGameScreen();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->objectName().toStdString(), "frmPuzzel5");
    EXPECT_EQ(first->lblVakje(0)->text().toStdString(), "3");
    for (int i = 1; i <= 9; ++i)
        EXPECT_FALSE(first->lblVakje(i)->isHidden()) << "cell " << i;

    // Shown again, as after the help screen: the same screen and the same game.
    first->mnuNiveau(5)->trigger();
    first->hide();
    showGameScreen();
    EXPECT_EQ(loadedGameScreen(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->lblVakje(0)->text().toStdString(), "7");

    first->mnuStoppen->trigger();
    EXPECT_EQ(screens.ends, 1);
    EXPECT_EQ(loadedGameScreen(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    showGameScreen();
    frmPuzzel5* second = loadedGameScreen();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->lblVakje(0)->text().toStdString(), "3");
    second->mnuStoppen->trigger();
    EXPECT_EQ(screens.ends, 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setSideScreens(nullptr);
}

} // namespace
} // namespace zorrimo::test
