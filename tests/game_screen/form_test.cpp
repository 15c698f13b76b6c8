#include <QFontInfo>

#include "colours.h"
#include "game_screen_fixture.h"

namespace zorrimo::test {
namespace {

using TheForm = GameScreenTest;

TEST_F(TheForm, CarriesItsCaptionIconAndColours)
{
    EXPECT_EQ(form->objectName().toStdString(), "frmPuzzel5");
    EXPECT_EQ(form->windowTitle().toStdString(), "PLIMOSA - ZORRIMO - CIJFERS IN DE JUISTE VOLGORDE");
    EXPECT_FALSE(form->windowIcon().isNull());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowSystemMenuHint);
    const QWidget* client = form->lblVakje(1)->parentWidget();
    EXPECT_EQ(client->palette().color(QPalette::Window), colours::kPeach);
    EXPECT_TRUE(client->autoFillBackground());
}

TEST_F(TheForm, StacksTheDrawnControlsAsDesigned)
{
    // A sibling later in the list is drawn over an earlier one.
    const QObjectList& stack = form->lblVakje(1)->parentWidget()->children();
    const auto depth = [&](const QObject* control) { return stack.indexOf(control); };
    const QObject* frontToBack[] = {form->imgSpel,       form->shpSpel,        form->lblGewonnen,
                                    form->lblVakje(100), form->lblVakje(1),    form->shpSpel2,
                                    form->shpSpel3,      form->lblMoeilijkheid};
    for (std::size_t i = 0; i + 1 < std::size(frontToBack); ++i) {
        SCOPED_TRACE(frontToBack[i]->objectName().toStdString());
        EXPECT_GT(depth(frontToBack[i]), depth(frontToBack[i + 1]));
    }
}

TEST_F(TheForm, StartsWithItsHiddenControlsAndDesignedLabels)
{
    for (int i = 0; i <= 100; ++i) {
        const CellLabel* label = form->lblVakje(i);
        EXPECT_TRUE(label->isHidden()) << i;
        EXPECT_EQ(label->objectName().toStdString(), "lblVakje(" + std::to_string(i) + ")");
        EXPECT_EQ(label->text().toStdString(), "0");
        EXPECT_EQ(label->widthTwips(), 540);
        EXPECT_EQ(label->heightTwips(), 540);
        EXPECT_FALSE(label->font().bold());
    }
    const CellLabel* cell = form->lblVakje(1);
    EXPECT_EQ(cell->palette().color(QPalette::Window), colours::kCellGreen);
    EXPECT_EQ(cell->palette().color(QPalette::WindowText), colours::kDarkBlue);
    EXPECT_EQ(cell->font().pointSizeF(), 20.25);
    EXPECT_EQ(QFontInfo(cell->font()).family().toStdString(), "Liberation Sans"); // Arial's stand-in
    EXPECT_EQ(cell->alignment(), Qt::AlignCenter);

    EXPECT_TRUE(form->lblGewonnen->isHidden());
    EXPECT_TRUE(form->lblMoeilijkheid->isHidden());
    EXPECT_EQ(form->lblMoeilijkheid->text().toStdString(), "0");
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_TRUE(form->lblGewonnen->font().bold());
    EXPECT_EQ(form->lblGewonnen->font().pointSizeF(), 18);
    EXPECT_EQ(form->lblGewonnen->palette().color(QPalette::WindowText), colours::kRed);
}

} // namespace
} // namespace zorrimo::test
