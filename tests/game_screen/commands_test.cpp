#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest/QSpontaneKeyEvent>
#include <functional>
#include <utility>
#include <vector>

#include "game_screen_fixture.h"
#include "side_screens.h"

namespace zorrimo::test {
namespace {

// Side screens that are plain windows, written down as they are opened.
class FakeSideScreens final : public SideScreens {
public:
    QWidget* showHelp() override { return open("frmHelp"); }
    QWidget* showInfo() override { return open("frmGebruik"); }
    QWidget* showIntro() override { return open("frmIntro"); }
    QWidget* showEnd() override { return open("frmEinde"); }

    std::vector<std::unique_ptr<QWidget>> opened;

private:
    QWidget* open(const char* name)
    {
        auto& screen = opened.emplace_back(std::make_unique<QWidget>());
        screen->setObjectName(QString::fromLatin1(name));
        screen->show();
        return screen.get();
    }
};

class Commands : public GameScreenTest {
protected:
    Commands()
    {
        form->show();
        form->Form_Load();
    }

    // The screen as it is after "Stoppen": the event loop's deferred delete has run.
    bool deletedAfterEvents()
    {
        QPointer<frmPuzzel5> watch = form.release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return watch.isNull();
    }

    FakeSideScreens screens;
};

TEST_F(Commands, HelpAndInfoStandInForTheGameScreenWhichKeepsItsGame)
{
    form->setSideScreens(&screens);
    form->mnuNiveau(2)->trigger();
    form->ToonGewonnen();
    const std::vector<std::string> board = captions(4);

    for (QAction* item : {form->mnuHelp, form->mnuInfo}) {
        SCOPED_TRACE(item->objectName().toStdString());
        item->trigger();
        ASSERT_FALSE(screens.opened.empty());
        EXPECT_EQ(form->AnderScherm, screens.opened.back().get());
        EXPECT_TRUE(screens.opened.back()->isVisible());
        EXPECT_FALSE(form->isVisible());
        form->show(); // what the side screen's close button does
        EXPECT_EQ(captions(4), board);
        EXPECT_TRUE(form->mnuNiveau(2)->isChecked());
        EXPECT_FALSE(form->lblGewonnen->isHidden());
        EXPECT_TRUE(form->Timer1->isActive());
    }
    EXPECT_EQ(screens.opened[0]->objectName().toStdString(), "frmHelp");
    EXPECT_EQ(screens.opened[1]->objectName().toStdString(), "frmGebruik");
}

TEST_F(Commands, IntroStandsOverTheVisibleGameScreen)
{
    form->setSideScreens(&screens);
    form->mnuIntro->trigger();
    form->mnuIntro->trigger();
    ASSERT_EQ(screens.opened.size(), 2u);
    EXPECT_EQ(form->AnderScherm, screens.opened[1].get());
    EXPECT_EQ(screens.opened[1]->objectName().toStdString(), "frmIntro");
    EXPECT_TRUE(form->isVisible());
}

TEST_F(Commands, WithoutSideScreensHelpInfoAndIntroDoNothing)
{
    for (QAction* item : {form->mnuHelp, form->mnuInfo, form->mnuIntro})
        item->trigger();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->AnderScherm.isNull());
}

TEST_F(Commands, MusicTogglesThePlayer)
{
    // After the toggle the player is asked once more, for what a screen reader says: on or off.
    player->calls.clear();
    form->mnuMuziek->trigger();
    EXPECT_EQ(player->calls, (std::vector<std::string>{"playState", "stop", "playState"}));
    player->calls.clear();
    form->mnuMuziek->trigger();
    EXPECT_EQ(player->calls, (std::vector<std::string>{"playState", "playState", "play", "playState"}));
}

TEST_F(Commands, StoppenShowsTheEndScreenAndUnloads)
{
    form->setSideScreens(&screens);
    QSignalSpy unloaded(form.get(), &frmPuzzel5::unloaded);
    form->mnuStoppen->trigger();

    ASSERT_EQ(screens.opened.size(), 1u);
    EXPECT_EQ(screens.opened[0]->objectName().toStdString(), "frmEinde");
    EXPECT_TRUE(screens.opened[0]->isVisible());
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_TRUE(deletedAfterEvents());
}

// The close request reaches the screen by two roads: on X11 as a spontaneous close event from
// the window manager, on Wayland as the window's own close (the road QWindow::close takes).
// Both act as "Stoppen": the end screen, and the game screen unloaded.
TEST_F(Commands, EveryCloseRequestActsAsStoppen)
{
    const std::vector<std::pair<const char*, std::function<void(frmPuzzel5*)>>> roads = {
        {"X11 window manager",
         [](frmPuzzel5* screen) {
             QCloseEvent close;
             QSpontaneKeyEvent::setSpontaneous(&close);
             QCoreApplication::instance()->notify(screen, &close);
         }},
        {"Wayland compositor", [](frmPuzzel5* screen) { screen->windowHandle()->close(); }},
        {"the widget's own close", [](frmPuzzel5* screen) { screen->close(); }},
    };
    for (const auto& [road, closeRequest] : roads) {
        SCOPED_TRACE(road);
        FakeSideScreens ends;
        GameScreen game;
        game.form->show();
        game.form->Form_Load();
        game.form->setSideScreens(&ends);
        closeRequest(game.form.get());

        ASSERT_EQ(ends.opened.size(), 1u);
        EXPECT_EQ(ends.opened[0]->objectName().toStdString(), "frmEinde");
        EXPECT_FALSE(game.form->isVisible());
        QPointer<frmPuzzel5> watch = game.form.release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(watch.isNull());
    }
}

// The end of an X11 session: the session manager's "die" reaches Qt as a quit of the application,
// which closes every window first and goes on only if all of them close. The game screen takes
// its close as "Stoppen", and the end screen, which refuses every close, holds the program until
// its own timer ends it.
TEST(SessionEnd, ShowsTheEndScreenAndLeavesTheEndToIt)
{
    struct EndScreen : QWidget {
        void closeEvent(QCloseEvent* event) override { event->ignore(); }
    };
    struct Ends final : SideScreens {
        QWidget* showHelp() override { return nullptr; }
        QWidget* showInfo() override { return nullptr; }
        QWidget* showIntro() override { return nullptr; }
        QWidget* showEnd() override
        {
            end.show();
            return &end;
        }
        EndScreen end;
    } ends;
    GameScreen game;
    game.form->show();
    game.form->Form_Load();
    game.form->setSideScreens(&ends);

    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);

    EXPECT_FALSE(quit.isAccepted()) << "the program ended at once";
    EXPECT_TRUE(ends.end.isVisible());
    EXPECT_FALSE(game.form->isVisible());
}

// Once "Stoppen" has run, a late close request finds the screen going: no second end screen.
TEST_F(Commands, ACloseAfterStoppenShowsNoSecondEndScreen)
{
    form->setSideScreens(&screens);
    form->mnuStoppen->trigger();
    form->close();
    EXPECT_EQ(screens.opened.size(), 1u);
    EXPECT_FALSE(form->isVisible());
}

// Side screens that fail to come up: the game screen stays, and "Stoppen" still ends the
// program.
class MissingSideScreens final : public SideScreens {
public:
    QWidget* showHelp() override { return nullptr; }
    QWidget* showInfo() override { return nullptr; }
    QWidget* showIntro() override { return nullptr; }
    QWidget* showEnd() override { return nullptr; }
};

TEST_F(Commands, WithoutAHelpOrInfoScreenTheGameScreenStays)
{
    MissingSideScreens missing;
    form->setSideScreens(&missing);
    form->mnuHelp->trigger();
    form->mnuInfo->trigger();
    EXPECT_TRUE(form->isVisible());
}

TEST(StoppenAlone, EndsTheProgramWhenNoEndScreenComes)
{
    MissingSideScreens missing;
    for (SideScreens* screens : {static_cast<SideScreens*>(nullptr), static_cast<SideScreens*>(&missing)}) {
        SCOPED_TRACE(screens ? "no end screen" : "no side screens");
        GameScreen game;
        game.form->setSideScreens(screens);
        game.form->show();
        QPointer<frmPuzzel5> watch = game.form.release();
        QTimer::singleShot(0, watch, [watch] { watch->mnuStoppen->trigger(); });
        QTimer neverQuit; // ends the loop only if the quit never came
        neverQuit.setSingleShot(true);
        QObject::connect(&neverQuit, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        neverQuit.start(5000);
        EXPECT_EQ(QApplication::exec(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(watch.isNull());
    }
}

} // namespace
} // namespace zorrimo::test
