#include "frm_einde.h"

#include "colours.h"
#include "folders.h"
#include "form_building.h"
#include "phrase_label.h"
#include "picture_file.h"
#include "twips.h"
#include "window_style.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

namespace zorrimo {

namespace {

// How long the end screen stands before the program ends.
constexpr int kGoodbyeShownMs = 3500;

} // namespace

void endProgram() { QCoreApplication::exit(0); }

frmEinde::frmEinde(std::function<void()> endTheProgram, QWidget* parent)
    : QWidget(parent), endProgram_(std::move(endTheProgram))
{
    setObjectName("frmEinde");
    setUpForm(this, "PLIMOSA", colours::kPeach);
    removeControlBox(this, CloseRequest::Ignored);
    resize(twipsToSize(9375, 8415));

    // A missing picture leaves the place of the clown empty; the goodbye goes on.
    imgKind = new QLabel(this);
    imgKind->setObjectName("imgKind");
    imgKind->setGeometry(twipsToRect(2640, 0, 6375, 6015));
    // Read at the device pixels it is shown on, so the stretch keeps the picture as it is.
    const qreal ratio = imgKind->devicePixelRatio();
    const QString clown = pictureForDensity(programFolder() + "/Beeld" + "/clown.gif", ratio);
    showStretched(imgKind, readPicture(clown, imgKind->contentsRect().size() * ratio));

    const QFont font = formFont("Arial", 15.75, kBold);
    Label2 = addLabel(this, {"Label2", 3960, 6120, 1455, 495, "Bedankt. ", colours::kNavy, colours::kPeach,
                             font, Qt::AlignLeft, true});

    Label1 =
        addLabel<PhraseLabel>(this, {"Label1", 3960, 6600, 4815, 1455,
                                     "Vond je het de moeite waard ?                  Fijn zo !         "
                                     "       Bedankt voor je moeite en ...          tot een volgende keer !",
                                     colours::kNavy, colours::kPeach, font, Qt::AlignLeft, true});

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // The goodbye lasts its full time: a coarse timer may fire up to 5% early.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &frmEinde::Timer1_Timer);
    Timer1->start(kGoodbyeShownMs);
}

void frmEinde::Timer1_Timer()
{
    if (Timer1->interval() == kGoodbyeShownMs)
        endProgram_();
}

void frmEinde::closeEvent(QCloseEvent* event)
{
    // The goodbye ends the program on its own; a close, the window manager's included, is refused.
    event->ignore();
}

} // namespace zorrimo
