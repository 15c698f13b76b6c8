// Prints how long a player's turn takes with the slide shown, beginner and expert, and how
// long a shuffle of the largest board takes. Run it on the display to measure, e.g.
//   Xvfb :57 & DISPLAY=:57 build/bench/slide_timing
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <chrono>
#include <cstdio>

#include "folders.h"
#include "frm_puzzel5.h"
#include "media_player.h"
#include "random_source.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void press(zorrimo::frmPuzzel5& form, int cell)
{
    QWidget* label = form.lblVakje(cell);
    const QPointF at(18, 18);
    QMouseEvent event(QEvent::MouseButtonPress, at, label->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(label, &event);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zorrimo::frmPuzzel5 form({.player = zorrimo::createMediaPlayer(),
                              .random = zorrimo::createRandomSource(),
                              .slideHold = zorrimo::frmPuzzel5::kSlideHold,
                              .programFolder = zorrimo::programFolder()});
    form.show();
    form.Form_Load();
    QApplication::processEvents();

    constexpr int kPresses = 20;
    for (const bool expert : {false, true}) {
        if (expert)
            form.mnuMoeilijkheid(1)->trigger();
        form.mnuNiveau(4)->trigger();
        QApplication::processEvents();
        const auto start = Clock::now();
        for (int i = 0; i < kPresses; ++i)
            press(form, 8 + i % 20);
        std::printf("%-8s turn with the slide: %6.1f ms on average over %d presses (platform %s)\n",
                    expert ? "expert" : "beginner", millisecondsSince(start) / kPresses, kPresses,
                    qPrintable(QGuiApplication::platformName()));
    }

    const auto start = Clock::now();
    form.mnuNiveau(8)->trigger();
    std::printf("10 x 10 level change with its 202 instant turns: %.1f ms\n", millisecondsSince(start));
    return 0;
}
