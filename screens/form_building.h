#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <Qt>

#include "control_colours.h"
#include "form_font.h"

class QWidget;

namespace zorrimo {

// Gives a top-level form its caption, the light palette and its back colour, and makes closing
// it delete it: a closed side screen is gone, and the next command creates a new one.
void setUpForm(QWidget* form, const QString& caption, const QColor& backColour);

struct LabelDesign {
    const char* name;
    int left, top, width, height; // twips
    QString caption;
    QColor textColour;
    QColor backColour;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool opaque = false;
};

// Places a label in twips and gives it its caption, colours and font. The caption wraps at
// word boundaries within the label, and the background shows what lies behind it unless the
// label is opaque.
void placeLabel(QLabel* label, const LabelDesign& design);

template <typename Label = QLabel> Label* addLabel(QWidget* parent, const LabelDesign& design)
{
    auto* label = new Label(parent);
    placeLabel(label, design);
    return label;
}

// Fills `label` with `picture`, stretched to the label's size.
void showStretched(QLabel* label, const QPixmap& picture);

} // namespace zorrimo
