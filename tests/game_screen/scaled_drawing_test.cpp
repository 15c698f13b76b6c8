#include <QApplication>
#include <QImage>

#include "colours.h"
#include "device_pixels.h"
#include "game_screen_fixture.h"

namespace zorrimo::test {
namespace {

// The game screen as drawn at the display scale the tests run at (QT_SCALE_FACTOR; CTest runs
// these tests at 1, 1.25, 1.5 and 2): every cell a green square in a black border as thick on
// all four sides, on the device pixels its twips round to, wherever a slide puts it.
class ScaledDrawing : public GameScreenTest {
protected:
    ScaledDrawing()
    {
        form->resize(800, 600);
        form->show();
        form->Form_Load();
        ratio = form->devicePixelRatio();
        clientArea = form->lblVakje(1)->parentWidget();
    }

    QImage drawn() const { return form->grab().toImage(); }

    // Where a control of the client area stands in the drawn image.
    QRect place(const QRect& device) const
    {
        const QPointF origin = QPointF(clientArea->mapTo(form.get(), QPoint(0, 0))) * ratio;
        return device.translated(qRound(origin.x()), qRound(origin.y()));
    }

    // Every pixel of the band `thickness` wide inside `box` is `colour`, and the pixels just inside
    // the band at the corners are `inside`; nothing of `inside` shows just outside the box.
    static void expectBorder(const QImage& image, const QRect& box, int thickness, QRgb colour, QRgb inside)
    {
        int wrong = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const bool band = x < box.left() + thickness || x > box.right() - thickness ||
                                  y < box.top() + thickness || y > box.bottom() - thickness;
                wrong += band && image.pixel(x, y) != colour;
            }
        }
        EXPECT_EQ(wrong, 0) << "pixels of the border in another colour";
        const QRect in = box.adjusted(thickness, thickness, -thickness, -thickness);
        for (const QPoint corner : {in.topLeft(), in.topRight(), in.bottomLeft(), in.bottomRight()})
            EXPECT_EQ(image.pixel(corner), inside) << "inside at " << corner.x() << ", " << corner.y();
        const QRect out = box.adjusted(-1, -1, 1, 1);
        for (const QPoint side : {QPoint(out.left(), box.center().y()), QPoint(out.right(), box.center().y()),
                                  QPoint(box.center().x(), out.top()), QPoint(box.center().x(), out.bottom()),
                                  out.topLeft(), out.bottomRight()})
            EXPECT_NE(image.pixel(side), inside) << "outside at " << side.x() << ", " << side.y();
    }

    void expectCell(const QImage& image, int i) const
    {
        SCOPED_TRACE(testing::Message() << "cell " << i << " at " << form->lblVakje(i)->leftTwips() << ", "
                                        << form->lblVakje(i)->topTwips() << " twips, scale " << ratio);
        expectBorder(image, place(form->lblVakje(i)->deviceRect(ratio)), lineThickness(1, ratio), kBlack,
                     kGreen);
    }

    static constexpr QRgb kBlack = 0xFF000000;
    static constexpr QRgb kGreen = 0xFF00FF00;
    qreal ratio = 1;
    QWidget* clientArea = nullptr;
};

TEST_F(ScaledDrawing, EveryCellOfTheLargestBoard)
{
    form->mnuNiveau(8)->trigger();
    const QImage image = drawn();
    ASSERT_EQ(image.size(), form->size() * ratio);
    for (int i = 1; i <= 100; ++i)
        expectCell(image, i);
}

// A slide moves a cell 10 twips a step: two thirds of a logical pixel, never whole device pixels
// at 1.25 or 1.5. At every step the cell keeps its size and its border.
TEST_F(ScaledDrawing, ACellAtEveryStepOfASlide)
{
    CellLabel* cell = form->lblVakje(9);
    ASSERT_EQ(boardSizeOf(form->board()), 3);
    const int left = cell->leftTwips();
    const int top = cell->topTwips();
    for (int step = 0; step <= 12; ++step) {
        cell->setLeftTwips(left + 10 * step);
        cell->setTopTwips(top + 10 * ((step * 7) % 12));
        expectCell(drawn(), 9);
    }
}

// The board frame's border, 5 pixels wide, with the purple field that lies over its corner out of
// the way.
TEST_F(ScaledDrawing, TheBoardFrame)
{
    form->shpSpel2->hide();
    for (const int level : {1, 5, 8}) {
        form->mnuNiveau(level)->trigger();
        SCOPED_TRACE(level);
        expectBorder(drawn(), place(form->shpSpel3->deviceRect(ratio)), lineThickness(5, ratio),
                     colours::kDarkBlue.rgb(), colours::kLightYellow.rgb());
    }
}

} // namespace
} // namespace zorrimo::test
