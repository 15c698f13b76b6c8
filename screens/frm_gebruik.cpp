#include "frm_gebruik.h"

#include "colours.h"
#include "device_pixel_style.h"
#include "enter_presses.h"
#include "form_building.h"
#include "maker_logo.h"
#include "twips.h"
#include "usage_agreement.h"
#include "window_style.h"
#include "wrapping_button.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>

namespace zorrimo {

frmGebruik::frmGebruik(std::function<void()> showGameScreen, QWidget* parent)
    : QWidget(parent), showGameScreen_(std::move(showGameScreen))
{
    setObjectName("frmGebruik");
    setUpForm(this, "KAVLUN - Uw partner in educatieve software", colours::kLightGrey);
    setFont(formFont("MS Sans Serif", 8.25));
    removeControlBox(this);
    resize(twipsToSize(12255, 8415));

    imgKavlun = new QLabel(this);
    imgKavlun->setObjectName("imgKavlun");
    imgKavlun->setGeometry(twipsToRect(360, 240, 3240, 2220));
    showStretched(imgKavlun, makerLogo(devicePixelRatio()));

    const QFont details = formFont("Arial", 12, kBold);
    lblEmail = addLabel(
        this, {"lblEmail", 3840, 240, 1095, 375, "E-mail : ", colours::kBlue, colours::kLightGrey, details});
    Label6 = addLabel(this, {"Label6", 5760, 240, 3255, 375, "info@kavlun.example", colours::kBlue,
                             colours::kLightGrey, details});
    lblWebsite = addLabel(this, {"lblWebsite", 3840, 1680, 1455, 375, "Website : ", colours::kBlue,
                                 colours::kLightGrey, details});
    Label5 = addLabel(this, {"Label5", 5760, 1680, 3735, 375, "www.kavlun.example", colours::kBlue,
                             colours::kLightGrey, details});
    lblGebruik = addLabel(this, {"lblGebruik", 360, 2760, 4455, 495, "GEBRUIKSOVEREENKOMST", colours::kRed,
                                 colours::kLightGrey, formFont("Arial", 14.25, kBold | kUnderline)});
    for (QLabel* label : {lblEmail, Label6, lblWebsite, Label5, lblGebruik})
        label->setAutoFillBackground(true);

    // Locked: the player can scroll and select the agreement but not change it.
    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName("Text2");
    Text2->setStyle(devicePixelStyle());
    Text2->setGeometry(twipsToRect(360, 3360, 11535, 3735));
    Text2->setPlainText(usageAgreement());
    Text2->setReadOnly(true);
    Text2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = Text2->palette();
    palette.setColor(QPalette::Base, colours::kLightYellow);
    Text2->setPalette(palette);

    cmdSluit = new WrappingButton("Ik heb de overeenkomst gelezen en ga &akkoord", this);
    cmdSluit->setObjectName("cmdSluit");
    cmdSluit->setStyle(devicePixelStyle());
    cmdSluit->setGeometry(twipsToRect(4680, 7440, 3375, 615));
    cmdSluit->setFont(formFont("Arial", 9.75, kBold));
    connect(cmdSluit, &QPushButton::clicked, this, &QWidget::close);
    pressOnEnter(cmdSluit);
}

void frmGebruik::closeEvent(QCloseEvent* event)
{
    // The button and the window manager's close both lead back to the game.
    showGameScreen_();
    event->accept();
}

} // namespace zorrimo
