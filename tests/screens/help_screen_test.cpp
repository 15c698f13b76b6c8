#include "click_label.h"
#include "colours.h"
#include "form_checks.h"
#include "frm_help.h"
#include "notice_appearances.h"
#include "shape_control.h"
#include "spoken_notice.h"
#include "twips.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <optional>

using namespace zorrimo;

namespace {

int stackIndex(const QWidget* control) { return control->parentWidget()->children().indexOf(control); }

TEST(HelpScreen, FormIsMaximisableWithoutControlBox)
{
    frmHelp form([] {});
    EXPECT_EQ(form.objectName(), "frmHelp");
    EXPECT_EQ(form.windowTitle(), "PLIMOSA - ZORRIMO - HULP BIJ HET SPEL");
    EXPECT_EQ(form.palette().color(QPalette::Window), colours::fromBgr(kGrey));
    expectFont(&form, "MS Sans Serif", 8.25, true);
    expectNoControlBox(&form);
    EXPECT_TRUE(form.testAttribute(Qt::WA_DeleteOnClose));
}

TEST(HelpScreen, Texts)
{
    frmHelp form([] {});
    const LabelRow rows[] = {
        {"Label2", 360, 120, 9615, 855,
         "De bedoeling van het spel is om de cijfers in de juiste volgorde ( van 1 tot 15 ) te krijgen.",
         0x00800080, kGrey, false, "Arial", 15.75, true, true},
        {"Label11", 360, 960, 11295, 1095,
         "Het speelveld bestaat uit vakjes. Klikken op een vakje doet een vierkant van 4 vakjes draaien. De "
         "vakjes in het paarse veld draaien onafhankelijk van deze in het gele veld.",
         0x000000FF, kGrey, false, "Arial", 14.25, true, false},
        {"Label9", 360, 2040, 10695, 375,
         "Probeer maar eens en begin met op vakje 1 te klikken (linker muisknop).", 0x00FF0000, kGrey, false,
         "Arial", 14.25, true, false},
        {"lblUitleg", 2520, 2640, 9135, 1455,
         "We beginnen in het rode 'vierkant' ( op het echte speelveld is dit echter niet zichtbaar ! )",
         0x00008000, kGrey, false, "Arial", 14.25, true, false},
        {"lblUitleg2", 2520, 4200, 11295, 495, "", 0x000000FF, kGrey, false, "Arial", 14.25, true, false},
        {"Label1", 360, 5040, 11535, 375,
         "Een klik op de linker muisknop doet links draaien, op de rechter muisknop rechts.", 0x000000FF,
         kGrey, false, "Arial", 14.25, true, false},
        {"Label12", 360, 5520, 11535, 1095,
         "Je kan dit spel naar je behoefte instellen via het menu \"Moeilijkheidsgraad\" (beginneling of "
         "expert), maar ook via het menu \"Niveau\"' door daar de grootte van het speelveld te kiezen.",
         0x00FF0000, kGrey, false, "Arial", 14.25, true, false},
        {"Label14", 360, 6600, 11295, 375,
         "Je kan de huidige stand van je spel \"Bewaren\" en de volgende keer \"Openen\".", 0x000000FF, kGrey,
         false, "Arial", 14.25, true, false},
        {"Label7", 360, 6960, 3375, 495, "Het menu gebruiken :", 0x00800080, kGrey, false, "Arial", 15.75,
         true, true},
        {"Label8", 360, 7560, 1095, 375, "Klik op", 0x00800000, kGrey, true, "Arial", 14.25, true, false},
    };
    for (const LabelRow& row : rows)
        expectLabel(&form, row);
}

TEST(HelpScreen, Buttons)
{
    frmHelp form([] {});
    const struct {
        const char* name;
        int left, top, width, height;
        const char* caption;
        std::uint32_t colour;
    } rows[] = {
        {"cmdMenu", 1560, 7440, 1215, 615, "Menu", 0x00FFC0C0},
        {"Command1", 5400, 7440, 1455, 615, "Sluiten", 0x00C0C0C0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QPushButton* button = onlyChild<QPushButton>(&form, row.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), twipsToRect(row.left, row.top, row.width, row.height));
        EXPECT_EQ(button->text(), row.caption);
        EXPECT_EQ(button->palette().color(QPalette::Button), colours::fromBgr(row.colour));
        expectFont(button, "Arial", 14.25, false);
    }
}

// What the player sees of the example: twelve green cells in a grid of three columns and four rows,
// 600 twips apart, whose numbers read 10 9 8 / 11 12 7 / 4 3 6 / 1 2 5, and only cell 1 to press.
TEST(HelpScreen, TheExampleBoardAsThePlayerSeesIt)
{
    frmHelp form([] {});
    QList<ClickLabel*> shown;
    for (ClickLabel* label : form.findChildren<ClickLabel*>()) {
        if (!label->isHidden())
            shown << label;
    }
    std::sort(shown.begin(), shown.end(), [](ClickLabel* a, ClickLabel* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    QStringList reading;
    ASSERT_EQ(shown.size(), 12);
    for (int i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i]->geometry(), twipsToRect(480 + 600 * (i % 3), 2520 + 600 * (i / 3), 540, 540));
        reading << shown[i]->text();
    }
    EXPECT_EQ(reading.join(' '), "10 9 8 11 12 7 4 3 6 1 2 5");
    // The hidden thirteenth cell, a bold 1, stands where the 10 is: it takes the 10's place once the
    // example brings the 1 home.
    ClickLabel* home = form.findChild<ClickLabel*>("lblVakje13");
    EXPECT_EQ(home->geometry(), shown.first()->geometry());
    EXPECT_EQ(home->text(), "1");

    for (ClickLabel* label : form.findChildren<ClickLabel*>()) {
        const int number = label->objectName().mid(QStringLiteral("lblVakje").size()).toInt();
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->palette().color(QPalette::Active, QPalette::WindowText), colours::fromBgr(0x00808080));
        EXPECT_EQ(label->palette().color(QPalette::Window), colours::fromBgr(0x0000FF00));
        // An opaque green square in a sunken edge, darker above and left.
        const QImage face = label->grab().toImage();
        const int right = face.width() - 1;
        const int bottom = face.height() - 1;
        for (const QPoint inside :
             {QPoint(2, 2), QPoint(right - 2, 2), QPoint(2, bottom - 2), QPoint(right - 2, bottom - 2)})
            EXPECT_EQ(face.pixel(inside), colours::fromBgr(0x0000FF00).rgb()) << inside.x() << ", " << inside.y();
        EXPECT_EQ(face.pixel(0, 0), label->palette().color(QPalette::Dark).rgb());
        EXPECT_EQ(face.pixel(right, bottom), label->palette().color(QPalette::Light).rgb());
        EXPECT_TRUE(label->alignment().testFlag(Qt::AlignHCenter));
        EXPECT_TRUE(label->alignment().testFlag(Qt::AlignVCenter));
        expectFont(label, "Arial", 20.25, number == 13);
        EXPECT_EQ(label->isEnabled(), number == 1);
    }
    // A disabled cell shows its caption greyed, etched with a light edge; the enabled one does not.
    const auto lightInside = [](ClickLabel* cell) {
        const QImage image = cell->grab().toImage();
        const QColor light = cell->palette().color(QPalette::Disabled, QPalette::Light);
        int count = 0;
        const QRect inside = cell->contentsRect();
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                count += image.pixelColor(x, y) == light;
        return count;
    };
    EXPECT_EQ(lightInside(form.lblVakje1), 0);
    EXPECT_GT(lightInside(form.lblVakje2), 10);
}

TEST(HelpScreen, ShapesAndTheirStacking)
{
    frmHelp form([] {});
    const struct {
        const char* name;
        int left, top, width, height;
        std::uint32_t border;
        int borderWidth;
        std::optional<std::uint32_t> fill;
    } rows[] = {
        {"shpVierkant", 480, 3720, 1095, 1095, 0x000000FF, 3, std::nullopt},
        {"Shape2", 360, 2400, 1215, 1215, 0x00000000, 1, 0x00FF00FF},
        {"Shape1", 360, 2400, 1935, 2535, 0x00000000, 1, 0x00C0FFFF},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ShapeControl* shape = onlyChild<ShapeControl>(&form, row.name);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->geometry(), twipsToRect(row.left, row.top, row.width, row.height));
        EXPECT_EQ(shape->shapeStyle().borderColour, colours::fromBgr(row.border));
        EXPECT_EQ(shape->shapeStyle().borderWidth, row.borderWidth);
        EXPECT_EQ(shape->shapeStyle().fillColour,
                  row.fill ? std::optional(colours::fromBgr(*row.fill)) : std::nullopt);
        EXPECT_FALSE(shape->shapeStyle().backColour.has_value());
    }

    // From front to back: the red square, the cells, the purple field, the yellow field.
    const QList<ClickLabel*> cells = form.findChildren<ClickLabel*>();
    ASSERT_EQ(cells.size(), 13);
    for (const ClickLabel* cell : cells) {
        EXPECT_LT(stackIndex(cell), stackIndex(form.shpVierkant)) << cell->objectName().toStdString();
        EXPECT_GT(stackIndex(cell), stackIndex(form.Shape2)) << cell->objectName().toStdString();
    }
    EXPECT_GT(stackIndex(form.Shape2), stackIndex(form.Shape1));
    EXPECT_GT(stackIndex(form.lblVakje13), stackIndex(form.lblVakje10)) << "the bold 1 covers label 10";
}

TEST(HelpScreen, SluitenShowsTheGameScreenAndUnloadsTheHelp)
{
    CallCounter showGame;
    QPointer<frmHelp> form = new frmHelp(showGame.action());
    form->show();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    EXPECT_EQ(showGame.calls, 1);
    deleteClosedWindows();
    EXPECT_TRUE(form.isNull());
}

// Enter presses the focused button as Space does: here "Sluiten", and "Menu" with its message.
TEST(HelpScreen, EnterPressesTheFocusedButton)
{
    CallCounter showGame;
    QPointer<frmHelp> form = new frmHelp(showGame.action());
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));

    form->cmdMenu->setFocus();
    QTest::keyClick(form->cmdMenu, Qt::Key_Enter, Qt::KeypadModifier);
    QMessageBox* box = form->findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Hulp bij het menu.");
    box->accept();
    deleteClosedWindows();
    EXPECT_EQ(showGame.calls, 0);

    form->Command1->setFocus();
    QTest::keyClick(form->Command1, Qt::Key_Return);
    EXPECT_EQ(showGame.calls, 1);
    deleteClosedWindows();
    EXPECT_TRUE(form.isNull());
}

// A listener hears the example's opening guidance once the help screen is active, and once only.
TEST(HelpScreen, SaysTheOpeningGuidanceOnceAsItTurnsActive)
{
    frmHelp form([] {});
    auto* notice = form.findChild<SpokenNotice*>();
    ASSERT_NE(notice, nullptr);
    zorrimo::test::Appearances said(notice);
    form.show();
    ASSERT_FALSE(form.isActiveWindow());
    EXPECT_EQ(said.count, 0) << "said before the screen reader names the window";
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(said.count, 1);
    EXPECT_EQ(notice->accessibleName(),
              "We beginnen in het rode 'vierkant' ( op het echte speelveld is dit echter niet zichtbaar ! )");

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(said.count, 1) << "coming back to the window, the listener knows where the example is";
}

TEST(HelpScreen, WindowManagersCloseActsAsSluiten)
{
    CallCounter showGame;
    QPointer<frmHelp> form = new frmHelp(showGame.action());
    form->show();
    closeFromWindowManager(form);
    EXPECT_EQ(showGame.calls, 1);
    deleteClosedWindows();
    EXPECT_TRUE(form.isNull());
}

} // namespace
