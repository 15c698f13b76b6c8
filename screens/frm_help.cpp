#include "frm_help.h"

#include "blink.h"
#include "click_label.h"
#include "colours.h"
#include "device_pixel_style.h"
#include "enter_presses.h"
#include "form_building.h"
#include "message_box.h"
#include "shape_control.h"
#include "spoken_notice.h"
#include "twips.h"
#include "window_style.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <array>
#include <utility>
#include <vector>

namespace zorrimo {

namespace {

struct CellPlace {
    int number; // lblVakje<number>
    int left, top;
    const char* caption;
};

// The board as designed. The label names do not follow the numbers they show. Label 13, the
// bold 1 of the last step, lies over label 10 and is made after it, so it covers it.
constexpr std::array<CellPlace, 13> kDesignedBoard{{
    {1, 480, 4320, "1"},
    {2, 1080, 4320, "2"},
    {3, 1080, 3720, "3"},
    {4, 480, 3720, "4"},
    {5, 1680, 4320, "5"},
    {6, 1680, 3720, "6"},
    {7, 1680, 3120, "7"},
    {8, 1680, 2520, "8"},
    {9, 1080, 2520, "9"},
    {10, 480, 2520, "10"},
    {11, 1080, 3120, "12"},
    {12, 480, 3120, "11"},
    {13, 480, 2520, "1"},
}};

struct CaptionChange {
    int cell;
    const char* caption;
};

// One click of the example: the captions that turn the square in the red outline to the left,
// the cell that shows 1 afterwards (0 when the 1 is home), where the outline goes and the
// explanation that goes with it.
struct Step {
    int clicked;
    std::vector<CaptionChange> captions;
    int next;
    int squareLeft, squareTop;
    const char* explanation;
};

// The red outline around the 2 x 2 square being turned.
constexpr int kSquareStartLeft = 480;
constexpr int kSquareStartTop = 3720;
constexpr int kSquareSize = 1095;
constexpr int kSquareBorder = 3;
const char* const kStartExplanation =
    "We beginnen in het rode 'vierkant' ( op het echte speelveld is dit echter niet zichtbaar ! )";

const std::array<Step, 7> kSteps{{
    {1,
     {{1, "4"}, {2, "1"}, {3, "2"}, {4, "3"}},
     2,
     480,
     3720,
     "Het 'vierkantje' draait. Vakje 1 werd verplaatst. Klik nog eens op vakje 1."},
    {2,
     {{2, "2"}, {3, "6"}, {5, "1"}, {6, "5"}},
     5,
     1080,
     3720,
     "Vakje 1 werd verplaatst, maar nu binnen het VOLGENDE 'vierkant'. Klik nog eens op vakje 1."},
    {5,
     {{2, "6"}, {3, "5"}, {5, "2"}, {6, "1"}},
     6,
     1080,
     3720,
     "Vakje 1 werd verplaatst, ook weer binnen HETZELFDE 'vierkant'. Klik nog eens op vakje 1."},
    {6,
     {{7, "1"}, {11, "7"}, {3, "12"}, {6, "5"}},
     7,
     1080,
     3120,
     "Vakje 1 werd verplaatst, maar binnen het VOLGENDE 'vierkant'. Klik nog eens op vakje 1."},
    {7,
     {{7, "7"}, {11, "9"}, {8, "1"}, {9, "8"}},
     8,
     1080,
     2520,
     "Vakje 1 werd verplaatst, maar weer eens binnen het VOLGENDE 'vierkant'. Klik nog eens op vakje 1."},
    {8,
     {{8, "7"}, {7, "9"}, {9, "1"}, {11, "8"}},
     9,
     1080,
     2520,
     "Vakje 1 werd verplaatst, ook weer binnen HETZELFDE 'vierkant'. Klik nog eens op vakje 1."},
    // The 1 comes home: label 13 shows it in bold where label 10 was.
    {9,
     {{9, "8"}, {11, "11"}, {12, "10"}},
     0,
     480,
     2520,
     "Vakje 1 werd verplaatst, binnen het VOLGENDE 'vierkant'. Vakje 1 staat op de juiste plaats en wordt "
     "nu in 'vette' (dikke) cijfers weergegegeven. Je kan dus beginnen om het volgende cijfer op de juiste "
     "plaats te krijgen."},
}};

const char* const kClosingLine = "Sluit dit scherm af en probeer het maar eens uit in het spel zelf.";

QString menuHelpText()
{
    return QStringList{
        "1. Voor dit spel lees je de uitleg hierboven.",
        "",
        "2. Je kan de huidige stand van het spel 'Bewaren' en later weer 'Openen'.",
        "      -> zo hoef je niet telkens weer opnieuw te beginnen.",
        "",
        "3. De achtergrondmuziek kan je in- en uitschakelen.",
        "",
        "4. Met 'Stoppen' beëindig je het spel.",
    }
        .join("\r\n");
}

} // namespace

frmHelp::frmHelp(std::function<void()> showGameScreen, QWidget* parent)
    : QWidget(parent), showGameScreen_(std::move(showGameScreen))
{
    setObjectName("frmHelp");
    setUpForm(this, "PLIMOSA - ZORRIMO - HULP BIJ HET SPEL", colours::kLightGrey);
    setFont(formFont("MS Sans Serif", 8.25, kBold));
    removeControlBox(this);
    resize(twipsToSize(12255, 8415));

    buildBoard();
    buildTexts();
    buildButtons();
    // Below the buttons: flat review reads the screen's own lines from the top and the notice last.
    notice_ = new SpokenNotice(this);
    notice_->move(twipsToPoint(360, 8160));

    // The blink stays off until the example is over.
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(0);
    connect(Timer1, &QTimer::timeout, this, &frmHelp::Timer1_Timer);
}

ClickLabel*& frmHelp::cell(int number)
{
    static constexpr std::array<ClickLabel * frmHelp::*, 13> kCells{
        &frmHelp::lblVakje1,  &frmHelp::lblVakje2,  &frmHelp::lblVakje3,  &frmHelp::lblVakje4,
        &frmHelp::lblVakje5,  &frmHelp::lblVakje6,  &frmHelp::lblVakje7,  &frmHelp::lblVakje8,
        &frmHelp::lblVakje9,  &frmHelp::lblVakje10, &frmHelp::lblVakje11, &frmHelp::lblVakje12,
        &frmHelp::lblVakje13,
    };
    return this->*kCells.at(number - 1);
}

void frmHelp::buildBoard()
{
    // Made back to front: the yellow field, the purple field, the cells, the red outline.
    Shape1 = new ShapeControl("Shape1",
                              {.backColour = std::nullopt,
                               .fillColour = colours::kLightYellow,
                               .borderColour = colours::kBlack,
                               .borderWidth = 1},
                              this);
    Shape1->setTwipsGeometry(360, 2400, 1935, 2535);
    Shape2 = new ShapeControl("Shape2",
                              {.backColour = std::nullopt,
                               .fillColour = colours::kMagenta,
                               .borderColour = colours::kBlack,
                               .borderWidth = 1},
                              this);
    Shape2->setTwipsGeometry(360, 2400, 1215, 1215);

    for (const CellPlace& place : kDesignedBoard) {
        ClickLabel* label = new ClickLabel(place.caption, this);
        cell(place.number) = label;
        label->setObjectName(QString("lblVakje%1").arg(place.number));
        label->setLeftTwips(place.left);
        label->setTopTwips(place.top);
        if (place.number == 13) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
        }
        setColours(label, colours::kGrey, colours::kCellGreen);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Disabled, QPalette::Light, Qt::white);
        label->setPalette(palette);
        // The room of a sunken edge, which the label draws itself, on whole device pixels.
        label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        label->setEnabled(place.number == 1);
    }
    lblVakje13->hide();
    for (int step = 1; step <= int(kSteps.size()); ++step)
        connect(cell(kSteps[step - 1].clicked), &ClickLabel::clicked, this,
                [this, step](bool byKey) { takeStep(step, byKey); });
    // The keyboard starts on the cell to click.
    lblVakje1->setFocus();

    shpVierkant = new ShapeControl("shpVierkant",
                                   {.backColour = std::nullopt,
                                    .fillColour = std::nullopt,
                                    .borderColour = colours::kRed,
                                    .borderWidth = kSquareBorder},
                                   this);
    shpVierkant->setTwipsGeometry(kSquareStartLeft, kSquareStartTop, kSquareSize, kSquareSize);
}

void frmHelp::buildTexts()
{
    const QFont heading = formFont("Arial", 15.75, kBold | kUnderline);
    const QFont text = formFont("Arial", 14.25, kBold);
    Label2 =
        addLabel(this, {"Label2", 360, 120, 9615, 855,
                        "De bedoeling van het spel is om de cijfers in de juiste volgorde ( van 1 tot 15 ) "
                        "te krijgen.",
                        colours::kPurple, colours::kLightGrey, heading});
    Label11 =
        addLabel(this, {"Label11", 360, 960, 11295, 1095,
                        "Het speelveld bestaat uit vakjes. Klikken op een vakje doet een vierkant van 4 "
                        "vakjes draaien. De vakjes in het paarse veld draaien onafhankelijk van deze in het "
                        "gele veld.",
                        colours::kRed, colours::kLightGrey, text});
    Label9 = addLabel(this, {"Label9", 360, 2040, 10695, 375,
                             "Probeer maar eens en begin met op vakje 1 te klikken (linker muisknop).",
                             colours::kBlue, colours::kLightGrey, text});
    lblUitleg = addLabel(this, {"lblUitleg", 2520, 2640, 9135, 1455, kStartExplanation, colours::kGreen,
                                colours::kLightGrey, text});
    lblUitleg2 =
        addLabel(this, {"lblUitleg2", 2520, 4200, 11295, 495, "", colours::kRed, colours::kLightGrey, text});
    Label1 =
        addLabel(this, {"Label1", 360, 5040, 11535, 375,
                        "Een klik op de linker muisknop doet links draaien, op de rechter muisknop rechts.",
                        colours::kRed, colours::kLightGrey, text});
    Label12 =
        addLabel(this, {"Label12", 360, 5520, 11535, 1095,
                        "Je kan dit spel naar je behoefte instellen via het menu \"Moeilijkheidsgraad\" "
                        "(beginneling of expert), maar ook via het menu \"Niveau\"' door daar de grootte "
                        "van het speelveld te kiezen.",
                        colours::kBlue, colours::kLightGrey, text});
    Label14 =
        addLabel(this, {"Label14", 360, 6600, 11295, 375,
                        "Je kan de huidige stand van je spel \"Bewaren\" en de volgende keer \"Openen\".",
                        colours::kRed, colours::kLightGrey, text});
    Label7 = addLabel(this, {"Label7", 360, 6960, 3375, 495, "Het menu gebruiken :", colours::kPurple,
                             colours::kLightGrey, heading});
    Label8 = addLabel(this, {"Label8", 360, 7560, 1095, 375, "Klik op", colours::kNavy, colours::kLightGrey,
                             text, Qt::AlignLeft, true});
}

void frmHelp::buildButtons()
{
    const QFont font = formFont("Arial", 14.25);
    cmdMenu = new QPushButton("Menu", this);
    cmdMenu->setObjectName("cmdMenu");
    cmdMenu->setStyle(devicePixelStyle());
    cmdMenu->setGeometry(twipsToRect(1560, 7440, 1215, 615));
    cmdMenu->setFont(font);
    QPalette palette = cmdMenu->palette();
    palette.setColor(QPalette::Button, colours::kLightBlue);
    cmdMenu->setPalette(palette);
    connect(cmdMenu, &QPushButton::clicked, this, &frmHelp::cmdMenu_Click);
    pressOnEnter(cmdMenu);

    Command1 = new QPushButton("Sluiten", this);
    Command1->setObjectName("Command1");
    Command1->setStyle(devicePixelStyle());
    Command1->setGeometry(twipsToRect(5400, 7440, 1455, 615));
    Command1->setFont(font);
    palette = Command1->palette();
    palette.setColor(QPalette::Button, colours::kButtonGrey);
    Command1->setPalette(palette);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    pressOnEnter(Command1);
}

void frmHelp::takeStep(int number, bool byKey)
{
    const Step& step = kSteps.at(number - 1);
    for (const CaptionChange& change : step.captions)
        cell(change.cell)->setText(change.caption);
    cell(step.clicked)->setEnabled(false);
    cell(step.clicked)->setFocusFrame(false);
    // The keyboard follows the 1, framed once a key has been used; when the 1 is home it goes
    // to the way back to the game.
    if (step.next != 0) {
        cell(step.next)->setEnabled(true);
        cell(step.next)->setFocus();
        cell(step.next)->setFocusFrame(byKey);
    } else {
        lblVakje10->hide();
        lblVakje13->show();
        Command1->setFocus();
    }
    shpVierkant->setTwipsGeometry(step.squareLeft, step.squareTop, kSquareSize, kSquareSize);
    lblUitleg->setText(step.explanation);
    if (step.next == 0) {
        lblUitleg2->setText(kClosingLine);
        Timer1->start(kBlinkInterval);
    }
    // The new guidance is what a listener needs of the step; the closing line comes with the last.
    notice_->say(step.next == 0 ? lblUitleg->text() + u' ' + lblUitleg2->text() : lblUitleg->text());
}

void frmHelp::Timer1_Timer() { blinkRedAndBlue(lblUitleg2); }

void frmHelp::cmdMenu_Click() { showMessage(this, "Hulp bij het menu.", menuHelpText()); }

// A listener hears the guidance the example starts with, as each step's. It is said as the window
// turns active, after the title the screen reader says then; said as the window shows, it came
// before the title.
void frmHelp::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isVisible() && isActiveWindow() &&
        std::exchange(openingToSay_, false))
        notice_->say(lblUitleg->text());
}

void frmHelp::closeEvent(QCloseEvent* event)
{
    // "Sluiten" and the window manager's close both lead back to the game.
    showGameScreen_();
    event->accept();
}

} // namespace zorrimo
