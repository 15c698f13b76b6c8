#include "form_building.h"

#include "colour_value.h"
#include "twips.h"

#include <QLabel>
#include <QPixmap>

namespace zorrimo {

QFont formFont(const QString& family, double points, int style)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(style & kBold);
    font.setUnderline(style & kUnderline);
    return font;
}

void setColours(QWidget* control, std::uint32_t textColour, std::uint32_t backColour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colourValue(textColour));
    palette.setColor(QPalette::Window, colourValue(backColour));
    control->setPalette(palette);
}

void setTextColour(QWidget* control, std::uint32_t textColour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colourValue(textColour));
    control->setPalette(palette);
}

void setUpForm(QWidget* form, const QString& caption, std::uint32_t backColour)
{
    form->setWindowTitle(caption);
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, colourValue(backColour));
    form->setPalette(palette);
    form->setAutoFillBackground(true);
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
