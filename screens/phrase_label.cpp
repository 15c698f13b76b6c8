#include "phrase_label.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

namespace zorrimo {

QStringList PhraseLabel::linesFor(int width) const
{
    static const QRegularExpression spaceRun(" {2,}");
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    QStringList lines;
    for (const QString& phrase : text().split(spaceRun)) {
        QTextLayout layout(phrase, font());
        layout.setTextOption(wrap);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << phrase.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines;
}

QStringList PhraseLabel::lines() const { return linesFor(contentsRect().width()); }

int PhraseLabel::heightForWidth(int width) const
{
    return int(linesFor(width).size()) * fontMetrics().height();
}

void PhraseLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect();
    const int lineHeight = fontMetrics().height();
    int top = area.top();
    for (const QString& line : lines()) {
        painter.drawText(QRect(area.left(), top, area.width(), lineHeight), int(alignment()), line);
        top += lineHeight;
    }
}

} // namespace zorrimo
