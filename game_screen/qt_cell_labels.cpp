#include "qt_cell_labels.h"

namespace zorrimo {

std::string QtCellLabels::caption(int i) const { return labels_(i)->text().toStdString(); }

void QtCellLabels::setCaption(int i, const std::string& text)
{
    labels_(i)->setText(QString::fromStdString(text));
}

int QtCellLabels::left(int i) const { return labels_(i)->leftTwips(); }

void QtCellLabels::setLeft(int i, int twips) { labels_(i)->setLeftTwips(twips); }

int QtCellLabels::top(int i) const { return labels_(i)->topTwips(); }

void QtCellLabels::setTop(int i, int twips) { labels_(i)->setTopTwips(twips); }

// The label's own flag, not whether it is on screen: a cell of a hidden game screen stays
// visible.

void QtCellLabels::setVisible(int i, bool on) { labels_(i)->setVisible(on); }

bool QtCellLabels::bold(int i) const { return labels_(i)->font().bold(); }

void QtCellLabels::setBold(int i, bool on)
{
    QFont font = labels_(i)->font();
    font.setBold(on);
    labels_(i)->setFont(font);
}

} // namespace zorrimo
