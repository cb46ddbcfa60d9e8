#pragma once
#include "base/Name.h"
