#include "message_box.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

namespace zorrimo {
namespace {

// The room a title needs on GNOME 48 at the least: its title font is bold at 11 points, and its
// title bar keeps the title about 60 px from either side of the box (it cut "FLADOOR : een
// berichtje" after "beric" in a box of Qt's own width for "Er kan er dus ook geen geopend worden.").
int gnomeTitleBarWidth(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(11);
    constexpr int kButtonsAndMargins = 62;
    return QFontMetrics(font).horizontalAdvance(title) + 2 * kButtonsAndMargins;
}

// The least width a window takes from the moment it is watched: a narrower frame would reach
// the screen, and a compositor that places a window by its first frame would centre that one.
class LeastWidth final : public QObject {
public:
    int width = std::numeric_limits<int>::max();

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            width = std::min(width, static_cast<QResizeEvent*>(event)->size().width());
        return QObject::eventFilter(watched, event);
    }
};

struct Shown {
    QRect box, text, button;
    int leastWidth;
};

// The box as shown, and after Qt has sized it anew as it does on a change of fonts or on the first
// focus.
Shown shown(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox* box = showMessage(parent, title, text);
    LeastWidth least;
    box->installEventFilter(&least);
    QCoreApplication::processEvents();
    QEvent fontChange(QEvent::FontChange);
    QCoreApplication::sendEvent(box, &fontChange);
    QEvent layoutRequest(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(box, &layoutRequest);
    Shown result{box->geometry(), box->findChild<QLabel*>("qt_msgbox_label")->geometry(),
                 box->button(QMessageBox::Ok)->geometry(), std::min(least.width, box->width())};
    box->close();
    return result;
}

TEST(MessageBox, IsAsWideAsItsTitleNeedsOnTheDesktopAndOtherwiseAsQtMakesIt)
{
    int argc = 1;
    char name[] = "platform_tests";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QWidget screen;
    screen.setGeometry(100, 50, 600, 400);
    screen.show();
    // Texts of the game's boxes: wider than an empty title needs, so the untitled box is Qt's own.
    const QString texts[] = {"Het opgeslagen spel uit een vorige beurt is geopend !\r\nVeel succes.",
                             "Er werd nog geen spel opgeslagen !\r\nEr kan er dus ook geen geopend worden."};
    const QString titles[] = {"FLADOOR : een berichtje", "Hulp bij het menu."};
    for (const QString& text : texts) {
        const Shown untitled = shown(&screen, QString(), text);
        for (const QString& title : titles) {
            SCOPED_TRACE((title + " / " + text).toStdString());
            const Shown titled = shown(&screen, title, text);
            EXPECT_GE(titled.box.width(), gnomeTitleBarWidth(title));
            EXPECT_EQ(titled.leastWidth, titled.box.width()) << "the box was narrower for a while";
            EXPECT_GE(titled.box.width(), untitled.box.width());
            // Only wider: as high, the text and the button where they were, still centred.
            EXPECT_EQ(titled.box.height(), untitled.box.height());
            EXPECT_EQ(titled.text.topLeft(), untitled.text.topLeft());
            EXPECT_EQ(titled.button.size(), untitled.button.size());
            EXPECT_EQ(titled.button.top(), untitled.button.top());
            EXPECT_NEAR(titled.box.center().x(), untitled.box.center().x(), 1);
            EXPECT_NEAR(titled.box.center().x(), screen.geometry().center().x(), 1)
                << "not centred over the window";
            EXPECT_EQ(titled.box.top(), untitled.box.top());
        }
    }
}

} // namespace
} // namespace zorrimo
