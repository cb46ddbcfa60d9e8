#pragma once

#include <QFont>

#include "widgets/Twips.h"

namespace kwibo {

// The font that stands in for MS Sans Serif: a narrow sans serif, whose
// letters are about as slim as that bitmap font's, so captions keep their
// point size and still fit the controls that were sized for them.
FontSpec sansSerif(double points);

}  // namespace kwibo
