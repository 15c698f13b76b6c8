#include "form_building.h"

#include "light_palette.h"
#include "twips.h"

#include <QLabel>
#include <QPixmap>

namespace zorrimo {

void setUpForm(QWidget* form, const QString& caption, const QColor& backColour)
{
    form->setWindowTitle(caption);
    keepLightPalette(form);
    setBackColour(form, backColour);
    form->setAttribute(Qt::WA_DeleteOnClose);
}

void placeLabel(QLabel* label, const LabelDesign& design)
{
    label->setText(design.caption);
    label->setObjectName(design.name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(twipsToRect(design.left, design.top, design.width, design.height));
    label->setFont(design.font);
    setColours(label, design.textColour, design.backColour);
    label->setAutoFillBackground(design.opaque);
    label->setAlignment(design.alignment | Qt::AlignTop);
    label->setWordWrap(true);
}

void showStretched(QLabel* label, const QPixmap& picture)
{
    label->setScaledContents(true);
    label->setPixmap(picture);
}

} // namespace zorrimo
