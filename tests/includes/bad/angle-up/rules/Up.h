#pragma once
#include "base/Name.h"
#include <widgets/Picture.h>
