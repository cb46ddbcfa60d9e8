#pragma once
#include "base/Name.h"
#include <QtWidgets/QLabel>
