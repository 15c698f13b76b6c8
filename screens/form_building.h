#pragma once

#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <Qt>
#include <cstdint>

class QWidget;

namespace zorrimo {

enum FontStyle { kPlain = 0, kBold = 1, kUnderline = 2 };

// A font as the forms name it: family, size in points with its fraction (14.25), style flags.
QFont formFont(const QString& family, double points, int style = kPlain);

// Text and back colour of a control, written 0x00BBGGRR.
void setColours(QWidget* control, std::uint32_t textColour, std::uint32_t backColour);

// Text colour alone, written 0x00BBGGRR.
void setTextColour(QWidget* control, std::uint32_t textColour);

// Gives a top-level form its caption and back colour, and makes closing it delete it: a
// closed side screen is gone, and the next command creates a new one.
void setUpForm(QWidget* form, const QString& caption, std::uint32_t backColour);

struct LabelDesign {
    const char* name;
    int left, top, width, height; // twips
    QString caption;
    std::uint32_t textColour;
    std::uint32_t backColour;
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
