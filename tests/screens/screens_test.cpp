#include <QApplication>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "frm_einde.h"
#include "frm_puzzel5.h"
#include "screens.h"

namespace zorrimo {
namespace {

// The end screens open so far: Stoppen shows one each time.
QList<frmEinde*> endScreens()
{
    QList<frmEinde*> ends;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* end = qobject_cast<frmEinde*>(window); end && !end->isHidden())
            ends << end;
    }
    return ends;
}

TEST(Screens, LoadOneGameScreenAndAgainAfterStoppen)
{
    Screens screens;
    EXPECT_EQ(screens.loadedGameScreen(), nullptr);

    screens.showGameScreen();
    frmPuzzel5* first = screens.loadedGameScreen();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->objectName().toStdString(), "frmPuzzel5");
    EXPECT_EQ(first->lblVakje(0)->text().toStdString(), "3");
    for (int i = 1; i <= 9; ++i)
        EXPECT_FALSE(first->lblVakje(i)->isHidden()) << "cell " << i;

    // Shown again, as after the help screen: the same screen and the same game.
    first->mnuNiveau(5)->trigger();
    first->hide();
    screens.showGameScreen();
    EXPECT_EQ(screens.loadedGameScreen(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->lblVakje(0)->text().toStdString(), "7");

    first->mnuStoppen->trigger();
    EXPECT_EQ(endScreens().size(), 1);
    EXPECT_EQ(screens.loadedGameScreen(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    screens.showGameScreen();
    frmPuzzel5* second = screens.loadedGameScreen();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->lblVakje(0)->text().toStdString(), "3");
    second->mnuStoppen->trigger();
    EXPECT_EQ(endScreens().size(), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qDeleteAll(endScreens());
}

} // namespace
} // namespace zorrimo
