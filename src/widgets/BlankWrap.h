#pragma once

#include <QFontMetricsF>
#include <QString>

namespace kwibo {

// Breaks a text into lines for a label of the given width, counting every
// blank as the width it takes: a run of blanks can fill the rest of a line
// and carry over onto the next, so texts padded with blanks put each phrase
// on a line of its own. Lines end at a blank, which becomes the line break;
// a word wider than the whole width overflows rather than being split.
// Returns the text with those blanks replaced by '\n'.
QString breakCountingBlanks(const QString& text, const QFontMetricsF& metrics, qreal width);

}  // namespace kwibo
