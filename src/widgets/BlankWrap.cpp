#include "widgets/BlankWrap.h"

namespace kwibo {

QString breakCountingBlanks(const QString& text, const QFontMetricsF& metrics, qreal width)
{
    const QChar blank(QLatin1Char(' '));
    QString lines = text;
    qsizetype start = 0;
    while (metrics.horizontalAdvance(lines.mid(start)) > width) {
        // The line ends at the last blank before which everything, blanks
        // included, still fits; failing that, at the first blank after a word.
        qsizetype lineEnd = -1;
        for (qsizetype at = lines.indexOf(blank, start); at >= 0; at = lines.indexOf(blank, at + 1)) {
            if (metrics.horizontalAdvance(lines.mid(start, at - start)) > width)
                break;
            lineEnd = at;
        }
        if (lineEnd <= start)
            lineEnd = lines.indexOf(blank, start + 1);
        if (lineEnd < 0)
            break;
        lines[lineEnd] = QLatin1Char('\n');
        start = lineEnd + 1;
    }
    return lines;
}

}  // namespace kwibo
