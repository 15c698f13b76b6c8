#include "frm_puzzel5.h"

#include <QApplication>
#include <QIcon>
#include <QListWidget>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

#include "board_layout.h"
#include "colour_value.h"
#include "colours.h"
#include "control_colours.h"
#include "difficulty_caption.h"
#include "form_font.h"
#include "keyboard_cursor.h"
#include "light_palette.h"
#include "media_player.h"
#include "random_source.h"
#include "rotatie.h"
#include "slide_painter.h"
#include "spoken_notice.h"
#include "text_number.h"
#include "window_style.h"

namespace zorrimo {

namespace {

// The banner's text runs wider than the banner for the longer messages; it wraps onto a
// second line, and the banner is two lines high so that line is not cut off.
constexpr int kBannerHeight = 870;

template <typename Control> Control* named(Control* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

std::optional<double> numberOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return textToNumber(value.toString());
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

// A size held as a number or as any text that reads as one: "7", " 7", "7.0".
std::optional<int> boardSizeOfValue(const QVariant& value)
{
    const std::optional<double> number = numberOf(value);
    return number ? boardSizeOf(*number) : std::nullopt;
}

} // namespace

frmPuzzel5::frmPuzzel5(Setup setup)
    : MediaPlayer1(std::move(setup.player)), random_(std::move(setup.random)),
      rotatie_(std::make_unique<Rotatie>(cellLabels_)), programFolder_(std::move(setup.programFolder)),
      saveFolder_(std::move(setup.saveFolder))
{
    setObjectName(QStringLiteral("frmPuzzel5"));
    setWindowTitle(QStringLiteral("PLIMOSA - ZORRIMO - CIJFERS IN DE JUISTE VOLGORDE"));
    setWindowIcon(QIcon(QStringLiteral(":/zorrimo/icon.png")));
    removeControlBox(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildMenu();
    layout->setMenuBar(menuBar);

    // Every position is counted from the top-left of the client area, below the menu bar. The
    // menu bar follows the desktop's colour scheme; the client area keeps the light palette.
    auto* clientArea = named(new QWidget(this), "clientArea");
    keepLightPalette(clientArea);
    setBackColour(clientArea, colours::kPeach);
    clientArea->setFont(formFont(QStringLiteral("Arial"), 12));
    layout->addWidget(clientArea);
    buildControls(clientArea);
    notice_ = new SpokenNotice(clientArea);

    slidePainter_ = std::make_unique<SlidePainter>(*clientArea, lblVakje, setup.slideHold);
    rotatie_->setSlideObserver(slidePainter_.get());
    cursor_ = std::make_unique<KeyboardCursor>(lblVakje);
    qApp->installEventFilter(this);
}

frmPuzzel5::~frmPuzzel5() = default;

void frmPuzzel5::buildControls(QWidget* clientArea)
{
    // Created back to front: a later sibling is drawn over an earlier one.
    List1 = named(new QListWidget(clientArea), "List1");
    List1->setGeometry(twipsToRect(360, 2160, 4335, 330));
    List1->setVisible(false);
    // A line buffer, never a place for the keyboard.
    List1->setFocusPolicy(Qt::NoFocus);

    lblMoeilijkheid = named(new TwipsLabel(clientArea), "lblMoeilijkheid");
    lblMoeilijkheid->setTwipsGeometry(3120, 1680, 375, 375);
    lblMoeilijkheid->setText(QStringLiteral("0"));
    setBackColour(lblMoeilijkheid, colours::kSystemWindow);
    lblMoeilijkheid->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblMoeilijkheid->setVisible(false);

    shpSpel3 = new ShapeControl(QStringLiteral("shpSpel3"),
                                {.backColour = std::nullopt,
                                 .fillColour = colours::kLightYellow,
                                 .borderColour = colours::kDarkBlue,
                                 .borderWidth = 5},
                                clientArea);
    shpSpel3->setTwipsGeometry(360, 360, 1695, 1695);

    // Its orange fill colour has a transparent fill style: only the purple back shows.
    shpSpel2 = new ShapeControl(QStringLiteral("shpSpel2"),
                                {.backColour = colours::kMagenta,
                                 .fillColour = std::nullopt,
                                 .borderColour = colours::kMagenta,
                                 .borderWidth = 1},
                                clientArea);
    shpSpel2->setTwipsGeometry(360, 360, 1335, 1335);

    for (int i = CellLabelArray::kLowerBound; i <= CellLabelArray::kUpperBound; ++i) {
        auto* label = new CellLabel(i, clientArea);
        label->setMouseDown(
            [this](int index, TurnDirection direction) { pressCell(index, direction, PressedBy::Mouse); });
        label->setTurnRequest([this](int index, TurnDirection direction) {
            pressCell(index, direction, PressedBy::KeyOrAssistiveTool);
        });
        lblVakje.set(i, label);
    }

    lblGewonnen = named(new WonBanner(clientArea), "lblGewonnen");
    lblGewonnen->setTwipsGeometry(360, 7440, 11415, kBannerHeight);
    lblGewonnen->setText(QStringLiteral("Je bent de beginnelingen-kampioen. Probeer nu eens als expert."));
    setForeColour(lblGewonnen, colours::kRed);
    lblGewonnen->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblGewonnen->setWordWrap(true);
    lblGewonnen->setFont(formFont(QStringLiteral("Arial"), 18, kBold));
    lblGewonnen->setVisible(false);

    shpSpel = new ShapeControl(QStringLiteral("shpSpel"),
                               {.backColour = std::nullopt,
                                .fillColour = std::nullopt,
                                .borderColour = colours::kNavy,
                                .borderWidth = 5},
                               clientArea);
    shpSpel->setTwipsGeometry(4920, 360, 4335, 7455);

    imgSpel = named(new StretchedPicture(clientArea), "imgSpel");
    imgSpel->setTwipsGeometry(4920, 360, 4335, 7485);

    Timer1 = named(new QTimer(this), "Timer1");
    connect(Timer1, &QTimer::timeout, this, &frmPuzzel5::Timer1_Timer);
}

std::optional<int> frmPuzzel5::boardSize() const { return boardSizeOfValue(Grootte); }

std::optional<int> frmPuzzel5::boardSizeOnLabelZero() const { return boardSizeOfValue(lblVakje(0)->text()); }

// The menu writes the caption and an open takes only a number, so it always holds a difficulty.
Difficulty frmPuzzel5::difficulty() const
{
    return difficultyOf(lblMoeilijkheid->text()).value_or(Difficulty::Beginner);
}

} // namespace zorrimo
