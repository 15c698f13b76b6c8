#include "frm_intro.h"

#include "colours.h"
#include "form_building.h"
#include "maker_logo.h"
#include "twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <qdrawutil.h>

namespace zorrimo {

namespace {

// How long the intro stands before the game screen takes over.
constexpr int kIntroShownMs = 3000;

// The title lines take the width of their text. They grow around the middle of their place,
// so the lines stay centred over one another whatever the length of each word.
QLabel* addTitleLine(QWidget* frame, const LabelDesign& design)
{
    QLabel* label = addLabel(frame, design);
    label->setWordWrap(false);
    QRect place = label->geometry();
    const QPoint middle = place.center();
    place.setSize(label->sizeHint());
    place.moveCenter(middle);
    label->setGeometry(place);
    return label;
}

} // namespace

frmIntro::frmIntro(std::function<void()> showGameScreen, QWidget* parent)
    : QWidget(parent), showGameScreen_(std::move(showGameScreen))
{
    setObjectName("frmIntro");
    setUpForm(this, QString(), colours::kLightGrey);
    // A panel without title bar that stays off the taskbar.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setWindowIcon(makerIcon());
    setFixedSize(twipsToSize(7290, 5130));

    FrameIntro = new QFrame(this);
    FrameIntro->setObjectName("FrameIntro");
    FrameIntro->setGeometry(twipsToRect(240, 120, 6825, 4770));
    FrameIntro->setFrameStyle(QFrame::Box | QFrame::Sunken);
    FrameIntro->setFont(formFont("Times New Roman", 8.25));
    setColours(FrameIntro, colours::kBlack, colours::kLightGrey);
    FrameIntro->setAutoFillBackground(true);

    imgKavlun = new QLabel(FrameIntro);
    imgKavlun->setObjectName("imgKavlun");
    imgKavlun->setGeometry(twipsToRect(120, 240, 3255, 2175));
    showStretched(imgKavlun, makerLogo(devicePixelRatio()));

    const QFont title = formFont("Arial", 32.25, kBold);
    const QFont small = formFont("Arial", 9.75, kBold);
    Label3 = addTitleLine(FrameIntro, {"Label3", 4320, 120, 1530, 765, "Plimosa", colours::kRed,
                                       colours::kLightGrey, title, Qt::AlignHCenter});
    Label1 = addTitleLine(FrameIntro, {"Label1", 3960, 720, 2130, 765, "Puzzels", colours::kRed,
                                       colours::kLightGrey, title, Qt::AlignHCenter});
    Label2 = addTitleLine(FrameIntro, {"Label2", 3600, 1440, 3000, 765, "Zorrimo", colours::kGreen,
                                       colours::kLightGrey, title, Qt::AlignHCenter});
    lblVersion = addTitleLine(FrameIntro,
                              {"lblVersion", 4320, 2160, 1125, 285, "Versie " ZORRIMO_VERSION, colours::kBlue,
                               colours::kLightGrey, formFont("Arial", 12, kBold), Qt::AlignHCenter});
    lblIntro2 =
        addLabel(FrameIntro, {"lblIntro2", 1440, 3000, 4935, 255, " DEZE SOFTWARE IS \"FREEWARE\" (GRATIS).",
                              colours::kBlue, colours::kLightGrey, small, Qt::AlignLeft, true});
    lblIntro3 = addLabel(FrameIntro, {"lblIntro3", 1200, 3480, 5055, 615,
                                      "KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO KAVLUN\" "
                                      "VOOR MEER UITLEG.",
                                      colours::kBlue, colours::kLightGrey, small, Qt::AlignHCenter, true});
    lblMorvo = addLabel(FrameIntro,
                        {"lblMorvo", 1440, 4200, 4335, 495, "Met dank aan : All Internet Community - ...",
                         colours::kRed, colours::kLightGrey, small, Qt::AlignLeft, true});

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // The intro lasts its full time: a coarse timer may fire up to 5% early.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &frmIntro::Timer1_Timer);
    Timer1->start(kIntroShownMs);
}

void frmIntro::Timer1_Timer()
{
    if (Timer1->interval() != kIntroShownMs)
        return;
    showGameScreen_();
    closingOnTick_ = true;
    close();
}

void frmIntro::closeEvent(QCloseEvent* event)
{
    // The intro closes itself on its tick; any other close, the window manager's included, is
    // refused.
    if (!closingOnTick_)
        event->ignore();
}

void frmIntro::paintEvent(QPaintEvent*)
{
    // Without a title bar the window draws its own raised dialog edge.
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), false);
}

} // namespace zorrimo
