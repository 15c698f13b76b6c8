// Prints what the game screen's work costs, timed inside the program, as medians:
//   - a level change to 10 x 10 (build, layout and the 202 instant shuffle turns), and the same with
//     the repaint that follows it;
//   - one press without the deliberate hold between the slide's steps (the turn, its 48 synchronous
//     repaints and the win test), beginner and expert;
//   - one press as the player gets it, with the hold.
// Run it on the display to measure, e.g. Xvfb :57 & DISPLAY=:57 build/bench/slide_timing
// The optional argument is the folder that holds Beeld/ (default: the build's staged build/zorrimo/).
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "frm_puzzel5.h"
#include "media_player.h"
#include "shuffle.h"

namespace {

using Clock = std::chrono::steady_clock;
using zorrimo::frmPuzzel5;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void press(frmPuzzel5& form, int cell)
{
    QWidget* label = form.lblVakje(cell);
    const QPointF at(18, 18);
    QMouseEvent event(QEvent::MouseButtonPress, at, label->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(label, &event);
}

// A shown game screen, loaded as at the start of the game.
std::unique_ptr<frmPuzzel5> loadedForm(std::chrono::milliseconds slideHold, const QString& programFolder)
{
    auto form = std::make_unique<frmPuzzel5>(frmPuzzel5::Setup{.player = zorrimo::createMediaPlayer(),
                                                               .random = zorrimo::createRandomSource(),
                                                               .slideHold = slideHold,
                                                               .programFolder = programFolder,
                                                               .saveFolder = {programFolder}});
    form->show();
    form->Form_Load();
    QApplication::processEvents();
    return form;
}

// Median ms of a press on a 6 x 6 board, over presses spread across the board.
double pressMedian(frmPuzzel5& form, bool expert)
{
    if (expert)
        form.mnuMoeilijkheid(1)->trigger();
    form.mnuNiveau(4)->trigger();
    QApplication::processEvents();
    constexpr int kPresses = 21;
    std::vector<double> times;
    for (int i = 0; i < kPresses; ++i) {
        const auto start = Clock::now();
        press(form, 8 + i % 20);
        times.push_back(millisecondsSince(start));
        QApplication::processEvents();
    }
    return median(times);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString programFolder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                           : QDir(QApplication::applicationDirPath()).filePath("../zorrimo");
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));

    {
        auto form = loadedForm(std::chrono::milliseconds(0), programFolder);
        constexpr int kChanges = 9;
        std::vector<double> handled;
        std::vector<double> painted;
        for (int i = 0; i < kChanges; ++i) {
            form->mnuNiveau(1)->trigger();
            QApplication::processEvents();
            const auto start = Clock::now();
            form->mnuNiveau(8)->trigger();
            handled.push_back(millisecondsSince(start));
            QApplication::processEvents();
            painted.push_back(millisecondsSince(start));
        }
        std::printf(
            "level change to 10 x 10, 202 instant turns:  %6.2f ms median of %d, %6.2f ms with its repaint\n",
            median(handled), kChanges, median(painted));

        std::printf("press without the slide's hold, beginner:    %6.2f ms median of 21\n",
                    pressMedian(*form, false));
    }
    {
        // A fresh form: the difficulty is chosen once per game screen.
        auto form = loadedForm(std::chrono::milliseconds(0), programFolder);
        std::printf("press without the slide's hold, expert:      %6.2f ms median of 21\n",
                    pressMedian(*form, true));
    }
    {
        auto form = loadedForm(frmPuzzel5::kSlideHold, programFolder);
        std::printf("press with the slide's hold (%lld ms a step):   %6.1f ms median of 21\n",
                    static_cast<long long>(frmPuzzel5::kSlideHold.count()), pressMedian(*form, false));
    }
    return 0;
}
