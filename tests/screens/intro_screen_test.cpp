#include "colours.h"
#include "form_checks.h"
#include "frm_intro.h"
#include "maker_logo.h"
#include "twips.h"

#include <QFrame>
#include <QTimer>

using namespace zorrimo;

namespace {

TEST(IntroScreen, IsASmallPanelWithoutTitleBarOffTheTaskbar)
{
    frmIntro form([] {});
    EXPECT_EQ(form.objectName(), "frmIntro");
    EXPECT_EQ(form.size(), twipsToSize(7290, 5130));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the panel cannot be resized";
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(form.windowType(), Qt::SplashScreen) << "a splash panel stays off the taskbar";
    EXPECT_TRUE(form.windowTitle().isEmpty());
    EXPECT_FALSE(form.windowIcon().isNull());
    EXPECT_EQ(form.palette().color(QPalette::Window), colours::fromBgr(kGrey));

    const QFrame* frame = onlyChild<QFrame>(&form, "FrameIntro");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->geometry(), twipsToRect(240, 120, 6825, 4770));
    EXPECT_EQ(frame->palette().color(QPalette::Window), colours::fromBgr(kGrey));
    expectFont(frame, "Times New Roman", 8.25, false);

    const QLabel* logo = onlyChild<QLabel>(&form, "imgKavlun");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->parentWidget(), frame);
    EXPECT_EQ(logo->geometry(), twipsToRect(120, 240, 3255, 2175));
    EXPECT_TRUE(logo->hasScaledContents());
    EXPECT_FALSE(logo->pixmap().isNull()) << "the logo is stored in the program";
}

TEST(IntroScreen, NoteAndThanksLines)
{
    frmIntro form([] {});
    const LabelRow rows[] = {
        {"lblIntro2", 1440, 3000, 4935, 255, " DEZE SOFTWARE IS \"FREEWARE\" (GRATIS).", 0x00FF0000, kGrey,
         true, "Arial", 9.75, true, false},
        {"lblIntro3", 1200, 3480, 5055, 615,
         "KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO KAVLUN\" VOOR MEER UITLEG.", 0x00FF0000,
         kGrey, true, "Arial", 9.75, true, false},
        {"lblMorvo", 1440, 4200, 4335, 495, "Met dank aan : All Internet Community - ...", 0x000000FF, kGrey,
         true, "Arial", 9.75, true, false},
    };
    for (const LabelRow& row : rows)
        expectLabel(form.FrameIntro, row);
    EXPECT_TRUE(form.lblIntro3->alignment().testFlag(Qt::AlignHCenter));
    EXPECT_TRUE(form.lblIntro2->alignment().testFlag(Qt::AlignLeft));
}

// The title lines take the width of their text and stay centred where they were laid out,
// right of the logo and inside the frame's border.
TEST(IntroScreen, TitleLinesAreCentredOverOneAnother)
{
    frmIntro form([] {});
    struct Row {
        const char* name;
        int left, top, width, height;
        QString caption;
        std::uint32_t colour;
        double points;
    } rows[] = {
        {"Label3", 4320, 120, 1530, 765, "Plimosa", 0x000000FF, 32.25},
        {"Label1", 3960, 720, 2130, 765, "Puzzels", 0x000000FF, 32.25},
        {"Label2", 3600, 1440, 3000, 765, "Zorrimo", 0x00008000, 32.25},
        {"lblVersion", 4320, 2160, 1125, 285, "Versie 1.0", 0x00FF0000, 12},
    };
    const QRect inside = form.FrameIntro->contentsRect();
    const int logoRight = form.imgKavlun->geometry().right();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QLabel* label = onlyChild<QLabel>(form.FrameIntro, row.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), row.caption);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), colours::fromBgr(row.colour));
        EXPECT_FALSE(label->autoFillBackground());
        expectFont(label, "Arial", row.points, true);
        EXPECT_TRUE(label->alignment().testFlag(Qt::AlignHCenter));

        const QRect designed = twipsToRect(row.left, row.top, row.width, row.height);
        EXPECT_LE(std::abs(label->geometry().center().x() - designed.center().x()), 1);
        EXPECT_LE(std::abs(label->geometry().center().y() - designed.center().y()), 1);
        EXPECT_EQ(label->size(), label->sizeHint()) << "as large as its text";
        EXPECT_TRUE(inside.contains(label->geometry())) << "inside the frame";
        EXPECT_GT(label->geometry().left(), logoRight) << "right of the logo";
    }
}

TEST(IntroScreen, TickShowsTheGameScreenOnceAndUnloadsTheIntro)
{
    CallCounter showGame;
    QPointer<frmIntro> form = new frmIntro(showGame.action());
    form->show();
    EXPECT_EQ(form->Timer1->interval(), 3000);
    EXPECT_TRUE(form->Timer1->isActive());

    form->Timer1_Timer();
    EXPECT_EQ(showGame.calls, 1);
    EXPECT_FALSE(form->isVisible());
    deleteClosedWindows();
    EXPECT_TRUE(form.isNull());
}

TEST(IntroScreen, TwoIntrosEachCloseOnTheirOwnTick)
{
    CallCounter showGame;
    QPointer<frmIntro> first = new frmIntro(showGame.action());
    QPointer<frmIntro> second = new frmIntro(showGame.action());
    first->show();
    second->show();

    first->Timer1_Timer();
    deleteClosedWindows();
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(second->Timer1->isActive());
    EXPECT_EQ(showGame.calls, 1);

    second->Timer1_Timer();
    deleteClosedWindows();
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(showGame.calls, 2);
}

TEST(IntroScreen, TickWithAnotherIntervalDoesNothing)
{
    CallCounter showGame;
    frmIntro form(showGame.action());
    form.show();
    form.Timer1->setInterval(2000);
    form.Timer1_Timer();
    EXPECT_EQ(showGame.calls, 0);
    EXPECT_TRUE(form.isVisible());
}

TEST(IntroScreen, RefusesTheWindowManagersClose)
{
    CallCounter showGame;
    QPointer<frmIntro> form = new frmIntro(showGame.action());
    form->show();
    closeFromWindowManager(form);
    deleteClosedWindows();
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(showGame.calls, 0);
    delete form;
}

} // namespace

namespace {

// The intro and the info screen show the logo at most 217 x 148 px; on a screen of twice the pixel
// density that is twice as many pixels. The logo must never be enlarged there, nor be much larger
// than needed, since the intro decodes it before it first appears.
TEST(MakerLogo, FitsTheScreensPixelDensity)
{
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QPixmap logo = makerLogo(ratio);
        EXPECT_GE(logo.width(), 217 * ratio);
        EXPECT_GE(logo.height(), 148 * ratio);
        EXPECT_LE(logo.width() * logo.height(), 1.2 * 217 * 148 * ratio * ratio);
    }
}

} // namespace
